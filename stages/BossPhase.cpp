/*
 * Drives each boss fight frame by frame from tables. A row of Stages holds a stage's scroll
 * pointer and the scroll window in which its boss is live. It also holds the hit-point gate below
 * which the boss attacks, the counter wrap, the time-out range, the attack windows and the boss
 * routines. Run takes the row from Of, which swaps in altered rows for the classic build's stages
 * 2 and 3. While the scroll is inside the window, Run calls the before-boss windows, the boss's
 * move and draw, the counted attacks and the time-out, in that order. Each window is a closed
 * range of the boss's attackCycle.
 */
#include "stages/BossPhase.h"

#include <array>

#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "stages/Bosses.h"
#include "stages/attacks/AimedBurst.h"
#include "stages/attacks/AimedVolley.h"
#include "stages/attacks/BoltStream.h"
#include "stages/attacks/ChainShot.h"
#include "stages/attacks/DropCluster.h"
#include "stages/attacks/FiveWayFan.h"
#include "stages/attacks/LaserBeam.h"
#include "stages/attacks/TwinDrop.h"
#include "stages/attacks/WideFan.h"

namespace BossPhase {
namespace {

// Adapts the argument-less beam Fire to the window call, which always passes 0.
void BeamFire(int) { Boss1LaserBeam1::Fire(); }

// clang-format off
constexpr AttackWindow Stage1BeforeBoss[]{
    {1180, 1350, &BeamFire},
    {1350, 1500, &BeamFire},
};

// Windows may overlap and repeat: from 800 to 900 both Boss1AimedVolley1 rows hold the counter, so
// it ticks twice a frame.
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
    {1500, 1750, Boss2TriBolt1::Tick},  // last: the earlier build leaves it out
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
    // The last three rows: the later stage 3 only.
    {2000, 2100, Boss3TriBolt3::Tick},
    {2100, 2300, Boss3AimedVolley4::Tick},
    {2200, 2400, Boss3AimedVolley7::Tick},
};

constexpr AttackWindow Stage4Attacks[]{
    {30, 120, Boss4AimedVolley3::Tick}, {30, 120, Boss4AimedVolley4::Tick},
    {80, 150, Boss4TwinDrop1::Tick}, {80, 150, Boss4TwinDrop2::Tick}, {80, 150, Boss4TwinDrop3::Tick},
    {200, 300, Boss4FiveWayFan6::Tick}, {200, 300, Boss4FiveWayFan7::Tick},
    {300, 400, Boss4AimedVolley3::Tick}, {300, 400, Boss4AimedVolley4::Tick},
    {400, 500, Boss4FiveWayFan4::Tick}, {400, 500, Boss4FiveWayFan5::Tick},
    {500, 550, Boss4AimedVolley3::Tick}, {500, 550, Boss4AimedVolley4::Tick},
    {550, 800, Boss4FiveWayFan4::Tick}, {550, 800, Boss4FiveWayFan5::Tick},
    {800, 950, Boss4FiveWayFan1::Tick},
};

// "Up to 100": the counter is advanced before the windows are tested, so it never holds 0 here.
constexpr AttackWindow Stage5Attacks[]{
    {1, 100, Boss5FiveWayFan2::Tick}, {1, 100, Boss5FiveWayFan3::Tick},
    {200, 300, Boss5FiveWayFan1::Tick},
    {240, 280, Boss5AimedVolley1::Tick}, {240, 280, Boss5AimedVolley2::Tick},
    {300, 350, Boss5AimedVolley3::Tick}, {300, 350, Boss5AimedVolley4::Tick},
    {370, 450, Boss5FiveWayFan6::Tick}, {370, 450, Boss5FiveWayFan7::Tick},
    {500, 680, Boss5FiveWayFan4::Tick}, {500, 680, Boss5FiveWayFan5::Tick},
    {700, 850, Boss5AimedVolley3::Tick}, {700, 850, Boss5AimedVolley4::Tick},
    {860, 1000, Boss5AimedVolley1::Tick}, {860, 1000, Boss5AimedVolley2::Tick},
};

constexpr AttackWindow Stage6Attacks[]{
    {50, 190, Boss6FiveWayFan1::Tick},
    {1, 200, Boss6TwinDrop1::Tick}, {1, 200, Boss6TwinDrop2::Tick},
    {100, 200, Boss6FiveWayFan4::Tick}, {100, 200, Boss6FiveWayFan5::Tick},
    {200, 400, Boss6FiveWayFan2::Tick}, {200, 400, Boss6FiveWayFan3::Tick},
    {450, 600, Boss6FiveWayFan1::Tick},
    {400, 600, Boss6WideFan1::Tick}, {400, 600, Boss6WideFan2::Tick},
    {600, 950, Boss6TwinDrop1::Tick}, {600, 950, Boss6TwinDrop2::Tick},
    {650, 900, Boss6FiveWayFan4::Tick}, {650, 900, Boss6FiveWayFan5::Tick},
    {700, 900, Boss6FiveWayFan1::Tick},
    {700, 950, Boss6FiveWayFan2::Tick}, {700, 950, Boss6FiveWayFan3::Tick},
};

constexpr AttackWindow Stage7Attacks[]{
    {1, 50, Boss7FiveWayFan4::Tick}, {1, 50, Boss7FiveWayFan5::Tick},
    {50, 100, Boss7FiveWayFan2::Tick}, {50, 100, Boss7FiveWayFan3::Tick},
    {100, 400, Boss7FiveWayFan4::Tick}, {100, 400, Boss7FiveWayFan5::Tick},
    {150, 400, Boss7FiveWayFan2::Tick}, {150, 400, Boss7FiveWayFan3::Tick},
    {400, 500, Boss7AimedVolley1::Tick}, {400, 500, Boss7AimedVolley2::Tick},
    {450, 500, Boss7FiveWayFan1::Tick},
    {500, 700, Boss7FiveWayFan2::Tick}, {500, 700, Boss7FiveWayFan3::Tick},
    {480, 580, Boss7TwinDrop1::Tick}, {480, 580, Boss7TwinDrop2::Tick},
    {580, 700, Boss7WideFan1::Tick}, {580, 700, Boss7WideFan2::Tick},
    {700, 1000, Boss7FiveWayFan2::Tick}, {700, 1000, Boss7FiveWayFan3::Tick},
    {750, 1100, Boss7FiveWayFan4::Tick}, {750, 1100, Boss7FiveWayFan5::Tick},
    {1050, 1300, Boss7WideFan1::Tick}, {1050, 1300, Boss7WideFan2::Tick},
};

// Nine windows over one range, one per drop cluster, so each cluster's Fire is called on every
// frame of it.
#define CLUSTERS(lo, hi)                                                                  \
    {lo, hi, Boss8DropCluster1::Fire}, {lo, hi, Boss8DropCluster2::Fire},                 \
        {lo, hi, Boss8DropCluster3::Fire}, {lo, hi, Boss8DropCluster4::Fire},             \
        {lo, hi, Boss8DropCluster5::Fire}, {lo, hi, Boss8DropCluster6::Fire},             \
        {lo, hi, Boss8DropCluster7::Fire}, {lo, hi, Boss8DropCluster8::Fire},             \
        {lo, hi, Boss8DropCluster9::Fire}
constexpr AttackWindow Stage8Attacks[]{
    {20, 80, Boss8FiveWayFan4::Tick}, {20, 80, Boss8FiveWayFan5::Tick},
    {80, 160, Boss8FiveWayFan2::Tick}, {80, 160, Boss8FiveWayFan3::Tick},
    {160, 260, Boss8FiveWayFan1::Tick},
    {260, 360, Boss8AimedVolley1::Tick},
    {360, 460, Boss8FiveWayFan1::Tick},
    CLUSTERS(390, 460),
    {460, 800, Boss8AimedVolley1::Tick}, {460, 800, Boss8FiveWayFan4::Tick}, {460, 800, Boss8FiveWayFan5::Tick},
    {800, 1220, Boss8FiveWayFan4::Tick}, {800, 1220, Boss8FiveWayFan5::Tick},
    {800, 1220, Boss8FiveWayFan2::Tick}, {800, 1220, Boss8FiveWayFan3::Tick},
    {1000, 1050, Boss8AimedVolley1::Tick},
    CLUSTERS(1140, 1200),
};
#undef CLUSTERS

// stage, scroll, boss window, gate, wrap (above, to), time-out, before the boss, attacks, routines
const std::array<Stage, 8> Stages{{
    {1, &ScrollPos2, 323, 10100, 610, 3000, 10, 10000, 10100, Stage1BeforeBoss, Stage1Attacks,
     &Boss1::Move, &Boss1::Draw, &Boss1::Defeat, nullptr},
    {2, &ScrollPos, 1450, 11100, 707, 1799, 0, 11000, 11100, {}, Stage2Attacks,
     &Boss2::Move, &Boss2::Draw, &Boss2::Defeat, nullptr},
    {3, &ScrollPos, 1313, 11100, 1007, 2449, 0, 11000, 11100, {}, Stage3Attacks,
     &Boss3::Move, &Boss3::Draw, &Boss3::Defeat, nullptr},
    // Stages 4 to 8 set the counter back once it has reached the wrap value.
    {4, &ScrollPos, 1300, 11100, 780, 1099, 0, 11000, 11100, {}, Stage4Attacks,
     &Boss4::Move, &Boss4::Draw, &Boss4::Defeat, &DropCluster::ReleaseStage4},
    {5, &ScrollPos, 1300, 11100, 980, 999, 0, 11000, 11100, {}, Stage5Attacks,
     &Boss5::Move, &Boss5::Draw, &Boss5::Defeat, nullptr},
    {6, &ScrollPos, 1250, 11100, 980, 959, 0, 11000, 11100, {}, Stage6Attacks,
     &Boss6::Move, &Boss6::Draw, &Boss6::Defeat, nullptr},
    {7, &ScrollPos, 1260, 11100, 980, 1299, 0, 11000, 11100, {}, Stage7Attacks,
     &Boss7::Move, &Boss7::Draw, &Boss7::Defeat, nullptr},
    {8, &ScrollPos, 1800, 11100, 1200, 1219, 0, 11000, 11100, {}, Stage8Attacks,
     &Boss8::Move, &Boss8::Draw, &Boss8::Defeat, nullptr},
}};// clang-format on

// The hit points and attackCycle that the gate, the windows and the time-out use all live in the
// stage's boss record.
BossState& Record(const Stage& s) { return Bosses::OfStage(s.stage)->state; }

// Windows are closed at both ends and tested in table order; every one holding the counter calls
// its routine once.
void CallWindows(std::span<const AttackWindow> windows, int counter)
{
    for (const AttackWindow& w : windows)
        if (counter >= w.low && counter <= w.high) w.call(0);
}

}  // namespace

