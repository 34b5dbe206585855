// Routines that take a slot, member, group or stage number, called with numbers their pools
// do not have: they launch, spawn and answer nothing. A number that only reaches past the pool
// shows under the sanitizer run; a group start that does not fit its slot shows in any build,
// as a launch that should not have happened.
#include <string>

#include "app/StageObjects.h"
#include "enemies/Craft.h"
#include "enemies/EnemySwoopers.h"
#include "player_fixture.h"
#include "stages/Bosses.h"
#include "stages/attacks/BossAttacks.h"

namespace {

using OutOfRange = PlayerStage;

template <class Pool>
int Launched(const Pool& pool)
{
    int n = 0;
    for (const auto& s : pool) {
        if constexpr (requires { s.active; })
            n += s.active;
        else
            n += Launched(s);
    }
    return n;
}

struct Call {
    const char* what;
    void (*call)();
    int (*launched)();
};
#define CALL(expr, pool) Call{#expr, [] { expr; }, [] { return Launched(pool); }}

}  // namespace

// The boss attack families and the craft's volley, drop and bolt pools.
TEST_F(OutOfRange, FireLaunchesNothingOutsideItsPoolOrGroup)
{
    constexpr int FanSize = int(Boss2FiveWayFan1::Slots.size()), FanGroup = Boss2FiveWayFan1::K.groupSize;
    constexpr int VolleySize = int(Boss1AimedVolley1::Slots.size()), RingSize = int(Boss2RadialRing1::Slots.size());
    constexpr int CraftFan = int(CraftL1AimedVolley1::Slots.size()), CraftRing = int(CraftL3AimedVolley2::Slots.size());
    constexpr int CraftTwin = int(CraftL2TwinDrop1::Slots.size());
    // clang-format off
    const Call calls[] = {
        CALL(Boss2FiveWayFan1::Fire(-1, 0), Boss2FiveWayFan1::Slots),
        CALL(Boss2FiveWayFan1::Fire(FanSize, 0), Boss2FiveWayFan1::Slots),
        CALL(Boss2FiveWayFan1::Fire(0, -1), Boss2FiveWayFan1::Slots),
        CALL(Boss2FiveWayFan1::Fire(FanSize - 1, FanSize - FanGroup + 1), Boss2FiveWayFan1::Slots),
        CALL(Boss1TwinDrop1::Fire(-1, 0), Boss1TwinDrop1::Slots),
        CALL(Boss1TwinDrop1::Fire(TwinDrop::Slots, 0), Boss1TwinDrop1::Slots),
        CALL(Boss1TwinDrop1::Fire(0, -1), Boss1TwinDrop1::Slots),
        CALL(Boss1TwinDrop1::Fire(TwinDrop::Slots - 1, TwinDrop::Slots - 1), Boss1TwinDrop1::Slots),
        CALL(Boss1TriBolt1::Fire(-1), Boss1TriBolt1::Slots),
        CALL(Boss1TriBolt1::Fire(13), Boss1TriBolt1::Slots),
        CALL(Boss1ZigzagBolt1::Fire(-1), Boss1ZigzagBolt1::Slots),
        CALL(Boss1ZigzagBolt1::Fire(13), Boss1ZigzagBolt1::Slots),
        CALL(Boss2StraightBolt1::Fire(-1), Boss2StraightBolt1::Slots),
        CALL(Boss2StraightBolt1::Fire(13), Boss2StraightBolt1::Slots),
        CALL(Boss1AimedVolley1::Fire(-1, 0), Boss1AimedVolley1::Slots),
        CALL(Boss1AimedVolley1::Fire(VolleySize, 0), Boss1AimedVolley1::Slots),
        CALL(Boss2RadialRing1::Fire(-1, 0), Boss2RadialRing1::Slots),
        CALL(Boss2RadialRing1::Fire(RingSize, 0), Boss2RadialRing1::Slots),
        CALL(CraftL1AimedVolley1::Fire(-1, 0), CraftL1AimedVolley1::Slots),
        CALL(CraftL1AimedVolley1::Fire(CraftFan, 0), CraftL1AimedVolley1::Slots),
        CALL(CraftL1AimedVolley1::Fire(0, -1), CraftL1AimedVolley1::Slots),
        CALL(CraftL1AimedVolley1::Fire(2, 3), CraftL1AimedVolley1::Slots),
        CALL(CraftL3AimedVolley2::Fire(-1), CraftL3AimedVolley2::Slots),
        CALL(CraftL3AimedVolley2::Fire(CraftRing), CraftL3AimedVolley2::Slots),
        CALL(CraftL2TwinDrop1::Fire(-1, 0), CraftL2TwinDrop1::Slots),
        CALL(CraftL2TwinDrop1::Fire(CraftTwin, 0), CraftL2TwinDrop1::Slots),
        CALL(CraftL2TwinDrop1::Fire(0, -1), CraftL2TwinDrop1::Slots),
        CALL(CraftL2TwinDrop1::Fire(0, CraftTwin - 1), CraftL2TwinDrop1::Slots),
        CALL(CraftL5ZigzagBolt1::Fire(-1), CraftL5ZigzagBolt1::Slots),
        CALL(CraftL5ZigzagBolt1::Fire(13), CraftL5ZigzagBolt1::Slots),
        CALL(CraftL5ZigzagBolt2::Fire(13), CraftL5ZigzagBolt2::Slots),
        CALL(CraftL5TriBolt1::Fire(-1), CraftL5TriBolt1::Streams),
        CALL(CraftL5TriBolt1::Fire(13), CraftL5TriBolt1::Streams),
        CALL(CraftB2TriBolt1::Fire(13), CraftB2TriBolt1::Streams),
    };
    // clang-format on
    for (const Call& c : calls) {
        Enemies::ResetPools();
        StageObjects::Reset();
        ASSERT_EQ(c.launched(), 0) << c.what;
        c.call();
        EXPECT_EQ(c.launched(), 0) << c.what;
    }
    // The same routines launch a slot that fits.
    Enemies::ResetPools();
    StageObjects::Reset();
    Boss2FiveWayFan1::Fire(FanSize - 1, FanSize - FanGroup);
    CraftL1AimedVolley1::Fire(3, 3);
    CraftL2TwinDrop1::Fire(0, CraftTwin - 2);
    EXPECT_EQ(Launched(Boss2FiveWayFan1::Slots), 1);
    EXPECT_EQ(Launched(CraftL1AimedVolley1::Slots), 1);
    EXPECT_EQ(Launched(CraftL2TwinDrop1::Slots), 1);
}

