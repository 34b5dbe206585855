// The game's one random generator (15-bit values 0..32767) over the platform's. Draw one value
// per statement: the order of the draws is part of the game.
#pragma once
#include <cstdint>

namespace GameRandom {
void Seed(uint32_t seed);
// Seeds from the calendar clock in whole seconds (SHOOTER_SEED replaces the clock).
void SeedFromTime();
int Next();                       // 0..32767
inline int Below(int n) { return Next() % n; }  // 0..n-1, the game's "random 0 to n-1"
// The generator's whole state (the next draws follow from it alone).
uint32_t State();
}  // namespace GameRandom
