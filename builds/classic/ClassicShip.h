// The earlier build's ship routines: keyboard and joystick 0 steer the ship, the direction
// of travel picks the ship type, Shift or Z fire, Ctrl, X or button 2 start a bomb.
#pragma once

// The bank animation: frame 0..6 (3 level) and its step -1, 0 or +1.
extern int ShipBankFrame, ShipBankStep;

namespace ClassicShip {
// The keyboard: arrows, Shift and Z fire, Ctrl and X bomb ('C' is read and does nothing).
void Control();
// Joystick 0: its axes, button 1 fires, button 2 bombs; run after Control, so an axis the
// joystick sets wins over the keyboard.
void JoystickControl();
// The bank frame, then the velocity applied and cleared, inside x 0..480 and y 0..420.
void Move();
// The ship while it is up (never during the death burst), in the cell of its roll, then the
// life handling.
void Draw();
// The continue prompt, centred on the 640 screen; every player shot is cleared with it.
void ShowContinue();
}  // namespace ClassicShip
