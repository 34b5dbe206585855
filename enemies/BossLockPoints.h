// The lock points of the stage bosses: two pools, A and B, per boss, the targets of the
// boss's two lock-laser pools. The lock-on sight locks them and writes their places; the
// bosses of stages 4 to 8 draw the locked ones; a laser that reaches a point frees it.
#pragma once
#include <array>
#include <span>

#include "enemies/EnemyRecords.h"

namespace BossLockPoints {

// Points per pool of the boss of each stage.
inline constexpr std::array<int, 8> Sizes{3, 3, 5, 3, 5, 9, 5, 5};

struct Pair {
    std::array<LockMarker, 9> a{}, b{};  // the first Sizes[stage - 1] of each are used
};
inline std::array<Pair, 8> All{};

// Pool A or B of the boss of stage 1..8; empty for any other number.
inline std::span<LockMarker> A(int stage)
{
    if (stage < 1 || stage > 8) return {};
    return std::span(All[std::size_t(stage - 1)].a).first(std::size_t(Sizes[std::size_t(stage - 1)]));
}
inline std::span<LockMarker> B(int stage)
{
    if (stage < 1 || stage > 8) return {};
    return std::span(All[std::size_t(stage - 1)].b).first(std::size_t(Sizes[std::size_t(stage - 1)]));
}

}  // namespace BossLockPoints
