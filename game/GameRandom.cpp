/*
 * Forwards each call to the platform generator, so seeding, draws and the saved state share one
 * sequence.
 */
#include "game/GameRandom.h"

#include "pfAutomation.h"
#include "pfSystem.h"

namespace GameRandom {
void Seed(uint32_t seed) { pf::seedRandom(seed); }
void SeedFromTime() { pf::seedRandom(pf::timeSeed()); }
int Next() { return pf::random15(); }
uint32_t State() { return pf::randomStateNow(); }
}  // namespace GameRandom
