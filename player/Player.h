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

// Pieces the earlier build's own ship routines share with these.
// The vertical layers drift against sideways motion: sign +1 for Left, -1 for Right.
void DriftLayers(float sign);
// One advance of a fire cadence: a shot leaves every 4th advance into slots 1..12.
void AdvanceCadence(int& counter, void (*fire)(int));
// The ship's picture at its position.
void DrawShip();
// The second half of the draw: grace countdown, or the death burst and respawn.
void LifeHandling();
}  // namespace Player

// The ship routines a stage frame calls; the earlier build links its own forms
// (builds/classic/), the two main builds these (builds/main/).
namespace ShipBuild {
void Input();         // after the present: read the controls and move the ship
void Draw();          // the ship and its life handling
void ShowContinue();  // the continue prompt once the energy is used up
}  // namespace ShipBuild
