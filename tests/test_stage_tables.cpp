// The tables of stages 1 to 3, written out here on their own: every object and shot list in
// its order, every spawn window probed on its bounds and one unit inside them, the difficulty
// and build extras, the craft counter blocks with their windows, and the item windows.
#include <array>
#include <string>
#include <vector>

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
std::vector<Row> Stage1Objects()
{
    // Stage 1's object list in the order the stage runs it: kinds, spawn windows with their low
    // and high bounds and the calls they make, the CraftL5 counter block with its first window
    // ending at 20, the Open2 windows, then the remaining kinds. Moving a row here fails the order
    // check even when the table holds the same rows.
    return {
        KIND(EnemyK02), KIND(EnemyK03), KIND2(EnemyK01), KIND(EnemyK20), KIND(EnemyW2),
        KIND(EnemyM1), KIND(EnemyM2), KIND(EnemyM3), KIND(EnemyM4), KIND(EnemyK04), KIND(EnemyK05),
        KIND(EnemyS1), KIND(EnemyS2), KIND(EnemyS3), KIND(EnemyS4), KIND(EnemyK07), KIND(EnemyK08),
        KIND(CraftL5ZigzagBolt1), KIND(CraftL5ZigzagBolt2), KIND(CraftL5), KIND(EnemyK21), KIND(EnemyW3),
        KIND(CraftL1), KIND(CraftL2),
        Open(100, 150, {F(EnemyK01::Spawn)}),
        Open(150, 300, {F(EnemyK06::Spawn), F(EnemyK06Shot1::Fire)}),
        Open(300, 700, {F(EnemyK07::Spawn), F(EnemyK07Shot1::Fire)}),
        Open(400, 800, {F(EnemyK08::Move), F(EnemyK08::Spawn), F(EnemyK08Shot1::Fire)}),
        Open(600, 800, {F(EnemyK06::Spawn), F(EnemyK06Shot1::Fire)}),
        Open(800, 900, {F(EnemyK01::Spawn)}),
        Open(900, 950, {F(EnemyM1::Tick)}),
        Open(950, 1000, {F(EnemyK06::Spawn), F(EnemyK06Shot1::Fire)}),
        Open(1000, 1050, {F(EnemyM2::Tick)}),
        Open(1050, 1100, {F(EnemyM1::Tick), F(EnemyM3::Tick)}),
        Open(1100, 1300, {F(CraftL1::Spawn), F(CraftL1AimedVolley1::Tick)}),
        Open(1180, 1350, {F(CraftL2::Spawn), F(CraftL2AimedVolley1::Tick)}),
        Open(1350, 1620, {F(CraftL3::Spawn), F(CraftL3Laser1::Fire)}),
        Open(1350, 1650, {F(CraftL4::Spawn), F(CraftL4Laser1::Fire)}),
        Open(1460, 1620, {F(EnemyK06::Spawn), F(EnemyK06Shot1::Fire)}),
        Open(1720, 1840, {F(CraftL5::Spawn)}),
        Counter("CraftL5", CraftL5::Record, 20, F(CraftL5TriBolt1::Tick), true),
        Open2(20, 120, {F(EnemyM2::Tick), F(EnemyM4::Tick)}),
        Open2(115, 210, {F(CraftL6::Spawn)}),
        Open2(210, 300, {F(CraftL7::Spawn), F(CraftL8::Spawn)}),
        KIND(CraftL3Laser1), KIND(CraftL3), KIND(CraftL4Laser1), KIND2(CraftL4), KIND(EnemyK06),
        KIND(CraftL6Laser1), KIND(CraftL6Laser2), KIND(CraftL7Laser1), KIND(CraftL7Laser2),
        KIND(CraftL8Laser1), KIND(CraftL8Laser2), KIND(CraftL6), KIND(CraftL7), KIND(CraftL8),
    };
}

