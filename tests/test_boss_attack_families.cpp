// The boss attack families beyond the ones stages 1 to 3 launch: the fans of three, five and
// seven and the wide fans, the twin drops, the drop clusters, the chain shots, the aimed
// volleys of stages 4 to 8 and the radial rings, each driven through its kind's routines with
// a boss placed by the test. One table per family where the kinds share a rule.
#include <cmath>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "blit_log.h"
#include "enemies/BossRecords.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "player_fixture.h"
#include "stages/BossPools.h"
#include "stages/attacks/BossAttacks.h"

namespace {

constexpr float FT = 1.0f / 64.0f;

class AttackFamilies : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        // Seeding before any pool is reset or ticked makes every random draw in the resets and
        // ticks below repeat from run to run, so fixed expectations such as the fan offsets hold.
        GameRandom::Seed(5);
        int n = 200;  // every picture a handle of its own, so the blits tell them apart
        // The fourteen handles run from 200 to 213, so a BlitLog lookup by one handle finds only
        // the blits of that one picture.
        for (int* h : {&ImgDropShot, &ImgBombPair, &ImgShrapnel, &ImgBLZBS2_7, &ImgVAL201,
                       &ImgVAL2024, &ImgVAL12, &ImgVAL13, &ImgVAL1, &ImgFanStage5, &ImgFanStage6,
                       &ImgFanStage8, &ImgBLW21, &ImgBLW31})
            *h = n++;
        // Every stage's pools are reset so no slot is left flying from an earlier test. Each boss
        // is then put at (200, 0), the origin the launch offsets in these tests are measured from.
        for (int stage = 1; stage <= 8; ++stage) {
            ResetStage(stage);
            PlaceBoss(stage, 200.0f, 0.0f);
        }
        // The ship sits at (100, 400). The contact probes and the aimed kinds take their positions
        // from it unless a test moves it.
        PlayerX = 100.0f;
        PlayerY = 400.0f;
    }
    // Maps a runtime stage number onto the template argument of BossPools::Reset. Any number
    // outside 1 to 7 falls to stage 8.
    static void ResetStage(int stage)
    {
        switch (stage) {
        case 1: BossPools::Reset<1>(); break;
        case 2: BossPools::Reset<2>(); break;
        case 3: BossPools::Reset<3>(); break;
        case 4: BossPools::Reset<4>(); break;
        case 5: BossPools::Reset<5>(); break;
        case 6: BossPools::Reset<6>(); break;
        case 7: BossPools::Reset<7>(); break;
        default: BossPools::Reset<8>(); break;
        }
    }
    // Writes only x and y of the stage's boss state; other boss fields keep what the reset left.
    static void PlaceBoss(int stage, float x, float y)
    {
        BossState& b = Bosses::OfStage(stage)->state;
        b.x = x;
        b.y = y;
    }
    // Ticks until the timers stand at `count`.
    template <class M>
    static void TickTo(int count)
    {
        // Only slot 0's timer is watched. The guard stops after 2000 calls, so a timer that never
        // takes the value `count` ends the loop instead of hanging the test.
        for (int guard = 0; M::Slots[0].timer != count && guard < 2000; ++guard) M::Tick(0);
    }
    // Counts the slots of kind M whose active flag is set, by summing the flags. A slot counts
    // once as long as active holds 0 or 1.
    template <class M>
    static int Flying()
    {
        int n = 0;
        for (const auto& s : M::Slots) n += s.active;
        return n;
    }
};

// --- Fans: three-way, five-way, seven-way and wide, one mechanism -------------------------------

struct FanCase {
    // Kind parameters of one fan type, bundled with that type's Tick, Move and slot array so one
    // loop can drive all fan types alike.
    const FiveWayFan::Kind* k;
    void (*tick)(int);
    void (*move)(int);
    std::span<LineShot> slots;
};
template <class M>
FanCase Fan()
{
    return {&M::K, &M::Tick, &M::Move, M::Slots};
}

// Eleven fan kinds from stages 1, 2, 4, 5, 6, 7 and 8. The two tests below run over each of them
// in turn.
std::vector<FanCase> Fans()
{
    return {Fan<Boss1ThreeWayFan1>(), Fan<Boss2ThreeWayFan2>(), Fan<Boss1SevenWayFan1>(),
            Fan<Boss2SevenWayFan1>(),  Fan<Boss2FiveWayFan1>(),  Fan<Boss4FiveWayFan1>(),
            Fan<Boss4FiveWayFan4>(),   Fan<Boss5FiveWayFan5>(),  Fan<Boss8FiveWayFan3>(),
            Fan<Boss6WideFan1>(),      Fan<Boss7WideFan2>()};
}

// Returns a reference to the shot's coordinate on the given axis, so a test can read one generic
// coordinate whichever axis a kind uses.
float& Along(LineShot& s, FiveWayFan::Axis a) { return a == FiveWayFan::Axis::X ? s.x : s.y; }

