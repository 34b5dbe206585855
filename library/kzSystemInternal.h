// Library-internal hooks of kzSystem (not for the game).
#pragma once

namespace kzSystem::detail {

// The display set-up starts with a clean error flag.
void ClearErrorFlag();
// Key and joystick edges read 0 while a transition runs, the scroll viewer is on or keys
// are captured.
bool InputHeldOff();
// Tests only: back to the state of a fresh run (quit flag, error flag, last box text).
void ResetForTest();

}  // namespace kzSystem::detail
