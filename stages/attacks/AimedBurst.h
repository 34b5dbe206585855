// Aimed bursts of the stage-1 boss: 20 BurstShot slots in five groups of four. At a group's
// key its four shots leave four muzzles around the boss, each aimed at the ship, each at its
// own random speed of 180 to 209 px/s; Move parks a shot past the field, under a bomb, or
// when it downs the ship.
#pragma once
#include <array>

#include "stages/attacks/AttackPools.h"

namespace Boss1AimedBurst1 {

inline constexpr int Cycle = 630;
inline constexpr int GroupSize = 4;
inline constexpr std::array<int, 5> Keys{100, 200, 300, 440, 500};
struct Muzzle {
    float x, y;
};
inline constexpr std::array<Muzzle, GroupSize> Muzzles{{{150, 100}, {270, 100}, {90, 150}, {330, 150}}};

inline std::array<BurstShot, 20> Slots{};

void Tick(int);
void Move(int);
void Draw(int);
void Reset();
std::span<const Pools::View> Views();

}  // namespace Boss1AimedBurst1