TEST_F(AttackFamilies, FansSpreadOncePerShotOfTheGroupEveryMove)
{
    for (const FanCase& c : Fans()) {
        const FiveWayFan::Kind& k = *c.k;
        SCOPED_TRACE(std::string(k.name));
        // Group 0 leaves in the call that brings the counter to its key, whole.
        while (c.slots[0].timer != k.keys[0] - 1) c.tick(0);
        // One tick before the key, slot 0 is still parked, which shows the launch happens on the
        // keyed call and not earlier.
        EXPECT_EQ(c.slots[0].active, 0);
        c.tick(0);
        // The keyed call brings all groupSize slots of group 0 up together. Slot groupSize, the
        // first of the next group, stays parked.
        for (int p = 0; p < k.groupSize; ++p) EXPECT_EQ(c.slots[std::size_t(p)].active, 1) << p;
        EXPECT_EQ(c.slots[std::size_t(k.groupSize)].active, 0);

        std::vector<float> before;
        // Positions on the spread axis are taken before the Move, so the difference measures one
        // Move alone.
        for (int p = 0; p < k.groupSize; ++p) before.push_back(Along(c.slots[std::size_t(p)], k.spreadAxis));
        c.move(0);
        // The kind's own velocity on the spread axis adds to the spread. On the other axis it
        // plays no part in this check.
        const float travel = k.spreadAxis == FiveWayFan::Axis::X ? k.vx : k.vy;
        for (int p = 0; p < k.groupSize; ++p) {
            const float moved = Along(c.slots[std::size_t(p)], k.spreadAxis) - before[std::size_t(p)];
            // The spread rate is applied groupSize times per Move, once for each shot of the
            // group. For example, groupSize 5, rate 10 and travel 0 give (5 × 10 + 0) / 64 ≈ 0.78
            // px.
            EXPECT_NEAR(moved, (float(k.groupSize) * k.rates[std::size_t(p)] + travel) * FT, 1e-3) << p;
        }
    }
}

TEST_F(AttackFamilies, FanLaunchesRewriteTheFormationOfSlotsInFlight)
{
    for (const FanCase& c : Fans()) {
        const FiveWayFan::Kind& k = *c.k;
        SCOPED_TRACE(std::string(k.name));
        const BossState& boss = Bosses::OfStage(k.stage)->state;
        while (c.slots[0].active == 0) c.tick(0);
        // Five Moves carry the group away from its launch position, so a later rewrite is visible
        // as a jump.
        for (int i = 0; i < 5; ++i) c.move(0);
        // One shot of the group is parked; the others still fly when the key comes round.
        EnemyShared::Park(c.slots[1]);
        // Slot 0's launch-axis coordinate is saved while it still flies, to compare after the key
        // comes round again.
        const float launchBefore = Along(c.slots[0], k.launchAxis);
        while (c.slots[0].timer != k.keys[0] - 1) c.tick(0);
        c.tick(0);
        // The parked slot is brought back by the relaunch.
        ASSERT_EQ(c.slots[1].active, 1);
        // The formation axis is whichever axis is not the launch axis.
        const FiveWayFan::Axis formation =
            k.launchAxis == FiveWayFan::Axis::X ? FiveWayFan::Axis::Y : FiveWayFan::Axis::X;
        const float bossFormation = formation == FiveWayFan::Axis::X ? boss.x : boss.y;
        const float bossLaunch = k.launchAxis == FiveWayFan::Axis::X ? boss.x : boss.y;
        // Every slot of the group, flying or freshly launched, is put at the boss's formation
        // coordinate plus its own offset.
        for (int p = 0; p < k.groupSize; ++p)
            EXPECT_EQ(Along(c.slots[std::size_t(p)], formation), bossFormation + k.offsets[std::size_t(p)]) << p;
        // The flying slot keeps its launch coordinate, except in the wide fans, which place
        // the whole volley.
        if (k.wholeFormation)
            EXPECT_EQ(Along(c.slots[0], k.launchAxis), bossLaunch + k.launch + k.across[0]);
        else
            EXPECT_EQ(Along(c.slots[0], k.launchAxis), launchBefore);
        // The relaunched slot always takes the boss's launch coordinate plus launch plus its
        // across entry.
        EXPECT_EQ(Along(c.slots[1], k.launchAxis), bossLaunch + k.launch + k.across[1]);
    }
}

// --- The bomb rule, family by family --------------------------------------------------------

struct BombCase {
    // The bomb check for one family: how to get shots flying, how to move them, how to count them,
    // and whether a Move under the bomb parks them all.
    const char* name;
    void (*launch)();
    void (*move)(int);
    int (*flying)();
    bool parks;
};
// For kinds launched by their timer: ticks until slot 0 comes up.
template <class M>
void LaunchTimed()
{
    while (M::Slots[0].active == 0) M::Tick(0);
}
// For kinds that launch on a direct Fire call.
template <class M>
void LaunchNow()
{
    M::Fire(0);
}