// Stage 1's shot list: plain kinds, then Do rows that carry the difficulty and build extras, each
// under its Cond. An extra's place in this list is its place in the expected order.
std::vector<Row> Stage1Shots()
{
    return {
        KIND(CraftL5ZigzagBolt1), KIND(Boss1TriBolt1), KIND(Boss1ZigzagBolt1), KIND(Boss1ZigzagBolt2),
        KIND(Boss1ZigzagBolt3), KIND(Boss1ZigzagBolt4), KIND(Boss1AimedBurst1), KIND(Boss1ChainShot1),
        KIND(Boss1ChainShot2), KIND(Boss1AimedVolley3), KIND2(Boss1AimedVolley1), KIND(Boss1AimedVolley2),
        KIND(Boss1TwinDrop3), KIND(Boss1TwinDrop4), KIND(Boss1TwinDrop1), KIND(Boss1TwinDrop2),
        KIND(Boss1ThreeWayFan1), KIND(Boss1ThreeWayFan2), KIND(Boss1SevenWayFan1),
        KIND(Boss1DropCluster1), KIND(Boss1DropCluster2), KIND(Boss1DropCluster3),
        Do({F(Boss1ThreeWayFan1::Move), F(Boss1ThreeWayFan2::Move)}, Cond::Mode1),
        KIND(CraftL5TriBolt1), KIND(EnemyK04Shot1), KIND(EnemyK05Shot1), KIND(EnemyK06Shot1),
        KIND(EnemyK07Shot1), KIND(EnemyK08Shot1), KIND(EnemyS1Shot1), KIND(EnemyS2Shot1),
        KIND(EnemyS3Shot1), KIND(EnemyS4Shot1), KIND(EnemyM1Shot1), KIND(EnemyM1Shot2),
        KIND(EnemyM2Shot1), KIND(EnemyM2Shot2), KIND(EnemyK21Shot1), KIND(EnemyK21Shot2),
        KIND(EnemyK21Shot3), KIND(EnemyK21Shot4), KIND(EnemyW3Shot1), KIND(EnemyW3Shot2),
        KIND(EnemyW3Shot3), KIND(EnemyW3Shot4), KIND(CraftL3AimedVolley1), KIND(CraftL4Shot1),
        KIND(CraftL5Shot1), KIND(CraftL1AimedVolley1), KIND(CraftL2AimedVolley1),
        Do({F(CraftL2AimedVolley1::Move), F(CraftL2AimedVolley1::Draw), F(CraftL4Shot1::Move),
            F(CraftL5Shot1::Move)}, Cond::Mode1),
        Do({F(EnemyK04Shot1::Move), F(EnemyK05Shot1::Move), F(EnemyK06Shot1::Move)}, Cond::LevelNot1),
    };
}

