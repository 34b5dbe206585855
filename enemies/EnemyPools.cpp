/*
 * Puts every enemy, enemy shot, lock marker and large craft pool back into its parked idle state,
 * and hands out read-only descriptions of those pools. Each pool becomes a Row that holds a
 * type-erased Pools::View together with a pointer to Idle<Rec>, built for that pool's record type,
 * so records of many types can sit in one std::array. When a reset runs, Idle rebuilds the typed
 * span from the view and picks the matching EnemyReset overload at compile time. ResetPools walks
 * the table in a fixed order, and shot pools with phases draw from GameRandom as they go, so the
 * same generator state always gives the same starting frames. The tables and views are
 * function-local statics, built on first use.
 */
#include "enemies/EnemyPools.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>

#include "enemies/EnemyReset.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"

namespace EnemyReset {
namespace {

// K10 and K11 leave their spare words as they are.
template <class Member>
void KeepSpares(std::span<Member> pool, float y)
{
    // Fields are set one by one instead of assigning a fresh record, so any field of the K10 or
    // K11 record that is not named here keeps its value across the reset.
    for (Member& m : pool) {
        m.blastCycle = 0;
        m.blastFrame = 0;
        m.x = -500.0f;
        m.y = y;
        m.vx = m.vy = 0.0f;
        // Clearing active and exploding is what parks the member; the caller chooses y, and x =
        // -500 is the parking column every reset in this file uses.
        m.hitGuard = m.active = m.exploding = 0;
    }
}

// Shared by LineShot and AimedShot pools, so both get the same random-phase rule and the same
// parking spot.
template <class Shot>
void Phased(std::span<Shot> pool, int phases)
{
    for (Shot& s : pool) {
        // With phases 10, each slot gets a frame in 0..9, at a cost of one GameRandom draw per
        // slot. With phases 0, no draw is made, so such a pool leaves the random sequence
        // untouched for the rows after it.
        const int frame = phases > 0 ? GameRandom::Below(phases) : 0;
        // Assigning a designated-initialised record resets every field not named here to its
        // default or zero, so the shot comes back inactive.
        s = Shot{.frame = frame, .x = -500.0f, .y = Build().parkY};
        // This line only compiles for record types that have an angle field; for the others the
        // requires test is false and the step drops out.
        if constexpr (requires { s.angle; }) s.angle = IdleAngle;
    }
}

// Integer bolts keep their step and heading; the next launch sets them.
template <class Bolt>
void Integer(std::span<Bolt> pool)
{
    // phase is cleared only on bolt types that have one; x, y and active are the only other fields
    // touched.
    for (Bolt& b : pool) {
        if constexpr (requires { b.phase; }) b.phase = 0.0f;
        b.x = -500;
        b.y = 500;
        b.active = 0;
    }
}

}  // namespace

void Members(std::span<EnemySlot> pool, float y)
{
    // The whole record is replaced, so velocity, flags and blast counters all return to their
    // defaults; only the park position is given.
    for (EnemySlot& m : pool) m = EnemySlot{.x = -500.0f, .y = y};
}
void Members(std::span<EnemySlotK10> pool, float y) { KeepSpares(pool, y); }
void Members(std::span<EnemySlotK11> pool, float y) { KeepSpares(pool, y); }
// Timed members are reset field by field so that TimerRule::Keep can leave spawnTimer running, as
// W3's row asks. Every other field is cleared just as for plain members.
void Members(std::span<TimedEnemySlot> pool, float y, TimerRule timers)
{
    for (TimedEnemySlot& m : pool) {
        m.blastCycle = m.blastFrame = 0;
        // Under TimerRule::Clear the spawn timer restarts from zero, like any other field.
        if (timers == TimerRule::Clear) m.spawnTimer = 0;
        m.phase = 0.0f;
        m.x = -500.0f;
        m.y = y;
        m.vx = m.vy = 0.0f;
        m.hitGuard = m.active = m.exploding = 0;
    }
}
void Markers(std::span<LockMarker> pool)
{
    for (LockMarker& m : pool) m = LockMarker{};
}
void Shots(std::span<LineShot> pool, int phases) { Phased(pool, phases); }
void Shots(std::span<AimedShot> pool, int phases) { Phased(pool, phases); }
void Shots(std::span<FanBurstShot> pool)
{
    // No frame is drawn for fan-burst shots, so these pools never consume random values during a
    // reset.
    for (FanBurstShot& s : pool) s = FanBurstShot{.x = -500.0f, .y = Build().parkY, .angle = IdleAngle};
}
void Bolts(std::span<MissileShot> pool) { Integer(pool); }
void Bolts(std::span<ZigzagBolt> pool) { Integer(pool); }
void Laser(EnemyLaser& l) { l = EnemyLaser{}; }
// The starting hit points come from the table row, for example 280 for CraftL5 and 9 for CraftL6;
// everything else is replaced with defaults.
void Craft(CraftSlot& c, float hitPoints)
{
    c = CraftSlot{.x = -500.0f, .y = Build().parkY, .hitPoints = hitPoints};
}

}  // namespace EnemyReset

