// The first half of every object reset: reseeds the game's random generator, sets the
// per-stage game values and returns every object that several stages use to idle (lock-on
// records, the player's objects, the ending slides, the shared enemy kinds, the large craft).
#pragma once
#include <span>

#include "game/CommonObjectsRegistry.h"

namespace CommonObjects {
void Reset();
// The owners' resets in the order Reset calls them (after the seeding and the game values).
std::span<const Pools::Group> Manifest();
}  // namespace CommonObjects
