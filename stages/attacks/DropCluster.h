// Drop clusters: a pool of two, three or four small shots that one Fire call releases
// together from a muzzle at a fixed offset from the boss. Move runs one pass per slot: each
// pass drifts every drifting slot (so a slot spreads at N times its drift value) and then
// drops, retires and tests its own slot; Draw blits every slot. No timers: the stage scripts
// decide when a cluster leaves.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "enemies/EnemyReset.h"
#include "game/Assets.h"
#include "stages/attacks/AttackPools.h"

namespace DropCluster {

struct Kind {
    std::string_view name;
    int stage;
    int count;  // 2: slot 0 left, 1 right by a; 3: 0 left, 2 right by a; 4: also 2 left, 3 right by b
    float dx, dy;
    float fall;
    float a, b;
    const int* image;
    bool animated;  // 16 frames of 16 x 16 (stages 6 to 8), else the one drop at (0, 0)
};

// The nine kinds of a stage of 4 to 8 lie around its centre column; slot count, muzzle dy, fall
// and drift depend on the kind number alone.
struct Layout {
    int count;
    float dy, fall, a, b;
};
inline constexpr std::array<Layout, 9> Nine{{
    {2, 200, 140, 15, 0}, {2, 110, 140, 15, 0}, {2, 110, 140, 15, 0},
    {3, 200, 120, 13, 0}, {3, 150, 120, 13, 0}, {3, 150, 120, 13, 0},
    {3, 110, 120, 13, 0}, {3, 110, 120, 13, 0}, {4, 200, 110, 7, 20},
}};
// Muzzle dx of kinds 1..9 about the centre c (stage 6 keeps kinds 2 and 3 about 212).
constexpr std::array<float, 9> Around(float c, float pairCentre)
{
    return {c, pairCentre - 30, pairCentre + 30, c, c - 50, c + 50, c - 80, c + 80, c};
}
constexpr Kind Of(std::string_view name, int stage, int number, const std::array<float, 9>& dx)
{
    const Layout& l = Nine[std::size_t(number - 1)];
    const bool animated = stage >= 6;
    return {name, stage, l.count, dx[std::size_t(number - 1)], l.dy, l.fall, l.a, l.b,
            animated ? &ImgVAL1 : &ImgVAL13, animated};
}
inline constexpr auto Dx4 = Around(212, 212), Dx5 = Around(182, 182), Dx6 = Around(222, 212);
inline constexpr auto Dx7 = Around(242, 242), Dx8 = Around(232, 232);

// clang-format off
inline constexpr std::array Kinds{
    // name, stage, N, muzzle dx, dy, fall, drift a, b, sprite, animated
    Kind{"Boss1DropCluster1", 1, 2, 212, 200, 190, 30, 0, &ImgVAL12, false},
    Kind{"Boss1DropCluster2", 1, 3, 212, 200, 220, 23, 0, &ImgVAL12, false},
    Kind{"Boss1DropCluster3", 1, 4, 212, 200, 260, 7, 20, &ImgVAL12, false},
    Kind{"Boss2DropCluster1", 2, 2, 212, 200, 140, 20, 0, &ImgVAL12, false},
    Kind{"Boss2DropCluster2", 2, 3, 212, 200, 220, 33, 0, &ImgVAL12, false},
    Kind{"Boss2DropCluster3", 2, 3, 182, 150, 220, 23, 0, &ImgVAL12, false},
    Kind{"Boss2DropCluster4", 2, 3, 282, 150, 220, 23, 0, &ImgVAL12, false},
    Kind{"Boss2DropCluster5", 2, 4, 232, 200, 210, 17, 30, &ImgVAL12, false},
    Kind{"Boss3DropCluster1", 3, 2, 222, 200, 140, 15, 0, &ImgVAL12, false},
    Kind{"Boss3DropCluster2", 3, 3, 222, 200, 120, 13, 0, &ImgVAL12, false},
    Kind{"Boss3DropCluster3", 3, 3, 172, 150, 120, 13, 0, &ImgVAL12, false},
    Kind{"Boss3DropCluster4", 3, 3, 272, 150, 120, 13, 0, &ImgVAL12, false},
    Kind{"Boss3DropCluster5", 3, 3, 142, 110, 120, 13, 0, &ImgVAL12, false},
    Kind{"Boss3DropCluster6", 3, 3, 302, 110, 120, 13, 0, &ImgVAL12, false},
    Kind{"Boss3DropCluster7", 3, 4, 222, 200, 110, 7, 20, &ImgVAL12, false},
    Of("Boss4DropCluster1", 4, 1, Dx4), Of("Boss4DropCluster2", 4, 2, Dx4), Of("Boss4DropCluster3", 4, 3, Dx4),
    Of("Boss4DropCluster4", 4, 4, Dx4), Of("Boss4DropCluster5", 4, 5, Dx4), Of("Boss4DropCluster6", 4, 6, Dx4),
    Of("Boss4DropCluster7", 4, 7, Dx4), Of("Boss4DropCluster8", 4, 8, Dx4), Of("Boss4DropCluster9", 4, 9, Dx4),
    Of("Boss5DropCluster1", 5, 1, Dx5), Of("Boss5DropCluster2", 5, 2, Dx5), Of("Boss5DropCluster3", 5, 3, Dx5),
    Of("Boss5DropCluster4", 5, 4, Dx5), Of("Boss5DropCluster5", 5, 5, Dx5), Of("Boss5DropCluster6", 5, 6, Dx5),
    Of("Boss5DropCluster7", 5, 7, Dx5), Of("Boss5DropCluster8", 5, 8, Dx5), Of("Boss5DropCluster9", 5, 9, Dx5),
    Of("Boss6DropCluster1", 6, 1, Dx6), Of("Boss6DropCluster2", 6, 2, Dx6), Of("Boss6DropCluster3", 6, 3, Dx6),
    Of("Boss6DropCluster4", 6, 4, Dx6), Of("Boss6DropCluster5", 6, 5, Dx6), Of("Boss6DropCluster6", 6, 6, Dx6),
    Of("Boss6DropCluster7", 6, 7, Dx6), Of("Boss6DropCluster8", 6, 8, Dx6), Of("Boss6DropCluster9", 6, 9, Dx6),
    Of("Boss7DropCluster1", 7, 1, Dx7), Of("Boss7DropCluster2", 7, 2, Dx7), Of("Boss7DropCluster3", 7, 3, Dx7),
    Of("Boss7DropCluster4", 7, 4, Dx7), Of("Boss7DropCluster5", 7, 5, Dx7), Of("Boss7DropCluster6", 7, 6, Dx7),
    Of("Boss7DropCluster7", 7, 7, Dx7), Of("Boss7DropCluster8", 7, 8, Dx7), Of("Boss7DropCluster9", 7, 9, Dx7),
    Of("Boss8DropCluster1", 8, 1, Dx8), Of("Boss8DropCluster2", 8, 2, Dx8), Of("Boss8DropCluster3", 8, 3, Dx8),
    Of("Boss8DropCluster4", 8, 4, Dx8), Of("Boss8DropCluster5", 8, 5, Dx8), Of("Boss8DropCluster6", 8, 6, Dx8),
    Of("Boss8DropCluster7", 8, 7, Dx8), Of("Boss8DropCluster8", 8, 8, Dx8), Of("Boss8DropCluster9", 8, 9, Dx8),
};
// clang-format on

using Pool = std::span<LineShot>;
void Fire(const Kind& k, Pool pool);
void Move(const Kind& k, Pool pool);
void Draw(const Kind& k, Pool pool);

template <int I>
struct Member {
    static constexpr const Kind& K = Kinds[I];
    static inline std::array<LineShot, std::size_t(K.count)> Slots{};
    static void Fire(int) { DropCluster::Fire(K, Slots); }
    static void Move(int) { DropCluster::Move(K, Slots); }
    static void Draw(int) { DropCluster::Draw(K, Slots); }
    static void Reset() { EnemyReset::Shots(Slots, 10); }
    static std::span<const Pools::View> Views() { return AttackPools::ViewsOf<Member>(); }
};

// Stage 4's release: while Boss4's hit points lie in 740..770, 460..490 or 60..90 (never while
// DifficultyLevel is 1), kinds 1 to 9 in order, kind 8 twice. Stage 8 releases its nine by the
// windows of its boss's attack counter (stages/BossPhase.cpp).
void ReleaseStage4();

}  // namespace DropCluster