// Stage 2 puts each kind's row next to its windows, so one kind's windows can appear apart
// (EnemyM2 at 700 to 800 and again at 1220 to 1380). The CraftB2 and CraftB3 counter blocks both
// have a first window ending at 90.
std::vector<Row> Stage2Objects()
{
    return {
        KIND(CraftB1), KIND(CraftB2), KIND(CraftB3), KIND(EnemyK04), KIND(EnemyK05),
        Open(80, 150, {F(EnemyK04::Spawn), F(EnemyK04Shot1::Fire)}),
        Open(150, 200, {F(EnemyK05::Spawn), F(EnemyK05Shot1::Fire)}),
        Open(300, 360, {F(CraftB1::Spawn)}),
        Counter("CraftB1", CraftB1::Record, 20, F(CraftB1TriBolt1::Tick)),
        KIND2(EnemyK07),
        Open(200, 500, {F(EnemyK07::Spawn), F(EnemyK07Shot1::Fire)}),
        KIND2(EnemyK08),
        Open(300, 500, {F(EnemyK08::Move), F(EnemyK08::Spawn), F(EnemyK08Shot1::Fire)}),
        Open(500, 700, {F(EnemyK04::Spawn), F(EnemyK04Shot1::Fire), F(EnemyK05::Spawn), F(EnemyK05Shot1::Fire)}),
        KIND(EnemyM2),
        Open(700, 800, {F(EnemyM2::Tick)}),
        Open(1220, 1380, {F(EnemyM2::Tick)}),
        KIND(EnemyM4),
        Open(700, 800, {F(EnemyM4::Tick)}),
        Open(1220, 1380, {F(EnemyM4::Tick)}),
        KIND2(EnemyK01),
        Open(800, 850, {F(EnemyK01::Spawn)}),
        Open(850, 1000, {F(EnemyM1::Tick)}),
        Open(900, 1100, {F(EnemyK01::Spawn)}),
        Open(1000, 1200, {F(EnemyK04::Spawn), F(EnemyK04Shot1::Fire), F(EnemyK05::Spawn), F(EnemyK05Shot1::Fire)}),
        Open(840, 900, {F(CraftB2::Spawn)}),
        Counter("CraftB2", CraftB2::Record, 90, F(CraftB2TriBolt1::Tick)),
        Open(852, 900, {F(CraftB3::Spawn)}),
        Counter("CraftB3", CraftB3::Record, 90, F(CraftB3TriBolt1::Tick)),
        KIND(EnemyS1),
        Open(550, 600, {F(EnemyS1::Tick)}), Open(1000, 1100, {F(EnemyS1::Tick)}), Open(1190, 1250, {F(EnemyS1::Tick)}),
        KIND(EnemyS2),
        Open(550, 600, {F(EnemyS2::Tick)}), Open(1000, 1100, {F(EnemyS2::Tick)}),
        Open(1120, 1190, {F(EnemyS2::Tick)}), Open(1230, 1260, {F(EnemyS2::Tick)}),
        KIND(EnemyS3),
        Open(600, 650, {F(EnemyS3::Tick)}), Open(750, 800, {F(EnemyS3::Tick)}), Open(1180, 1230, {F(EnemyS3::Tick)}),
        KIND(EnemyS4),
        Open(600, 650, {F(EnemyS4::Tick)}), Open(750, 800, {F(EnemyS4::Tick)}), Open(1180, 1230, {F(EnemyS4::Tick)}),
    };
}

// Stage 2's shots end with three Do rows of MOVE_DRAW pairs, under MainBuilds, Mode1 and NotMode1
// in that order, followed by two plain kinds.
std::vector<Row> Stage2Shots()
{
    return {
        KIND(Boss2StraightBolt1), KIND(Boss2StraightBolt2), KIND(Boss2StraightBolt3), KIND(Boss2TriBolt2),
        KIND(Boss2ChainShot1), KIND(Boss2ChainShot2), KIND(Boss2SevenWayFan1), KIND(Boss2FiveWayFan4),
        KIND(Boss2FiveWayFan5), KIND(Boss2FiveWayFan2), KIND(Boss2FiveWayFan3), KIND(Boss2FiveWayFan1),
        KIND(CraftB1TriBolt1), KIND(CraftB2TriBolt1), KIND(CraftB3TriBolt1), KIND(EnemyK09Shot1),
        KIND(EnemyK09Shot2), KIND(EnemyK09Shot3), KIND(EnemyK04Shot1), KIND(EnemyK05Shot1),
        KIND(EnemyK06Shot1), KIND(EnemyK07Shot1), KIND(EnemyK08Shot1), KIND(EnemyZ3Shot1),
        KIND(EnemyZ3Shot2), KIND(EnemyZ4Shot1), KIND(EnemyZ4Shot2), KIND(EnemyM1Shot1),
        KIND(EnemyM1Shot2), KIND(EnemyM2Shot1), KIND(EnemyM2Shot2), KIND(EnemyS1Shot1),
        KIND(EnemyS2Shot1), KIND(EnemyS3Shot1), KIND(EnemyS4Shot1), KIND(EnemyK21Shot1),
        KIND(EnemyK21Shot2), KIND(EnemyK21Shot3), KIND(EnemyK21Shot4), KIND(EnemyW3Shot1),
        KIND(EnemyW3Shot2), KIND(EnemyW3Shot3), KIND(EnemyW3Shot4),
        Do({MOVE_DRAW(Boss2TriBolt1), MOVE_DRAW(Boss2RadialRing1), MOVE_DRAW(Boss2RadialRing2)}, Cond::MainBuilds),
        Do({MOVE_DRAW(CraftL2AimedVolley2), MOVE_DRAW(CraftL2AimedVolley3)}, Cond::Mode1),
        Do({MOVE_DRAW(CraftL2AimedVolley1), MOVE_DRAW(CraftL2TwinDrop1), MOVE_DRAW(CraftL2TwinDrop2)}, Cond::NotMode1),
        KIND(CraftL3TwinDrop1), KIND(CraftL3TwinDrop2),
    };
}

