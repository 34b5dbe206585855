// Painters of every generated picture. Each gets a see-through picture of the catalog's size.
#pragma once
#include <string_view>

#include "assets/GenImage.h"

namespace Gen {

// Paints the picture of that stem; false when no painter knows the stem.
bool Paint(std::string_view stem, Image&);

// Angle in degrees of a flight that moves `rise` pixels up or down per `run` across.
float SlopeDeg(float rise, float run);

// Shared looks.
namespace Look {
// The player's ships: type 1 (blue) and type 2 (orange); `scale` draws the launch-intro size.
void PlayerShip(Image&, int type, float ox, float oy, float scale);
// A bolt of light along a direction, for shot sprites (colours from dark edge to white core).
void Bolt(Image&, float x0, float y0, float x1, float y1, float radius, const Gradient&, float coreBoost = 1.f);
Gradient Hot(Color mid);  // transparent-edged glow: dark mid -> mid -> white
// Enemy parts (the crafts face left).
void Exhaust(Image&, float x, float y, float len, float r, Color);
void Eye(Image&, float cx, float cy, float r, Color);
void Turret(Image&, float cx, float cy, float r, const Ramp&, float barrel, float angleDeg = 180);
void Seams(Image&, const Mask&, int step, int x0, float darken = 0.72f);
void Lights(Image&, const Mask&, int count, Color, uint64_t seed);
}  // namespace Look

bool PaintPlayer(std::string_view, Image&);
bool PaintEnemy(std::string_view, Image&);
bool PaintBoss(std::string_view, Image&);
bool PaintShot(std::string_view, Image&);
bool PaintEffect(std::string_view, Image&);
bool PaintScene(std::string_view, Image&);

}  // namespace Gen
