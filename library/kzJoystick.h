// kzJoystick: joysticks 0 and 1 read afresh on every query: directions measured against
// the rest position taken at calibration, keypad codes, buttons with edge states like the
// keyboard's, hold ramps and a virtual stick. A joystick that does not answer (absent,
// unplugged, or a number other than 0 and 1) reads the neutral values; buttons are 1 to 4.
#pragma once

namespace kzJoystick {

inline constexpr int Joysticks = 2;
inline constexpr int ButtonCount = 4;

struct JoystickState {
    float stickX = 0, stickY = 0;  // virtual stick, -100..100
    float stickRate = 0;           // units a second the stick moves and decays
    float hold[ButtonCount] = {};  // hold ramps, 0..100
    float holdRate = 0;            // units a second a held button's ramp grows
    int edge[ButtonCount] = {};    // 0 up, 1 pressed, 3 held, 2 released
};
extern JoystickState State[Joysticks];

// Called once by kzDraw::Screen: rescan, calibrate, clear both records.
void Init();
void Release();
void Calibrate();
void Reset();  // sticks and hold ramps to 0
void SetRamp(int joystick, float stickRate, float holdRate);
void GetRest(int joystick, int& x, int& y);
int Button(int joystick, int button);
int ButtonState(int joystick, int button);
void Buttons(int joystick, int& b1, int& b2, int& b3, int& b4);
void ButtonStates(int joystick, int& s1, int& s2, int& s3, int& s4);
int ButtonHold(int joystick, int button);
void ButtonHolds(int joystick, int& h1, int& h2, int& h3, int& h4);
void Direction(int joystick, int& x, int& y);  // -1, 0 or +1 per axis
// Whether Direction reads through the dead zone (Pad always does); the program's build sets
// it at start-up, off until then.
void SetDirectionDeadZone(bool on);
int Pad(int joystick);                          // 1..9 as on a numeric keypad, 5 centred
void Axes(int joystick, int& x, int& y);
void Stick(int joystick, int& x, int& y);       // -100..100
// The direction rule alone: at or below rest / 2 is -1, at or above rest + rest / 2 is +1.
int AxisDirection(int position, int rest);

}  // namespace kzJoystick