// Stage 3 reuses stage 1's L crafts and stage 2's B crafts. Its CraftB3 counter block has no
// CraftB3 spawn window in this list, unlike CraftB1, which spawns at 200 to 260.
std::vector<Row> Stage3Objects()
{
    return {
        KIND2(EnemyK01), KIND(EnemyM1), KIND(EnemyM2), KIND(EnemyM3), KIND(EnemyM4), KIND(EnemyS1),
        KIND(EnemyS2), KIND(EnemyS3), KIND(EnemyS4), KIND(EnemyK06), KIND(EnemyK07), KIND(EnemyK08),
        KIND(CraftL5ZigzagBolt1), KIND(CraftL5ZigzagBolt2), KIND(CraftL5), KIND(CraftL1), KIND(CraftL2),
        KIND(CraftL3Laser1), KIND(CraftL3), KIND(CraftL4Laser1), KIND2(CraftL4), KIND(CraftL6Laser1),
        KIND(CraftL6Laser2), KIND(CraftL7Laser1), KIND(CraftL7Laser2), KIND(CraftL8Laser1),
        KIND(CraftL8Laser2), KIND(CraftL6), KIND(CraftL7), KIND(CraftL8), KIND(CraftB1), KIND(CraftB2),
        KIND(CraftB3), KIND(EnemyK04), KIND(EnemyK05),
        Open(80, 150, {F(EnemyK04::Spawn), F(EnemyK04Shot1::Fire)}),
        Open(150, 200, {F(EnemyK05::Spawn), F(EnemyK05Shot1::Fire)}),
        Open(160, 200, {F(EnemyS1::Tick)}), Open(750, 800, {F(EnemyS1::Tick)}),
        Open(250, 360, {F(EnemyS2::Tick)}), Open(650, 800, {F(EnemyS2::Tick)}),
        Open(160, 200, {F(EnemyS3::Tick)}), Open(750, 800, {F(EnemyS3::Tick)}),
        Open(250, 360, {F(EnemyS4::Tick)}), Open(650, 800, {F(EnemyS4::Tick)}),
        Open(360, 500, {F(CraftL1::Spawn), F(CraftL1AimedVolley1::Tick)}),
        Open(370, 500, {F(CraftL2::Spawn), F(CraftL2AimedVolley1::Tick)}),
        Open(500, 700, {F(CraftL3::Spawn), F(CraftL3Laser1::Fire)}),
        Open(500, 700, {F(CraftL4::Spawn), F(CraftL4Laser1::Fire)}),
        Open(950, 1000, {F(EnemyK01::Spawn)}),
        Open(1000, 1200, {F(EnemyK06::Spawn), F(EnemyK06Shot1::Fire)}),
        Open(1050, 1200, {F(EnemyK07::Spawn), F(EnemyK07Shot1::Fire)}),
        Open(1100, 1250, {F(EnemyK08::Move), F(EnemyK08::Spawn), F(EnemyK08Shot1::Fire)}),
        Open(1200, 1300, {F(EnemyM2::Tick), F(EnemyM4::Tick)}),
        Counter("CraftL5", CraftL5::Record, 20, F(CraftL5TriBolt1::Tick)),
        Open(800, 900, {F(CraftL6::Spawn)}),
        Open(820, 950, {F(CraftL7::Spawn), F(CraftL8::Spawn)}),
        Open(200, 260, {F(CraftB1::Spawn)}),
        Counter("CraftB1", CraftB1::Record, 20, F(CraftB1TriBolt1::Tick)),
        Counter("CraftB3", CraftB3::Record, 90, F(CraftB3TriBolt1::Tick)),
    };
}

