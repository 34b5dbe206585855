// The ship: input to velocity and weapon triggers, movement inside the bounds, drawing, and
// the life handling (death burst, respawn, grace) that follows the draw.
#pragma once
#include <array>

// Edge states of Left, Right, Up, Down, C, V, Shift and Ctrl (0 up, 1 pressed, 3 held,
// 2 released), in this order.
enum PlayerKey { KeyLeft, KeyRight, KeyUp, KeyDown, KeyC, KeyV, KeyShift, KeyCtrl };
extern std::array<int, 8> PlayerKeys;

namespace Player {
inline constexpr float MaxX = 480.0f;
inline constexpr float FieldHeight = 420.0f;  // y range below the play field's top
float MinY();
float MaxY();

void Control();
void Move();
void Draw();
}  // namespace Player
