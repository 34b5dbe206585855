#include "player/Score.h"

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzDrawEffect.h"
#include "kzGlobals.h"

float GameOverBannerHeight = 0.0f;

namespace ContinueScreen {
void Show()
{
    if (Energy > 0 || ContinuePrompt != 0) return;
    // Drawn on this one frame; the paused stage presents nothing more, so it stays up.
    kzDraw::BltClip(300 - Build().centreShift, Build().continueY, ImgCONTINU1, 0, 0, 200, 100);
    ContinuePrompt = 1;
    Paused = 1;
    PlayerAlive = 0;
    ShipVX = 0.0f;
    ShipVY = 0.0f;
}

bool Answer(int key, int bombs, bool takesNo)
{
    if (ContinuePrompt != 1 || Paused != 1) return false;
    if (key == 'Y') {
        Paused = 0;
        ContinuePrompt = 0;
        BombStock = bombs;
        Energy = 111;
        Score = 0;
        RespawnGrace = 1;
        PlayerAlive = 1;
        return true;
    }
    if (takesNo && key == 'N') {
        // The prompt flag stays up, so the prompt is not shown again.
        Paused = 0;
        TimeLimitOn = 1;
        return true;
    }
    return false;
}
}  // namespace ContinueScreen

namespace GameOverBanner {
void Draw() { DrawBand(GameOverBannerHeight); }

void DrawBand(float& height)
{
    if (GameOver == 0) return;
    const int h = int(height);
    // The band opens from line 240 in every build.
    kzDraw::BltStretch(170, (480 - h) / 2, ImgMYMY, 81, 70, 136, 80, 300, h);
    height += 30.0f * FrameTime;
}
}  // namespace GameOverBanner