const Stage* Of(int stage)
{
    // The earlier build's boss 2 starts attacking sooner (gate 590), its counter goes back to 0
    // once it reaches 1500, and it has no 1500-1750 window (that build has no Boss2TriBolt1).
    static const Stage EarlierStage2 = [] {
        // Built once from the shared row, changing only the fields that differ.
        Stage s = Stages[1];
        s.gate = 590.0f;
        s.wrapAbove = 1499;
        // Dropping the last row relies on the 1500-1750 window staying last in Stage2Attacks; the
        // same holds below for the last three rows of Stage3Attacks.
        s.attacks = s.attacks.first(s.attacks.size() - 1);
        return s;
    }();
    // Its own stage 3 meets the boss later (1890) with a lower gate (585), and the counter goes
    // back to 0 once it reaches 2060: the attack table stops with the 1700-2000 row, before the
    // rows the later stage 3 added from 2000 on.
    static const Stage EarlierStage3 = [] {
        Stage s = Stages[2];
        s.windowLow = 1890.0f;
        s.gate = 585.0f;
        s.wrapAbove = 2059;
        s.attacks = s.attacks.first(s.attacks.size() - 3);
        return s;
    }();
    // The classic checks come first, so that build's stages 2 and 3 never use the shared rows.
    if (Build().kind == BuildKind::Classic && stage == 2) return &EarlierStage2;
    if (Build().kind == BuildKind::Classic && stage == 3) return &EarlierStage3;
    // Otherwise stage n is Stages[n - 1]; anything outside 1 to 8 gives nullptr, which Run and
    // BossHitPoints treat as no boss.
    return stage >= 1 && stage <= int(Stages.size()) ? &Stages[std::size_t(stage - 1)] : nullptr;
}

