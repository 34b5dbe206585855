// The title (scene 1): the title picture until Enter, then the level select.
#include "app/SceneTitle.h"

#include "app/GameReset.h"
#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "pfClock.h"
#include "pfTypes.h"

namespace SceneTitle {
namespace {
// Kept between visits; the entry code sets it back to 0.
int frameCount = 0;
}

int FrameCount() { return frameCount; }

void Run()
{
    // Entry sets keyboard mode, ship type 2 and no course end, so the level select must choose
    // one.
    if (SceneChanged == 1) {
        frameCount = 0;
        StarFieldOnly = 0;
        EffectsOn = 0;
        ShipType = 2;
        CourseEndStage1 = CourseEndStage2 = CourseEndStage3 = 0;
        MouseMode = 0;
        KeyboardMode = 1;
    }

    kzDraw::Clear();
    ++frameCount;
    // Every 461st frame leaves the screen black.
    if (frameCount >= 0 && frameCount <= 460)
        kzDraw::BltClip(80 - Build().centreShift, Build().fieldTop, ImgTITLEC, 0, 0, 640, 480);
    // The wrap comes after the draw test, so frame 461 is the blank one and the next frame counts
    // 1 again.
    if (frameCount >= 461) frameCount = 0;
    kzDraw::SetVSync(1);
    kzDraw::Flip();
    pf::sleepMs(20);

    if (LastKey == pf::key::Enter) {
        // The new game is set up before the switch, so the level select begins from a fresh game
        // and fresh objects.
        Game::StartOver();
        SceneMachine::Switch(Scene::LevelSelect, 2, 26);
        LastKey = 0;
    }
}

}  // namespace SceneTitle
