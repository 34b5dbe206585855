// The ship's death burst: five rings of 16 fragments, the energy loss, then the respawn.
#pragma once
#include <array>

struct DeathFragment {
    float x = -500.0f, y = 0.0f;  // top-left corner of the 60 x 60 cell
    float dx = 0.0f, dy = 0.0f;   // aim at launch, used only for the angle
    float angle = 0.0f;           // radians; growing angles turn clockwise on the screen
    float speed = 0.0f;           // px a second
    int active = 0;
    int animColumn = 0, animRow = 0, animCounter = 0;
    int ringCounter = 0;  // frames since the burst began
};

namespace DeathBurst {
inline constexpr int FragmentCount = 80;
inline constexpr int RingSize = 16;
inline constexpr std::array<int, 5> RingLaunch{1, 10, 20, 30, 40};
inline constexpr int RespawnAt = 50;    // burst frame that brings the ship back
inline constexpr int GraceFrames = 249;

extern std::array<DeathFragment, FragmentCount> Fragments;

void Tick(int);
void Draw(int);
void Move(int);
// Every fragment idle and parked, counters 0 (the end of a grace period).
void Clear();
}  // namespace DeathBurst