TEST_F(AttackFamilies, TheBombParksEveryFamilyButTheThreeWayFans)
{
    const BombCase cases[] = {
        {"Boss1ThreeWayFan1", LaunchTimed<Boss1ThreeWayFan1>, Boss1ThreeWayFan1::Move, Flying<Boss1ThreeWayFan1>, false},
        {"Boss2ThreeWayFan1", LaunchTimed<Boss2ThreeWayFan1>, Boss2ThreeWayFan1::Move, Flying<Boss2ThreeWayFan1>, false},
        {"Boss1SevenWayFan1", LaunchTimed<Boss1SevenWayFan1>, Boss1SevenWayFan1::Move, Flying<Boss1SevenWayFan1>, true},
        {"Boss5FiveWayFan1", LaunchTimed<Boss5FiveWayFan1>, Boss5FiveWayFan1::Move, Flying<Boss5FiveWayFan1>, true},
        {"Boss6WideFan2", LaunchTimed<Boss6WideFan2>, Boss6WideFan2::Move, Flying<Boss6WideFan2>, true},
        {"Boss4TwinDrop3", LaunchTimed<Boss4TwinDrop3>, Boss4TwinDrop3::Move, Flying<Boss4TwinDrop3>, true},
        {"Boss8DropCluster9", LaunchNow<Boss8DropCluster9>, Boss8DropCluster9::Move, Flying<Boss8DropCluster9>, true},
        {"Boss1ChainShot2", LaunchNow<Boss1ChainShot2>, Boss1ChainShot2::Move, Flying<Boss1ChainShot2>, true},
        {"Boss7AimedVolley1", LaunchTimed<Boss7AimedVolley1>, Boss7AimedVolley1::Move, Flying<Boss7AimedVolley1>, true},
        {"Boss3RadialRing3", [] { while (Boss3RadialRing3::Slots[0].active == 0) Boss3RadialRing3::Tick(0); },
         Boss3RadialRing3::Move, Flying<Boss3RadialRing3>, true},
    };
    for (const BombCase& c : cases) {
        SCOPED_TRACE(c.name);
        // With the bomb off during the launch, nothing is parked before the count is taken.
        BombRunning = 0;
        c.launch();
        const int launched = c.flying();
        ASSERT_GT(launched, 0);
        // With the bomb on, one Move parks every shot of a family that parks. The three-way fans
        // keep the count they had.
        BombRunning = 1;
        c.move(0);
        EXPECT_EQ(c.flying(), c.parks ? 0 : launched);
    }
    // BombRunning is global, so it is cleared before later tests run.
    BombRunning = 0;
}

// --- Contact boxes: the corners inside kill, one pixel out is safe --------------------------

struct BoxCase {
    // The box edges are offsets of the shot from the ship: left and right on x, top and bottom on
    // y.
    const char* name;
    void (*place)(float, float);
    void (*move)(int);
    float left, right, top, bottom;
};
// Marks slot 0 active at (x, y). Its other fields keep their current values.
template <class M>
void PlaceShot(float x, float y)
{
    auto& s = M::Slots[0];
    s.active = 1;
    s.x = x;
    s.y = y;
}

