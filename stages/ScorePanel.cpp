#include "stages/ScorePanel.h"

#include <cstdio>

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"

namespace ScorePanel {
namespace {

// The minus sign is the top bar of the 7 drawn alone, at mid height: large (143, 2)-(157, 5)
// of ImgSUJI09 three pixels into its cell, small (58, 71)-(62, 72) of ImgMYMY one pixel in.
constexpr int LargeMinusLeft = 143, LargeMinusTop = 2, LargeMinusRight = 157, LargeMinusBottom = 5;
constexpr int SmallMinusLeft = 58, SmallMinusTop = 71, SmallMinusRight = 62, SmallMinusBottom = 72;

// Draws `value` zero-padded in `count` cells, one character a cell. A negative value shows its
// minus sign in the first cell and count - 1 digits after it; one beyond those shows the lowest
// the cells hold. A positive value too long for the cells shows its leading digits.
template <class DrawCell>
void Number(int value, int count, DrawCell drawCell)
{
    int lowest = 1;
    for (int i = 1; i < count; ++i) lowest *= 10;
    lowest = 1 - lowest;
    char text[32];
    std::snprintf(text, sizeof text, "%0*d", count, value < lowest ? lowest : value);
    for (int i = 0; i < count && text[i] != '\0'; ++i) drawCell(i, text[i]);
}

}  // namespace

void Draw()
{
    const int top = Build().fieldTop;
    const auto large = [top](int x0) {
        return [=](int i, char c) {
            const int x = x0 + 20 * i, d = c - '0';
            if (c == '-')
                kzDraw::BltClip(x + 3, top + 11, ImgSUJI09, LargeMinusLeft, LargeMinusTop, LargeMinusRight,
                                LargeMinusBottom);
            else
                kzDraw::BltClip(x, top, ImgSUJI09, 20 * d, 0, 20 * d + 20, 25);
        };
    };
    const auto small = [top](int x0) {
        return [=](int i, char c) {
            const int x = x0 + 10 * i, d = c - '0';
            if (c == '-')
                kzDraw::BltClip(x + 1, top + 10, ImgMYMY, SmallMinusLeft, SmallMinusTop, SmallMinusRight,
                                SmallMinusBottom);
            else
                kzDraw::BltClip(x, top + 6, ImgMYMY, 7 * d + 8, 70, 7 * d + 15, 80);
        };
    };
    Number(Score, 9, large(70));
    Number(HighScore, 9, small(300));
    // Energy below 0 (a death at 0, the prompt up) leaves its cells empty.
    if (Energy >= 0) Number(Energy, 3, small(440));
    if (BombStock >= 0) Number(BombStock, 2, small(520));
    // Labels left of the bomb and energy digits.
    kzDraw::BltClip(490, top + 6, ImgMYMY, 170, 70, 194, 80);
    kzDraw::BltClip(410, top + 6, ImgMYMY, 200, 70, 224, 80);
}

}  // namespace ScorePanel
