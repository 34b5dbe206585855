#include "app/ScorePanel.h"

#include <cstdio>

#include "BuildSettings.h"
#include "app/Assets.h"
#include "app/GameValues.h"
#include "kzDraw.h"

namespace ScorePanel {
namespace {

// Draws the first `count` characters of value printed with `format`, one cell per digit.
// Anything but a digit (the minus sign of a negative score) leaves its place empty.
template <class DrawDigit>
void Number(const char* format, int value, int count, DrawDigit drawDigit)
{
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    for (int i = 0; i < count && text[i] != '\0'; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') drawDigit(i, c - '0');
    }
}

}  // namespace

void Draw()
{
    const int top = Build().fieldTop;
    const auto large = [top](int x0) {
        return [=](int i, int d) { kzDraw::BltClip(x0 + 20 * i, top, ImgSUJI09, 20 * d, 0, 20 * d + 20, 25); };
    };
    const auto small = [top](int x0) {
        return [=](int i, int d) {
            kzDraw::BltClip(x0 + 10 * i, top + 6, ImgMYMY, 7 * d + 8, 70, 7 * d + 15, 80);
        };
    };
    Number("%09d", Score, 9, large(70));
    Number("%09d", HighScore, 9, small(300));
    if (Energy >= 0) Number("%03d", Energy, 3, small(440));
    if (BombStock >= 0) Number("%02d", BombStock, 2, small(520));
    // Labels left of the bomb and energy digits.
    kzDraw::BltClip(490, top + 6, ImgMYMY, 170, 70, 194, 80);
    kzDraw::BltClip(410, top + 6, ImgMYMY, 200, 70, 224, 80);
}

}  // namespace ScorePanel
