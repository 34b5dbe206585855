#include "stages/StageExit.h"

namespace StageExit {
namespace {
Calls connected{};
}

void Connect(const Calls& calls) { connected = calls; }
void ResetObjects() { connected.resetObjects(); }
void SwitchScene(int scene, int kind, int steps) { connected.switchScene(scene, kind, steps); }

}  // namespace StageExit
