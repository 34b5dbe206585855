// Aimed volleys: groups of shots from a muzzle at a fixed offset from the boss, each group
// aimed at the ship at launch: a fan of 3, 5 or 7 shots about the line to the ship, or a ring
// of 12, 20 or 30 of which one flies along it. Tick advances the timers and launches group g
// at its key; Move flies the shots straight, parks them at the field's edges or under a bomb
// and downs the ship on contact; Draw blits them.
#pragma once
#include <array>
#include <numbers>
#include <string_view>
#include <type_traits>

#include "enemies/EnemyReset.h"
#include "stages/attacks/AttackPools.h"

namespace AimedVolley {

enum class Record { Volley, Aimed };  // VolleyShot (active slots drawn) or AimedShot (all)
enum class Shape { Fan, Ring };
enum class Sheet { Val2024, Val201, DropShot };  // 24 cells, 7 cells, one cell of every slot

struct Kind {
    std::string_view name;
    int stage;
    Record record;
    int count;
    Shape shape;
    int groupSize;
    double step;  // fan: radians between neighbours; ring: 2 pi / groupSize
    float mx, my;  // muzzle offset from the boss
    float speed;
    int cycle;
    std::array<int, 10> keys;  // one per group
    Sheet sheet;
};

inline constexpr double Deg12 = 2 * std::numbers::pi / 30;
inline constexpr double Deg4 = 2 * std::numbers::pi / 90;
inline constexpr double RingOf(int k) { return 2 * std::numbers::pi / k; }

using enum Record;
using enum Shape;
using enum Sheet;
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, record, N, shape, K, step, muzzle, speed, C, keys, sheet
    Kind{"Boss1AimedVolley1", 1, Volley, 25, Fan, 5, Deg12, 210, 130, 220, 260, {40, 80, 120, 160, 200}, Val2024},
    Kind{"Boss1AimedVolley2", 1, Volley, 35, Fan, 7, Deg12, 210, 130, 200, 210, {35, 70, 120, 160, 200}, Val2024},
    Kind{"Boss1AimedVolley3", 1, Volley, 25, Fan, 5, Deg4, 145, 220, 220, 150, {20, 30, 90, 100, 110}, Val2024},
    Kind{"Boss2AimedVolley1", 2, Aimed, 72, Ring, 12, RingOf(12), 110, 130, 140, 140, {20, 40, 60, 80, 100, 120}, Val201},
    Kind{"Boss2AimedVolley2", 2, Aimed, 72, Ring, 12, RingOf(12), 310, 130, 140, 140, {20, 40, 60, 80, 100, 120}, Val201},
    Kind{"Boss3AimedVolley1", 3, Volley, 25, Fan, 5, Deg12, 210, 130, 220, 260, {40, 80, 120, 160, 200}, Val2024},
    Kind{"Boss3AimedVolley2", 3, Volley, 25, Fan, 5, Deg12, 210, 80, 220, 260, {40, 80, 120, 160, 200}, Val2024},
    Kind{"Boss3AimedVolley3", 3, Volley, 25, Fan, 5, Deg12, 210, 180, 220, 260, {40, 80, 120, 160, 200}, Val2024},
    Kind{"Boss3AimedVolley4", 3, Volley, 35, Fan, 7, Deg12, 210, 130, 200, 210, {35, 70, 120, 160, 200}, Val2024},
    Kind{"Boss3AimedVolley5", 3, Volley, 35, Fan, 7, Deg12, 210, 80, 200, 210, {35, 70, 120, 160, 200}, Val2024},
    Kind{"Boss3AimedVolley6", 3, Volley, 35, Fan, 7, Deg12, 210, 180, 200, 210, {35, 70, 120, 160, 200}, Val2024},
    Kind{"Boss3AimedVolley7", 3, Aimed, 200, Ring, 20, RingOf(20), 220, 220, 140, 340, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, Val2024},
    Kind{"Boss3AimedVolley8", 3, Aimed, 300, Ring, 30, RingOf(30), 220, 220, 120, 340, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, Val201},
    // Stages 4 to 8: every fan steps 12 degrees. The fifth group of the stage-5 fans of seven
    // keeps its key 150, which timers wrapping at 150 never meet.
    Kind{"Boss4AimedVolley1", 4, Aimed, 72, Ring, 12, RingOf(12), 110, 130, 140, 250, {30, 60, 90, 120, 150, 180}, Val201},
    Kind{"Boss4AimedVolley2", 4, Aimed, 72, Ring, 12, RingOf(12), 310, 130, 140, 250, {30, 60, 90, 120, 150, 180}, Val201},
    Kind{"Boss4AimedVolley3", 4, Aimed, 15, Fan, 3, Deg12, 60, 100, 150, 200, {20, 40, 90, 110, 160}, Val201},
    Kind{"Boss4AimedVolley4", 4, Aimed, 15, Fan, 3, Deg12, 360, 100, 150, 200, {20, 40, 90, 110, 160}, Val201},
    Kind{"Boss5AimedVolley1", 5, Volley, 35, Fan, 7, Deg12, 50, 80, 200, 150, {30, 60, 90, 120, 150}, DropShot},
    Kind{"Boss5AimedVolley2", 5, Volley, 35, Fan, 7, Deg12, 210, 80, 200, 150, {30, 60, 90, 120, 150}, DropShot},
    Kind{"Boss5AimedVolley3", 5, Aimed, 25, Fan, 5, Deg12, 30, 130, 150, 200, {20, 40, 90, 110, 160}, Val201},
    Kind{"Boss5AimedVolley4", 5, Aimed, 25, Fan, 5, Deg12, 330, 130, 150, 200, {20, 40, 90, 110, 160}, Val201},
    Kind{"Boss6AimedVolley1", 6, Aimed, 300, Ring, 30, RingOf(30), 220, 190, 100, 390, {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}, DropShot},
    Kind{"Boss7AimedVolley1", 7, Aimed, 72, Ring, 12, RingOf(12), 140, 130, 140, 200, {30, 50, 90, 110, 130, 150}, DropShot},
    Kind{"Boss7AimedVolley2", 7, Aimed, 72, Ring, 12, RingOf(12), 340, 130, 140, 200, {30, 50, 90, 110, 130, 150}, DropShot},
    Kind{"Boss8AimedVolley1", 8, Aimed, 300, Ring, 30, RingOf(30), 230, 230, 100, 340, {30, 60, 90, 120, 150, 180, 210, 240, 270, 300}, DropShot},
};
// clang-format on

