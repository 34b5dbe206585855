// What every boss attack family shares: the two records only the bosses use, the stage
// reset's view of a kind's pools, and the ship contact of the small boss shots.
#pragma once
#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "app/CommonObjectsRegistry.h"
#include "enemies/EnemyRecords.h"
#include "enemies/EnemyReset.h"

// A volley shot of the bosses' aimed volleys and radial rings. The aimed bursts use the same
// record (theirs lacks `drawnAngle`; nothing depends on it).
struct VolleyShot {
    int frame = 0;
    int spare1 = 0;
    int timer = 0;
    int drawnAngle = 0;  // the rings' heading in whole degrees
    float x = -500.0f, y = 2550.0f;
    float spare2 = 0.0f, spare3 = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    float x0 = 0.0f, y0 = 0.0f;
    float angle = 0.0f;  // radians
    float speed = 0.0f;
    int spare4 = 0;
    int active = 0;
};
using BurstShot = VolleyShot;

// A boss bolt: whole pixels a frame; `phase` drives the zigzag kinds.
struct BoltShot {
    float phase = 0.0f;
    int x = -500, y = 500;
    int dx = 0, dy = 0;
    int active = 0;
};
inline constexpr int BoltSlots = 13;
using BoltPool = std::array<BoltShot, BoltSlots>;

namespace AttackPools {

// One kind's share of the stage reset: its reset and the views of its pools.
struct Entry {
    void (*reset)();
    std::span<const Pools::View> (*views)();
};
template <class Kind>
constexpr Entry Of()
{
    return {&Kind::Reset, &Kind::Views};
}

// Idle records: parked (-500, ParkY), timers 0, `frame` rand() % phases (0 without phases),
// heading -3 degrees. Bolts: (-500, 500), inactive, phase 0.
void Reset(std::span<VolleyShot> pool, int phases);
void Reset(std::span<BoltShot> pool);

// A pool of a boss kind as the stage reset lists it.
template <class Rec, std::size_t N>
Pools::View ViewOf(std::string_view name, std::array<Rec, N>& slots)
{
    constexpr bool integer = std::is_same_v<decltype(Rec::x), int>;
    return Pools::Describe(name, std::span<Rec, N>(slots), integer ? Pools::Park::Integer : Pools::Park::Float,
                           Pools::Role::EnemyShot);
}

// The small boss shots (fans, volleys, bursts): the ship is down when the shot's corner lies
// 10..30 right of and 20..30 below the ship's, all bounds inclusive.
bool TouchesShip(float x, float y);

// The boss a kind of stage 1..3 launches from.
struct BossPoint {
    float x, y;
};
BossPoint BossOf(int stage);

}  // namespace AttackPools

namespace AttackPools {

// A kind that the stages of this game move and draw but never launch: its pool stays parked,
// so Move and Draw have nothing to do until a stage that launches it arrives.
struct IdleKind {
    std::string_view name;
    int count;
    int phases;  // the reset's random animation phases (0: every slot at frame 0)
    bool classicAbsent = false;  // the earlier build has no such kind: no phases drawn
};

bool ClassicBuild();

template <const auto& Table, int I, class Rec>
struct Idle {
    static constexpr const IdleKind& K = Table[I];
    static inline std::array<Rec, std::size_t(K.count)> Slots{};
    static void Move(int) {}
    static void Draw(int) {}
    static void Reset()
    {
        const int phases = K.classicAbsent && ClassicBuild() ? 0 : K.phases;
        if constexpr (std::is_same_v<Rec, VolleyShot>)
            AttackPools::Reset(Slots, phases);
        else
            EnemyReset::Shots(Slots, phases);
    }
    static std::span<const Pools::View> Views()
    {
        static const std::array v{ViewOf(K.name, Slots)};
        return v;
    }
};

template <const auto& Table>
consteval int Find(std::string_view name)
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].name == name) return int(i);
    throw "no such kind";
}

}  // namespace AttackPools
