// kzJoystick: joysticks 0 and 1.
#pragma once

namespace kzJoystick {

// Called once by kzDraw::Screen.
void Init();
void Release();

}  // namespace kzJoystick