TEST_F(AttackFamilies, ContactBoxesHoldTheirCornersAndNoPixelMore)
{
    const BoxCase cases[] = {
        {"Boss1ThreeWayFan1 small", PlaceShot<Boss1ThreeWayFan1>, Boss1ThreeWayFan1::Move, 10, 30, 20, 30},
        {"Boss2ThreeWayFan2 large", PlaceShot<Boss2ThreeWayFan2>, Boss2ThreeWayFan2::Move, 0, 20, 0, 20},
        {"Boss1SevenWayFan1", PlaceShot<Boss1SevenWayFan1>, Boss1SevenWayFan1::Move, -10, 30, 0, 30},
        {"Boss2SevenWayFan1", PlaceShot<Boss2SevenWayFan1>, Boss2SevenWayFan1::Move, -10, 30, -10, 30},
        {"Boss4FiveWayFan2 small", PlaceShot<Boss4FiveWayFan2>, Boss4FiveWayFan2::Move, 10, 30, 20, 30},
        {"Boss6FiveWayFan3 large", PlaceShot<Boss6FiveWayFan3>, Boss6FiveWayFan3::Move, 0, 20, 0, 20},
        {"Boss7WideFan1", PlaceShot<Boss7WideFan1>, Boss7WideFan1::Move, 10, 30, 20, 30},
        {"Boss1TwinDrop1 A", PlaceShot<Boss1TwinDrop1>, Boss1TwinDrop1::Move, 0, 20, 0, 20},
        {"Boss1TwinDrop3 B", PlaceShot<Boss1TwinDrop3>, Boss1TwinDrop3::Move, 10, 30, 20, 30},
        {"Boss6TwinDrop2 C", PlaceShot<Boss6TwinDrop2>, Boss6TwinDrop2::Move, -10, 30, 0, 30},
        {"Boss5DropCluster4", PlaceShot<Boss5DropCluster4>, Boss5DropCluster4::Move, 14, 30, 24, 30},
        {"Boss2ChainShot1", PlaceShot<Boss2ChainShot1>, Boss2ChainShot1::Move, 10, 30, 20, 30},
        {"Boss4AimedVolley3", PlaceShot<Boss4AimedVolley3>, Boss4AimedVolley3::Move, 10, 30, 20, 30},
        {"Boss5AimedVolley1", PlaceShot<Boss5AimedVolley1>, Boss5AimedVolley1::Move, 10, 30, 20, 30},
        {"Boss3RadialRing1", PlaceShot<Boss3RadialRing1>, Boss3RadialRing1::Move, -30, 30, -20, 30},
    };
    FrameTime = 0.0f;  // the shots stay where they are placed
    struct Probe {
        float dx, dy;
        bool kills;
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two corners inside the box must kill, and four points one pixel past an edge must
        // not. For example, Boss1ThreeWayFan1 small kills with the shot at (PlayerX + 10, PlayerY
        // + 20) but not at PlayerX + 9, so the edges count as inside.
        const Probe probes[] = {
            {c.left, c.top, true},         {c.right, c.bottom, true},
            {c.left - 1, c.top, false},    {c.right + 1, c.bottom, false},
            {c.left, c.top - 1, false},    {c.right, c.bottom + 1, false},
        };
        for (const Probe& p : probes) {
            // The ship is revived before each probe, because a kill clears PlayerAlive and would
            // hide the result of the next probe.
            PlayerAlive = 1;
            // Slot 0 is moved onto the probe each time; with FrameTime 0, Move leaves it there and
            // only runs the contact test.
            c.place(PlayerX + p.dx, PlayerY + p.dy);
            c.move(0);
            EXPECT_EQ(PlayerAlive == 0, p.kills) << p.dx << ", " << p.dy;
        }
        // A shot that downed the ship flies on; with the ship down no test is made.
        PlayerAlive = 0;
        c.place(PlayerX + c.left, PlayerY + c.top);
        c.move(0);
        // PlayerAlive stays 0: no contact test revives it or otherwise changes it.
        EXPECT_EQ(PlayerAlive, 0);
    }
}

// --- Timers: groups and pairs that never launch --------------------------------------------

TEST_F(AttackFamilies, KeysTheTimersNeverMeetLeaveTheirSlotsParked)
{
    // 300 ticks of each kind. Through them, slots 16 to 19 of the two twin-drop kinds and slots 28
    // to 34 of the volley must stay parked at every step.
    for (int call = 0; call < 2 * 150; ++call) {
        Boss1TwinDrop1::Tick(0);
        Boss7TwinDrop2::Tick(0);
        Boss5AimedVolley2::Tick(0);
        // Nothing retires while the pools are inspected, so every pair that ever left still flies.
        for (int i = 16; i < 20; ++i) {
            ASSERT_EQ(Boss1TwinDrop1::Slots[std::size_t(i)].active, 0) << i;
            ASSERT_EQ(Boss7TwinDrop2::Slots[std::size_t(i)].active, 0) << i;
        }
        for (int i = 28; i < 35; ++i) ASSERT_EQ(Boss5AimedVolley2::Slots[std::size_t(i)].active, 0) << i;
    }
    // At the end exactly 16 twin-drop slots and 28 volley slots fly. With the upper slots parked,
    // these can only be slots 0 to 15 and 0 to 27.
    EXPECT_EQ(Flying<Boss1TwinDrop1>(), 16);
    EXPECT_EQ(Flying<Boss5AimedVolley2>(), 28);
    // Two stage-4 five-way fans are never ticked: their slots stay parked through any Move.
    for (int i = 0; i < 100; ++i) {
        Boss4FiveWayFan2::Move(0);
        Boss4FiveWayFan3::Move(0);
    }
    // Moves alone never launch these slots.
    EXPECT_EQ(Flying<Boss4FiveWayFan2>() + Flying<Boss4FiveWayFan3>(), 0);
}

// --- Twin drops ---------------------------------------------------------------------------

