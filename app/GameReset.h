// The values of a new game: background layers at their start, the ship placed by the control
// mode, score, bombs, energy, scroll positions and the power item. Callers run it together
// with CommonObjects::Reset and StageObjects::Reset, in their own order.
#pragma once

namespace Game {
void Reset();
}
