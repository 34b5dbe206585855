// The scene machine: dispatch of the current scene from the idle pass, the scene-change
// flag and the switch protocol shared by every switch site.
#include "app/SceneMachine.h"

#include "game/BuildSettings.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSystem.h"

namespace SceneMachine {

namespace {
constexpr int FadeOutKind = 0;
constexpr int UncapturedKind = 13;
}  // namespace

void Switch(int scene, int kind, int steps)
{
    TransitionKind = kind;
    TransitionSteps = steps;
    if (kind == FadeOutKind) {
        // The number changes when the fade has run its course (Dispatch).
        NextSceneId = scene;
        kzDraw::FadeOut();
        return;
    }
    if (kind != UncapturedKind) kzDraw::Capture(1, 0, 0, kzDraw::ScreenWidth, kzDraw::ScreenHeight);
    SceneId = scene;
    PrevSceneId = 0;
    TransitionLevel = steps;
    TransitionStep = -1;
}

void SwitchNow(int scene)
{
    SceneId = scene;
    PrevSceneId = 0;
}

void BeforeDispatch()
{
    // Start-up and switches made between passes ('T') arrive with PrevSceneId 0.
    if (PrevSceneId == 0 && SceneId != 0) {
        SceneChanged = 1;
        PrevSceneId = SceneId;
    }
}

bool Dispatch()
{
    if (TransitionStep == 1) {
        // A fade-out presents alone, without the scene or the pacing.
        kzDraw::Flip();
        if (TransitionStep == 0) SceneId = NextSceneId;
        return false;
    }
    SceneFunction run = Lookup(SceneId);
    if (run == nullptr) return false;
    if (Build().framePacing && !kzSystem::FrameDue()) return false;
    run();
    return true;
}

void AfterDispatch(bool sceneRan)
{
    if (SceneId != PrevSceneId) {
        SceneChanged = 1;
        kzDraw::CancelWipe();  // the new scene starts with the full drawing area
    } else if (sceneRan || !Build().framePacing) {
        // A pass on which the pacing held the scene back keeps the flag for its first run.
        SceneChanged = 0;
    }
    PrevSceneId = SceneId;
}

}  // namespace SceneMachine
