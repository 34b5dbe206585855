// The farthest background: 140 coloured dashes drifting left, re-entering at the right edge.
#pragma once
#include <array>

struct Star {
    int colour = 0;  // cell 0..6 of the star strip
    float x = -500.0f, y = 0.0f;
    float speed = 0.0f;  // pixels a second, leftwards
    int spare = 0;
};

namespace StarField {
inline constexpr int Count = 140;
inline std::array<Star, Count> Stars{};

// Draws and moves every star; a star re-enters at base + random 0..range-1 pixels a second.
void Draw(int range, int base);
// A fresh field over x 0..639, y 0..479 at 100..199 pixels a second (part of the stage reset).
void Seed();
}  // namespace StarField