// Stage 3's shot list has only plain kinds and no conditional extras.
std::vector<Row> Stage3Shots()
{
    return {
        KIND(Boss3TriBolt1), KIND(Boss3TriBolt2), KIND(Boss3TriBolt3), KIND(Boss3AimedVolley7),
        KIND(Boss3AimedVolley1), KIND(Boss3AimedVolley2), KIND(Boss3AimedVolley3), KIND(Boss3AimedVolley4),
        KIND(Boss3AimedVolley5), KIND(Boss3AimedVolley6), KIND(Boss3RadialRing1), KIND(Boss3RadialRing2),
        KIND(Boss3RadialRing3), KIND(EnemyK04Shot1), KIND(EnemyK05Shot1), KIND(CraftL1AimedVolley1),
        KIND(CraftL2AimedVolley1), KIND(CraftL5ZigzagBolt1), KIND(CraftB1TriBolt1), KIND(CraftB3TriBolt1),
    };
}
// clang-format on

const std::vector<StageLists>& Stages()
{
    // Built once on first use and shared by every test below. Each entry pairs a stage's real
    // table with the lists written above, so the expected lists are compared with the table and
    // not derived from it.
    static const std::vector<StageLists> stages{
        {"stage 1", Stage1::Table, Stage1Objects(), Stage1Shots()},
        {"stage 2", Stage2::Table, Stage2Objects(), Stage2Shots()},
        {"stage 3", Stage3::Table, Stage3Objects(), Stage3Shots()},
    };
    return stages;
}

using StageTables = PlayerStage;

}  // namespace

TEST_F(StageTables, ObjectListsAroundEveryWindowBound)
{
    // Each stage's object list is checked in turn around each of its window bounds by the shared
    // helper.
    for (const StageLists& s : Stages()) ExpectObjectListAroundEveryWindowBound(s);
}

TEST_F(StageTables, ShotListsWithTheirDifficultyAndBuildExtras)
{
    // Each stage's shot list is checked together with its extras under each Cond.
    for (const StageLists& s : Stages()) ExpectShotListWithItsExtras(s);
}

// The power item's windows (closed) and whether the item moves before it is drawn.
TEST_F(StageTables, ItemWindows)
{
    struct Item {
        std::vector<std::pair<float, float>> windows;
        bool movesFirst;
    };
    // One entry per stage, in the order of Stages(). Stage 1 has six windows, the last at 1900 to
    // 1950. Stages 2 and 3 share the same five windows, and only stage 2's item moves before it is
    // drawn.
    const Item items[] = {
        {{{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}, {1900, 1950}}, false},
        {{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}, true},
        {{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}, false},
    };
    // The bound 3 matches the sizes of both Stages() and items. The windows are read from the
    // script as pairs, so the comparison covers both their count and their order.
    for (std::size_t i = 0; i < 3; ++i) {
        const Stage::Script& script = Stages()[i].script();
        std::vector<std::pair<float, float>> windows;
        for (const Stage::ItemWindow& w : script.itemWindows) windows.push_back({w.lo, w.hi});
        EXPECT_EQ(windows, items[i].windows) << Stages()[i].name;
        EXPECT_EQ(script.itemMovesFirst, items[i].movesFirst) << Stages()[i].name;
    }
}

