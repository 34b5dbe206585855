#include "enemies/EnemyPools.h"

#include <array>
#include <span>

#include "BuildSettings.h"
#include "app/GameRandom.h"
#include "enemies/EnemyReset.h"

namespace EnemyReset {

void Members(std::span<EnemySlot> pool, float y)
{
    for (EnemySlot& m : pool) m = EnemySlot{.x = -500.0f, .y = y};
}
void Members(std::span<EnemySlotK10> pool, float y)
{
    for (EnemySlotK10& m : pool) {
        // The spare words are left as they are.
        m.blastCycle = 0;
        m.blastFrame = 0;
        m.x = -500.0f;
        m.y = y;
        m.vx = m.vy = 0.0f;
        m.hitGuard = m.active = m.exploding = 0;
    }
}
void Members(std::span<EnemySlotK11> pool, float y)
{
    for (EnemySlotK11& m : pool) {
        m.blastCycle = 0;
        m.blastFrame = 0;
        m.x = -500.0f;
        m.y = y;
        m.vx = m.vy = 0.0f;
        m.hitGuard = m.active = m.exploding = 0;
    }
}
void Members(std::span<TimedEnemySlot> pool, float y, TimerRule timers)
{
    for (TimedEnemySlot& m : pool) {
        m.blastCycle = m.blastFrame = 0;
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

void Shots(std::span<LineShot> pool, int phases)
{
    for (LineShot& s : pool) {
        const int frame = phases > 0 ? GameRandom::Below(phases) : 0;
        s = LineShot{.frame = frame, .x = -500.0f, .y = Build().parkY};
    }
}
void Shots(std::span<AimedShot> pool, int phases)
{
    for (AimedShot& s : pool) {
        const int frame = phases > 0 ? GameRandom::Below(phases) : 0;
        s = AimedShot{.frame = frame, .x = -500.0f, .y = Build().parkY, .angle = IdleAngle};
    }
}
void Shots(std::span<FanBurstShot> pool)
{
    for (FanBurstShot& s : pool) s = FanBurstShot{.x = -500.0f, .y = Build().parkY, .angle = IdleAngle};
}
void Bolts(std::span<MissileShot> pool)
{
    for (MissileShot& b : pool) {
        b.x = -500;
        b.y = 500;
        b.active = 0;
    }
}
void Bolts(std::span<ZigzagBolt> pool)
{
    for (ZigzagBolt& b : pool) {
        b.phase = 0.0f;
        b.x = -500;
        b.y = 500;
        b.active = 0;
    }
}
void Laser(EnemyLaser& l) { l = EnemyLaser{}; }
void Craft(CraftSlot& c, float hitPoints)
{
    c = CraftSlot{.x = -500.0f, .y = Build().parkY, .hitPoints = hitPoints};
}

}  // namespace EnemyReset

namespace Enemies {
namespace {
using namespace EnemyReset;

template <class... P>
void LineShotsOf(int phases, P&... pools)
{
    (Shots(std::span(pools), phases), ...);
}

// The three pools of a tri-bolt weapon.
template <class Streams>
void TriBolt(Streams& streams)
{
    for (auto& s : streams) Bolts(std::span(s));
}

void SharedKinds()
{
    const float down = Build().parkY;
    const float up = -Build().parkY;
    Members(EnemyK01::Members, down);
    Members(EnemyK02::Members, down);
    Members(EnemyK03::Members, down);
    Members(EnemyK04::Members, down);
    Shots(EnemyK04Shot1::Slots, 10);
    Members(EnemyK05::Members, down);
    Shots(EnemyK05Shot1::Slots, 10);
    Members(EnemyK06::Members, down);
    Shots(EnemyK06Shot1::Slots, 10);
    Members(EnemyK07::Members, down);
    Shots(EnemyK07Shot1::Slots, 0);
    Members(EnemyK08::Members, down);
    Shots(EnemyK08Shot1::Slots, 0);
    Members(EnemyK09::Members, up);
    LineShotsOf(0, EnemyK09Shot1::Slots, EnemyK09Shot2::Slots, EnemyK09Shot3::Slots);
    Members(EnemyK10::Members, down);
    Shots(EnemyK10Shot1::Slots, 10);
    Shots(EnemyK10Shot2::Slots, 10);
    LineShotsOf(10, EnemyK10Shot3::Slots, EnemyK10Shot4::Slots, EnemyK10Shot5::Slots);
    Shots(EnemyK10Shot6::Slots);
    Members(EnemyK11::Members, down);
    Shots(EnemyK11Shot1::Slots, 10);
    Shots(EnemyK11Shot2::Slots, 10);
    LineShotsOf(10, EnemyK11Shot3::Slots, EnemyK11Shot4::Slots, EnemyK11Shot5::Slots);
    Shots(EnemyK11Shot6::Slots);
    Members(EnemyK12::Members, up);
    LineShotsOf(10, EnemyK12Shot1::Slots, EnemyK12Shot2::Slots, EnemyK12Shot3::Slots,
                EnemyK12Shot4::Slots, EnemyK12Shot5::Slots);
    for (auto* groups : {&EnemyK12Shot6::Groups, &EnemyK12Shot7::Groups, &EnemyK12Shot8::Groups,
                         &EnemyK12Shot9::Groups, &EnemyK12Shot10::Groups})
        for (auto& group : *groups) Shots(std::span(group), 10);
    Members(EnemyK13::Members, down);
    Shots(EnemyK13Shot1::Slots, 10);
    Shots(EnemyK13Shot2::Slots, 10);
    LineShotsOf(10, EnemyK13Shot3::Slots, EnemyK13Shot4::Slots, EnemyK13Shot5::Slots);
    Members(EnemyK14::Members, down);
    Shots(EnemyK14Shot1::Slots, 10);
    Shots(EnemyK14Shot2::Slots, 10);
    LineShotsOf(10, EnemyK14Shot3::Slots, EnemyK14Shot4::Slots, EnemyK14Shot5::Slots);
    Members(EnemyK15::Members, down);
    LineShotsOf(10, EnemyK15Shot1::Slots, EnemyK15Shot2::Slots, EnemyK15Shot3::Slots);
    Members(EnemyK16::Members, down);
    LineShotsOf(10, EnemyK16Shot1::Slots, EnemyK16Shot2::Slots, EnemyK16Shot3::Slots,
                EnemyK16Shot4::Slots, EnemyK16Shot5::Slots);
    Members(EnemyK17::Members, down);
    LineShotsOf(10, EnemyK17Shot1::Slots, EnemyK17Shot2::Slots, EnemyK17Shot3::Slots,
                EnemyK17Shot4::Slots, EnemyK17Shot5::Slots);
    Members(EnemyK18::Members, down);
    LineShotsOf(10, EnemyK18Shot1::Slots, EnemyK18Shot2::Slots, EnemyK18Shot3::Slots,
                EnemyK18Shot4::Slots, EnemyK18Shot5::Slots);
    Members(EnemyK19::Members, down);
    LineShotsOf(10, EnemyK19Shot1::Slots, EnemyK19Shot2::Slots, EnemyK19Shot3::Slots,
                EnemyK19Shot4::Slots, EnemyK19Shot5::Slots);
    Members(EnemyK20::Members, down);
    LineShotsOf(10, EnemyK20Shot1::Slots, EnemyK20Shot2::Slots, EnemyK20Shot3::Slots,
                EnemyK20Shot4::Slots, EnemyK20Shot5::Slots);
    Members(EnemyK21::Members, down, TimerRule::Clear);
    LineShotsOf(10, EnemyK21Shot1::Slots, EnemyK21Shot2::Slots, EnemyK21Shot3::Slots,
                EnemyK21Shot4::Slots, EnemyK21Shot5::Slots);
    Members(EnemyW1::Members, down);
    LineShotsOf(10, EnemyW1Shot1::Slots, EnemyW1Shot2::Slots, EnemyW1Shot3::Slots,
                EnemyW1Shot4::Slots, EnemyW1Shot5::Slots);
    Members(EnemyW2::Members, down);
    LineShotsOf(10, EnemyW2Shot1::Slots, EnemyW2Shot2::Slots, EnemyW2Shot3::Slots,
                EnemyW2Shot4::Slots, EnemyW2Shot5::Slots);
    // W3's spawn cycle runs on across resets.
    Members(EnemyW3::Members, down, TimerRule::Keep);
    LineShotsOf(10, EnemyW3Shot1::Slots, EnemyW3Shot2::Slots, EnemyW3Shot3::Slots,
                EnemyW3Shot4::Slots, EnemyW3Shot5::Slots);
    Members(EnemyZ1::Members, up, TimerRule::Clear);
    Shots(EnemyZ1Shot1::Slots, 10);
    Shots(EnemyZ1Shot2::Slots, 10);
    Members(EnemyZ2::Members, up, TimerRule::Clear);
    Shots(EnemyZ2Shot1::Slots, 10);
    Shots(EnemyZ2Shot2::Slots, 10);
    Members(EnemyZ3::Members, up, TimerRule::Clear);
    Shots(EnemyZ3Shot1::Slots, 10);
    Shots(EnemyZ3Shot2::Slots, 10);
    Members(EnemyZ4::Members, up, TimerRule::Clear);
    Shots(EnemyZ4Shot1::Slots, 10);
    Shots(EnemyZ4Shot2::Slots, 10);
    Members(EnemyS1::Members, up, TimerRule::Clear);
    Shots(EnemyS1Shot1::Slots, 10);
    Members(EnemyS2::Members, up, TimerRule::Clear);
    Shots(EnemyS2Shot1::Slots, 10);
    Members(EnemyS3::Members, up, TimerRule::Clear);
    Shots(EnemyS3Shot1::Slots, 10);
    Members(EnemyS4::Members, up, TimerRule::Clear);
    Shots(EnemyS4Shot1::Slots, 10);
    Members(EnemyM1::Members, up, TimerRule::Clear);
    Shots(EnemyM1Shot1::Slots, 10);
    Shots(EnemyM1Shot2::Slots, 10);
    Members(EnemyM2::Members, up, TimerRule::Clear);
    Shots(EnemyM2Shot1::Slots, 10);
    Shots(EnemyM2Shot2::Slots, 10);
    Members(EnemyM3::Members, up, TimerRule::Clear);
    Members(EnemyM4::Members, up, TimerRule::Clear);
}

void LargeCraft()
{
    const float down = Build().parkY;
    Members(std::span(&CraftL1::Record, 1), down);
    Members(std::span(&CraftL2::Record, 1), down);
    Shots(CraftL2TwinDrop1::Slots, 7);
    Shots(CraftL2TwinDrop2::Slots, 7);
    Shots(CraftL1AimedVolley1::Slots, 7);
    Shots(CraftL2AimedVolley1::Slots, 7);
    Shots(CraftL2AimedVolley2::Slots, 7);
    Shots(CraftL2AimedVolley3::Slots, 7);
    Members(std::span(&CraftL3::Record, 1), down);
    Laser(CraftL3Laser1::Record);
    Shots(CraftL3TwinDrop1::Slots, 7);
    Shots(CraftL3TwinDrop2::Slots, 7);
    Shots(CraftL3AimedVolley1::Slots, 7);
    Shots(CraftL3AimedVolley2::Slots, 7);
    Craft(CraftL4::Record, 0.0f);
    Laser(CraftL4Laser1::Record);
    Shots(CraftL4Shot1::Slots, 10);
    Craft(CraftL5::Record, 280.0f);
    TriBolt(CraftL5TriBolt1::Streams);
    Bolts(CraftL5ZigzagBolt1::Slots);
    Bolts(CraftL5ZigzagBolt2::Slots);
    Shots(CraftL5Shot1::Slots, 10);
    Craft(CraftL6::Record, 9.0f);
    Laser(CraftL6Laser1::Record);
    Laser(CraftL6Laser2::Record);
    Shots(CraftL6Shot1::Slots, 10);
    Craft(CraftL7::Record, 9.0f);
    Laser(CraftL7Laser1::Record);
    Laser(CraftL7Laser2::Record);
    Shots(CraftL7Shot1::Slots, 10);
    Craft(CraftL8::Record, 9.0f);
    Laser(CraftL8Laser1::Record);
    Laser(CraftL8Laser2::Record);
    Shots(CraftL8Shot1::Slots, 10);
    Craft(CraftL9::Record, 0.0f);
    Shots(CraftL9Shot1::Slots, 10);
    Craft(CraftB1::Record, 280.0f);
    TriBolt(CraftB1TriBolt1::Streams);
    Craft(CraftB2::Record, 280.0f);
    TriBolt(CraftB2TriBolt1::Streams);
    Craft(CraftB3::Record, 280.0f);
    TriBolt(CraftB3TriBolt1::Streams);
}

}  // namespace

void ResetMarkers()
{
    Markers(EnemyK02::Markers);
    Markers(EnemyK03::Markers);
    Markers(EnemyK10::Markers);
    Markers(EnemyK11::Markers);
    Markers(EnemyK13::Markers);
    Markers(EnemyK14::Markers);
    Markers(EnemyK19::Markers);
    Markers(EnemyW1::Markers);
    Markers(EnemyM1::Markers);
    Markers(EnemyM2::Markers);
    Markers(EnemyM3::Markers);
    Markers(EnemyM4::Markers);
}

void ResetPools()
{
    SharedKinds();
    LargeCraft();
}

std::span<const Pools::View> PoolViews()
{
    using Pools::Describe;
    using Pools::Park;
    using Pools::Role;
    static const std::array views{
        Describe("EnemyK01", std::span(EnemyK01::Members), Park::Float, Role::Enemy),
        Describe("EnemyK02", std::span(EnemyK02::Members), Park::Float, Role::Enemy),
        Describe("EnemyK02 markers", std::span(EnemyK02::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK03", std::span(EnemyK03::Members), Park::Float, Role::Enemy),
        Describe("EnemyK03 markers", std::span(EnemyK03::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK04", std::span(EnemyK04::Members), Park::Float, Role::Enemy),
        Describe("EnemyK05", std::span(EnemyK05::Members), Park::Float, Role::Enemy),
        Describe("EnemyK06", std::span(EnemyK06::Members), Park::Float, Role::Enemy),
        Describe("EnemyK07", std::span(EnemyK07::Members), Park::Float, Role::Enemy),
        Describe("EnemyK08", std::span(EnemyK08::Members), Park::Float, Role::Enemy),
        Describe("EnemyK09", std::span(EnemyK09::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyK10", std::span(EnemyK10::Members), Park::Float, Role::Enemy),
        Describe("EnemyK10 markers", std::span(EnemyK10::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK11", std::span(EnemyK11::Members), Park::Float, Role::Enemy),
        Describe("EnemyK11 markers", std::span(EnemyK11::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK12", std::span(EnemyK12::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyK13", std::span(EnemyK13::Members), Park::Float, Role::Enemy),
        Describe("EnemyK13 markers", std::span(EnemyK13::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK14", std::span(EnemyK14::Members), Park::Float, Role::Enemy),
        Describe("EnemyK14 markers", std::span(EnemyK14::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK15", std::span(EnemyK15::Members), Park::Float, Role::Enemy),
        Describe("EnemyK16", std::span(EnemyK16::Members), Park::Float, Role::Enemy),
        Describe("EnemyK17", std::span(EnemyK17::Members), Park::Float, Role::Enemy),
        Describe("EnemyK18", std::span(EnemyK18::Members), Park::Float, Role::Enemy),
        Describe("EnemyK19", std::span(EnemyK19::Members), Park::Float, Role::Enemy),
        Describe("EnemyK19 markers", std::span(EnemyK19::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK20", std::span(EnemyK20::Members), Park::Float, Role::Enemy),
        Describe("EnemyK21", std::span(EnemyK21::Members), Park::Float, Role::Enemy),
        Describe("EnemyW1", std::span(EnemyW1::Members), Park::Float, Role::Enemy),
        Describe("EnemyW1 markers", std::span(EnemyW1::Markers), Park::Integer, Role::Marker),
        Describe("EnemyW2", std::span(EnemyW2::Members), Park::Float, Role::Enemy),
        Describe("EnemyW3", std::span(EnemyW3::Members), Park::Float, Role::Enemy),
        Describe("EnemyZ1", std::span(EnemyZ1::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyZ2", std::span(EnemyZ2::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyZ3", std::span(EnemyZ3::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyZ4", std::span(EnemyZ4::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyS1", std::span(EnemyS1::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyS2", std::span(EnemyS2::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyS3", std::span(EnemyS3::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyS4", std::span(EnemyS4::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyM1", std::span(EnemyM1::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyM1 markers", std::span(EnemyM1::Markers), Park::Integer, Role::Marker),
        Describe("EnemyM2", std::span(EnemyM2::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyM2 markers", std::span(EnemyM2::Markers), Park::Integer, Role::Marker),
        Describe("EnemyM3", std::span(EnemyM3::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyM3 markers", std::span(EnemyM3::Markers), Park::Integer, Role::Marker),
        Describe("EnemyM4", std::span(EnemyM4::Members), Park::FloatAbove, Role::Enemy),
        Describe("EnemyM4 markers", std::span(EnemyM4::Markers), Park::Integer, Role::Marker),
        Describe("EnemyK04Shot1", std::span(EnemyK04Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK05Shot1", std::span(EnemyK05Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK06Shot1", std::span(EnemyK06Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK07Shot1", std::span(EnemyK07Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK08Shot1", std::span(EnemyK08Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK09Shot1", std::span(EnemyK09Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK09Shot2", std::span(EnemyK09Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK09Shot3", std::span(EnemyK09Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK10Shot1", std::span(EnemyK10Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK10Shot2", std::span(EnemyK10Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK10Shot3", std::span(EnemyK10Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK10Shot4", std::span(EnemyK10Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK10Shot5", std::span(EnemyK10Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK10Shot6", std::span(EnemyK10Shot6::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK11Shot1", std::span(EnemyK11Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK11Shot2", std::span(EnemyK11Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK11Shot3", std::span(EnemyK11Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK11Shot4", std::span(EnemyK11Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK11Shot5", std::span(EnemyK11Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK11Shot6", std::span(EnemyK11Shot6::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot1", std::span(EnemyK12Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot2", std::span(EnemyK12Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot3", std::span(EnemyK12Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot4", std::span(EnemyK12Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot5", std::span(EnemyK12Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot6 group 0", std::span(EnemyK12Shot6::Groups[0]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot6 group 1", std::span(EnemyK12Shot6::Groups[1]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot6 group 2", std::span(EnemyK12Shot6::Groups[2]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot7 group 0", std::span(EnemyK12Shot7::Groups[0]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot7 group 1", std::span(EnemyK12Shot7::Groups[1]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot7 group 2", std::span(EnemyK12Shot7::Groups[2]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot8 group 0", std::span(EnemyK12Shot8::Groups[0]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot8 group 1", std::span(EnemyK12Shot8::Groups[1]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot8 group 2", std::span(EnemyK12Shot8::Groups[2]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot9 group 0", std::span(EnemyK12Shot9::Groups[0]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot9 group 1", std::span(EnemyK12Shot9::Groups[1]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot9 group 2", std::span(EnemyK12Shot9::Groups[2]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot10 group 0", std::span(EnemyK12Shot10::Groups[0]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot10 group 1", std::span(EnemyK12Shot10::Groups[1]), Park::Float, Role::EnemyShot),
        Describe("EnemyK12Shot10 group 2", std::span(EnemyK12Shot10::Groups[2]), Park::Float, Role::EnemyShot),
        Describe("EnemyK13Shot1", std::span(EnemyK13Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK13Shot2", std::span(EnemyK13Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK13Shot3", std::span(EnemyK13Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK13Shot4", std::span(EnemyK13Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK13Shot5", std::span(EnemyK13Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK14Shot1", std::span(EnemyK14Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK14Shot2", std::span(EnemyK14Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK14Shot3", std::span(EnemyK14Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK14Shot4", std::span(EnemyK14Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK14Shot5", std::span(EnemyK14Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK15Shot1", std::span(EnemyK15Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK15Shot2", std::span(EnemyK15Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK15Shot3", std::span(EnemyK15Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK16Shot1", std::span(EnemyK16Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK16Shot2", std::span(EnemyK16Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK16Shot3", std::span(EnemyK16Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK16Shot4", std::span(EnemyK16Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK16Shot5", std::span(EnemyK16Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK17Shot1", std::span(EnemyK17Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK17Shot2", std::span(EnemyK17Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK17Shot3", std::span(EnemyK17Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK17Shot4", std::span(EnemyK17Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK17Shot5", std::span(EnemyK17Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK18Shot1", std::span(EnemyK18Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK18Shot2", std::span(EnemyK18Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK18Shot3", std::span(EnemyK18Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK18Shot4", std::span(EnemyK18Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK18Shot5", std::span(EnemyK18Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK19Shot1", std::span(EnemyK19Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK19Shot2", std::span(EnemyK19Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK19Shot3", std::span(EnemyK19Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK19Shot4", std::span(EnemyK19Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK19Shot5", std::span(EnemyK19Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK20Shot1", std::span(EnemyK20Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK20Shot2", std::span(EnemyK20Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK20Shot3", std::span(EnemyK20Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK20Shot4", std::span(EnemyK20Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK20Shot5", std::span(EnemyK20Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK21Shot1", std::span(EnemyK21Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK21Shot2", std::span(EnemyK21Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK21Shot3", std::span(EnemyK21Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK21Shot4", std::span(EnemyK21Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyK21Shot5", std::span(EnemyK21Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW1Shot1", std::span(EnemyW1Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW1Shot2", std::span(EnemyW1Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW1Shot3", std::span(EnemyW1Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW1Shot4", std::span(EnemyW1Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW1Shot5", std::span(EnemyW1Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW2Shot1", std::span(EnemyW2Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW2Shot2", std::span(EnemyW2Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW2Shot3", std::span(EnemyW2Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW2Shot4", std::span(EnemyW2Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW2Shot5", std::span(EnemyW2Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW3Shot1", std::span(EnemyW3Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW3Shot2", std::span(EnemyW3Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW3Shot3", std::span(EnemyW3Shot3::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW3Shot4", std::span(EnemyW3Shot4::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyW3Shot5", std::span(EnemyW3Shot5::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ1Shot1", std::span(EnemyZ1Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ1Shot2", std::span(EnemyZ1Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ2Shot1", std::span(EnemyZ2Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ2Shot2", std::span(EnemyZ2Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ3Shot1", std::span(EnemyZ3Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ3Shot2", std::span(EnemyZ3Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ4Shot1", std::span(EnemyZ4Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyZ4Shot2", std::span(EnemyZ4Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyS1Shot1", std::span(EnemyS1Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyS2Shot1", std::span(EnemyS2Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyS3Shot1", std::span(EnemyS3Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyS4Shot1", std::span(EnemyS4Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyM1Shot1", std::span(EnemyM1Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyM1Shot2", std::span(EnemyM1Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyM2Shot1", std::span(EnemyM2Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("EnemyM2Shot2", std::span(EnemyM2Shot2::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL1", CraftL1::Record, Park::Float, Role::Enemy),
        Describe("CraftL2", CraftL2::Record, Park::Float, Role::Enemy),
        Describe("CraftL3", CraftL3::Record, Park::Float, Role::Enemy),
        Describe("CraftL2TwinDrop1", std::span(CraftL2TwinDrop1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL2TwinDrop2", std::span(CraftL2TwinDrop2::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL1AimedVolley1", std::span(CraftL1AimedVolley1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL2AimedVolley1", std::span(CraftL2AimedVolley1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL2AimedVolley2", std::span(CraftL2AimedVolley2::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL2AimedVolley3", std::span(CraftL2AimedVolley3::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL3TwinDrop1", std::span(CraftL3TwinDrop1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL3TwinDrop2", std::span(CraftL3TwinDrop2::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL3AimedVolley1", std::span(CraftL3AimedVolley1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL3AimedVolley2", std::span(CraftL3AimedVolley2::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL4", CraftL4::Record, Park::Float, Role::Enemy),
        Describe("CraftL5", CraftL5::Record, Park::Float, Role::Enemy),
        Describe("CraftL6", CraftL6::Record, Park::Float, Role::Enemy),
        Describe("CraftL7", CraftL7::Record, Park::Float, Role::Enemy),
        Describe("CraftL8", CraftL8::Record, Park::Float, Role::Enemy),
        Describe("CraftL9", CraftL9::Record, Park::Float, Role::Enemy),
        Describe("CraftB1", CraftB1::Record, Park::Float, Role::Enemy),
        Describe("CraftB2", CraftB2::Record, Park::Float, Role::Enemy),
        Describe("CraftB3", CraftB3::Record, Park::Float, Role::Enemy),
        Describe("CraftL3Laser1", CraftL3Laser1::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL4Laser1", CraftL4Laser1::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL6Laser1", CraftL6Laser1::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL6Laser2", CraftL6Laser2::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL7Laser1", CraftL7Laser1::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL7Laser2", CraftL7Laser2::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL8Laser1", CraftL8Laser1::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL8Laser2", CraftL8Laser2::Record, Park::Integer, Role::EnemyShot),
        Describe("CraftL4Shot1", std::span(CraftL4Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL5Shot1", std::span(CraftL5Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL6Shot1", std::span(CraftL6Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL7Shot1", std::span(CraftL7Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL8Shot1", std::span(CraftL8Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL9Shot1", std::span(CraftL9Shot1::Slots), Park::Float, Role::EnemyShot),
        Describe("CraftL5TriBolt1 stream 0", std::span(CraftL5TriBolt1::Streams[0]), Park::Integer, Role::EnemyShot),
        Describe("CraftL5TriBolt1 stream 1", std::span(CraftL5TriBolt1::Streams[1]), Park::Integer, Role::EnemyShot),
        Describe("CraftL5TriBolt1 stream 2", std::span(CraftL5TriBolt1::Streams[2]), Park::Integer, Role::EnemyShot),
        Describe("CraftB1TriBolt1 stream 0", std::span(CraftB1TriBolt1::Streams[0]), Park::Integer, Role::EnemyShot),
        Describe("CraftB1TriBolt1 stream 1", std::span(CraftB1TriBolt1::Streams[1]), Park::Integer, Role::EnemyShot),
        Describe("CraftB1TriBolt1 stream 2", std::span(CraftB1TriBolt1::Streams[2]), Park::Integer, Role::EnemyShot),
        Describe("CraftB2TriBolt1 stream 0", std::span(CraftB2TriBolt1::Streams[0]), Park::Integer, Role::EnemyShot),
        Describe("CraftB2TriBolt1 stream 1", std::span(CraftB2TriBolt1::Streams[1]), Park::Integer, Role::EnemyShot),
        Describe("CraftB2TriBolt1 stream 2", std::span(CraftB2TriBolt1::Streams[2]), Park::Integer, Role::EnemyShot),
        Describe("CraftB3TriBolt1 stream 0", std::span(CraftB3TriBolt1::Streams[0]), Park::Integer, Role::EnemyShot),
        Describe("CraftB3TriBolt1 stream 1", std::span(CraftB3TriBolt1::Streams[1]), Park::Integer, Role::EnemyShot),
        Describe("CraftB3TriBolt1 stream 2", std::span(CraftB3TriBolt1::Streams[2]), Park::Integer, Role::EnemyShot),
        Describe("CraftL5ZigzagBolt1", std::span(CraftL5ZigzagBolt1::Slots), Park::Integer, Role::EnemyShot),
        Describe("CraftL5ZigzagBolt2", std::span(CraftL5ZigzagBolt2::Slots), Park::Integer, Role::EnemyShot),
    };
    return views;
}

}  // namespace Enemies
