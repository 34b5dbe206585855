// What the scripts of stages 4 to 8 share beyond the frame: the power-item windows and the
// enemy lock-laser pools they draw and move.
#pragma once
#include <array>

#include "enemies/Craft.h"
#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyFallers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "enemies/LaterKinds.h"
#include "player/LockOn.h"
#include "stages/BossPhase.h"
#include "stages/StageFrame.h"
#include "stages/attacks/BossAttacks.h"

namespace LaterStages {

using namespace Stage;

inline constexpr std::array<ItemWindow, 5> ItemWindows{
    {{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};

// The crossing kinds' and the corner divers' lasers, then (stages 4 to 6) the markers'.
inline constexpr std::array<LockPool, 6> CrosserLasers{{
    {C<&LockLaserK10::Draw>, C<&LockLaserK10::Move>},
    {C<&LockLaserK11::Draw>, C<&LockLaserK11::Move>},
    {C<&LockLaserK13::Draw>, C<&LockLaserK13::Move>},
    {C<&LockLaserK14::Draw>, C<&LockLaserK14::Move>},
    {C<&LockLaserK19::Draw>, C<&LockLaserK19::Move>},
    {C<&LockLaserW1::Draw>, C<&LockLaserW1::Move>},
}};
inline constexpr std::array<LockPool, 4> MarkerLasers{{
    {C<&LockLaserM1::Draw>, C<&LockLaserM1::Move>},
    {C<&LockLaserM2::Draw>, C<&LockLaserM2::Move>},
    {C<&LockLaserM3::Draw>, C<&LockLaserM3::Move>},
    {C<&LockLaserM4::Draw>, C<&LockLaserM4::Move>},
}};

// A stage's list: the parts in order, then its boss's two pools.
template <std::size_t N, class... Parts>
constexpr std::array<LockPool, N> Lasers(LockPool bossA, LockPool bossB, const Parts&... parts)
{
    std::array<LockPool, N> all{};
    std::size_t n = 0;
    ((
         [&] {
             for (const LockPool& p : parts) all[n++] = p;
         }()),
     ...);
    all[n++] = bossA;
    all[n++] = bossB;
    return all;
}

}  // namespace LaterStages