TEST_F(AttackFamilies, TwinDropsSpreadByParityOrByPairInTwoSteps)
{
    struct Case {
        const char* name;
        std::span<LineShot> slots;
        void (*tick)(int);
        void (*move)(int);
        float each;  // px/s of each shot sideways
        float fall;
    };
    const Case cases[] = {
        {"Boss1TwinDrop2", Boss1TwinDrop2::Slots, Boss1TwinDrop2::Tick, Boss1TwinDrop2::Move, 120, 250},
        {"Boss7TwinDrop2", Boss7TwinDrop2::Slots, Boss7TwinDrop2::Tick, Boss7TwinDrop2::Move, 120, 250},
        {"Boss4TwinDrop3", Boss4TwinDrop3::Slots, Boss4TwinDrop3::Tick, Boss4TwinDrop3::Move, 20, 200},
        {"Boss6TwinDrop1", Boss6TwinDrop1::Slots, Boss6TwinDrop1::Tick, Boss6TwinDrop1::Move, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        while (c.slots[0].active == 0) c.tick(0);
        ASSERT_EQ(c.slots[1].active, 1);
        EXPECT_EQ(c.slots[0].y, c.slots[1].y);  // side by side
        const float l = c.slots[0].x, r = c.slots[1].x, y = c.slots[0].y;
        for (int i = 0; i < 64; ++i) c.move(0);  // one second
        // After 64 Moves, slot 0 has moved left and slot 1 right by `each` px. Boss6TwinDrop1,
        // with 0, falls straight down. The 1e-2 tolerance absorbs float drift over 64 steps.
        EXPECT_NEAR(c.slots[0].x, l - c.each, 1e-2);
        EXPECT_NEAR(c.slots[1].x, r + c.each, 1e-2);
        EXPECT_NEAR(c.slots[0].y, y + c.fall, 1e-2);
        EXPECT_EQ(c.slots[0].y, c.slots[1].y);
    }
}

TEST_F(AttackFamilies, StageThreeTwinDropsLeaveAheadOfTheBossOneAboveTheOtherAndRetirePastX40)
{
    // The stage-3 boss sits at (300, 100), so the expected positions are 300 + ahead on x and 100
    // + upper or lower on y.
    PlaceBoss(3, 300.0f, 100.0f);
    struct Case {
        std::span<LineShot> slots;
        void (*tick)(int);
        void (*move)(int);
        // Launch offsets from the boss: upper and lower on y for slots 0 and 1, ahead on x for
        // both.
        float upper, lower, ahead;
    };
    const Case cases[] = {
        {Boss3TwinDrop1::Slots, Boss3TwinDrop1::Tick, Boss3TwinDrop1::Move, 90, 135, 80},
        {Boss3TwinDrop2::Slots, Boss3TwinDrop2::Tick, Boss3TwinDrop2::Move, 30, 230, 150},
    };
    for (const Case& c : cases) {
        while (c.slots[0].active == 0) c.tick(0);
        EXPECT_EQ(c.slots[0].x, 300.0f + c.ahead);
        EXPECT_EQ(c.slots[1].x, 300.0f + c.ahead);
        EXPECT_EQ(c.slots[0].y, 100.0f + c.upper);
        EXPECT_EQ(c.slots[1].y, 100.0f + c.lower);
        c.move(0);
        EXPECT_EQ(c.slots[0].x, 300.0f + c.ahead - 200.0f * FT);  // flies left at 200
        // At x -40 a shot still flies; past it, it is parked.
        c.slots[0].x = -40.0f + 200.0f * FT;
        c.slots[1].x = -40.0f + 200.0f * FT + 0.5f;
        // The step is pinned to FT so the 3.125 px used in the placement is the step Move takes.
        FrameTime = FT;
        c.move(0);
        EXPECT_EQ(c.slots[0].active, 1);
        EXPECT_EQ(c.slots[0].x, -40.0f);
        // The second Move takes slot 0 to -43.125, past -40, so it is parked and sent to x -500.
        // Slot 1, at -42.625 by then, is parked too.
        c.move(0);
        EXPECT_EQ(c.slots[0].active, 0);
        EXPECT_EQ(c.slots[0].x, -500.0f);
        EXPECT_EQ(c.slots[1].active, 0);
    }
}

// --- Drop clusters ---------------------------------------------------------------------------

TEST_F(AttackFamilies, DropClustersDriftOncePerSlotEveryMove)
{
    struct Case {
        const char* name;
        std::span<LineShot> slots;
        void (*fire)(int);
        void (*move)(int);
        std::vector<float> speeds;  // px/s sideways of each slot
    };
    const Case cases[] = {
        {"Boss1DropCluster1", Boss1DropCluster1::Slots, Boss1DropCluster1::Fire, Boss1DropCluster1::Move, {-60, 60}},
        {"Boss1DropCluster2", Boss1DropCluster2::Slots, Boss1DropCluster2::Fire, Boss1DropCluster2::Move, {-69, 0, 69}},
        {"Boss3DropCluster7", Boss3DropCluster7::Slots, Boss3DropCluster7::Fire, Boss3DropCluster7::Move, {-28, 28, -80, 80}},
        {"Boss6DropCluster2", Boss6DropCluster2::Slots, Boss6DropCluster2::Fire, Boss6DropCluster2::Move, {-30, 30}},
        {"Boss8DropCluster9", Boss8DropCluster9::Slots, Boss8DropCluster9::Fire, Boss8DropCluster9::Move, {-28, 28, -80, 80}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Fire launches the whole cluster at once, all slots from one muzzle.
        c.fire(0);
        std::vector<float> x0;
        for (const LineShot& s : c.slots) x0.push_back(s.x);
        for (const LineShot& s : c.slots) EXPECT_EQ(s.x, x0[0]);  // one muzzle
        c.move(0);
        for (std::size_t i = 0; i < c.slots.size(); ++i)
            EXPECT_NEAR(c.slots[i].x - x0[i], c.speeds[i] * FT, 1e-4) << i;
        // A Fire call while the cluster flies changes nothing.
        const float y = c.slots[0].y;
        c.fire(0);
        // The second Fire leaves y unchanged, so it neither relaunched nor moved the cluster.
        EXPECT_EQ(c.slots[0].y, y);
    }
    // The layout of a stage of 4 to 8 lies around its centre column; stage 6 keeps kinds 2
    // and 3 about 212.
    ResetStage(6);
    // With the boss at the origin, the x values come from the stage layout alone. Kind 2 at 182
    // lies 30 left of 212, and kind 8 is also placed at y 110.
    PlaceBoss(6, 0.0f, 0.0f);
    Boss6DropCluster1::Fire(0);
    Boss6DropCluster2::Fire(0);
    Boss6DropCluster8::Fire(0);
    EXPECT_EQ(Boss6DropCluster1::Slots[0].x, 222.0f);
    EXPECT_EQ(Boss6DropCluster2::Slots[0].x, 182.0f);
    EXPECT_EQ(Boss6DropCluster8::Slots[0].x, 302.0f);
    EXPECT_EQ(Boss6DropCluster8::Slots[0].y, 110.0f);
}

TEST_F(AttackFamilies, StageFourReleasesAllNineClustersInItsHitPointWindowsUnlessLevelOne)
{
    struct Case {
        int level;
        float hp;
        bool releases;
    };
    // Below level 2 nothing is released. From level 2 up, hit points from 740 to 770, 460 to 490
    // and 60 to 90 release, with the ends included. Half a point outside any window releases
    // nothing.
    const Case cases[] = {
        {1, 740, false}, {2, 740, true},    {2, 770, true},  {3, 460, true},  {2, 490, true},
        {2, 60, true},   {2, 90, true},     {2, 739.5f, false}, {2, 770.5f, false},
        {2, 459.5f, false}, {2, 490.5f, false}, {2, 59.5f, false}, {2, 90.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + std::to_string(c.hp));
        // The pools are reset in every case, so a release from the case before does not add to the
        // count.
        ResetStage(4);
        DifficultyLevel = c.level;
        Boss4::Record.hitPoints = c.hp;
        DropCluster::ReleaseStage4();
        const int flying = Flying<Boss4DropCluster1>() + Flying<Boss4DropCluster2>() +
                           Flying<Boss4DropCluster3>() + Flying<Boss4DropCluster4>() +
                           Flying<Boss4DropCluster5>() + Flying<Boss4DropCluster6>() +
                           Flying<Boss4DropCluster7>() + Flying<Boss4DropCluster8>() +
                           Flying<Boss4DropCluster9>();
        EXPECT_EQ(flying, c.releases ? 25 : 0);  // kind 8 keeps its three slots
    }
    // Stage 8 releases its nine by the attack counter (the boss phase's windows, test_bosses).
}

// --- Chain shots -----------------------------------------------------------------------------

TEST_F(AttackFamilies, ChainLinksStringOutAtTheirFiveSpeeds)
{
    PlaceBoss(1, 100.0f, 50.0f);
    PlayerX = 500.0f;
    PlayerY = 300.0f;
    Boss1ChainShot1::Fire(0);
    // Muzzle at the boss plus (90, 100): (190, 150) for a boss at (100, 50).
    const float mx = 190.0f, my = 150.0f;
    for (int i = 0; i < 64; ++i) Boss1ChainShot1::Move(0);  // one second
    for (int i = 0; i < ChainShot::Links; ++i) {
        const AimedShot& s = Boss1ChainShot1::Slots[std::size_t(i)];
        ASSERT_EQ(s.active, 1) << i;
        // After one second, link i lies 260 + 20i px from the muzzle, so the five links fly at
        // 260, 280, 300, 320 and 340 px/s.
        EXPECT_NEAR(std::hypot(s.x - mx, s.y - my), 260.0 + 20.0 * i, 0.05) << i;
        // All on the line from the muzzle to the ship's corner plus 22.
        EXPECT_NEAR(std::atan2(s.y - my, s.x - mx), std::atan2(322.0 - my, 522.0 - mx), 1e-4) << i;
    }
}

TEST_F(AttackFamilies, StageTwoChainRetiresWholeWhenLinkZeroPassesX540AndStageOneLinksOneByOne)
{
    PlayerY = -24.0f;  // aim level with the muzzles: the chains fly straight right
    // The stage-1 muzzle sits 100 below its boss: -102 + 100 = -2, level with the aim point -24 +
    // 22.
    PlaceBoss(2, 200.0f, -44.0f);
    PlaceBoss(1, 200.0f, -102.0f);
    PlayerX = 1000.0f;
    Boss2ChainShot1::Fire(0);
    Boss1ChainShot1::Fire(0);
    bool sawLeadPastBound = false;
    // Link 0 is the slowest, at 260 px/s. The loop runs until it retires and the whole chain goes
    // with it.
    while (Boss2ChainShot1::Slots[0].active == 1) {
        const float x0 = Boss2ChainShot1::Slots[0].x;
        Boss2ChainShot1::Move(0);
        if (Boss2ChainShot1::Slots[0].active == 1) {
            // While link 0 flies it is never past 540, and all five links stay active.
            EXPECT_LE(Boss2ChainShot1::Slots[0].x, 540.0f);
            for (const AimedShot& s : Boss2ChainShot1::Slots) EXPECT_EQ(s.active, 1);
            sawLeadPastBound |= Boss2ChainShot1::Slots[4].x > 540.0f;
        } else {
            // The chain retired only when link 0's next step of 260/64 px would take it past 540.
            EXPECT_GT(x0 + 260.0f * FT, 540.0f);
        }
    }
    EXPECT_TRUE(sawLeadPastBound) << "the faster links fly beyond 540 until link 0 passes it";
    EXPECT_EQ(Flying<Boss2ChainShot1>(), 0);
    // Stage 1: the fastest link leaves first, past x 700, the others fly on.
    while (Boss1ChainShot1::Slots[4].active == 1) Boss1ChainShot1::Move(0);
    EXPECT_EQ(Flying<Boss1ChainShot1>(), 4);
    EXPECT_GT(Boss1ChainShot1::Slots[3].x, 600.0f);
    while (Flying<Boss1ChainShot1>() > 0) Boss1ChainShot1::Move(0);
}

TEST_F(AttackFamilies, OnlyTheEarlierBuildsStageTwoFiresTheChains)
{
    ChainShot::EarlierStage2(0);
    // With the build the fixture leaves, the stage-2 chains do not fire.
    EXPECT_EQ(Flying<Boss2ChainShot1>() + Flying<Boss2ChainShot2>(), 0);
    SelectBuild(ClassicSettings);
    BossPools::Reset<2>();
    ChainShot::EarlierStage2(0);
    // After ClassicSettings is selected and the pools reset, both chain kinds fire, ten slots
    // between them.
    EXPECT_EQ(Flying<Boss2ChainShot1>() + Flying<Boss2ChainShot2>(), 10);
}

// --- Aimed volleys of stages 4 to 8 ------------------------------------------------------------

TEST_F(AttackFamilies, LateVolleysAimFansOfThreeAndRetireAtX640)
{
    PlaceBoss(4, 100.0f, 100.0f);
    PlayerX = 400.0f;
    PlayerY = 180.0f;
    // Ticks until the timer reads 39; the next tick launches group 1, slots 3 to 5.
    TickTo<Boss4AimedVolley3>(39);
    Boss4AimedVolley3::Tick(0);  // group 1, slots 3 to 5
    const auto& s = Boss4AimedVolley3::Slots;
    // The muzzle is the boss plus (60, 100), at (160, 200). The target is the ship plus 20, at
    // (420, 200). The base heading is therefore 0, and the three shots sit 12 degrees apart around
    // it.
    const double base = std::atan2(200.0 - 200.0, 420.0 - 160.0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(s[std::size_t(3 + i)].angle, base + (i - 1) * 2 * std::numbers::pi / 30, 1e-5) << i;

    // A shot at x 640 after its step flies on; past 640 it is parked, in every build.
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        auto& shot = Boss4AimedVolley3::Slots[4];
        shot.active = 1;
        shot.angle = 0.0f;
        // At 64 px/s and FT per step, each Move advances the shot 1 px: 639 goes to 640, which
        // still flies, then 641, which is parked.
        shot.speed = 64.0f;
        shot.x = 639.0f;
        shot.y = 100.0f;
        Boss4AimedVolley3::Move(0);
        EXPECT_EQ(shot.active, 1);
        Boss4AimedVolley3::Move(0);
        EXPECT_EQ(shot.active, 0);
    }
}

// --- Radial rings -------------------------------------------------------------------------------

TEST_F(AttackFamilies, RingElementsLeaveTenDegreesApartAndTheCounterWrapLaunchesElementZero)
{
    PlaceBoss(2, 100.0f, 100.0f);
    auto& ring = Boss2RadialRing1::Slots;
    // After 350 calls, elements 0 to 34 have launched, element j heading -10j degrees.
    for (int call = 0; call < 350; ++call) Boss2RadialRing1::Tick(0);
    EXPECT_EQ(Boss2RadialRing1::Step, 350);
    for (int j = 0; j < 35; ++j) {
        ASSERT_EQ(ring[std::size_t(j)].active, 1) << j;
        EXPECT_NEAR(ring[std::size_t(j)].angle, -j * 2 * std::numbers::pi / 36, 1e-5) << j;
    }
    EXPECT_EQ(ring[35].active, 0);  // its key is the restart value itself
    // Element 0 leaves from the boss plus (170, 120).
    EXPECT_EQ(ring[0].x, 270.0f);
    EXPECT_EQ(ring[0].y, 220.0f);
    // Element 0 flies left, element 9 down, element 18 right.
    FrameTime = FT;
    // The heading of -10j degrees sends element 0 left, element 9 down and element 18 right, as
    // the next Move shows.
    const float x0 = ring[0].x, y9 = ring[9].y, x18 = ring[18].x;
    Boss2RadialRing1::Move(0);
    EXPECT_LT(ring[0].x, x0);
    EXPECT_GT(ring[9].y, y9);
    EXPECT_GT(ring[18].x, x18);

    // At 359 the next call restarts at 10 and launches element 0 in that same call.
    BossPools::Reset<2>();
    // One call at 359 restarts the counter at 10 and launches element 0 in that same call.
    Boss2RadialRing1::Step = 359;
    Boss2RadialRing1::Tick(0);
    EXPECT_EQ(Boss2RadialRing1::Step, 10);
    EXPECT_EQ(ring[0].active, 1);

    // The stream kind: counter 36 launches slot 36, on slot 0's heading.
    Boss3RadialRing2::Step = 0;
    Boss3RadialRing2::Tick(0);
    Boss3RadialRing2::Step = 36;
    Boss3RadialRing2::Tick(0);
    EXPECT_EQ(Boss3RadialRing2::Slots[0].active, 1);
    EXPECT_EQ(Boss3RadialRing2::Slots[36].active, 1);
    EXPECT_EQ(Boss3RadialRing2::Slots[36].angle, Boss3RadialRing2::Slots[0].angle);
    // The three rings of Boss3RadialRing3 leave together at 110, 120 and 130.
    Boss3RadialRing3::Step = 9;
    Boss3RadialRing3::Tick(0);
    EXPECT_EQ(Boss3RadialRing3::Slots[0].speed, 110.0f);
    EXPECT_EQ(Boss3RadialRing3::Slots[36].speed, 120.0f);
    EXPECT_EQ(Boss3RadialRing3::Slots[72].speed, 130.0f);
}

TEST_F(AttackFamilies, RingRotationsReachTheBlitInsideZeroTo359)
{
    int drawn = 0;
    for (int j = 0; j < 36; ++j) {
        const float angle = float(-j * 2 * std::numbers::pi / 36);
        // Rotation returns the blit rotation and writes the drawn angle through `drawn`. Rounding
        // can leave drawn at -10j or at -10j + 1, and the returned value is its negation.
        const int r = RadialRing::Rotation(angle, drawn);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 359);
        EXPECT_TRUE(drawn == -10 * j || drawn == -10 * j + 1) << j << " " << drawn;
        EXPECT_EQ(r, -drawn);
    }
    // The reset heading of -3 degrees, and headings a turn or more away, still land in range.
    for (float degrees : {-3.0f, 370.0f, -725.0f, 3600.5f}) {
        const int r = RadialRing::Rotation(float(degrees * std::numbers::pi / 180), drawn);
        EXPECT_GE(r, 0) << degrees;
        EXPECT_LE(r, 359) << degrees;
        EXPECT_EQ(((r + drawn) % 360 + 360) % 360, 0) << degrees;
    }
}

// --- Animated cells of stages 4 to 8 ----------------------------------------------------------

TEST_F(AttackFamilies, AnimatedCellsWrapOnTheirFirstDraw)
{
    // The log records every blit, so each case can read the source cell its Draw used.
    BlitLog log;
    struct Case {
        const char* name;
        int* frame;
        void (*draw)(int);
        // image is the picture handle to look up, start is the frame set before Draw, drawnLeft is
        // the expected source x of the first blit, and next is the frame Draw leaves.
        int image, start, drawnLeft, next;
    };
    const Case cases[] = {
        // A seven-cell phase of 7 to 9 is shown as cell 0 and wraps at once.
        {"Boss4FiveWayFan2", &Boss4FiveWayFan2::Slots[0].frame, Boss4FiveWayFan2::Draw, ImgVAL201, 9, 0, 0},
        {"Boss4FiveWayFan2 last cell", &Boss4FiveWayFan2::Slots[0].frame, Boss4FiveWayFan2::Draw, ImgVAL201, 6, 120, 0},
        {"Boss4AimedVolley1", &Boss4AimedVolley1::Slots[0].frame, Boss4AimedVolley1::Draw, ImgVAL201, 7, 0, 0},
        {"Boss5AimedVolley3", &Boss5AimedVolley3::Slots[0].frame, Boss5AimedVolley3::Draw, ImgVAL201, 8, 0, 0},
        // Sixteen frames: 15 is shown, then 0.
        {"Boss7DropCluster4", &Boss7DropCluster4::Slots[0].frame, Boss7DropCluster4::Draw, ImgVAL1, 15, 240, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        *c.frame = c.start;
        log.Clear();
        c.draw(0);
        const auto blits = log.Of(c.image);
        ASSERT_FALSE(blits.empty());
        // The source x steps by the cell width: cell 6 at 120 gives 20 px cells, and cell 15 at
        // 240 gives 16 px cells.
        EXPECT_EQ(blits[0].srcLeft, c.drawnLeft);
        // After this first draw the frame has wrapped to 0.
        EXPECT_EQ(*c.frame, c.next);
    }
}

}  // namespace
