// The values of a new game: background layers at their start, the ship placed by the control
// mode, score, bombs, energy, scroll positions and the power item. Callers run it together
// with CommonObjects::Reset and StageObjects::Reset, in their own order.
#pragma once

namespace Game {
void Reset();
// The start of a game from the title's Enter and the 'T' key: ship type 1, this reset, then
// both object resets, the difficulty pair (1, 0) and the background layers back on.
void StartOver();
// A new game straight into `scene` (the run automation's start scene): the build's new game
// (ShellBuild::NewGame), then the switch without a transition.
void StartAt(int scene);
}