// The spawn of a timed kind takes a member number 0..4; any other spawns nobody.
TEST_F(OutOfRange, TimedKindsSpawnOnlyTheirOwnMembers)
{
    // clang-format off
    const Call calls[] = {
        CALL(EnemyS1::Spawn(-1), EnemyS1::Members), CALL(EnemyS1::Spawn(5), EnemyS1::Members),
        CALL(EnemyS2::Spawn(5), EnemyS2::Members),  CALL(EnemyS3::Spawn(5), EnemyS3::Members),
        CALL(EnemyS4::Spawn(-1), EnemyS4::Members), CALL(EnemyM1::Spawn(5), EnemyM1::Members),
        CALL(EnemyM2::Spawn(-1), EnemyM2::Members), CALL(EnemyM3::Spawn(5), EnemyM3::Members),
        CALL(EnemyM4::Spawn(5), EnemyM4::Members),  CALL(EnemyZ1::Spawn(5), EnemyZ1::Members),
        CALL(EnemyZ2::Spawn(-1), EnemyZ2::Members), CALL(EnemyZ3::Spawn(5), EnemyZ3::Members),
        CALL(EnemyZ4::Spawn(5), EnemyZ4::Members),
    };
    // clang-format on
    for (const Call& c : calls) {
        Enemies::ResetPools();
        c.call();
        EXPECT_EQ(c.launched(), 0) << c.what;
    }
    EnemyZ4::Spawn(4);
    EXPECT_EQ(EnemyZ4::Members[4].active, 1);
}

// Only stages 1 to 8 have a boss row; any other number answers none.
TEST_F(OutOfRange, BossRowsOnlyForStagesOneToEight)
{
    for (int stage : {-1, 0, 9, 100}) EXPECT_EQ(Bosses::RowOf(stage), nullptr) << stage;
    for (int stage = 1; stage <= 8; ++stage) {
        ASSERT_NE(Bosses::RowOf(stage), nullptr) << stage;
        EXPECT_EQ(Bosses::RowOf(stage)->stage, stage);
    }
}