#define DROP_CLUSTER(Name) using Name = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>(#Name)>;
DROP_CLUSTER(Boss1DropCluster1)
DROP_CLUSTER(Boss1DropCluster2)
DROP_CLUSTER(Boss1DropCluster3)
DROP_CLUSTER(Boss2DropCluster1)
DROP_CLUSTER(Boss2DropCluster2)
DROP_CLUSTER(Boss2DropCluster3)
DROP_CLUSTER(Boss2DropCluster4)
DROP_CLUSTER(Boss2DropCluster5)
DROP_CLUSTER(Boss3DropCluster1)
DROP_CLUSTER(Boss3DropCluster2)
DROP_CLUSTER(Boss3DropCluster3)
DROP_CLUSTER(Boss3DropCluster4)
DROP_CLUSTER(Boss3DropCluster5)
DROP_CLUSTER(Boss3DropCluster6)
DROP_CLUSTER(Boss3DropCluster7)
DROP_CLUSTER(Boss4DropCluster1)
DROP_CLUSTER(Boss4DropCluster2)
DROP_CLUSTER(Boss4DropCluster3)
DROP_CLUSTER(Boss4DropCluster4)
DROP_CLUSTER(Boss4DropCluster5)
DROP_CLUSTER(Boss4DropCluster6)
DROP_CLUSTER(Boss4DropCluster7)
DROP_CLUSTER(Boss4DropCluster8)
DROP_CLUSTER(Boss4DropCluster9)
DROP_CLUSTER(Boss5DropCluster1)
DROP_CLUSTER(Boss5DropCluster2)
DROP_CLUSTER(Boss5DropCluster3)
DROP_CLUSTER(Boss5DropCluster4)
DROP_CLUSTER(Boss5DropCluster5)
DROP_CLUSTER(Boss5DropCluster6)
DROP_CLUSTER(Boss5DropCluster7)
DROP_CLUSTER(Boss5DropCluster8)
DROP_CLUSTER(Boss5DropCluster9)
DROP_CLUSTER(Boss6DropCluster1)
DROP_CLUSTER(Boss6DropCluster2)
DROP_CLUSTER(Boss6DropCluster3)
DROP_CLUSTER(Boss6DropCluster4)
DROP_CLUSTER(Boss6DropCluster5)
DROP_CLUSTER(Boss6DropCluster6)
DROP_CLUSTER(Boss6DropCluster7)
DROP_CLUSTER(Boss6DropCluster8)
DROP_CLUSTER(Boss6DropCluster9)
DROP_CLUSTER(Boss7DropCluster1)
DROP_CLUSTER(Boss7DropCluster2)
DROP_CLUSTER(Boss7DropCluster3)
DROP_CLUSTER(Boss7DropCluster4)
DROP_CLUSTER(Boss7DropCluster5)
DROP_CLUSTER(Boss7DropCluster6)
DROP_CLUSTER(Boss7DropCluster7)
DROP_CLUSTER(Boss7DropCluster8)
DROP_CLUSTER(Boss7DropCluster9)
DROP_CLUSTER(Boss8DropCluster1)
DROP_CLUSTER(Boss8DropCluster2)
DROP_CLUSTER(Boss8DropCluster3)
DROP_CLUSTER(Boss8DropCluster4)
DROP_CLUSTER(Boss8DropCluster5)
DROP_CLUSTER(Boss8DropCluster6)
DROP_CLUSTER(Boss8DropCluster7)
DROP_CLUSTER(Boss8DropCluster8)
DROP_CLUSTER(Boss8DropCluster9)
