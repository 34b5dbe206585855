#include "kzJoystick.h"

#include <algorithm>
#include <cmath>

#include "kzGlobals.h"
#include "kzSystem.h"
#include "kzSystemInternal.h"
#include "platform/pfJoystick.h"

namespace kzJoystick {

JoystickState State[Joysticks];

namespace {

int restX[Joysticks] = {}, restY[Joysticks] = {};
bool directionDeadZone = false;
// The device each rest position was taken from (the platform's serial of the number).
uint32_t restSerial[Joysticks] = {};

bool known(int joystick) { return joystick >= 0 && joystick < Joysticks; }
bool knownButton(int button) { return button >= 1 && button <= ButtonCount; }

// The rest position of one joystick: where it stands now, 0 when it does not answer.
void takeRest(int joystick)
{
    pf::JoyReading reading;
    const bool answered = pf::readJoystick(joystick, true, reading);
    restX[joystick] = answered ? int(reading.x) : 0;
    restY[joystick] = answered ? int(reading.y) : 0;
    restSerial[joystick] = pf::joystickSerial(joystick);
}

bool read(int joystick, bool deadZone, pf::JoyReading& reading)
{
    if (!known(joystick) || !pf::readJoystick(joystick, deadZone, reading)) return false;
    // A stick plugged in after start-up takes its rest position now, as one present at
    // start-up did then; a rest of 0 would read full right and down.
    if (pf::joystickSerial(joystick) != restSerial[joystick]) takeRest(joystick);
    return true;
}

int down(const pf::JoyReading& reading, int button) { return int((reading.buttons >> (button - 1)) & 1u); }

// Both directions of a reading against the joystick's rest position.
void directions(int joystick, const pf::JoyReading& reading, int& x, int& y)
{
    x = AxisDirection(int(reading.x), restX[joystick]);
    y = AxisDirection(int(reading.y), restY[joystick]);
}

// One button's edge state moved on by whether it is down now.
int nextEdge(int joystick, int button, bool isDown)
{
    int& edge = State[joystick].edge[button - 1];
    edge = kzSystem::NextKeyEdge(edge, isDown, kzSystem::detail::InputHeldOff());
    return edge;
}

// One button's hold ramp moved on by whether it is down now.
int nextHold(int joystick, int button, bool isDown)
{
    JoystickState& s = State[joystick];
    float& hold = s.hold[button - 1];
    hold = isDown ? std::min(hold + FrameTime * s.holdRate, 100.0f) : 0.0f;
    return int(hold);
}

// The virtual stick of one axis: toward the direction at the stick rate, back to 0 at rest.
int nextStick(float& stick, int direction, float rate)
{
    if (direction != 0) {
        stick = std::clamp(stick + float(direction) * rate * FrameTime, -100.0f, 100.0f);
    } else if (stick > 0) {
        stick = std::max(stick - FrameTime * rate, 0.0f);
    } else if (stick < 0) {
        stick = std::min(stick + FrameTime * rate, 0.0f);
    }
    return int(stick);
}

}  // namespace

int AxisDirection(int position, int rest)
{
    if (position <= rest / 2) return -1;
    if (position >= rest + rest / 2) return 1;
    return 0;
}

void Init()
{
    pf::joystickRescan();
    Calibrate();
    for (JoystickState& s : State) s = JoystickState{};
}

void Release() { pf::closeJoysticks(); }

void Calibrate()
{
    for (int j = 0; j < Joysticks; ++j) takeRest(j);
}

void Reset()
{
    for (JoystickState& s : State) {
        s.stickX = s.stickY = 0;
        std::fill(std::begin(s.hold), std::end(s.hold), 0.0f);
    }
}

void SetRamp(int joystick, float stickRate, float holdRate)
{
    if (!known(joystick)) return;
    State[joystick].stickRate = stickRate;
    State[joystick].holdRate = holdRate;
}

void GetRest(int joystick, int& x, int& y)
{
    x = known(joystick) ? restX[joystick] : 0;
    y = known(joystick) ? restY[joystick] : 0;
}

int Button(int joystick, int button)
{
    pf::JoyReading reading;
    if (!knownButton(button) || !read(joystick, false, reading)) return 0;
    return down(reading, button);
}

int ButtonState(int joystick, int button)
{
    pf::JoyReading reading;
    if (!knownButton(button) || !read(joystick, false, reading)) return 0;
    return nextEdge(joystick, button, down(reading, button) != 0);
}

void Buttons(int joystick, int& b1, int& b2, int& b3, int& b4)
{
    pf::JoyReading reading;
    if (!read(joystick, false, reading)) reading.buttons = 0;
    b1 = down(reading, 1);
    b2 = down(reading, 2);
    b3 = down(reading, 3);
    b4 = down(reading, 4);
}

void ButtonStates(int joystick, int& s1, int& s2, int& s3, int& s4)
{
    int* out[ButtonCount] = {&s1, &s2, &s3, &s4};
    pf::JoyReading reading;
    const bool answered = read(joystick, false, reading);
    for (int b = 1; b <= ButtonCount; ++b) *out[b - 1] = answered ? nextEdge(joystick, b, down(reading, b) != 0) : 0;
}

int ButtonHold(int joystick, int button)
{
    if (!known(joystick) || !knownButton(button)) return 0;
    // Through Button: a joystick that does not answer lets the ramp fall to 0.
    return nextHold(joystick, button, Button(joystick, button) != 0);
}

void ButtonHolds(int joystick, int& h1, int& h2, int& h3, int& h4)
{
    int* out[ButtonCount] = {&h1, &h2, &h3, &h4};
    pf::JoyReading reading;
    const bool answered = read(joystick, false, reading);
    for (int b = 1; b <= ButtonCount; ++b) *out[b - 1] = answered ? nextHold(joystick, b, down(reading, b) != 0) : 0;
}

void SetDirectionDeadZone(bool on) { directionDeadZone = on; }

void Direction(int joystick, int& x, int& y)
{
    x = y = 0;
    pf::JoyReading reading;
    if (read(joystick, directionDeadZone, reading)) directions(joystick, reading, x, y);
}

int Pad(int joystick)
{
    pf::JoyReading reading;
    if (!read(joystick, true, reading)) return 5;
    int dx = 0, dy = 0;
    directions(joystick, reading, dx, dy);
    // Keypad layout: 7 8 9 on top, 1 2 3 at the bottom.
    return 5 + dx - 3 * dy;
}

void Axes(int joystick, int& x, int& y)
{
    pf::JoyReading reading;
    const bool answered = read(joystick, true, reading);
    x = answered ? int(reading.x) : 0;
    y = answered ? int(reading.y) : 0;
}

void Stick(int joystick, int& x, int& y)
{
    x = y = 0;
    pf::JoyReading reading;
    if (!read(joystick, true, reading)) return;
    int dx = 0, dy = 0;
    directions(joystick, reading, dx, dy);
    JoystickState& s = State[joystick];
    x = nextStick(s.stickX, dx, s.stickRate);
    y = nextStick(s.stickY, dy, s.stickRate);
}

}  // namespace kzJoystick