// Both ends are exclusive: for stage 1, a scroll of exactly 323 or 10100 is outside, and Run does
// nothing.
bool InWindow(const Stage& s) { return *s.scroll > s.windowLow && *s.scroll < s.windowHigh; }

bool GateHolds(const Stage& s)
{
    // In stage 1 (gate 610), hit points of 700 hold the attacks back, 600 lets them run, and 0
    // stops them.
    const float hp = Record(s).hitPoints;
    return hp > 0.0f && hp < s.gate;
}

void BeforeBoss(const Stage& s)
{
    // Reads the counter before Attack advances it, so it sees last frame's value. Only stage 1 has
    // windows here, and the others' empty span calls nothing. In stage 1, a count of exactly 1350
    // sits in both windows and fires the beam twice.
    if (GateHolds(s)) CallWindows(s.beforeBoss, Record(s).attackCycle);
}

void Attack(const Stage& s)
{
    // The counter only moves while the gate holds, so a boss above its gate keeps its count.
    if (!GateHolds(s)) return;
    BossState& b = Record(s);
    // Advanced before the test, so after a wrap to 0 the first value tried is 1, and stage 1's
    // wrap to 10 resumes at 11.
    ++b.attackCycle;
    CallWindows(s.attacks, b.attackCycle);
    // Stage 4 alone releases its drop clusters here, on every gated frame after the windows.
    if (s.afterAttacks) s.afterAttacks();
    // Wrapped after the calls: stage 5 at 1000 still runs its 860-1000 windows before going back
    // to 0, and stage 1 at 3001 goes to 10.
    if (b.attackCycle > s.wrapAbove) b.attackCycle = s.wrapTo;
}

