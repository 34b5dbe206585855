// The scene machine: which scene runs on an idle pass, the scene-change flag, and the one
// protocol by which the game switches scenes.
#pragma once
#include "game/Scenes.h"

namespace SceneMachine {

// Switch to `scene` with transition kind `kind` over `steps` presents. Kind 0 is the
// fade-out (the scene changes when it ends); any other kind captures the back buffer into
// object 1 (except kind 13), sets SceneId, PrevSceneId 0 and arms the dissolve.
void Switch(int scene, int kind, int steps);
// Switch without a transition ('T', end of the ending, game over).
void SwitchNow(int scene);

// The function wired to `scene` in this build's table; nullptr for an unwired number.
SceneFunction Lookup(int scene);

// Idle-pass steps around the dispatch. BeforeDispatch raises SceneChanged for a switch made
// outside a scene's frame; Dispatch runs the current scene (a fade-out presents alone) and
// returns whether a scene function ran; AfterDispatch keeps SceneChanged and PrevSceneId.
void BeforeDispatch();
bool Dispatch();
void AfterDispatch(bool sceneRan);

}  // namespace SceneMachine
