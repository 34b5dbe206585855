// The stage reset's share per stage: the boss, every pool of its attack kinds and the blasts
// of its defeat, in the order the reset writes them (the order of the random animation
// phases it draws).
#pragma once
#include <span>

#include "game/CommonObjectsRegistry.h"

namespace BossPools {
template <int Stage>
void Reset();
template <int Stage>
std::span<const Pools::View> Views();
}  // namespace BossPools
