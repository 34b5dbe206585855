// The second half of every object reset (always right after CommonObjects::Reset): every
// boss, boss attack pool and defeat blast back to idle, then a fresh star field.
#pragma once
#include <span>

#include "game/CommonObjectsRegistry.h"

namespace StageObjects {
void Reset();
// The stage owners' resets in the order Reset calls them, before the star field.
std::span<const Pools::Group> Manifest();
}  // namespace StageObjects
