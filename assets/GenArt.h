// Painters of every generated picture. Each gets a see-through picture of the catalog's size.
#pragma once
#include <string_view>

#include "assets/GenImage.h"

namespace Gen {

// Paints the picture of that stem; false when no painter knows the stem.
bool Paint(std::string_view stem, Image&);

// Shared looks.
namespace Look {
// The player's ships: type 1 (blue) and type 2 (orange); `scale` draws the launch-intro size.
void PlayerShip(Image&, int type, float ox, float oy, float scale);
// A bolt of light along a direction, for shot sprites (colours from dark edge to white core).
void Bolt(Image&, float x0, float y0, float x1, float y1, float radius, const Gradient&, float coreBoost = 1.f);
Gradient Hot(Color mid);  // transparent-edged glow: dark mid -> mid -> white
}  // namespace Look

bool PaintPlayer(std::string_view, Image&);
bool PaintEnemy(std::string_view, Image&);
bool PaintBoss(std::string_view, Image&);
bool PaintShot(std::string_view, Image&);
bool PaintEffect(std::string_view, Image&);
bool PaintScene(std::string_view, Image&);

}  // namespace Gen
