#include "stages/StageExit.h"

namespace StageExit {
namespace {
Calls connected{};
}

void Connect(const Calls& calls) { connected = calls; }
// Unconnected (a stage run before the shell hands its calls in), a stage's end changes nothing.
void ResetObjects()
{
    if (connected.resetObjects) connected.resetObjects();
}
void SwitchScene(int scene, int kind, int steps)
{
    if (connected.switchScene) connected.switchScene(scene, kind, steps);
}

}  // namespace StageExit
