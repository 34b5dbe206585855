#include "stages/BossPhase.h"

#include <array>

#include "app/GameValues.h"
#include "stages/Bosses.h"
#include "stages/attacks/AimedBurst.h"
#include "stages/attacks/AimedVolley.h"
#include "stages/attacks/BoltStream.h"
#include "stages/attacks/ChainShot.h"
#include "stages/attacks/FiveWayFan.h"
#include "stages/attacks/LaserBeam.h"

namespace BossPhase {
namespace {

void BeamFire(int) { Boss1LaserBeam1::Fire(); }

// clang-format off
constexpr AttackWindow Stage1BeforeBoss[]{
    {1180, 1350, &BeamFire},
    {1350, 1500, &BeamFire},
};

constexpr AttackWindow Stage1Attacks[]{
    {100, 300, Boss1AimedVolley1::Tick},
    {300, 500, Boss1AimedVolley2::Tick},
    {500, 750, Boss1AimedVolley3::Tick},
    {500, 800, Boss1AimedBurst1::Tick},
    {750, 900, Boss1AimedVolley1::Tick},
    {800, 900, Boss1AimedVolley1::Tick},
    {900, 1160, Boss1AimedVolley2::Tick},
    {1000, 1200, Boss1AimedVolley3::Tick},
    {1500, 1690, Boss1TriBolt1::Tick},
    {1700, 1900, Boss1ZigzagBolt1::Tick}, {1700, 1900, Boss1ZigzagBolt4::Tick},
    {2000, 2200, Boss1TriBolt1::Tick},
    {2200, 2500, Boss1ZigzagBolt1::Tick}, {2200, 2500, Boss1ZigzagBolt4::Tick},
    {2500, 2800, Boss1TriBolt1::Tick},
    {2700, 2800, Boss1AimedVolley2::Tick},
    {2800, 3000, Boss1ZigzagBolt1::Tick}, {2800, 3000, Boss1ZigzagBolt4::Tick},
    {2920, 3000, Boss1AimedVolley2::Tick},
};

constexpr AttackWindow Stage2Attacks[]{
    {100, 300, Boss2FiveWayFan2::Tick}, {100, 300, Boss2FiveWayFan3::Tick},
    {300, 370, Boss2FiveWayFan1::Tick},
    {380, 600, ChainShot::EarlierStage2},  // the earlier build's chain lightning
    {600, 750, Boss2FiveWayFan4::Tick}, {600, 750, Boss2FiveWayFan5::Tick},
    {750, 850, Boss2StraightBolt1::Tick},
    {850, 950, Boss2StraightBolt1::Tick}, {850, 950, Boss2StraightBolt2::Tick},
    {950, 1100, Boss2FiveWayFan2::Tick}, {950, 1100, Boss2FiveWayFan3::Tick},
    {950, 1100, Boss2FiveWayFan4::Tick}, {950, 1100, Boss2FiveWayFan5::Tick},
    {1100, 1300, Boss2StraightBolt1::Tick}, {1100, 1300, Boss2StraightBolt2::Tick},
    {1100, 1300, Boss2StraightBolt3::Tick},
    {1300, 1500, Boss2TriBolt2::Tick},
    {1500, 1750, Boss2TriBolt1::Tick},
};

constexpr AttackWindow Stage3Attacks[]{
    {30, 300, Boss3AimedVolley4::Tick},
    {100, 400, Boss3AimedVolley5::Tick}, {100, 400, Boss3AimedVolley6::Tick},
    {400, 600, Boss3AimedVolley4::Tick},
    {600, 800, Boss3AimedVolley5::Tick}, {600, 800, Boss3AimedVolley6::Tick},
    {700, 900, Boss3AimedVolley7::Tick},
    {900, 1200, Boss3TriBolt3::Tick},
    {1060, 1200, Boss3AimedVolley4::Tick},
    {1200, 1300, Boss3TriBolt1::Tick},
    {1300, 1500, Boss3AimedVolley7::Tick},
    {1450, 2050, Boss3TriBolt3::Tick},
    {1600, 1700, Boss3AimedVolley5::Tick}, {1600, 1700, Boss3AimedVolley6::Tick},
    {1700, 2000, Boss3TriBolt1::Tick},
    {2000, 2100, Boss3TriBolt3::Tick},
    {2100, 2300, Boss3AimedVolley4::Tick},
    {2200, 2400, Boss3AimedVolley7::Tick},
};

// stage, scroll, boss window, gate, wrap (above, to), time-out, before the boss, attacks, routines
const std::array<Stage, 3> Stages{{
    {1, &ScrollPos2, 323, 10100, 610, 3000, 10, 10000, 10100, Stage1BeforeBoss, Stage1Attacks,
     &Boss1::Move, &Boss1::Draw, &Boss1::Defeat},
    {2, &ScrollPos, 1450, 11100, 707, 1799, 0, 11000, 11100, {}, Stage2Attacks,
     &Boss2::Move, &Boss2::Draw, &Boss2::Defeat},
    {3, &ScrollPos, 1313, 11100, 1007, 2449, 0, 11000, 11100, {}, Stage3Attacks,
     &Boss3::Move, &Boss3::Draw, &Boss3::Defeat},
}};
// clang-format on

BossState& Record(const Stage& s) { return Bosses::OfStage(s.stage)->state; }

void CallWindows(std::span<const AttackWindow> windows, int counter)
{
    for (const AttackWindow& w : windows)
        if (counter >= w.low && counter <= w.high) w.call(0);
}

}  // namespace

const Stage* Of(int stage) { return stage >= 1 && stage <= 3 ? &Stages[std::size_t(stage - 1)] : nullptr; }

bool InWindow(const Stage& s) { return *s.scroll > s.windowLow && *s.scroll < s.windowHigh; }

bool GateHolds(const Stage& s)
{
    const float hp = Record(s).hitPoints;
    return hp > 0.0f && hp < s.gate;
}

void BeforeBoss(const Stage& s)
{
    if (GateHolds(s)) CallWindows(s.beforeBoss, Record(s).attackCycle);
}

void Attack(const Stage& s)
{
    if (!GateHolds(s)) return;
    BossState& b = Record(s);
    ++b.attackCycle;
    CallWindows(s.attacks, b.attackCycle);
    if (b.attackCycle > s.wrapAbove) b.attackCycle = s.wrapTo;
}

void TimeOut(const Stage& s)
{
    if (*s.scroll < s.timeOutLow || *s.scroll > s.timeOutHigh) return;
    Record(s).hitPoints = 0.0f;
    s.defeat();
}

bool BossHitPoints(int sceneId, float& hitPoints)
{
    const Stage* s = Of(sceneId - 1);  // scenes 2 to 4 play stages 1 to 3
    if (!s || !InWindow(*s)) return false;
    hitPoints = Record(*s).hitPoints;
    return true;
}

void Run(int stage)
{
    const Stage* s = Of(stage);
    if (!s || !InWindow(*s)) return;
    BeforeBoss(*s);
    s->move();
    s->draw();
    Attack(*s);
    TimeOut(*s);
}

}  // namespace BossPhase

void Boss1::Phase() { BossPhase::Run(1); }
void Boss2::Phase() { BossPhase::Run(2); }
void Boss3::Phase() { BossPhase::Run(3); }
