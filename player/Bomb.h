// The bomb: 48 frames launching rings of ten fragments from the ship; the fragments fly
// outward and hit every enemy, craft and boss they touch, on every frame of contact.
#pragma once
#include <array>

struct BombFragment {
    int x = -500, y = 500;  // top-left corner of the 80 x 80 picture
    int speed = 0;          // px a frame
    int active = 0;
    float dx = 0.0f, dy = 0.0f;  // always 0
    float angle = 0.0f;          // radians; growing angles turn clockwise on the screen
};

namespace Bomb {
inline constexpr int FragmentCount = 80;
inline constexpr int GroupSize = 10;
inline constexpr int Frames = 48;

extern std::array<BombFragment, FragmentCount> Fragments;

void Draw(int);
void Spawn(int i);
void Tick(int);
void Move(int);
}  // namespace Bomb
