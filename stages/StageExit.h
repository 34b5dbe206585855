// A stage's way out once its boss is beaten: every object back to idle, then the switch to
// the next scene. Both belong to the program around the stages, which hands them in at
// start-up (Shell::ResetAppState); a stage never reaches up for them itself.
#pragma once

namespace StageExit {

struct Calls {
    void (*resetObjects)();                               // both object resets, in order
    void (*switchScene)(int scene, int kind, int steps);  // the scene machine's switch
};
void Connect(const Calls& calls);

void ResetObjects();
void SwitchScene(int scene, int kind, int steps);

}  // namespace StageExit
