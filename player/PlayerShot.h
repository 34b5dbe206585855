// The ship's shots: thirteen arrays of 13 integer records, launched by the main and sub
// shot cadences, moved and retired by the shot pass, drawn here.
#pragma once
#include <array>

struct PlayerShot {
    int x = -500, y = 500;  // top-left corner of the shot picture
    int dx = 0, dy = 0;     // whole pixels a frame; the array decides the signs
    int active = 0;

    // Draws every active shot of the main and sub arrays.
    static void Draw();
};

inline constexpr int ShotArrayCount = 13;
inline constexpr int ShotSlots = 13;
using ShotArray = std::array<PlayerShot, ShotSlots>;

// ShotArrays[n - 1] is shot array n (1..13), in the order the shot pass walks them.
extern std::array<ShotArray, ShotArrayCount> ShotArrays;
inline ShotArray& ShotArrayN(int n) { return ShotArrays[n - 1]; }
// The third weapon's two extra streams: written by ThirdShot::Fire only.
extern std::array<ShotArray, 2> ThirdShotExtra;

namespace MainShot {
void Fire(int slot);
}
namespace SubShot {
void Fire(int slot);
}
namespace ThirdShot {
void Fire(int slot);  // nothing in the game fires the third weapon
}