void TimeOut(const Stage& s)
{
    // The bounds are inclusive, but Run only gets here inside the boss window. For stage 1 the
    // upper 10100 is therefore never reached, and the time-out runs from 10000.
    if (*s.scroll < s.timeOutLow || *s.scroll > s.timeOutHigh) return;
    // Zero hit points fail the gate, so no attacks run on later frames; defeat is called again on
    // every frame the scroll stays in range.
    Record(s).hitPoints = 0.0f;
    s.defeat();
}

bool BossHitPoints(int sceneId, float& hitPoints)
{
    // Scene 1, or any scene above 9, gives nullptr, and false leaves hitPoints as it was.
    const Stage* s = Of(sceneId - 1);  // scenes 2 to 9 play stages 1 to 8
    if (!s || !InWindow(*s)) return false;
    hitPoints = Record(*s).hitPoints;
    return true;
}

void Run(int stage)
{
    const Stage* s = Of(stage);
    // Outside the scroll window the boss is not moved, drawn or attacking.
    if (!s || !InWindow(*s)) return;
    BeforeBoss(*s);
    s->move();
    s->draw();
    Attack(*s);
    TimeOut(*s);
}

}  // namespace BossPhase

// Each boss's phase entry only forwards its stage number.
void Boss1::Phase() { BossPhase::Run(1); }
void Boss2::Phase() { BossPhase::Run(2); }
void Boss3::Phase() { BossPhase::Run(3); }
void Boss4::Phase() { BossPhase::Run(4); }
void Boss5::Phase() { BossPhase::Run(5); }
void Boss6::Phase() { BossPhase::Run(6); }
void Boss7::Phase() { BossPhase::Run(7); }
void Boss8::Phase() { BossPhase::Run(8); }