// The reset's random animation phases: 7 in the volley records and the fans of stages 4 and
// 5, 10 in the other aimed records.
constexpr int Phases(const Kind& k)
{
    return k.record == Record::Volley || (k.stage >= 4 && k.shape == Shape::Fan) ? 7 : 10;
}

template <class Rec>
void Tick(const Kind& k, std::span<Rec> pool);
template <class Rec>
void Fire(const Kind& k, std::span<Rec> pool, int slot, int groupFirst);
template <class Rec>
void Move(const Kind& k, std::span<Rec> pool);
template <class Rec>
void Draw(const Kind& k, std::span<Rec> pool);

template <int I>
struct Member {
    static constexpr const Kind& K = Kinds[I];
    using Rec = std::conditional_t<K.record == Record::Volley, VolleyShot, AimedShot>;
    static inline std::array<Rec, std::size_t(K.count)> Slots{};
    static void Tick(int) { AimedVolley::Tick<Rec>(K, Slots); }
    static void Fire(int slot, int groupFirst) { AimedVolley::Fire<Rec>(K, Slots, slot, groupFirst); }
    static void Move(int) { AimedVolley::Move<Rec>(K, Slots); }
    static void Draw(int) { AimedVolley::Draw<Rec>(K, Slots); }
    static void Reset()
    {
        if constexpr (K.record == Record::Volley)
            AttackPools::Reset(Slots, Phases(K));
        else
            EnemyReset::Shots(Slots, Phases(K));
    }
    static std::span<const Pools::View> Views() { return AttackPools::ViewsOf<Member>(); }
};

}  // namespace AimedVolley

using Boss1AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss1AimedVolley1")>;
using Boss1AimedVolley2 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss1AimedVolley2")>;
using Boss1AimedVolley3 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss1AimedVolley3")>;
using Boss2AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss2AimedVolley1")>;
using Boss2AimedVolley2 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss2AimedVolley2")>;
using Boss3AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley1")>;
using Boss3AimedVolley2 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley2")>;
using Boss3AimedVolley3 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley3")>;
using Boss3AimedVolley4 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley4")>;
using Boss3AimedVolley5 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley5")>;
using Boss3AimedVolley6 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley6")>;
using Boss3AimedVolley7 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley7")>;
using Boss3AimedVolley8 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss3AimedVolley8")>;
using Boss4AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss4AimedVolley1")>;
using Boss4AimedVolley2 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss4AimedVolley2")>;
using Boss4AimedVolley3 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss4AimedVolley3")>;
using Boss4AimedVolley4 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss4AimedVolley4")>;
using Boss5AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss5AimedVolley1")>;
using Boss5AimedVolley2 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss5AimedVolley2")>;
using Boss5AimedVolley3 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss5AimedVolley3")>;
using Boss5AimedVolley4 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss5AimedVolley4")>;
using Boss6AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss6AimedVolley1")>;
using Boss7AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss7AimedVolley1")>;
using Boss7AimedVolley2 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss7AimedVolley2")>;
using Boss8AimedVolley1 = AimedVolley::Member<AttackPools::Find<AimedVolley::Kinds>("Boss8AimedVolley1")>;