namespace Enemies {
namespace {
using Pools::Park;
using Pools::Role;
using EnemyReset::TimerRule;

// One pool of the table: what the run trace and the reset tests read, and how the reset
// starts it again.
struct Row {
    // Base pointer, count and park style of the pool; Idle reads base and count back as a typed
    // span.
    Pools::View view;
    // This is always &Idle<Rec> for the same Rec the view was made from. Pairing it with a view of
    // another type would reinterpret that pool's memory as the wrong records.
    void (*idle)(const Row&);
    int phases = 0;  // shot frames start at random 0..phases-1; 0 starts every slot at frame 0
    // Read only for TimedEnemySlot pools; other record types ignore it.
    TimerRule timers = TimerRule::Clear;
    // Read only by the final CraftSlot branch of Idle.
    float hitPoints = 0.0f;
};

// Picks, at compile time, the first reset overload that accepts Rec. TimedEnemySlot is tested
// first because its Members overload also needs the row's timer rule. The trailing else assumes
// that any record type not matched earlier is CraftSlot.
template <class Rec>
void Idle(const Row& row)
{
    using namespace EnemyReset;
    // The view stores a void-like base and a count, so the cast restores the element type Idle was
    // built for.
    const std::span<Rec> pool(static_cast<Rec*>(row.view.base), std::size_t(row.view.count));
    // FloatAbove kinds park at -parkY and all others at +parkY. If parkY were 600, a K09 member
    // would rest at y = -600 while a K01 member would rest at y = 600.
    const float y = row.view.park == Park::FloatAbove ? -Build().parkY : Build().parkY;
    if constexpr (std::is_same_v<Rec, TimedEnemySlot>)
        Members(pool, y, row.timers);
    else if constexpr (requires { Members(pool, y); })
        Members(pool, y);
    else if constexpr (requires { Shots(pool, row.phases); })
        Shots(pool, row.phases);
    else if constexpr (requires { Shots(pool); })
        Shots(pool);
    else if constexpr (requires { Bolts(pool); })
        Bolts(pool);
    else if constexpr (std::is_same_v<Rec, LockMarker>)
        Markers(pool);
    else if constexpr (std::is_same_v<Rec, EnemyLaser>)
        for (EnemyLaser& l : pool) Laser(l);
    else
        for (CraftSlot& c : pool) Craft(c, row.hitPoints);
}

// An array keeps its static extent N, so Describe sees the pool's true slot count.
template <class Rec, std::size_t N>
std::span<Rec, N> Records(std::array<Rec, N>& pool)
{
    return pool;
}
// A single record is treated as a pool of one, which lets crafts and lasers go through the same
// Row machinery as arrays.
template <class Rec>
std::span<Rec, 1> Records(Rec& single)
{
    return std::span<Rec, 1>(&single, 1);
}

template <class Rec, std::size_t N>
Row Pool(std::string_view name, std::span<Rec, N> records, Park park, Role role)
{
    // Idle is instantiated from the same Rec as the view, and this ties each row's reset routine
    // to the type its view describes.
    return Row{.view = Pools::Describe(name, records, park, role), .idle = &Idle<Rec>};
}

// Members of a kind or a single craft, parked below the field (Float) or above it.
Row Kind(std::string_view name, auto& pool, Park park, TimerRule timers = TimerRule::Clear)
{
    // Enemy kinds share Role::Enemy. Only TimedEnemySlot pools make use of the timer rule stored
    // here.
    Row row = Pool(name, Records(pool), park, Role::Enemy);
    row.timers = timers;
    return row;
}
// A large craft with the hit points it starts with.
Row Craft(std::string_view name, CraftSlot& record, float hitPoints)
{
    // Large craft always park as Float and differ only in their starting hit points.
    Row row = Pool(name, Records(record), Park::Float, Role::Enemy);
    row.hitPoints = hitPoints;
    return row;
}
// A weapon's pool: float shots below the field, integer bolts and lasers at (-500, 500).
Row Shot(std::string_view name, auto& pool, int phases = 0)
{
    auto records = Records(pool);
    // decltype of a member access gives x's declared type. Bolt records with int coordinates
    // therefore get Park::Integer, and every other shot type gets Park::Float.
    const bool integer = std::is_same_v<decltype(records[0].x), int>;
    // An integer-parked row still computes +parkY in Idle, but the Integer reset writes its own
    // fixed coordinates.
    Row row = Pool(name, records, integer ? Park::Integer : Park::Float, Role::EnemyShot);
    row.phases = phases;
    return row;
}
Row Marker(std::string_view name, auto& pool)
{
    // Markers always park as Integer with Role::Marker, whatever their record type.
    return Pool(name, Records(pool), Park::Integer, Role::Marker);
}

// The lock markers of the lockable kinds; released before the player's objects.
const auto& MarkerTable()
{
    // Built once on the first call and shared by ResetMarkers and MarkerViews, so both always see
    // the same twelve rows.
    static const std::array table{
        Marker("EnemyK02 markers", EnemyK02::Markers),
        Marker("EnemyK03 markers", EnemyK03::Markers),
        Marker("EnemyK10 markers", EnemyK10::Markers),
        Marker("EnemyK11 markers", EnemyK11::Markers),
        Marker("EnemyK13 markers", EnemyK13::Markers),
        Marker("EnemyK14 markers", EnemyK14::Markers),
        Marker("EnemyK19 markers", EnemyK19::Markers),
        Marker("EnemyW1 markers", EnemyW1::Markers),
        Marker("EnemyM1 markers", EnemyM1::Markers),
        Marker("EnemyM2 markers", EnemyM2::Markers),
        Marker("EnemyM3 markers", EnemyM3::Markers),
        Marker("EnemyM4 markers", EnemyM4::Markers),
    };
    return table;
}

// Every other pool, in the order the reset starts them: each shared kind's members, then its
// shot pools; then the large craft with their weapons. The shots' random frames are drawn in
// this order, so the order is part of the game.
const auto& PoolTable()
{
    // Static, like MarkerTable. Most shot pools use 10 phases, the L2 and L3 twin drops and
    // volleys use 7, and rows with 0 or no phases start every slot at frame 0 without drawing.
    // Inserting or moving a row that has phases above zero shifts the random values that every
    // later row receives.
    static const std::array table{
        Kind("EnemyK01", EnemyK01::Members, Park::Float),
        Kind("EnemyK02", EnemyK02::Members, Park::Float),
        Kind("EnemyK03", EnemyK03::Members, Park::Float),
        Kind("EnemyK04", EnemyK04::Members, Park::Float),
        Shot("EnemyK04Shot1", EnemyK04Shot1::Slots, 10),
        Kind("EnemyK05", EnemyK05::Members, Park::Float),
        Shot("EnemyK05Shot1", EnemyK05Shot1::Slots, 10),
        Kind("EnemyK06", EnemyK06::Members, Park::Float),
        Shot("EnemyK06Shot1", EnemyK06Shot1::Slots, 10),
        Kind("EnemyK07", EnemyK07::Members, Park::Float),
        Shot("EnemyK07Shot1", EnemyK07Shot1::Slots, 0),
        Kind("EnemyK08", EnemyK08::Members, Park::Float),
        Shot("EnemyK08Shot1", EnemyK08Shot1::Slots, 0),
        Kind("EnemyK09", EnemyK09::Members, Park::FloatAbove),
        Shot("EnemyK09Shot1", EnemyK09Shot1::Slots, 0),
        Shot("EnemyK09Shot2", EnemyK09Shot2::Slots, 0),
        Shot("EnemyK09Shot3", EnemyK09Shot3::Slots, 0),
        Kind("EnemyK10", EnemyK10::Members, Park::Float),
        Shot("EnemyK10Shot1", EnemyK10Shot1::Slots, 10),
        Shot("EnemyK10Shot2", EnemyK10Shot2::Slots, 10),
        Shot("EnemyK10Shot3", EnemyK10Shot3::Slots, 10),
        Shot("EnemyK10Shot4", EnemyK10Shot4::Slots, 10),
        Shot("EnemyK10Shot5", EnemyK10Shot5::Slots, 10),
        Shot("EnemyK10Shot6", EnemyK10Shot6::Slots),
        Kind("EnemyK11", EnemyK11::Members, Park::Float),
        Shot("EnemyK11Shot1", EnemyK11Shot1::Slots, 10),
        Shot("EnemyK11Shot2", EnemyK11Shot2::Slots, 10),
        Shot("EnemyK11Shot3", EnemyK11Shot3::Slots, 10),
        Shot("EnemyK11Shot4", EnemyK11Shot4::Slots, 10),
        Shot("EnemyK11Shot5", EnemyK11Shot5::Slots, 10),
        Shot("EnemyK11Shot6", EnemyK11Shot6::Slots),
        Kind("EnemyK12", EnemyK12::Members, Park::FloatAbove),
        Shot("EnemyK12Shot1", EnemyK12Shot1::Slots, 10),
        Shot("EnemyK12Shot2", EnemyK12Shot2::Slots, 10),
        Shot("EnemyK12Shot3", EnemyK12Shot3::Slots, 10),
        Shot("EnemyK12Shot4", EnemyK12Shot4::Slots, 10),
        Shot("EnemyK12Shot5", EnemyK12Shot5::Slots, 10),
        Shot("EnemyK12Shot6 group 0", EnemyK12Shot6::Groups[0], 10),
        Shot("EnemyK12Shot6 group 1", EnemyK12Shot6::Groups[1], 10),
        Shot("EnemyK12Shot6 group 2", EnemyK12Shot6::Groups[2], 10),
        Shot("EnemyK12Shot7 group 0", EnemyK12Shot7::Groups[0], 10),
        Shot("EnemyK12Shot7 group 1", EnemyK12Shot7::Groups[1], 10),
        Shot("EnemyK12Shot7 group 2", EnemyK12Shot7::Groups[2], 10),
        Shot("EnemyK12Shot8 group 0", EnemyK12Shot8::Groups[0], 10),
        Shot("EnemyK12Shot8 group 1", EnemyK12Shot8::Groups[1], 10),
        Shot("EnemyK12Shot8 group 2", EnemyK12Shot8::Groups[2], 10),
        Shot("EnemyK12Shot9 group 0", EnemyK12Shot9::Groups[0], 10),
        Shot("EnemyK12Shot9 group 1", EnemyK12Shot9::Groups[1], 10),
        Shot("EnemyK12Shot9 group 2", EnemyK12Shot9::Groups[2], 10),
        Shot("EnemyK12Shot10 group 0", EnemyK12Shot10::Groups[0], 10),
        Shot("EnemyK12Shot10 group 1", EnemyK12Shot10::Groups[1], 10),
        Shot("EnemyK12Shot10 group 2", EnemyK12Shot10::Groups[2], 10),
        Kind("EnemyK13", EnemyK13::Members, Park::Float),
        Shot("EnemyK13Shot1", EnemyK13Shot1::Slots, 10),
        Shot("EnemyK13Shot2", EnemyK13Shot2::Slots, 10),
        Shot("EnemyK13Shot3", EnemyK13Shot3::Slots, 10),
        Shot("EnemyK13Shot4", EnemyK13Shot4::Slots, 10),
        Shot("EnemyK13Shot5", EnemyK13Shot5::Slots, 10),
        Kind("EnemyK14", EnemyK14::Members, Park::Float),
        Shot("EnemyK14Shot1", EnemyK14Shot1::Slots, 10),
        Shot("EnemyK14Shot2", EnemyK14Shot2::Slots, 10),
        Shot("EnemyK14Shot3", EnemyK14Shot3::Slots, 10),
        Shot("EnemyK14Shot4", EnemyK14Shot4::Slots, 10),
        Shot("EnemyK14Shot5", EnemyK14Shot5::Slots, 10),
        Kind("EnemyK15", EnemyK15::Members, Park::Float),
        Shot("EnemyK15Shot1", EnemyK15Shot1::Slots, 10),
        Shot("EnemyK15Shot2", EnemyK15Shot2::Slots, 10),
        Shot("EnemyK15Shot3", EnemyK15Shot3::Slots, 10),
        Kind("EnemyK16", EnemyK16::Members, Park::Float),
        Shot("EnemyK16Shot1", EnemyK16Shot1::Slots, 10),
        Shot("EnemyK16Shot2", EnemyK16Shot2::Slots, 10),
        Shot("EnemyK16Shot3", EnemyK16Shot3::Slots, 10),
        Shot("EnemyK16Shot4", EnemyK16Shot4::Slots, 10),
        Shot("EnemyK16Shot5", EnemyK16Shot5::Slots, 10),
        Kind("EnemyK17", EnemyK17::Members, Park::Float),
        Shot("EnemyK17Shot1", EnemyK17Shot1::Slots, 10),
        Shot("EnemyK17Shot2", EnemyK17Shot2::Slots, 10),
        Shot("EnemyK17Shot3", EnemyK17Shot3::Slots, 10),
        Shot("EnemyK17Shot4", EnemyK17Shot4::Slots, 10),
        Shot("EnemyK17Shot5", EnemyK17Shot5::Slots, 10),
        Kind("EnemyK18", EnemyK18::Members, Park::Float),
        Shot("EnemyK18Shot1", EnemyK18Shot1::Slots, 10),
        Shot("EnemyK18Shot2", EnemyK18Shot2::Slots, 10),
        Shot("EnemyK18Shot3", EnemyK18Shot3::Slots, 10),
        Shot("EnemyK18Shot4", EnemyK18Shot4::Slots, 10),
        Shot("EnemyK18Shot5", EnemyK18Shot5::Slots, 10),
        Kind("EnemyK19", EnemyK19::Members, Park::Float),
        Shot("EnemyK19Shot1", EnemyK19Shot1::Slots, 10),
        Shot("EnemyK19Shot2", EnemyK19Shot2::Slots, 10),
        Shot("EnemyK19Shot3", EnemyK19Shot3::Slots, 10),
        Shot("EnemyK19Shot4", EnemyK19Shot4::Slots, 10),
        Shot("EnemyK19Shot5", EnemyK19Shot5::Slots, 10),
        Kind("EnemyK20", EnemyK20::Members, Park::Float),
        Shot("EnemyK20Shot1", EnemyK20Shot1::Slots, 10),
        Shot("EnemyK20Shot2", EnemyK20Shot2::Slots, 10),
        Shot("EnemyK20Shot3", EnemyK20Shot3::Slots, 10),
        Shot("EnemyK20Shot4", EnemyK20Shot4::Slots, 10),
        Shot("EnemyK20Shot5", EnemyK20Shot5::Slots, 10),
        Kind("EnemyK21", EnemyK21::Members, Park::Float, TimerRule::Clear),
        Shot("EnemyK21Shot1", EnemyK21Shot1::Slots, 10),
        Shot("EnemyK21Shot2", EnemyK21Shot2::Slots, 10),
        Shot("EnemyK21Shot3", EnemyK21Shot3::Slots, 10),
        Shot("EnemyK21Shot4", EnemyK21Shot4::Slots, 10),
        Shot("EnemyK21Shot5", EnemyK21Shot5::Slots, 10),
        Kind("EnemyW1", EnemyW1::Members, Park::Float),
        Shot("EnemyW1Shot1", EnemyW1Shot1::Slots, 10),
        Shot("EnemyW1Shot2", EnemyW1Shot2::Slots, 10),
        Shot("EnemyW1Shot3", EnemyW1Shot3::Slots, 10),
        Shot("EnemyW1Shot4", EnemyW1Shot4::Slots, 10),
        Shot("EnemyW1Shot5", EnemyW1Shot5::Slots, 10),
        Kind("EnemyW2", EnemyW2::Members, Park::Float),
        Shot("EnemyW2Shot1", EnemyW2Shot1::Slots, 10),
        Shot("EnemyW2Shot2", EnemyW2Shot2::Slots, 10),
        Shot("EnemyW2Shot3", EnemyW2Shot3::Slots, 10),
        Shot("EnemyW2Shot4", EnemyW2Shot4::Slots, 10),
        Shot("EnemyW2Shot5", EnemyW2Shot5::Slots, 10),
        // W3's spawn cycle runs on across resets.
        Kind("EnemyW3", EnemyW3::Members, Park::Float, TimerRule::Keep),
        Shot("EnemyW3Shot1", EnemyW3Shot1::Slots, 10),
        Shot("EnemyW3Shot2", EnemyW3Shot2::Slots, 10),
        Shot("EnemyW3Shot3", EnemyW3Shot3::Slots, 10),
        Shot("EnemyW3Shot4", EnemyW3Shot4::Slots, 10),
        Shot("EnemyW3Shot5", EnemyW3Shot5::Slots, 10),
        Kind("EnemyZ1", EnemyZ1::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyZ1Shot1", EnemyZ1Shot1::Slots, 10),
        Shot("EnemyZ1Shot2", EnemyZ1Shot2::Slots, 10),
        Kind("EnemyZ2", EnemyZ2::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyZ2Shot1", EnemyZ2Shot1::Slots, 10),
        Shot("EnemyZ2Shot2", EnemyZ2Shot2::Slots, 10),
        Kind("EnemyZ3", EnemyZ3::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyZ3Shot1", EnemyZ3Shot1::Slots, 10),
        Shot("EnemyZ3Shot2", EnemyZ3Shot2::Slots, 10),
        Kind("EnemyZ4", EnemyZ4::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyZ4Shot1", EnemyZ4Shot1::Slots, 10),
        Shot("EnemyZ4Shot2", EnemyZ4Shot2::Slots, 10),
        Kind("EnemyS1", EnemyS1::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyS1Shot1", EnemyS1Shot1::Slots, 10),
        Kind("EnemyS2", EnemyS2::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyS2Shot1", EnemyS2Shot1::Slots, 10),
        Kind("EnemyS3", EnemyS3::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyS3Shot1", EnemyS3Shot1::Slots, 10),
        Kind("EnemyS4", EnemyS4::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyS4Shot1", EnemyS4Shot1::Slots, 10),
        Kind("EnemyM1", EnemyM1::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyM1Shot1", EnemyM1Shot1::Slots, 10),
        Shot("EnemyM1Shot2", EnemyM1Shot2::Slots, 10),
        Kind("EnemyM2", EnemyM2::Members, Park::FloatAbove, TimerRule::Clear),
        Shot("EnemyM2Shot1", EnemyM2Shot1::Slots, 10),
        Shot("EnemyM2Shot2", EnemyM2Shot2::Slots, 10),
        Kind("EnemyM3", EnemyM3::Members, Park::FloatAbove, TimerRule::Clear),
        Kind("EnemyM4", EnemyM4::Members, Park::FloatAbove, TimerRule::Clear),

        Kind("CraftL1", CraftL1::Record, Park::Float),
        Kind("CraftL2", CraftL2::Record, Park::Float),
        Shot("CraftL2TwinDrop1", CraftL2TwinDrop1::Slots, 7),
        Shot("CraftL2TwinDrop2", CraftL2TwinDrop2::Slots, 7),
        Shot("CraftL1AimedVolley1", CraftL1AimedVolley1::Slots, 7),
        Shot("CraftL2AimedVolley1", CraftL2AimedVolley1::Slots, 7),
        Shot("CraftL2AimedVolley2", CraftL2AimedVolley2::Slots, 7),
        Shot("CraftL2AimedVolley3", CraftL2AimedVolley3::Slots, 7),
        Kind("CraftL3", CraftL3::Record, Park::Float),
        Shot("CraftL3Laser1", CraftL3Laser1::Record),
        Shot("CraftL3TwinDrop1", CraftL3TwinDrop1::Slots, 7),
        Shot("CraftL3TwinDrop2", CraftL3TwinDrop2::Slots, 7),
        Shot("CraftL3AimedVolley1", CraftL3AimedVolley1::Slots, 7),
        Shot("CraftL3AimedVolley2", CraftL3AimedVolley2::Slots, 7),
        Craft("CraftL4", CraftL4::Record, 0.0f),
        Shot("CraftL4Laser1", CraftL4Laser1::Record),
        Shot("CraftL4Shot1", CraftL4Shot1::Slots, 10),
        Craft("CraftL5", CraftL5::Record, 280.0f),
        Shot("CraftL5TriBolt1 stream 0", CraftL5TriBolt1::Streams[0]),
        Shot("CraftL5TriBolt1 stream 1", CraftL5TriBolt1::Streams[1]),
        Shot("CraftL5TriBolt1 stream 2", CraftL5TriBolt1::Streams[2]),
        Shot("CraftL5ZigzagBolt1", CraftL5ZigzagBolt1::Slots),
        Shot("CraftL5ZigzagBolt2", CraftL5ZigzagBolt2::Slots),
        Shot("CraftL5Shot1", CraftL5Shot1::Slots, 10),
        Craft("CraftL6", CraftL6::Record, 9.0f),
        Shot("CraftL6Laser1", CraftL6Laser1::Record),
        Shot("CraftL6Laser2", CraftL6Laser2::Record),
        Shot("CraftL6Shot1", CraftL6Shot1::Slots, 10),
        Craft("CraftL7", CraftL7::Record, 9.0f),
        Shot("CraftL7Laser1", CraftL7Laser1::Record),
        Shot("CraftL7Laser2", CraftL7Laser2::Record),
        Shot("CraftL7Shot1", CraftL7Shot1::Slots, 10),
        Craft("CraftL8", CraftL8::Record, 9.0f),
        Shot("CraftL8Laser1", CraftL8Laser1::Record),
        Shot("CraftL8Laser2", CraftL8Laser2::Record),
        Shot("CraftL8Shot1", CraftL8Shot1::Slots, 10),
        Craft("CraftL9", CraftL9::Record, 0.0f),
        Shot("CraftL9Shot1", CraftL9Shot1::Slots, 10),
        Craft("CraftB1", CraftB1::Record, 280.0f),
        Shot("CraftB1TriBolt1 stream 0", CraftB1TriBolt1::Streams[0]),
        Shot("CraftB1TriBolt1 stream 1", CraftB1TriBolt1::Streams[1]),
        Shot("CraftB1TriBolt1 stream 2", CraftB1TriBolt1::Streams[2]),
        Craft("CraftB2", CraftB2::Record, 280.0f),
        Shot("CraftB2TriBolt1 stream 0", CraftB2TriBolt1::Streams[0]),
        Shot("CraftB2TriBolt1 stream 1", CraftB2TriBolt1::Streams[1]),
        Shot("CraftB2TriBolt1 stream 2", CraftB2TriBolt1::Streams[2]),
        Craft("CraftB3", CraftB3::Record, 280.0f),
        Shot("CraftB3TriBolt1 stream 0", CraftB3TriBolt1::Streams[0]),
        Shot("CraftB3TriBolt1 stream 1", CraftB3TriBolt1::Streams[1]),
        Shot("CraftB3TriBolt1 stream 2", CraftB3TriBolt1::Streams[2]),
    };
    return table;
}

template <std::size_t N>
void ResetAll(const std::array<Row, N>& table)
{
    // Each row resets its own pool through the routine its Row stores, in table order, so the
    // random frames follow that order.
    for (const Row& row : table) row.idle(row);
}

template <std::size_t N>
std::array<Pools::View, N> ViewsOf(const std::array<Row, N>& table)
{
    std::array<Pools::View, N> views{};
    // Each Row is projected onto its view member, giving one view per row in the same order as the
    // table.
    std::ranges::transform(table, views.begin(), &Row::view);
    return views;
}

}  // namespace

// Markers have their own table and their own entry point, so the caller can reset them at a
// different moment from ResetPools.
void ResetMarkers() { ResetAll(MarkerTable()); }
void ResetPools() { ResetAll(PoolTable()); }
std::span<const Pools::View> MarkerViews()
{
    // Built once from the static table. The returned span points into static storage and stays
    // valid for the life of the program.
    static const auto views = ViewsOf(MarkerTable());
    return views;
}
std::span<const Pools::View> PoolViews()
{
    // Same as MarkerViews; the order matches PoolTable, so index i here describes the pool that
    // row i resets.
    static const auto views = ViewsOf(PoolTable());
    return views;
}

}  // namespace Enemies
