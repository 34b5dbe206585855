// What every boss attack family shares: the two records only the bosses use, the stage
// reset's view of a kind's pools, and the ship contact of the small boss shots.
#pragma once
#include <array>
#include <span>
#include <string_view>
#include <type_traits>

#include "enemies/EnemyRecords.h"
#include "enemies/EnemyReset.h"
#include "game/CommonObjectsRegistry.h"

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
// `counter`: the kind's launch clock, if it keeps one beside the pool.
template <class Rec, std::size_t N>
Pools::View ViewOf(std::string_view name, std::array<Rec, N>& slots, const int* counter = nullptr)
{
    constexpr bool integer = std::is_same_v<decltype(Rec::x), int>;
    Pools::View v = Pools::Describe(name, std::span<Rec, N>(slots),
                                    integer ? Pools::Park::Integer : Pools::Park::Float, Pools::Role::EnemyShot);
    v.counter = counter;
    return v;
}

// The stage reset's view of a kind's one pool (a Member with its kind K and its Slots).
template <class Member>
std::span<const Pools::View> ViewsOf()
{
    const int* counter = nullptr;
    if constexpr (requires { Member::Step; }) counter = &Member::Step;
    static const std::array v{ViewOf(Member::K.name, Member::Slots, counter)};
    return v;
}

// The small boss shots (fans, volleys, bursts): the ship is down when the shot's corner lies
// 10..30 right of and 20..30 below the ship's, all bounds inclusive.
bool TouchesShip(float x, float y);

// The group timers of the fans, volleys and twin drops: every slot's timer advances by one
// and wraps to 0 at the cycle, so all hold one count; then group g's slots, in order, are
// launched through fire(slot, first slot of g) where the count equals key g.
template <class Rec, std::size_t K, class Fire>
void TickGroups(std::span<Rec> pool, int cycle, const std::array<int, K>& keys, int groupSize, Fire fire)
{
    for (Rec& s : pool)
        if (++s.timer >= cycle) s.timer = 0;
    const int groups = int(pool.size()) / groupSize;
    for (int g = 0; g < groups && g < int(K); ++g)
        for (int i = g * groupSize; i < (g + 1) * groupSize; ++i)
            if (pool[std::size_t(i)].timer == keys[std::size_t(g)]) fire(i, g * groupSize);
}

// The cell an animation of `cells` cells shows for a phase: a reset phase past the last cell
// (rand() % 10 against seven cells) shows cell 0 until the phase wraps.
constexpr int Cell(int frame, int cells) { return frame >= 0 && frame < cells ? frame : 0; }

// The boss a kind of stage 1..8 launches from.
struct BossPoint {
    float x, y;
};
BossPoint BossOf(int stage);

bool ClassicBuild();

// The row of a kind table by its name.
template <const auto& Table>
consteval int Find(std::string_view name)
{
    for (std::size_t i = 0; i < Table.size(); ++i)
        if (Table[i].name == name) return int(i);
    throw "no such kind";
}

}  // namespace AttackPools
