// The once-a-frame player-shot pass: the power-item pick-up, then every shot array moved,
// retired at its edge and tested against the targets.
#pragma once

namespace ShotCollision {
void Run();
}
