// Joysticks 0 and 1 (SDL joystick API). A stick that does not answer reads false.
#pragma once
#include <cstdint>

namespace pf {

void joystickRescan();
struct JoyReading {
    uint32_t x = 32767, y = 32767;  // 0..65535
    uint32_t buttons = 0;           // bit n-1 = button n
};
bool readJoystick(int id, bool deadZone, JoyReading&);

}  // namespace pf
