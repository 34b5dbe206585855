// The level select (scene 11): course length (F1, F2, F3), control mode (M, K) and the plain
// star-field background (Space). Nothing on the screen answers M, K or Space.
#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "app/StageObjects.h"
#include "game/Assets.h"
#include "game/Background.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "pfClock.h"
#include "pfTypes.h"

namespace SceneLevelSelect {

void Run()
{
    kzDraw::Clear();
    ScrollLayerBack2::Draw();
    kzDraw::BltClip(80 - Build().centreShift, Build().fieldTop, ImgLEVEL, 0, 0, 640, 480);
    kzDraw::SetVSync(1);
    kzDraw::Flip();
    pf::sleepMs(20);

    const int key = LastKey;
    if (key >= pf::key::function(1) && key <= pf::key::function(3)) {
        CommonObjects::Reset();
        StageObjects::Reset();
        // After the pool resets, so a mouse-mode ship starts under the cursor.
        Game::Reset();
        const int last = key - pf::key::function(1) + 1;
        CourseEndStage1 = last == 1;
        CourseEndStage2 = last == 2;
        CourseEndStage3 = last == 3;
        DifficultyLevel = 1;
        DifficultyMode = 0;
        SceneMachine::Switch(Scene::Stage1, 3, 26);
        LastKey = 0;
    } else if (key == pf::key::letter('M')) {
        MouseMode = 1;
        KeyboardMode = 0;
        LastKey = 0;
    } else if (key == pf::key::letter('K')) {
        MouseMode = 0;
        KeyboardMode = 1;
        LastKey = 0;
    } else if (key == pf::key::Space) {
        StarFieldOnly = 1;
        LastKey = 0;
    }
}

}  // namespace SceneLevelSelect
