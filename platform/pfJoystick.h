// Joysticks 0 and 1 (SDL joystick API). A stick that does not answer reads false.
// A device keeps its number while it stays plugged in; one plugged in later takes the
// lowest free number, as a driver's joystick numbers do. Headless runs see only SDL's
// virtual joysticks, so a device on the machine cannot change a scripted run.
#pragma once
#include <cstdint>

namespace pf {

inline constexpr uint32_t JoyCentre = 32768;

// The configuration may have changed: drop unplugged devices, number new ones.
void joystickRescan();
struct JoyReading {
    uint32_t x = JoyCentre, y = JoyCentre;  // 0..65535
    uint32_t buttons = 0;                   // bit n-1 = button n
};
// deadZone: positions close to the centre read as the centre.
bool readJoystick(int id, bool deadZone, JoyReading&);
// Changes whenever another device takes the number (0 while none holds it), so a caller
// can tell a stick plugged in since it last looked.
uint32_t joystickSerial(int id);
// Closes the devices and the service (the next call starts it again).
void closeJoysticks();

}  // namespace pf