// A counter block of the main stages: while the craft is not exploding and 20 < hit points
// < 250 its counter counts, and its bolt spawner ticks in [10, first end], [100, 110],
// [250, 270], [320, 350], [500, 550], [650, 700], [900, 1000] and [1200, 1400]; past 1400 the
// counter goes back to 9.
TEST_F(StageTables, CounterBlockWindowsAndGate)
{
    // Ties each craft record to its first window's end and to the counter its spawner advances, so
    // that a block found in a stage can be matched to its expectations through its record.
    struct Craft {
        CraftSlot* record;
        int firstEnd;
        int clock;  // the counter its spawner advances
    };
    // firstEnd repeats the third argument of each Counter row above: 20 for CraftL5 and CraftB1,
    // and 90 for CraftB2 and CraftB3.
    const Craft crafts[] = {{&CraftL5::Record, 20, CraftCounter::TriBoltClock},
                            {&CraftB1::Record, 20, CraftCounter::B1TriBoltClock},
                            {&CraftB2::Record, 90, CraftCounter::B2TriBoltClock},
                            {&CraftB3::Record, 90, CraftCounter::B3TriBoltClock}};
    // Gathers every counter block from every stage's real object list as Stage::Plan lays it out.
    // Planned rows without a block are skipped.
    std::vector<const Stage::CraftBlock*> blocks;
    for (const StageLists& s : Stages())
        for (const Stage::Planned& p : Stage::Plan(s.script().objects))
            if (p.block) blocks.push_back(p.block);
    // A high bound of 0 stands for the craft's firstEnd. The other windows are the same for every
    // craft.
    const int windows[][2] = {{10, 0}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400}};
    for (const Stage::CraftBlock* block : blocks) {
        const Craft* c = nullptr;
        for (const Craft& k : crafts)
            if (k.record == block->craft) c = &k;
        // A block whose craft is none of the four records fails here instead of going untested.
        ASSERT_NE(c, nullptr);
        // A one-step list holding only this block, so RunSteps runs the counter alone, without the
        // rest of the stage.
        const std::array<Stage::Step, 1> steps{Stage::Counter(*block)};
        // One probe: the counter before and after one run, the craft's hit points and exploding
        // flag, and whether the spawner's clock advanced.
        struct Probe {
            int before;
            float hitPoints;
            int exploding;
            int after;
            bool ticks;
        };
        std::vector<Probe> probes;
        // Four probes per window. For CraftL5's first window [10, 20]: 8 goes to 9 without a tick,
        // 9 goes to 10 and ticks, 19 goes to 20 and ticks, and 20 goes to 21 without a tick. So
        // the spawner ticks when the counter's new value lies inside the closed window.
        for (const auto& w : windows) {
            // For the first window, hi becomes firstEnd. For CraftB2 that is 90, which makes its
            // probes start at 8, 9, 89 and 90.
            const int lo = w[0], hi = w[1] == 0 ? c->firstEnd : w[1];
            probes.push_back({lo - 2, 200, 0, lo - 1, false});
            probes.push_back({lo - 1, 200, 0, lo, true});
            probes.push_back({hi - 1, 200, 0, hi, true});
            // Past the last bound the counter wraps: 1400 goes to 9 rather than 1401, and does not
            // tick.
            probes.push_back({hi, 200, 0, hi + 1 > 1400 ? 9 : hi + 1, false});
        }
        probes.push_back({1400, 200, 0, 9, false});
        // Gate probes start at 10, inside the first window. Hit points of 249.5 and 20.5 count and
        // tick. Exactly 250, exactly 20, or an exploding craft leaves the counter at 10 with no
        // tick.
        probes.push_back({10, 249.5f, 0, 11, true});
        probes.push_back({10, 250, 0, 10, false});
        probes.push_back({10, 20.5f, 0, 11, true});
        probes.push_back({10, 20, 0, 10, false});
        probes.push_back({10, 200, 1, 10, false});
        for (const Probe& p : probes) {
            // Each probe starts from reset pools. The craft's hit points, flag and counter are set
            // after the reset, so the reset cannot overwrite them.
            Enemies::ResetPools();
            ScrollPos = 100.0f;
            CraftSlot& craft = *c->record;
            craft.hitPoints = p.hitPoints;
            craft.exploding = p.exploding;
            craft.counters[CraftCounter::Window] = p.before;
            // The clock is read just before the run, so only this run's change is compared: 1 when
            // the probe expects a tick, 0 otherwise.
            const int clock = craft.counters[std::size_t(c->clock)];
            Stage::RunSteps(steps);
            EXPECT_EQ(craft.counters[CraftCounter::Window], p.after) << p.before << " at " << p.hitPoints;
            EXPECT_EQ(craft.counters[std::size_t(c->clock)] - clock, p.ticks ? 1 : 0)
                << p.before << " at " << p.hitPoints << " exploding " << p.exploding;
        }
    }
}
