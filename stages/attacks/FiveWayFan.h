// Five-way fans: 50 LineShot slots in ten volleys of five. Tick advances the volley counter
// and launches volley g at its key; Fire puts the volley at the boss as a V whose point is the
// middle shot; Move spreads the outer shots, carries the volley at the travel speed, parks at
// the bound or under a bomb and downs the ship on contact; Draw blits.
#pragma once
#include <array>
#include <string_view>

#include "enemies/EnemyReset.h"
#include "stages/attacks/AttackPools.h"

namespace FiveWayFan {

enum class Axis { X, Y };
enum class Retire { BelowField, PastLeft };  // y > 480; x < -20

struct Kind {
    std::string_view name;
    int stage;
    Axis launchAxis;  // the coordinate Fire sets for the launched slot alone
    float launch;
    std::array<float, 5> offsets;  // the other coordinate of the whole volley, by position
    Axis spreadAxis;
    std::array<float, 4> rates;  // per pass, positions 0, 1, 3, 4
    float vx, vy;                // travel, px/s
    int cycle;
    std::array<int, 10> keys;
    Retire retire;
    bool animated;  // 24 cells of VAL2024, else the one-cell drop shot
};

inline constexpr int Slots = 50;
inline constexpr int VolleySize = 5;

constexpr std::array<int, 10> Every(int step)
{
    std::array<int, 10> k{};
    for (int g = 0; g < 10; ++g) k[std::size_t(g)] = step * (g + 1);
    return k;
}

using enum Axis;
using enum Retire;
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, launch, volley offsets o0..o4, spread, travel vx, vy, W, keys, retire, animated
    Kind{"Boss1FiveWayFan1", 1, X, 150, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, 0, 130, 340, Every(30), BelowField, false},
    Kind{"Boss1FiveWayFan2", 1, X, 270, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, 0, 130, 340, Every(30), BelowField, false},
    Kind{"Boss2FiveWayFan1", 2, Y, 140, {154, 144, 140, 144, 154}, Y, {-16, -8, 8, 16}, -176, 0, 340, Every(30), PastLeft, true},
    Kind{"Boss2FiveWayFan2", 2, X, 120, {120, 113, 90, 113, 120}, Y, {-20, -10, 10, 20}, -100, 30, 170, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, PastLeft, true},
    Kind{"Boss2FiveWayFan3", 2, X, 160, {120, 113, 90, 113, 120}, Y, {-20, -10, 10, 20}, -100, 10, 170, {10, 20, 30, 60, 70, 80, 110, 120, 130, 140}, PastLeft, true},
    Kind{"Boss2FiveWayFan4", 2, X, 140, {100, 93, 70, 93, 100}, X, {-20, -10, 10, 20}, -180, 40, 370, Every(30), PastLeft, true},
    Kind{"Boss2FiveWayFan5", 2, X, 140, {260, 253, 230, 253, 260}, X, {-20, -10, 10, 20}, -180, 40, 370, Every(30), PastLeft, true},
    Kind{"Boss3FiveWayFan1", 3, X, 220, {110, 133, 140, 133, 110}, X, {-20, -10, 10, 20}, -230, 0, 360, Every(30), PastLeft, false},
    Kind{"Boss3FiveWayFan2", 3, X, 170, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, -90, 0, 350, Every(30), PastLeft, false},
    Kind{"Boss3FiveWayFan3", 3, X, 270, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, -90, 0, 350, Every(30), PastLeft, false},
    Kind{"Boss3FiveWayFan4", 3, X, 140, {170, 193, 200, 193, 170}, X, {-20, -10, 10, 20}, -120, 0, 900, Every(80), PastLeft, false},
    Kind{"Boss3FiveWayFan5", 3, X, 300, {170, 193, 200, 193, 170}, X, {-20, -10, 10, 20}, -120, 0, 900, Every(80), PastLeft, false},
};
// clang-format on

consteval int Find(std::string_view name)
{
    for (std::size_t i = 0; i < Kinds.size(); ++i)
        if (Kinds[i].name == name) return int(i);
    throw "no such five-way fan";
}

using Pool = std::array<LineShot, Slots>;
void Tick(const Kind& k, Pool& pool);
void Fire(const Kind& k, Pool& pool, int slot, int first);
void Move(const Kind& k, Pool& pool);
void Draw(const Kind& k, Pool& pool);

template <int I>
struct Member {
    static constexpr const Kind& K = Kinds[I];
    static inline Pool Slots{};
    static void Tick(int) { FiveWayFan::Tick(K, Slots); }
    static void Fire(int slot, int first) { FiveWayFan::Fire(K, Slots, slot, first); }
    static void Move(int) { FiveWayFan::Move(K, Slots); }
    static void Draw(int) { FiveWayFan::Draw(K, Slots); }
    static void Reset() { EnemyReset::Shots(Slots, 10); }
    static std::span<const Pools::View> Views()
    {
        static const std::array v{AttackPools::ViewOf(K.name, Slots)};
        return v;
    }
};

}  // namespace FiveWayFan

using Boss1FiveWayFan1 = FiveWayFan::Member<FiveWayFan::Find("Boss1FiveWayFan1")>;
using Boss1FiveWayFan2 = FiveWayFan::Member<FiveWayFan::Find("Boss1FiveWayFan2")>;
using Boss2FiveWayFan1 = FiveWayFan::Member<FiveWayFan::Find("Boss2FiveWayFan1")>;
using Boss2FiveWayFan2 = FiveWayFan::Member<FiveWayFan::Find("Boss2FiveWayFan2")>;
using Boss2FiveWayFan3 = FiveWayFan::Member<FiveWayFan::Find("Boss2FiveWayFan3")>;
using Boss2FiveWayFan4 = FiveWayFan::Member<FiveWayFan::Find("Boss2FiveWayFan4")>;
using Boss2FiveWayFan5 = FiveWayFan::Member<FiveWayFan::Find("Boss2FiveWayFan5")>;
using Boss3FiveWayFan1 = FiveWayFan::Member<FiveWayFan::Find("Boss3FiveWayFan1")>;
using Boss3FiveWayFan2 = FiveWayFan::Member<FiveWayFan::Find("Boss3FiveWayFan2")>;
using Boss3FiveWayFan3 = FiveWayFan::Member<FiveWayFan::Find("Boss3FiveWayFan3")>;
using Boss3FiveWayFan4 = FiveWayFan::Member<FiveWayFan::Find("Boss3FiveWayFan4")>;
using Boss3FiveWayFan5 = FiveWayFan::Member<FiveWayFan::Find("Boss3FiveWayFan5")>;
