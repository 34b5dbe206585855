// The earlier build's own stage 3, its lists written out here on their own as the main
// stages' are: its wave list, the craft blown up as the boss comes, its three counter blocks
// (CraftL5's with three windows and its wrap at 300) and its shot list with the corner picture.
#include <vector>

#include "builds/classic/ClassicScenes.h"
#include "enemies/Craft.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "enemies/LaterKinds.h"
#include "player_fixture.h"
#include "stage_tables.h"
#include "stages/StageFrame.h"
#include "stages/attacks/BossAttacks.h"

namespace {

using namespace StageTablesTest;

// clang-format off
std::vector<Row> ClassicStage3Objects()
{
    // s shortens the many rows whose window runs a single function: s(160, 200, F(EnemyS1::Tick))
    // is the same row as Open(160, 200, {F(EnemyS1::Tick)}). Rows that run more than one function
    // in the same window, such as a spawn together with its shot, use Open directly.
    const auto s = [](float lo, float hi, Named tick) { return Open(lo, hi, {tick}); };
    // The KIND rows come first, then one row for each window. A kind that comes back later in the
    // stage gets a separate row for each window, as EnemyS1 does at 160-200, 750-800 and
    // 1300-1500. The Open(1750, 11100, {Own}) row spans the scroll range in which the stage 3
    // tests see the large craft blown up. The three Counter rows each pair a craft's record with
    // its TriBolt tick.
    return {
        KIND(EnemyS1), KIND(EnemyS2), KIND(EnemyS3), KIND(EnemyS4), KIND(EnemyK07), KIND(EnemyK08),
        KIND(CraftL5ZigzagBolt1), KIND(CraftL5ZigzagBolt2), KIND(CraftL5), KIND(CraftL1), KIND(CraftL2),
        KIND(CraftL3Laser1), KIND(CraftL3), KIND(CraftL4Laser1), KIND2(CraftL4), KIND(CraftL6Laser1),
        KIND(CraftL6Laser2), KIND(CraftL7Laser1), KIND(CraftL7Laser2), KIND(CraftL8Laser1),
        KIND(CraftL8Laser2), KIND(CraftL6), KIND(CraftL7), KIND(CraftL8), KIND(CraftB1), KIND(CraftB2),
        KIND(CraftB3), KIND(EnemyK04), KIND(EnemyK05),
        Open(80, 150, {F(EnemyK04::Spawn), F(EnemyK04Shot1::Fire)}),
        Open(150, 200, {F(EnemyK05::Spawn), F(EnemyK05Shot1::Fire)}),
        s(160, 200, F(EnemyS1::Tick)), s(750, 800, F(EnemyS1::Tick)), s(1300, 1500, F(EnemyS1::Tick)),
        s(250, 360, F(EnemyS2::Tick)), s(650, 800, F(EnemyS2::Tick)), s(1230, 1280, F(EnemyS2::Tick)),
        s(1340, 1500, F(EnemyS2::Tick)),
        s(160, 200, F(EnemyS3::Tick)), s(750, 800, F(EnemyS3::Tick)), s(1300, 1500, F(EnemyS3::Tick)),
        s(250, 360, F(EnemyS4::Tick)), s(650, 800, F(EnemyS4::Tick)), s(1230, 1280, F(EnemyS4::Tick)),
        s(1340, 1500, F(EnemyS4::Tick)),
        Open(360, 500, {F(CraftL1::Spawn), F(CraftL1AimedVolley1::Tick)}),
        Open(370, 500, {F(CraftL2::Spawn), F(CraftL2AimedVolley1::Tick)}),
        Open(500, 700, {F(CraftL3::Spawn), F(CraftL3Laser1::Fire)}),
        Open(1430, 1600, {F(CraftL3::Spawn), F(CraftL3Laser1::Fire)}),
        Open(500, 700, {F(CraftL4::Spawn), F(CraftL4Laser1::Fire)}),
        Open(1430, 1600, {F(CraftL4::Spawn), F(CraftL4Laser1::Fire)}),
        Open(1460, 1620, {F(EnemyK06::Spawn), F(EnemyK06Shot1::Fire)}),
        Open(1065, 1120, {F(CraftL5::Spawn)}),
        Open(1750, 11100, {Own}),
        Counter("CraftL5", CraftL5::Record, 20, F(CraftL5TriBolt1::Tick), false, 2, 299),
        s(800, 1000, F(CraftL6::Spawn)), s(1590, 1800, F(CraftL6::Spawn)),
        s(820, 1050, F(CraftL7::Spawn)), s(1610, 1850, F(CraftL7::Spawn)),
        s(820, 1050, F(CraftL8::Spawn)), s(1610, 1850, F(CraftL8::Spawn)),
        Open(200, 260, {F(CraftB1::Spawn)}),
        Counter("CraftB1", CraftB1::Record, 20, F(CraftB1TriBolt1::Tick)),
        Open(1050, 1110, {F(CraftB3::Spawn)}),
        Counter("CraftB3", CraftB3::Record, 90, F(CraftB3TriBolt1::Tick)),
    };
}

// Every boss and craft shot kind of this stage gets a KIND row. The list ends with Do({Own}),
// which comes after all of them.
std::vector<Row> ClassicStage3Shots()
{
    return {
        KIND(Boss3TriBolt1), KIND(Boss3TriBolt2), KIND(Boss3TriBolt3), KIND(Boss3AimedVolley7),
        KIND(Boss3AimedVolley1), KIND(Boss3AimedVolley2), KIND(Boss3AimedVolley3), KIND(Boss3AimedVolley4),
        KIND(Boss3AimedVolley5), KIND(Boss3AimedVolley6), KIND(EnemyK04Shot1), KIND(EnemyK05Shot1),
        KIND(CraftL1AimedVolley1), KIND(CraftL2AimedVolley1), KIND(CraftL5ZigzagBolt1),
        KIND(CraftB1TriBolt1), KIND(CraftB3TriBolt1), Do({Own}),
    };
}
// clang-format on

const StageLists& Lists()
{
    // This function-local static is built on the first call and then shared by both tests below.
    // ClassicStage3Objects and ClassicStage3Shots therefore build their vectors only once per test
    // run. The label is the text that names this stage.
    static const StageLists lists{"the earlier build's stage 3", ClassicStage3::Table, ClassicStage3Objects(),
                                  ClassicStage3Shots()};
    return lists;
}

using EarlierStage3Tables = PlayerStage;

}  // namespace

// Both tests use PlayerStage under this file's alias. Each one hands the same StageLists to a
// shared check in stage_tables.h: one checks the object list around the bounds of every window,
// the other checks the shot list with its extras.
TEST_F(EarlierStage3Tables, ObjectListAroundEveryWindowBound) { ExpectObjectListAroundEveryWindowBound(Lists()); }

TEST_F(EarlierStage3Tables, ShotList) { ExpectShotListWithItsExtras(Lists()); }
