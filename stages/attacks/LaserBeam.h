// The stage-1 boss's laser beam: one object stepped by Fire through a 43-call cycle, a charge
// of 12 steps, the killing beam of 24, a fade of 6 and a blank call. Each drawn step blits at
// the anchor the previous call left, then takes the anchor from the boss.
#pragma once
#include <span>

#include "game/CommonObjectsRegistry.h"

namespace Boss1LaserBeam1 {

struct Beam {
    int step = 0;  // 0 between cycles, 1..42 in one
    int anchorX = -500, anchorY = 2550;
    int placed = 0;  // the once flag of Place
};
inline Beam Record{};

void Fire();
void Place();  // nothing calls it; kept with its once flag
void Reset();
std::span<const Pools::View> Views();

}  // namespace Boss1LaserBeam1
