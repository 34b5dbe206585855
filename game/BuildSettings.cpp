#include "game/BuildSettings.h"

#include "kzDraw.h"
#include "kzJoystick.h"

namespace {
const BuildSettings* current = &WindowedSettings;
}

const BuildSettings& Build() { return *current; }

void SelectBuild(const BuildSettings& s)
{
    current = &s;
    // The library never reads this record: it is told the two values of it that it uses.
    kzDraw::SetImageSlotCount(s.imageSlots);
    kzJoystick::SetDirectionDeadZone(s.joystickDirectionDeadZone);
}
