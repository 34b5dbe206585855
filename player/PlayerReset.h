// The player's share of the object resets, for the reset manifests to call.
#pragma once
#include <span>

#include "game/CommonObjectsRegistry.h"

namespace Player {
// Death fragments, bomb fragments and the 13 shot arrays back to idle and parked.
void ResetPools();
std::span<const Pools::View> PoolViews();
}  // namespace Player

namespace PowerItem {
// Parked with its fields cleared (every object reset).
void Reset();
// The same, plus the power-up flags and the item count (a new game).
void ResetForNewGame();
std::span<const Pools::View> PoolViews();
}  // namespace PowerItem
