// The bosses of stages 1 to 3: the boss phase (window, gate, attack counter, the beam's
// double call, the time-out), the timelines and fire sprites, the defeat by course length with
// its bonus stopped at 999,999,999, and the bosses as targets of the shot pass and the bomb.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "blit_log.h"
#include "boss_fixture.h"
#include "collision/ShotCollision.h"
#include "enemies/BossLockPoints.h"
#include "enemies/BossLockPoints.h"
#include "game/Assets.h"
#include "game/Scenes.h"
#include "library/kzMidi.h"
#include "library/kzSystem.h"
#include "platform/pfAudio.h"
#include "player/Bomb.h"
#include "player/PlayerShot.h"
#include "player/Score.h"
#include "program_folder.h"
#include "smf_writer.h"
#include "stages/BossPhase.h"
#include "stages/Bosses.h"
#include "stages/StageExit.h"
#include "stages/attacks/BossAttacks.h"

namespace {

// Shortcut to a boss's record by 1-based stage; OfStage gives null outside 1 to 8, so callers here
// pass only those stages.
BossState& BossOf(int stage) { return Bosses::OfStage(stage)->state; }

// Stage 1's window and time-out read ScrollPos2 and every other stage reads ScrollPos, so a case
// must write the one its stage reads.
void SetScroll(int stage, float value)
{
    if (stage == 1)
        ScrollPos2 = value;
    else
        ScrollPos = value;
}

using BossPhaseTest = BossStage;

// Each case runs one boss-phase frame from a fresh Restart and reads three effects: whether the
// boss took a movement step, whether the attack counter advanced, and whether the time-out emptied
// the hit points.
TEST_F(BossPhaseTest, WindowAndGate)
{
    struct Case {
        int stage;
        float scroll, hitPoints;
        // moves and attacks are independent: a boss inside its window but outside the hit-point
        // gate moves without firing.
        bool moves, attacks;
    };
    // The window is open at both ends: stage 1 moves at 323.25 but not at 323 or 10100. Attacks
    // also need hit points above 0 and below a per-stage ceiling; stage 1 fires at 609.5 but not
    // at 610, 0 or -3, and stage 5 still fires at 0.25.
    const Case cases[] = {
        {1, 323.0f, 600.0f, false, false},   {1, 323.25f, 600.0f, true, true},
        {1, 9999.75f, 600.0f, true, true},   {1, 10100.0f, 600.0f, false, false},
        {1, 5000.0f, 620.0f, true, false},   {1, 5000.0f, 610.0f, true, false},
        {1, 5000.0f, 609.5f, true, true},    {1, 5000.0f, 0.0f, true, false},
        {1, 5000.0f, -3.0f, true, false},    {2, 1450.0f, 700.0f, false, false},
        {2, 1450.25f, 700.0f, true, true},   {2, 11100.0f, 700.0f, false, false},
        {2, 5000.0f, 707.0f, true, false},   {2, 5000.0f, 706.75f, true, true},
        {3, 1313.0f, 1000.0f, false, false}, {3, 1313.25f, 1000.0f, true, true},
        {3, 5000.0f, 1007.0f, true, false},  {3, 5000.0f, 1006.5f, true, true},
        // Stages 4 and 5: a boss whole after the reset (800, 1000) fires nothing.
        {4, 1300.0f, 700.0f, false, false},  {4, 1300.25f, 700.0f, true, true},
        {4, 11099.75f, 700.0f, true, true},  {4, 11100.0f, 700.0f, false, false},
        {4, 5000.0f, 800.0f, true, false},   {4, 5000.0f, 780.0f, true, false},
        {4, 5000.0f, 779.75f, true, true},   {4, 5000.0f, 0.0f, true, false},
        {5, 1300.0f, 900.0f, false, false},  {5, 1300.25f, 900.0f, true, true},
        {5, 11099.75f, 900.0f, true, true},  {5, 11100.0f, 900.0f, false, false},
        {5, 5000.0f, 1000.0f, true, false},  {5, 5000.0f, 980.0f, true, false},
        {5, 5000.0f, 979.75f, true, true},   {5, 5000.0f, 0.25f, true, true},
        // Stages 6 to 8: their windows (both bounds out), gates and the time-out from 11000.
        {6, 1250.0f, 900.0f, false, false},  {6, 1250.25f, 900.0f, true, true},
        {6, 10999.75f, 900.0f, true, true},  {6, 11000.0f, 900.0f, true, true},
        {6, 11099.75f, 900.0f, true, true},  {6, 11100.0f, 900.0f, false, false},
        {6, 5000.0f, 1000.0f, true, false},  {6, 5000.0f, 980.0f, true, false},
        {6, 5000.0f, 979.75f, true, true},   {6, 5000.0f, 0.25f, true, true},
        {7, 1260.0f, 900.0f, false, false},  {7, 1260.25f, 900.0f, true, true},
        {7, 10999.75f, 900.0f, true, true},  {7, 11000.0f, 900.0f, true, true},
        {7, 11100.0f, 900.0f, false, false}, {7, 5000.0f, 1000.0f, true, false},
        {7, 5000.0f, 980.0f, true, false},   {7, 5000.0f, 979.75f, true, true},
        {8, 1800.0f, 900.0f, false, false},  {8, 1800.25f, 900.0f, true, true},
        {8, 10999.75f, 900.0f, true, true},  {8, 11000.0f, 900.0f, true, true},
        {8, 11100.0f, 900.0f, false, false}, {8, 5000.0f, 1220.0f, true, false},
        {8, 5000.0f, 1200.0f, true, false},  {8, 5000.0f, 1199.75f, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " scroll " << c.scroll
                                        << " hit points " << c.hitPoints);
        // After Restart the move clock and attack counter read 0, which is what the two checks
        // below compare against.
        Restart();
        SetScroll(c.stage, c.scroll);
        BossOf(c.stage).hitPoints = c.hitPoints;
        BossPhase::Run(c.stage);
        // A move clock above 0 is the only sign used that the boss took its movement step this
        // frame.
        EXPECT_EQ(BossOf(c.stage).moveClock > 0.0f, c.moves);
        // From a counter of 0, one attacking frame leaves 1; a boss that does not attack leaves it
        // at 0.
        EXPECT_EQ(BossOf(c.stage).attackCycle, c.attacks ? 1 : 0);
        // Inside the window from the time-out on, the hit points are gone.
        const float timeOut = c.stage == 1 ? 10000.0f : 11000.0f;
        // For example, stage 6 at scroll 11000 moves and has reached its time-out, so 0 is
        // expected, while at 10999.75 it keeps its 900.
        EXPECT_EQ(BossOf(c.stage).hitPoints, c.moves && c.scroll >= timeOut ? 0.0f : c.hitPoints);
    }
}

// Counts the shots in flight over a pack of kinds: the fold adds, for each kind, the sum of the
// active values of its Slots.
template <class... Kinds>
int Flying()
{
    int n = 0;
    ((n += [] {
         int k = 0;
         for (const auto& shot : Kinds::Slots) k += shot.active;
         return k;
     }()),
     ...);
    return n;
}
// The nine drop-cluster kinds are counted together, because a release shows only as shots going
// active across all of them.
int Boss8DropClustersFlying()
{
    return Flying<Boss8DropCluster1, Boss8DropCluster2, Boss8DropCluster3, Boss8DropCluster4, Boss8DropCluster5,
                  Boss8DropCluster6, Boss8DropCluster7, Boss8DropCluster8, Boss8DropCluster9>();
}

// The counters the attack windows advance, read from each kind.
struct Counter {
    // Matched by plain string comparison against the kind names in the case tables, so a misspelt
    // name there silently expects 0.
    const char* name;
    // Reads the counter's current value; the tests take differences, so the starting value does
    // not matter.
    std::function<int()> read;
};
// Built once on the first call and never changed, so the index of a counter is the same in every
// loop that walks this list and the snapshot taken before a run lines up with the reads after it.
const std::vector<Counter>& Counters()
{
    static const std::vector<Counter> all{
        {"Boss1AimedVolley1", [] { return Boss1AimedVolley1::Slots[0].timer; }},
        {"Boss1AimedVolley2", [] { return Boss1AimedVolley2::Slots[0].timer; }},
        {"Boss1AimedVolley3", [] { return Boss1AimedVolley3::Slots[0].timer; }},
        {"Boss1AimedBurst1", [] { return Boss1AimedBurst1::Slots[0].timer; }},
        {"Boss1TriBolt1", [] { return Boss1TriBolt1::Clock; }},
        {"Boss1ZigzagBolt1", [] { return Boss1ZigzagBolt1::Clock; }},
        {"Boss1ZigzagBolt4", [] { return Boss1ZigzagBolt4::Clock; }},
        {"Boss1LaserBeam1", [] { return Boss1LaserBeam1::Record.step; }},
        {"Boss2FiveWayFan1", [] { return Boss2FiveWayFan1::Slots[0].timer; }},
        {"Boss2FiveWayFan2", [] { return Boss2FiveWayFan2::Slots[0].timer; }},
        {"Boss2FiveWayFan3", [] { return Boss2FiveWayFan3::Slots[0].timer; }},
        {"Boss2FiveWayFan4", [] { return Boss2FiveWayFan4::Slots[0].timer; }},
        {"Boss2StraightBolt1", [] { return Boss2StraightBolt1::Clock; }},
        {"Boss2StraightBolt2", [] { return Boss2StraightBolt2::Clock; }},
        {"Boss2StraightBolt3", [] { return Boss2StraightBolt3::Clock; }},
        {"Boss2TriBolt1", [] { return Boss2TriBolt1::Clock; }},
        {"Boss2TriBolt2", [] { return Boss2TriBolt2::Clock; }},
        {"Boss3AimedVolley4", [] { return Boss3AimedVolley4::Slots[0].timer; }},
        {"Boss3AimedVolley5", [] { return Boss3AimedVolley5::Slots[0].timer; }},
        {"Boss3AimedVolley6", [] { return Boss3AimedVolley6::Slots[0].timer; }},
        {"Boss3AimedVolley7", [] { return Boss3AimedVolley7::Slots[0].timer; }},
        {"Boss3TriBolt1", [] { return Boss3TriBolt1::Clock; }},
        {"Boss3TriBolt3", [] { return Boss3TriBolt3::Clock; }},
        {"Boss4AimedVolley1", [] { return Boss4AimedVolley1::Slots[0].timer; }},
        {"Boss4AimedVolley2", [] { return Boss4AimedVolley2::Slots[0].timer; }},
        {"Boss4AimedVolley3", [] { return Boss4AimedVolley3::Slots[0].timer; }},
        {"Boss4AimedVolley4", [] { return Boss4AimedVolley4::Slots[0].timer; }},
        {"Boss4TwinDrop1", [] { return Boss4TwinDrop1::Slots[0].timer; }},
        {"Boss4TwinDrop2", [] { return Boss4TwinDrop2::Slots[0].timer; }},
        {"Boss4TwinDrop3", [] { return Boss4TwinDrop3::Slots[0].timer; }},
        {"Boss4FiveWayFan1", [] { return Boss4FiveWayFan1::Slots[0].timer; }},
        {"Boss4FiveWayFan2", [] { return Boss4FiveWayFan2::Slots[0].timer; }},
        {"Boss4FiveWayFan3", [] { return Boss4FiveWayFan3::Slots[0].timer; }},
        {"Boss4FiveWayFan4", [] { return Boss4FiveWayFan4::Slots[0].timer; }},
        {"Boss4FiveWayFan5", [] { return Boss4FiveWayFan5::Slots[0].timer; }},
        {"Boss4FiveWayFan6", [] { return Boss4FiveWayFan6::Slots[0].timer; }},
        {"Boss4FiveWayFan7", [] { return Boss4FiveWayFan7::Slots[0].timer; }},
        {"Boss5FiveWayFan1", [] { return Boss5FiveWayFan1::Slots[0].timer; }},
        {"Boss5FiveWayFan2", [] { return Boss5FiveWayFan2::Slots[0].timer; }},
        {"Boss5FiveWayFan3", [] { return Boss5FiveWayFan3::Slots[0].timer; }},
        {"Boss5FiveWayFan4", [] { return Boss5FiveWayFan4::Slots[0].timer; }},
        {"Boss5FiveWayFan5", [] { return Boss5FiveWayFan5::Slots[0].timer; }},
        {"Boss5FiveWayFan6", [] { return Boss5FiveWayFan6::Slots[0].timer; }},
        {"Boss5FiveWayFan7", [] { return Boss5FiveWayFan7::Slots[0].timer; }},
        {"Boss5AimedVolley1", [] { return Boss5AimedVolley1::Slots[0].timer; }},
        {"Boss5AimedVolley2", [] { return Boss5AimedVolley2::Slots[0].timer; }},
        {"Boss5AimedVolley3", [] { return Boss5AimedVolley3::Slots[0].timer; }},
        {"Boss5AimedVolley4", [] { return Boss5AimedVolley4::Slots[0].timer; }},
        {"Boss6FiveWayFan1", [] { return Boss6FiveWayFan1::Slots[0].timer; }},
        {"Boss6FiveWayFan2", [] { return Boss6FiveWayFan2::Slots[0].timer; }},
        {"Boss6FiveWayFan3", [] { return Boss6FiveWayFan3::Slots[0].timer; }},
        {"Boss6FiveWayFan4", [] { return Boss6FiveWayFan4::Slots[0].timer; }},
        {"Boss6FiveWayFan5", [] { return Boss6FiveWayFan5::Slots[0].timer; }},
        {"Boss6WideFan1", [] { return Boss6WideFan1::Slots[0].timer; }},
        {"Boss6WideFan2", [] { return Boss6WideFan2::Slots[0].timer; }},
        {"Boss6TwinDrop1", [] { return Boss6TwinDrop1::Slots[0].timer; }},
        {"Boss6TwinDrop2", [] { return Boss6TwinDrop2::Slots[0].timer; }},
        {"Boss6AimedVolley1", [] { return Boss6AimedVolley1::Slots[0].timer; }},
        {"Boss7FiveWayFan1", [] { return Boss7FiveWayFan1::Slots[0].timer; }},
        {"Boss7FiveWayFan2", [] { return Boss7FiveWayFan2::Slots[0].timer; }},
        {"Boss7FiveWayFan3", [] { return Boss7FiveWayFan3::Slots[0].timer; }},
        {"Boss7FiveWayFan4", [] { return Boss7FiveWayFan4::Slots[0].timer; }},
        {"Boss7FiveWayFan5", [] { return Boss7FiveWayFan5::Slots[0].timer; }},
        {"Boss7WideFan1", [] { return Boss7WideFan1::Slots[0].timer; }},
        {"Boss7WideFan2", [] { return Boss7WideFan2::Slots[0].timer; }},
        {"Boss7TwinDrop1", [] { return Boss7TwinDrop1::Slots[0].timer; }},
        {"Boss7TwinDrop2", [] { return Boss7TwinDrop2::Slots[0].timer; }},
        {"Boss7AimedVolley1", [] { return Boss7AimedVolley1::Slots[0].timer; }},
        {"Boss7AimedVolley2", [] { return Boss7AimedVolley2::Slots[0].timer; }},
        {"Boss8FiveWayFan1", [] { return Boss8FiveWayFan1::Slots[0].timer; }},
        {"Boss8FiveWayFan2", [] { return Boss8FiveWayFan2::Slots[0].timer; }},
        {"Boss8FiveWayFan3", [] { return Boss8FiveWayFan3::Slots[0].timer; }},
        {"Boss8FiveWayFan4", [] { return Boss8FiveWayFan4::Slots[0].timer; }},
        {"Boss8FiveWayFan5", [] { return Boss8FiveWayFan5::Slots[0].timer; }},
        {"Boss8AimedVolley1", [] { return Boss8AimedVolley1::Slots[0].timer; }},
        // The drop clusters keep no counter: a release shows as its shots in flight.
        {"Boss8DropClusters", [] { return Boss8DropClustersFlying(); }},
    };
    return all;
}

// One frame per case from a set counter: checks the counter's next value and that exactly the
// listed kinds advanced by the listed amounts, every other counter staying put.
TEST_F(BossPhaseTest, AttackCounterWindowsAndWrap)
{
    struct Advance {
        const char* kind;
        int by;
    };
    struct Case {
        int stage;
        int counterBefore, counterAfter;
        // An empty list means the frame falls between windows and no counter moves.
        std::vector<Advance> advanced;  // every other counter stands still
    };
    // The wraps differ by stage: stage 1 goes from 3000 back to 10 rather than 0, stage 2 from
    // 1799 to 0, stage 3 from 2449, stage 4 from 1099 and stage 5 from 999, that last still
    // ticking its final window on the way.
    const std::vector<Case> cases = {
        {1, 0, 1, {}},
        {1, 99, 100, {{"Boss1AimedVolley1", 1}}},
        {1, 499, 500, {{"Boss1AimedVolley2", 1}, {"Boss1AimedVolley3", 1}, {"Boss1AimedBurst1", 1}}},
        {1, 799, 800, {{"Boss1AimedVolley1", 2}, {"Boss1AimedBurst1", 1}}},
        {1, 900, 901, {{"Boss1AimedVolley2", 1}}},
        // The beam runs on the counter the previous frame left: twice at 1350.
        {1, 1349, 1350, {{"Boss1LaserBeam1", 1}}},
        {1, 1350, 1351, {{"Boss1LaserBeam1", 2}}},
        {1, 1500, 1501, {{"Boss1LaserBeam1", 1}, {"Boss1TriBolt1", 1}}},
        {1, 1501, 1502, {{"Boss1TriBolt1", 1}}},
        {1, 1699, 1700, {{"Boss1ZigzagBolt1", 1}, {"Boss1ZigzagBolt4", 1}}},
        {1, 2919, 2920, {{"Boss1ZigzagBolt1", 1}, {"Boss1ZigzagBolt4", 1}, {"Boss1AimedVolley2", 1}}},
        {1, 3000, 10, {}},
        {2, 299, 300, {{"Boss2FiveWayFan2", 1}, {"Boss2FiveWayFan3", 1}, {"Boss2FiveWayFan1", 1}}},
        {2, 849, 850, {{"Boss2StraightBolt1", 2}, {"Boss2StraightBolt2", 1}}},
        {2, 1299, 1300, {{"Boss2StraightBolt1", 1}, {"Boss2StraightBolt2", 1}, {"Boss2StraightBolt3", 1}, {"Boss2TriBolt2", 1}}},
        {2, 1749, 1750, {{"Boss2TriBolt1", 1}}},
        {2, 1750, 1751, {}},
        {2, 1799, 0, {}},
        {3, 1199, 1200, {{"Boss3AimedVolley4", 1}, {"Boss3TriBolt3", 1}, {"Boss3TriBolt1", 1}}},
        {3, 1599, 1600, {{"Boss3TriBolt3", 1}, {"Boss3AimedVolley5", 1}, {"Boss3AimedVolley6", 1}}},
        {3, 2400, 2401, {}},
        {3, 2449, 0, {}},
        // Stage 4: each window's first and last value and one outside it; no kind is ticked
        // twice where two windows meet, fans 2 and 3 and volleys 1 and 2 never.
        {4, 0, 1, {}},
        {4, 28, 29, {}},
        {4, 29, 30, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}}},
        {4, 78, 79, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}}},
        {4, 79, 80, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}, {"Boss4TwinDrop1", 1}, {"Boss4TwinDrop2", 1}, {"Boss4TwinDrop3", 1}}},
        {4, 119, 120, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}, {"Boss4TwinDrop1", 1}, {"Boss4TwinDrop2", 1}, {"Boss4TwinDrop3", 1}}},
        {4, 120, 121, {{"Boss4TwinDrop1", 1}, {"Boss4TwinDrop2", 1}, {"Boss4TwinDrop3", 1}}},
        {4, 149, 150, {{"Boss4TwinDrop1", 1}, {"Boss4TwinDrop2", 1}, {"Boss4TwinDrop3", 1}}},
        {4, 150, 151, {}},
        {4, 198, 199, {}},
        {4, 199, 200, {{"Boss4FiveWayFan6", 1}, {"Boss4FiveWayFan7", 1}}},
        {4, 299, 300, {{"Boss4FiveWayFan6", 1}, {"Boss4FiveWayFan7", 1}, {"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}}},
        {4, 300, 301, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}}},
        {4, 399, 400, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}, {"Boss4FiveWayFan4", 1}, {"Boss4FiveWayFan5", 1}}},
        {4, 400, 401, {{"Boss4FiveWayFan4", 1}, {"Boss4FiveWayFan5", 1}}},
        {4, 499, 500, {{"Boss4FiveWayFan4", 1}, {"Boss4FiveWayFan5", 1}, {"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}}},
        {4, 500, 501, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}}},
        {4, 549, 550, {{"Boss4AimedVolley3", 1}, {"Boss4AimedVolley4", 1}, {"Boss4FiveWayFan4", 1}, {"Boss4FiveWayFan5", 1}}},
        {4, 550, 551, {{"Boss4FiveWayFan4", 1}, {"Boss4FiveWayFan5", 1}}},
        {4, 799, 800, {{"Boss4FiveWayFan4", 1}, {"Boss4FiveWayFan5", 1}, {"Boss4FiveWayFan1", 1}}},
        {4, 800, 801, {{"Boss4FiveWayFan1", 1}}},
        {4, 949, 950, {{"Boss4FiveWayFan1", 1}}},
        {4, 950, 951, {}},
        {4, 1098, 1099, {}},
        {4, 1099, 0, {}},
        // Stage 5: "up to 100" from the first count; 1000 still ticks the last window, then wraps.
        {5, 0, 1, {{"Boss5FiveWayFan2", 1}, {"Boss5FiveWayFan3", 1}}},
        {5, 99, 100, {{"Boss5FiveWayFan2", 1}, {"Boss5FiveWayFan3", 1}}},
        {5, 100, 101, {}},
        {5, 198, 199, {}},
        {5, 199, 200, {{"Boss5FiveWayFan1", 1}}},
        {5, 238, 239, {{"Boss5FiveWayFan1", 1}}},
        {5, 239, 240, {{"Boss5FiveWayFan1", 1}, {"Boss5AimedVolley1", 1}, {"Boss5AimedVolley2", 1}}},
        {5, 279, 280, {{"Boss5FiveWayFan1", 1}, {"Boss5AimedVolley1", 1}, {"Boss5AimedVolley2", 1}}},
        {5, 280, 281, {{"Boss5FiveWayFan1", 1}}},
        {5, 299, 300, {{"Boss5FiveWayFan1", 1}, {"Boss5AimedVolley3", 1}, {"Boss5AimedVolley4", 1}}},
        {5, 300, 301, {{"Boss5AimedVolley3", 1}, {"Boss5AimedVolley4", 1}}},
        {5, 349, 350, {{"Boss5AimedVolley3", 1}, {"Boss5AimedVolley4", 1}}},
        {5, 350, 351, {}},
        {5, 368, 369, {}},
        {5, 369, 370, {{"Boss5FiveWayFan6", 1}, {"Boss5FiveWayFan7", 1}}},
        {5, 449, 450, {{"Boss5FiveWayFan6", 1}, {"Boss5FiveWayFan7", 1}}},
        {5, 450, 451, {}},
        {5, 498, 499, {}},
        {5, 499, 500, {{"Boss5FiveWayFan4", 1}, {"Boss5FiveWayFan5", 1}}},
        {5, 679, 680, {{"Boss5FiveWayFan4", 1}, {"Boss5FiveWayFan5", 1}}},
        {5, 680, 681, {}},
        {5, 698, 699, {}},
        {5, 699, 700, {{"Boss5AimedVolley3", 1}, {"Boss5AimedVolley4", 1}}},
        {5, 849, 850, {{"Boss5AimedVolley3", 1}, {"Boss5AimedVolley4", 1}}},
        {5, 850, 851, {}},
        {5, 858, 859, {}},
        {5, 859, 860, {{"Boss5AimedVolley1", 1}, {"Boss5AimedVolley2", 1}}},
        {5, 999, 0, {{"Boss5AimedVolley1", 1}, {"Boss5AimedVolley2", 1}}},
        // Stage 6 idles from 951 and wraps at 960; stage 7 wraps at 1300 after its wide fans;
        // stage 8 wraps at 1220 after the 800-1220 group.
        {6, 959, 0, {}},
        {6, 0, 1, {{"Boss6TwinDrop1", 1}, {"Boss6TwinDrop2", 1}}},
        {7, 1299, 0, {{"Boss7WideFan1", 1}, {"Boss7WideFan2", 1}}},
        {7, 0, 1, {{"Boss7FiveWayFan4", 1}, {"Boss7FiveWayFan5", 1}}},
        {8, 1219, 0, {{"Boss8FiveWayFan4", 1}, {"Boss8FiveWayFan5", 1}, {"Boss8FiveWayFan2", 1}, {"Boss8FiveWayFan3", 1}}},
        {8, 0, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " counter " << c.counterBefore);
        Restart();
        // Scroll 5000 lies inside every stage's window and before every time-out.
        SetScroll(c.stage, 5000.0f);
        // 300 is above 0 and below the lowest attack ceiling in WindowAndGate, 610 for stage 1, so
        // every stage attacks.
        BossOf(c.stage).hitPoints = 300.0f;
        // The counter is set directly, so a case can start anywhere in the cycle without stepping
        // through every frame before it.
        BossOf(c.stage).attackCycle = c.counterBefore;
        // Snapshot of every counter, so the check below looks only at what this one frame changed.
        std::vector<int> before;
        for (const Counter& k : Counters()) before.push_back(k.read());
        BossPhase::Run(c.stage);
        EXPECT_EQ(BossOf(c.stage).attackCycle, c.counterAfter);
        // For each counter the expected advance is the by of the case entry with the same name, or
        // 0 when no entry names it.
        for (std::size_t i = 0; i < Counters().size(); ++i) {
            int expected = 0;
            for (const Advance& a : c.advanced)
                if (std::string(a.kind) == Counters()[i].name) expected = a.by;
            // Streaming the name makes a failing line say which attack kind moved when it should
            // not, or failed to move.
            EXPECT_EQ(Counters()[i].read() - before[i], expected) << Counters()[i].name;
        }
    }
}

// The attack windows of stages 6 to 8 as their stage tables list them, each probed on its first
// and last counter value and one outside on either side: every kind of the stage advances by
// the number of its windows that hold the value, and nothing else moves.
struct AttackWindow {
    // Stage of the boss whose counter drives this window.
    int stage;
    // Must equal a name in Counters() for the window to be checked.
    const char* kind;
    // Both bounds are inclusive: the expected count below uses low <= value <= high.
    int low, high;
};
// clang-format off
const AttackWindow LaterAttackWindows[] = {
    {6, "Boss6FiveWayFan1", 50, 190},
    {6, "Boss6TwinDrop1", 1, 200}, {6, "Boss6TwinDrop2", 1, 200},
    {6, "Boss6FiveWayFan4", 100, 200}, {6, "Boss6FiveWayFan5", 100, 200},
    {6, "Boss6FiveWayFan2", 200, 400}, {6, "Boss6FiveWayFan3", 200, 400},
    {6, "Boss6FiveWayFan1", 450, 600},
    {6, "Boss6WideFan1", 400, 600}, {6, "Boss6WideFan2", 400, 600},
    {6, "Boss6TwinDrop1", 600, 950}, {6, "Boss6TwinDrop2", 600, 950},
    {6, "Boss6FiveWayFan4", 650, 900}, {6, "Boss6FiveWayFan5", 650, 900},
    {6, "Boss6FiveWayFan1", 700, 900},
    {6, "Boss6FiveWayFan2", 700, 950}, {6, "Boss6FiveWayFan3", 700, 950},
    {7, "Boss7FiveWayFan4", 1, 50}, {7, "Boss7FiveWayFan5", 1, 50},
    {7, "Boss7FiveWayFan2", 50, 100}, {7, "Boss7FiveWayFan3", 50, 100},
    {7, "Boss7FiveWayFan4", 100, 400}, {7, "Boss7FiveWayFan5", 100, 400},
    {7, "Boss7FiveWayFan2", 150, 400}, {7, "Boss7FiveWayFan3", 150, 400},
    {7, "Boss7AimedVolley1", 400, 500}, {7, "Boss7AimedVolley2", 400, 500},
    {7, "Boss7FiveWayFan1", 450, 500},
    {7, "Boss7FiveWayFan2", 500, 700}, {7, "Boss7FiveWayFan3", 500, 700},
    {7, "Boss7TwinDrop1", 480, 580}, {7, "Boss7TwinDrop2", 480, 580},
    {7, "Boss7WideFan1", 580, 700}, {7, "Boss7WideFan2", 580, 700},
    {7, "Boss7FiveWayFan2", 700, 1000}, {7, "Boss7FiveWayFan3", 700, 1000},
    {7, "Boss7FiveWayFan4", 750, 1100}, {7, "Boss7FiveWayFan5", 750, 1100},
    {7, "Boss7WideFan1", 1050, 1300}, {7, "Boss7WideFan2", 1050, 1300},
    {8, "Boss8FiveWayFan4", 20, 80}, {8, "Boss8FiveWayFan5", 20, 80},
    {8, "Boss8FiveWayFan2", 80, 160}, {8, "Boss8FiveWayFan3", 80, 160},
    {8, "Boss8FiveWayFan1", 160, 260},
    {8, "Boss8AimedVolley1", 260, 360},
    {8, "Boss8FiveWayFan1", 360, 460},
    {8, "Boss8DropClusters", 390, 460},
    {8, "Boss8AimedVolley1", 460, 800}, {8, "Boss8FiveWayFan4", 460, 800}, {8, "Boss8FiveWayFan5", 460, 800},
    {8, "Boss8FiveWayFan4", 800, 1220}, {8, "Boss8FiveWayFan5", 800, 1220},
    {8, "Boss8FiveWayFan2", 800, 1220}, {8, "Boss8FiveWayFan3", 800, 1220},
    {8, "Boss8AimedVolley1", 1000, 1050},
    {8, "Boss8DropClusters", 1140, 1200},
};
// clang-format on

TEST_F(BossPhaseTest, LaterAttackWindowsAtTheirBounds)
{
    // Indexed by stage: the counter value at which stages 6, 7 and 8 go back to 0. The zeros for
    // stages 0 to 5 make the range test below skip any value for them.
    const int wrapAt[] = {0, 0, 0, 0, 0, 0, 960, 1300, 1220};
    for (const AttackWindow& w : LaterAttackWindows) {
        // Each window is probed one below its low bound, on both bounds and one above its high
        // bound.
        for (int value : {w.low - 1, w.low, w.high, w.high + 1}) {
            // For example, Boss6TwinDrop1 from 1 to 200 would probe 0, and Boss7WideFan1 up to
            // 1300 would probe 1301; both are skipped.
            if (value < 1 || value > wrapAt[w.stage]) continue;  // values the counter never holds
            SCOPED_TRACE(testing::Message() << w.kind << " " << w.low << "-" << w.high << " at " << value);
            Restart();
            // Stages 6 to 8 all read ScrollPos, so SetScroll is not needed here.
            ScrollPos = 5000.0f;
            BossOf(w.stage).hitPoints = 300.0f;
            // Starting one below, the frame's own increment brings the counter to the probed
            // value, and the windows are tested against that new value.
            BossOf(w.stage).attackCycle = value - 1;
            std::vector<int> before;
            for (const Counter& k : Counters()) before.push_back(k.read());
            BossPhase::Run(w.stage);
            // At the wrap value the counter reads 0 afterwards, yet windows that end on it still
            // fire that frame, e.g. stage 7's wide fans at 1300.
            EXPECT_EQ(BossOf(w.stage).attackCycle, value == wrapAt[w.stage] ? 0 : value);
            for (std::size_t i = 0; i < Counters().size(); ++i) {
                int expected = 0;
                // A kind advances once per window of its stage that holds the value, so
                // overlapping windows count twice: at 700, Boss7FiveWayFan2 is in both 500 to 700
                // and 700 to 1000 and is expected to move by 2.
                for (const AttackWindow& o : LaterAttackWindows)
                    if (o.stage == w.stage && o.kind == std::string(Counters()[i].name) && o.low <= value &&
                        value <= o.high)
                        ++expected;
                // A release puts all 25 shots of the nine clusters in flight at once.
                if (std::string(Counters()[i].name) == "Boss8DropClusters") expected = expected > 0 ? 25 : 0;
                EXPECT_EQ(Counters()[i].read() - before[i], expected) << Counters()[i].name;
            }
        }
    }
}

// --- Timelines and fire sprites --------------------------------------------------------

TEST_F(BossPhaseTest, TimelinesPerBuild)
{
    struct Case {
        const BuildSettings* build;
        int stage;
        // Stored straight into the record before the one step.
        float clockBefore;  // one 1/64 s frame adds 0.15625
        float x, y;         // the boss before the step
        // Where the boss and clock are expected after exactly one Move.
        float wantX, wantY, wantClock;
    };
    // The set places of bosses 1 to 3 follow the build: Boss1 enters at y 90 windowed and 150
    // full-screen. Legs move a speed over 64 steps a second, e.g. Boss3 at 50 goes left 86 px/s,
    // so 700 becomes 700 - 86/64. Reaching 241 sends Boss1's clock back to 151, and 281 sends
    // Boss2's back to 80.
    const Case cases[] = {
        // Boss1 waits above the field until its clock passes 60.
        {&WindowedSettings, 1, 59.84375f, -640, -800, -640, -800, 60.0f},
        {&WindowedSettings, 1, 60.0f, -640, -800, 800, 90, 60.15625f},
        // At exactly 135 the leftward leg and the hold both apply, in that order.
        {&WindowedSettings, 1, 134.84375f, 500, 90, 400, 90, 135.0f},
        // 240.5 lies between two windows: nothing moves.
        {&WindowedSettings, 1, 240.34375f, 300, 120, 300, 120, 240.5f},
        {&WindowedSettings, 1, 241.0f, 300, 120, 300, 120, 151.0f},
        {&FullScreenSettings, 1, 60.0f, -640, -800, 800, 150, 60.15625f},
        {&ClassicSettings, 1, 140.0f, 0, 0, 240, 90, 140.15625f},
        {&WindowedSettings, 2, 0.0f, -500, 2550, 800, 90, 0.15625f},
        {&WindowedSettings, 3, 50.0f, 700, 90, 700 - 86.0f / 64, 90, 50.15625f},
        {&FullScreenSettings, 3, 150.0f, 0, 0, 400, 150, 150.15625f},
        {&ClassicSettings, 2, 10.0f, 0, 0, 640, 90, 10.15625f},
        {&WindowedSettings, 2, 279.84375f, 400, 90, 400, 90 + 40.0f / 64, 280.0f},
        {&WindowedSettings, 2, 281.0f, 400, 90, 400, 90, 80.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " clock " << c.clockBefore);
        // The build is chosen before Restart so the reset parks the bosses with that build's
        // values.
        SelectBuild(*c.build);
        Restart();
        BossState& b = BossOf(c.stage);
        b.moveClock = c.clockBefore;
        b.x = c.x;
        b.y = c.y;
        // RowOf picks the stage's entry for Bosses::Move, which both moves the boss and advances
        // its move clock.
        Bosses::Move(*Bosses::RowOf(c.stage));
        EXPECT_FLOAT_EQ(b.x, c.wantX);
        EXPECT_FLOAT_EQ(b.y, c.wantY);
        EXPECT_FLOAT_EQ(b.moveClock, c.wantClock);
    }
}

// Bosses 4 to 8 around every bound of their timelines: one 1/64 s step lands the clock a
// step before, on and a step after each bound, from a boss at (300, 200).
struct Landing {
    // Build to run in; the helpers below default it to the windowed build.
    const BuildSettings* build;
    int stage;
    float clock;  // where the step lands
    bool sets;    // a set action places the boss ...
    float x, y;
    float vx, vy;      // ... then a leg moves it (pixels a second)
    float newClock;    // the loop sets the clock back; 0: it stays where it landed
};
// Nothing applies at this clock: the boss stays at (300, 200) and the clock stays where the step
// landed.
Landing None(int stage, float clock) { return {&WindowedSettings, stage, clock, false, 0, 0, 0, 0, 0}; }
// A set action places the boss at (x, y) and no leg moves it afterwards.
Landing Set(int stage, float clock, float x, float y, const BuildSettings* b = &WindowedSettings)
{
    return {b, stage, clock, true, x, y, 0, 0, 0};
}
// Only a leg applies, moving the boss from (300, 200) by one step at (vx, vy) pixels a second.
Landing By(int stage, float clock, float vx, float vy) { return {&WindowedSettings, stage, clock, false, 0, 0, vx, vy, 0}; }
// A set action and a leg both apply on the same step, in that order: place first, then move.
Landing SetBy(int stage, float clock, float x, float y, float vx, float vy)
{
    return {&WindowedSettings, stage, clock, true, x, y, vx, vy, 0};
}
// The clock is put back to the given value; since newClock 0 means "no loop", a loop back to 0
// cannot be written with this helper.
Landing Loop(int stage, float clock, float to) { return {&WindowedSettings, stage, clock, false, 0, 0, 0, 0, to}; }

TEST_F(BossPhaseTest, LaterTimelinesAroundEveryBound)
{
    // 10 / 64, the clock gain of one step at 64 steps a second.
    constexpr float s = 0.15625f;  // one step
    // Each bound is probed a step before, on and a step after. For example By(4, 31, 104, 0)
    // starts the clock at 30.84375, lands on 31, and expects x 300 + 104/64 = 301.625 with y
    // unchanged at 200.
    const Landing cases[] = {
        // Boss4
        None(4, 0.0f), Set(4, s, 640, 90), Set(4, 30, 640, 90), None(4, 30 + s), None(4, 31 - s),
        By(4, 31, 104, 0), By(4, 75 - s, 104, 0), Set(4, 75, 240, 90), Set(4, 75 + s, 240, 90),
        Set(4, 90, 240, 90), None(4, 90 + s), By(4, 91, 60, 0), By(4, 115, 60, 0), None(4, 115 + s),
        By(4, 116, -60, 0), By(4, 140, -60, 0), None(4, 140 + s), Set(4, 141, 240, 90),
        Set(4, 162 - s, 240, 90), SetBy(4, 162, 240, 90, 0, 80), By(4, 162 + s, 0, 80), By(4, 171, 0, 80),
        None(4, 171 + s), By(4, 172, -80, 0), By(4, 190, -80, 0), None(4, 190 + s), By(4, 191, 0, 80),
        By(4, 200, 0, 80), None(4, 200 + s), By(4, 201, 50, 100), By(4, 210, 50, 100), None(4, 210 + s),
        By(4, 211, -50, -100), By(4, 220, -50, -100), None(4, 220 + s), By(4, 221, 50, -100),
        By(4, 230, 50, -100), None(4, 230 + s), By(4, 231, -50, 100), By(4, 240 - s, -50, 100),
        Set(4, 240, 0, 100), Set(4, 240 + s, 0, 100), Set(4, 250 - s, 0, 100), SetBy(4, 250, 0, 100, 0, 150),
        By(4, 250 + s, 0, 150), By(4, 260, 0, 150), None(4, 260 + s), By(4, 261, 0, -150),
        By(4, 280, 0, -150), None(4, 280 + s), By(4, 281, 0, 150), By(4, 290, 0, 150), None(4, 290 + s),
        By(4, 291, 100, 200), By(4, 300, 100, 200), None(4, 300 + s), By(4, 301, -100, -200),
        By(4, 310, -100, -200), None(4, 310 + s), By(4, 311, 100, -200), By(4, 320, 100, -200),
        None(4, 320 + s), By(4, 321, -100, 200), By(4, 330, -100, 200), None(4, 330 + s),
        Loop(4, 331, 80), Loop(4, 1000, 80),
        // The set places are the same in every build.
        Set(4, 30, 640, 90, &FullScreenSettings), Set(4, 141, 240, 90, &ClassicSettings),
        // Boss5: its entry picture flies first (below); the boss stays parked until 60.
        None(5, s), None(5, 20), None(5, 59), None(5, 60), Set(5, 60 + s, 130, -460),
        Set(5, 60 + s, 130, -460, &FullScreenSettings), Set(5, 60 + s, 130, -460, &ClassicSettings),
        Set(5, 90, 130, -460), None(5, 90 + s), By(5, 91, 0, 100), By(5, 135 - s, 0, 100),
        Set(5, 135, 130, 0), Set(5, 135 + s, 130, 0), Set(5, 162 - s, 130, 0), SetBy(5, 162, 130, 0, 80, 0),
        By(5, 162 + s, 80, 0), By(5, 171, 80, 0), None(5, 171 + s), By(5, 172, -80, 0), By(5, 190, -80, 0),
        None(5, 190 + s), By(5, 191, 80, 0), By(5, 200, 80, 0), None(5, 200 + s), By(5, 201, 100, 50),
        By(5, 210, 100, 50), None(5, 210 + s), By(5, 211, -100, -50), By(5, 220, -100, -50),
        None(5, 220 + s), By(5, 221, -100, 50), By(5, 230, -100, 50), None(5, 230 + s),
        By(5, 231, 100, -50), By(5, 240, 100, -50), None(5, 240 + s), Loop(5, 241, 151), Loop(5, 500, 151),
        // Boss6: held above the field until 90, down to its hold at 135, then boss 5's legs.
        Set(6, s, 90, -360), Set(6, 90, 90, -360), None(6, 90 + s), None(6, 91 - s), By(6, 91, 0, 80),
        By(6, 135 - s, 0, 80), Set(6, 135, 90, 0), Set(6, 135 + s, 90, 0), Set(6, 162 - s, 90, 0),
        SetBy(6, 162, 90, 0, 80, 0), By(6, 162 + s, 80, 0), By(6, 171, 80, 0), None(6, 171 + s),
        By(6, 172, -80, 0), By(6, 190, -80, 0), None(6, 190 + s), By(6, 191, 80, 0), By(6, 200, 80, 0),
        None(6, 200 + s), By(6, 201, 100, 50), By(6, 210, 100, 50), None(6, 210 + s), By(6, 211, -100, -50),
        By(6, 220, -100, -50), None(6, 220 + s), By(6, 221, -100, 50), By(6, 230, -100, 50), None(6, 230 + s),
        By(6, 231, 100, -50), By(6, 240, 100, -50), None(6, 240 + s), Loop(6, 241, 151), Loop(6, 500, 151),
        Set(6, 90, 90, -360, &FullScreenSettings), Set(6, 135, 90, 0, &ClassicSettings),
        // Boss7: parked while its entry picture flies (below), in from above at 60, boss 5's legs,
        // then a hold at 241-250 and four legs of its own.
        None(7, s), None(7, 13), None(7, 59), None(7, 60), Set(7, 60 + s, 70, -400), Set(7, 90, 70, -400),
        None(7, 90 + s), By(7, 91, 0, 93), By(7, 135 - s, 0, 93), Set(7, 135, 70, 0), Set(7, 162 - s, 70, 0),
        SetBy(7, 162, 70, 0, 80, 0), By(7, 171, 80, 0), None(7, 171 + s), By(7, 172, -80, 0),
        By(7, 231, 100, -50), By(7, 240, 100, -50), None(7, 240 + s), Set(7, 241, 70, 0), Set(7, 250, 70, 0),
        None(7, 250 + s), By(7, 251, 100, 50), By(7, 270, 100, 50), None(7, 270 + s), By(7, 271, -100, -50),
        By(7, 290, -100, -50), None(7, 290 + s), By(7, 291, -100, 50), By(7, 310, -100, 50), None(7, 310 + s),
        By(7, 311, 100, -50), By(7, 330, 100, -50), None(7, 330 + s), Loop(7, 331, 145), Loop(7, 700, 145),
        Set(7, 60 + s, 70, -400, &FullScreenSettings), Set(7, 60 + s, 70, -400, &ClassicSettings),
        // Boss8
        None(8, 0.0f), Set(8, s, 80, -400), Set(8, 30, 80, -400), None(8, 30 + s), None(8, 31 - s),
        By(8, 31, 0, 86), By(8, 74, 0, 86), None(8, 74 + s), None(8, 75 - s), Set(8, 75, 80, 0),
        Set(8, 100, 80, 0), None(8, 100 + s), By(8, 101, 40, 0), By(8, 130, 40, 0), None(8, 130 + s),
        By(8, 131, -40, 0), By(8, 190, -40, 0), None(8, 190 + s), By(8, 191, 40, 0), By(8, 220, 40, 0),
        None(8, 220 + s), Loop(8, 221, 80), Loop(8, 900, 80),
        Set(8, 30, 80, -400, &FullScreenSettings), Set(8, 75, 80, 0, &ClassicSettings),
    };
    for (const Landing& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " clock lands on " << c.clock);
        SelectBuild(*c.build);
        Restart();
        BossState& b = BossOf(c.stage);
        // Starting one step short makes the single Move land the clock exactly on the case's
        // value.
        b.moveClock = c.clock - s;
        b.x = 300.0f;
        b.y = 200.0f;
        Bosses::Move(*Bosses::RowOf(c.stage));
        // The expected place is the set place (or the untouched 300, 200) plus one step of the
        // leg. For SetBy(4, 162, 240, 90, 0, 80) that is x 240 and y 90 + 80/64 = 91.25.
        const float x = (c.sets ? c.x : 300.0f) + c.vx / 64.0f;
        const float y = (c.sets ? c.y : 200.0f) + c.vy / 64.0f;
        EXPECT_FLOAT_EQ(b.x, x);
        EXPECT_FLOAT_EQ(b.y, y);
        // Landing values are sums of 0.15625 steps, so the float comparison is exact enough for
        // EXPECT_FLOAT_EQ.
        EXPECT_FLOAT_EQ(b.moveClock, c.newClock != 0.0f ? c.newClock : c.clock);
    }
}

// The entry pictures of bosses 5 and 7: drawn where they stand, then placed at the bottom
// (Boss5 0 to 20, Boss7 0 to 13) or flown up (above 21, or above 14, up to 59; Boss5 400 px/s,
// Boss7 2550, in the earlier build 500) and parked once above -480; nothing of them after 59.
TEST_F(BossPhaseTest, EntryPicturesAroundTheirBounds)
{
    struct Case {
        int stage;
        const BuildSettings* build;
        float clock;          // where the step lands
        BossIntro before;
        bool drawn;           // at its place before the step
        BossIntro after;
    };
    // One flying step at 64 steps a second: 6.25 px for Boss5, 39.84375 px for Boss7, and 7.8125
    // px for Boss7 in the classic build.
    constexpr float s = 0.15625f, fly = 400.0f / 64.0f, fly7 = 2550.0f / 64.0f, fly7Earlier = 500.0f / 64.0f;
    // parked is a default-constructed BossIntro and classicParked holds the classic build's park
    // values; a picture that flies above -480 is expected to become exactly one of these.
    const BossIntro parked{}, classicParked{-500.0f, 500.0f, 0.0f};
    // Worked example: Boss5's picture at y -480 + 6.25 flies to -480, which is not above -480, so
    // it keeps flying; 0.25 lower it ends at -480.25 and is parked.
    const Case cases[] = {
        {5, &WindowedSettings, s, parked, true, {80, 480, 400}},
        {5, &ClassicSettings, s, classicParked, true, {80, 480, 400}},
        {5, &WindowedSettings, 20, {80, 480, 400}, true, {80, 480, 400}},
        {5, &WindowedSettings, 20 + s, {80, 480, 400}, false, {80, 480, 400}},
        {5, &WindowedSettings, 21, {80, 480, 400}, false, {80, 480, 400}},
        {5, &WindowedSettings, 21 + s, {80, 480, 400}, true, {80, 480 - fly, 400}},
        {5, &WindowedSettings, 40, {5, 300, 400}, true, {80, 300 - fly, 400}},
        {5, &WindowedSettings, 40, {80, -480 + fly, 400}, true, {80, -480, 400}},  // not yet above -480
        {5, &WindowedSettings, 40, {80, -480 + fly - 0.25f, 400}, true, parked},
        {5, &ClassicSettings, 40, {80, -480 + fly - 0.25f, 400}, true, classicParked},
        // Parked, it is still drawn (off the field) and put back on x 80 until 59.
        {5, &WindowedSettings, 59, parked, true, {80, 2550, 0}},
        {5, &ClassicSettings, 59, classicParked, true, {80, 500, 0}},
        {5, &WindowedSettings, 59 + s, {80, 100, 400}, false, {80, 100, 400}},
        {5, &WindowedSettings, 60 + s, {80, 100, 400}, false, {80, 100, 400}},
        {7, &WindowedSettings, s, parked, true, {70, 480, 2550}},
        {7, &ClassicSettings, s, classicParked, true, {70, 480, 500}},
        {7, &WindowedSettings, 13, {70, 300, 2550}, true, {70, 480, 2550}},
        {7, &WindowedSettings, 13 + s, {70, 300, 2550}, false, {70, 300, 2550}},
        {7, &WindowedSettings, 14, {70, 300, 2550}, false, {70, 300, 2550}},
        {7, &WindowedSettings, 14 + s, {0, 480, 2550}, true, {70, 480 - fly7, 2550}},
        {7, &WindowedSettings, 59, {70, -480 + fly7, 2550}, true, {70, -480, 2550}},
        {7, &WindowedSettings, 59, {70, -480 + fly7 - 0.25f, 2550}, true, parked},
        {7, &ClassicSettings, 40, {70, -480 + fly7Earlier, 500}, true, {70, -480, 500}},
        {7, &ClassicSettings, 40, {70, -480 + fly7Earlier - 0.25f, 500}, true, classicParked},
        {7, &WindowedSettings, 59 + s, {70, 300, 2550}, false, {70, 300, 2550}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " clock lands on " << c.clock << " picture at "
                                        << c.before.y);
        SelectBuild(*c.build);
        Restart();
        const bool five = c.stage == 5;
        // Bosses 5 and 7 keep their pictures in separate records, so each case writes only the one
        // its boss uses.
        BossIntro& in = five ? Boss5::Intro : Boss7::Intro;
        BossState& b = BossOf(c.stage);
        in = c.before;
        b.moveClock = c.clock - s;
        BlitLog log;
        Bosses::Move(*Bosses::RowOf(c.stage));
        // Boss7's entry picture is blitted from ImgBoss7Body, so its check looks at that image's
        // blits and the source size tells the picture apart: 500 by 400 for Boss7, 480 by 480 for
        // Boss5's own image.
        const auto drawn = log.Of(five ? ImgBoss5Intro : ImgBoss7Body);
        // ASSERT rather than EXPECT so that drawn[0] is never read when no blit happened.
        ASSERT_EQ(drawn.size(), c.drawn ? 1u : 0u);
        if (c.drawn) {
            // The blit is at the place held before the step, which shows the picture is drawn
            // before it moves.
            EXPECT_EQ(drawn[0].x, int(c.before.x));
            EXPECT_EQ(drawn[0].y, int(c.before.y));
            EXPECT_EQ(drawn[0].srcRight - drawn[0].srcLeft, five ? 480 : 500);
            EXPECT_EQ(drawn[0].srcBottom - drawn[0].srcTop, five ? 480 : 400);
        }
        EXPECT_FLOAT_EQ(in.x, c.after.x);
        EXPECT_FLOAT_EQ(in.y, c.after.y);
        EXPECT_FLOAT_EQ(in.speed, c.after.speed);
        // The boss itself waits where the reset parked it until the clock passes 60.
        if (c.clock <= 60.0f) {
            // parkY comes from the build that SelectBuild chose, so this holds in the classic
            // build as well.
            EXPECT_EQ(b.y, c.build->parkY);
        }
    }
}

// Bosses 4 and 5 mark their locked lock points, both pools, bosses 6 to 8 those of pool B only,
// over exactly the records of each pool (3 for Boss4, 9 for Boss6, 5 for the others); any
// non-zero `locked` counts.
TEST_F(BossPhaseTest, LockPointMarkersOfBossesFourToEight)
{
    struct Point {
        // 'A' or 'B', the pool of the boss's lock-point pair to write.
        char pool;
        // Any non-zero locked value marks the point, negative ones included.
        int index, x, y, locked;
    };
    struct Case {
        int stage;
        std::vector<Point> points;
        // Markers are blitted at the points' own places, not offset by the boss: (10, 20) is
        // marked at (10, 20).
        std::vector<std::pair<int, int>> marked;  // in the order Draw blits them
    };
    // The expected order shows pool A before pool B, each by rising index, and Boss6 scanning up
    // to index 8 of pool B.
    const std::vector<Case> cases = {
        {4, {}, {}},
        {4, {{'A', 0, 10, 20, 1}, {'B', 2, 700, 400, 1}}, {{10, 20}, {700, 400}}},
        {4, {{'A', 2, -30, 5, -1}, {'A', 1, 50, 60, 0}, {'B', 0, 640, -10, 1}}, {{-30, 5}, {640, -10}}},
        {4, {{'A', 3, 99, 99, 1}, {'B', 3, 99, 99, 1}}, {}},  // past the pool: never scanned
        {5, {{'A', 4, 120, 130, 1}, {'B', 0, 0, 0, 1}, {'B', 4, 760, 420, 1}}, {{120, 130}, {0, 0}, {760, 420}}},
        {5, {{'A', 5, 99, 99, 1}}, {}},
        {6, {{'A', 0, 10, 20, 1}, {'B', 0, 30, 40, 1}, {'B', 1, 50, 60, 0}, {'B', 8, 700, 400, 2}}, {{30, 40}, {700, 400}}},
        {7, {{'A', 2, 10, 20, 1}, {'B', 4, 640, -10, 1}, {'B', 5, 99, 99, 1}}, {{640, -10}}},
        {8, {{'A', 4, 10, 20, 1}, {'B', 0, 0, 0, 1}, {'B', 3, 120, 130, -1}, {'B', 6, 99, 99, 1}}, {{0, 0}, {120, 130}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " case of " << c.points.size() << " points");
        Restart();
        // All is indexed by stage - 1; each entry holds the two pools a and b of one boss.
        BossLockPoints::Pair& pair = BossLockPoints::All[std::size_t(c.stage - 1)];
        // Both pools are cleared first so that only the case's points can be locked.
        for (LockMarker& m : pair.a) m = LockMarker{};
        for (LockMarker& m : pair.b) m = LockMarker{};
        for (const Point& p : c.points) {
            LockMarker& m = (p.pool == 'A' ? pair.a : pair.b)[std::size_t(p.index)];
            m.x = p.x;
            m.y = p.y;
            m.locked = p.locked;
        }
        BossState& b = BossOf(c.stage);
        b.x = 300.0f;
        b.y = 100.0f;
        // A placed boss with 500 hit points, so Draw takes its ordinary path for every case.
        b.hitPoints = 500.0f;
        BlitLog log;
        Bosses::Draw(*Bosses::RowOf(c.stage));
        std::vector<std::pair<int, int>> seen;
        // Each marker is a 60 by 60 source cell; the places are kept in blit order to compare
        // against the case's list.
        for (const auto& call : log.Of(ImgLockMarker)) {
            EXPECT_EQ(call.srcRight - call.srcLeft, 60);
            EXPECT_EQ(call.srcBottom - call.srcTop, 60);
            seen.emplace_back(call.x, call.y);
        }
        EXPECT_EQ(seen, c.marked);
    }
    // The lock points are shared state, so they are emptied again for the tests that follow.
    for (BossLockPoints::Pair& pair : BossLockPoints::All) pair = BossLockPoints::Pair{};
}

// In TimelinesPerBuild a step landing on 241 sends Boss1's clock back to 151; here one long frame
// carries it past that point in a single step.
TEST_F(BossPhaseTest, Boss1SinksAwayOnlyWhenOneFrameJumpsItsLoop)
{
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*build);
        Restart();
        BossState& b = Boss1::Record;
        b.moveClock = 240.0f;
        b.x = 400.0f;
        // Boss1's hold y of 90 is measured from the build's fieldTop, so the start place differs
        // by build.
        b.y = 90.0f + float(build->fieldTop);
        FrameTime = 6.0f;  // one frame carries the clock from 240 to 300
        Boss1::Move();
        // The boss leaves for x 800 and the build's park y, and its clock is set to 5000.
        EXPECT_EQ(b.x, 800.0f);
        EXPECT_EQ(b.y, build->parkY);
        EXPECT_EQ(b.moveClock, 5000.0f);
    }
}

TEST_F(BossPhaseTest, FireSpritesByHitPoints)
{
    struct Case {
        // Stage whose Draw is run.
        int stage;
        // Chooses how many fire sprites show: none above a per-boss level, then a first group,
        // then a second group lower down.
        float hitPoints;
        // Animation cell of the fire: the source starts at 80 times it, and it also sets how far
        // the fire has drifted.
        int frame;
        // Expected in blit order; the body at (x, y) gets the offset added before the sum is
        // truncated.
        std::vector<std::pair<int, int>> sprites;  // offsets from the boss
        float x = 300.0f, y = 100.0f;
    };
    // Bosses 1 to 3 drift their fire right 28 px a frame: Boss1 at frame 3 adds 84 to x and Boss2
    // at frame 9 adds 252. Boss3 shows fire down to 0.5 hit points and none at 0.
    const std::vector<Case> cases = {
        {1, 91.0f, 0, {}},
        {1, 75.0f, 0, {{120, 70}, {120, 150}}},
        {1, 70.0f, 3, {{120 + 84, 70}, {120 + 84, 150}, {200 + 84, 20}, {200 + 84, 200}}},
        {2, 60.0f, 9, {{120 + 252, 50}, {120 + 252, 170}, {200 + 252, 0}, {280 + 252, 220}}},
        {3, 0.5f, 1, {{148, 70}, {148, 150}, {228, 20}, {228, 200}}},
        {3, 0.0f, 0, {}},
        // Bosses 4 and 5 burn downward: 28 px a frame, 19 for Boss4's second pair.
        {4, 90.5f, 0, {}},
        {4, 90.0f, 2, {{120, 30 + 56}, {200, 30 + 56}}},
        {4, 70.5f, 0, {{120, 30}, {200, 30}}},
        {4, 70.0f, 3, {{120, 30 + 84}, {200, 30 + 84}, {40, -50 + 57}, {280, -50 + 57}}},
        {5, 61.0f, 0, {}},
        {5, 60.0f, 4, {{30, 20 + 112}, {270, 20 + 112}, {150, 100 + 112}}},
        {5, 0.5f, 9, {{30, 20 + 252}, {270, 20 + 252}, {150, 100 + 252}}},
        {5, 0.0f, 0, {}},
        // The place is truncated as a whole: a boss just left of 0 draws its fire a pixel
        // further left than its truncated corner plus the offset would.
        {4, 50.0f, 0, {{120, 30}, {200, 30}, {40, -50}, {280, -50}}, -1.5f, -0.5f},
        {1, 50.0f, 0, {{120, 70}, {120, 150}, {200, 20}, {200, 200}}, -0.75f, 0.0f},
        {6, 50.0f, 0, {{70, 20}, {310, 20}, {190, 100}}, 90.0f, -0.5f},
        // Bosses 6 to 8: their fire moves down 28 lines a frame.
        {6, 71.0f, 0, {}},
        {6, 70.0f, 2, {{70, 20 + 56}, {310, 20 + 56}, {190, 100 + 56}}},
        {6, 0.25f, 9, {{70, 20 + 252}, {310, 20 + 252}, {190, 100 + 252}}},
        {7, 91.0f, 0, {}},
        {7, 90.0f, 1, {{150, 70 + 28}, {270, 70 + 28}}},
        {7, 70.0f, 9, {{150, 70 + 252}, {270, 70 + 252}, {90, 252}, {330, 252}}},
        {8, 90.5f, 0, {}},
        {8, 90.0f, 0, {{180, 130}, {220, 130}}},
        {8, 69.5f, 4, {{180, 130 + 112}, {220, 130 + 112}, {120, 70 + 112}, {280, 70 + 112}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " hit points " << c.hitPoints << " x " << c.x);
        Restart();
        BossState& b = BossOf(c.stage);
        b.x = c.x;
        b.y = c.y;
        b.hitPoints = c.hitPoints;
        // Draw advances this frame after blitting, so the fire is checked at the value set here.
        b.animFrame = c.frame;
        // Set so the check below can see Draw turn a raised flag into wasHit.
        b.hitFlag = 1;
        BlitLog log;
        Bosses::Draw(*Bosses::RowOf(c.stage));
        // Boss2's fire uses ImgZBAK4B and every other boss ImgZBAK3B; only 80-pixel-wide blits
        // count as fire, which leaves out other blits of the same image.
        const int fire = c.stage == 2 ? ImgZBAK4B : ImgZBAK3B;
        std::vector<std::pair<int, int>> seen, want;
        for (const auto& call : log.Calls())
            if (call.slot == fire && call.srcRight - call.srcLeft == 80) {
                EXPECT_EQ(call.srcLeft, 80 * c.frame);
                seen.emplace_back(call.x, call.y);
            }
        // Worked example: Boss4 at x -1.5 with offset 120 gives int(118.5) = 118, while int(-1.5)
        // + 120 would be 119.
        for (auto [dx, dy] : c.sprites) want.emplace_back(int(c.x + float(dx)), int(c.y + float(dy)));
        EXPECT_EQ(seen, want);
        // The body image of the stage is picked from a table in stage order, indexed by stage - 1.
        const auto body =
            log.Of(*std::array{&ImgBOSS1, &ImgBOSS2, &ImgBOSS3, &ImgBoss4Body, &ImgBoss5Body, &ImgBoss6Body,
                               &ImgBoss7Body, &ImgBoss8Body}[std::size_t(c.stage - 1)]);
        ASSERT_FALSE(body.empty());
        EXPECT_EQ(body[0].x, int(c.x));
        // Draw consumes the hit flag: it is cleared and wasHit is set.
        EXPECT_EQ(b.hitFlag, 0);
        EXPECT_EQ(b.wasHit, 1);
        // The fire animation runs through frames 0 to 9 and starts again at 0 after 9.
        EXPECT_EQ(b.animFrame, c.frame == 9 ? 0 : c.frame + 1);
    }
}

// --- Defeat --------------------------------------------------------------------------

class Defeat : public BossStage {
protected:
    // The song lies below a program folder of the test's own (CTest runs the cases side by
    // side).
    std::string dir = "boss_music";
    // Enter and Leave must pair up around each case, so SetUp and TearDown call them in mirror
    // order.
    program_folder::OwnProgramFolder own;
    void SetUp() override
    {
        BossStage::SetUp();
        // Entered before GetExeDir is read, so the song is written below this case's own folder.
        own.Enter();
        namespace fs = std::filesystem;
        const fs::path root = fs::path(kzSystem::GetExeDir(0)) / dir;
        fs::create_directories(root);
        // A minimal one-note MIDI file, enough for the player to open and play.
        const auto bytes = smf::OneNote(480, 60);
        std::ofstream(root / "song.mid", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        // Audio must open before kzMidi::Init; if it does not, the case stops here.
        ASSERT_TRUE(pf::openAudio());
        kzMidi::Init();
    }
    void TearDown() override
    {
        // The music is stopped before leaving the folder that holds the song, and the base fixture
        // is torn down last.
        kzMidi::Stop();
        own.Leave();
        BossStage::TearDown();
    }
};

// Each case runs Defeat one 1/64 s call at a time until the scene switches, recording on which
// call the bonus starts and ends, the music stops and the switch happens.
TEST_F(Defeat, BonusMusicAndSwitchByCourseLength)
{
    struct Case {
        int stage;
        int course;  // the course flag set: 1 (F1), 2 (F2) or 3 (F3)
        // Points per unit of energy on each paying call: 1000 times the stage.
        int bonus;
        // Beating the boss of the stage whose course flag is set ends the game; otherwise the next
        // stage follows.
        int nextScene;
    };
    const Case cases[] = {
        {1, 1, 1000, Scene::Ending}, {1, 2, 1000, Scene::Stage2}, {1, 3, 1000, Scene::Stage2},
        {2, 2, 2000, Scene::Ending}, {2, 3, 2000, Scene::Stage3}, {3, 3, 3000, Scene::Ending},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " course " << c.course);
        Restart();
        // Exactly one of the three course flags is set in each case.
        CourseEndStage1 = c.course == 1;
        CourseEndStage2 = c.course == 2;
        CourseEndStage3 = c.course == 3;
        // stage + 1 is treated as the running scene's id, so any other value after a call marks
        // the switch.
        SceneId = c.stage + 1;
        Score = 12345;
        HighScore = 500;
        Energy = 321;
        BombStock = 3;
        // Play returning 0 means the song is open, so the later IsOpen check can see it being
        // stopped.
        ASSERT_EQ(kzMidi::Play(dir + "/song.mid", 1), 0);
        BossState& b = BossOf(c.stage);
        b.hitPoints = 0.0f;
        // 1/64 s a call: the clock passes 20 on call 129, 50 on 321, 60 on 384, 70 on 449.
        int paid = 0, musicStoppedAt = 0, switchedAt = 0;
        // Stops on the switch, so the values read after the loop are those left by the switching
        // call.
        for (int call = 1; call <= 460 && switchedAt == 0; ++call) {
            const int before = Score;
            Bosses::Defeat(*Bosses::RowOf(c.stage));
            const int delta = Score - before;
            if (delta != 0) {
                // Each paying call adds energy times bonus, e.g. 321 × 1000 = 321,000 for Boss1.
                EXPECT_EQ(delta, 321 * c.bonus) << "call " << call;
                // Calls 129 to 383 are the span from the clock passing 20 until it reaches 60;
                // that is 383 - 129 + 1 = 255 calls.
                EXPECT_TRUE(call >= 129 && call <= 383) << "call " << call;
                ++paid;
            }
            if (musicStoppedAt == 0 && kzMidi::IsOpen() == 0) musicStoppedAt = call;
            if (SceneId != c.stage + 1) switchedAt = call;
        }
        EXPECT_EQ(paid, 255);
        // The music stops once, on call 321, when the clock passes 50.
        EXPECT_EQ(musicStoppedAt, 321);
        // The switch comes on call 449, when the clock passes 70.
        EXPECT_EQ(switchedAt, 449);
        EXPECT_EQ(SceneId, c.nextScene);
        // The switch also starts a scene transition with these settings.
        EXPECT_EQ(TransitionKind, 3);
        EXPECT_EQ(TransitionSteps, 30);
        EXPECT_EQ(TransitionLevel, 30);
        EXPECT_EQ(TransitionStep, -1);
        // The game carries on with its score, energy and bombs; the boss is whole again.
        EXPECT_EQ(Score, 12345 + 255 * 321 * c.bonus);
        // The high score of 500 is passed, so it follows the score.
        EXPECT_EQ(HighScore, Score);
        EXPECT_EQ(Energy, 321);
        EXPECT_EQ(BombStock, 3);
        // Starts holds each boss's reset values, indexed by stage - 1.
        EXPECT_EQ(b.hitPoints, Bosses::Starts[std::size_t(c.stage - 1)].hitPoints);
        EXPECT_EQ(b.defeatClock, 0.0f);
    }
}

// A boss beaten before the shell has handed in its way out (a stage run on its own) ends
// the fight without a switch instead of calling through nothing.
TEST_F(BossPhaseTest, DefeatBeforeTheExitIsConnectedSwitchesNothing)
{
    // Both parts of the way out are null, as when a stage runs on its own.
    StageExit::Connect({nullptr, nullptr});
    SceneId = Scene::Stage1;
    BossState& b = BossOf(1);
    b.hitPoints = 0.0f;
    for (int call = 1; call <= 460; ++call) Bosses::Defeat(*Bosses::RowOf(1));
    EXPECT_EQ(SceneId, Scene::Stage1);
    // The defeat clock keeps running past 70, where a connected exit would have switched the
    // scene.
    EXPECT_GT(b.defeatClock, 70.0f);
}

TEST_F(Defeat, BonusStopsAtTheScoreCap)
{
    struct Case {
        int score, energy;
        // One call pays energy × 3000; the score stops at 999,999,999.
        int want;  // after one paying call of Boss3 (2,997,000 at 999 energy)
    };
    const Case cases[] = {
        {999000000, 999, 999999999},
        {996000000, 999, 998997000},
        {999999999, 999, 999999999},
        {-5000, 999, 2992000},
        {5, 0, 5},
    };
    for (const Case& c : cases) {
        Restart();
        Score = c.score;
        HighScore = 500;
        Energy = c.energy;
        Boss3::Record.hitPoints = 0.0f;
        // 30 lies inside the paying span between 20 and 60, so this single call pays once.
        Boss3::Record.defeatClock = 30.0f;
        Boss3::Defeat();
        EXPECT_EQ(Score, c.want);
        // The high score follows the new score only when it beats 500.
        EXPECT_EQ(HighScore, std::max(500, c.want));
    }
}

// On its first call Defeat still draws the big blasts where the reset parked them, off the visible
// field; from the second call they are placed around the boss.
TEST_F(Defeat, FirstFrameBlastsAtTheirParkingThenScatterAroundTheBoss)
{
    BossState& b = Boss2::Record;
    b.x = 300.0f;
    b.y = 90.0f;
    // Hit points below zero count as beaten, the same as exactly 0.
    b.hitPoints = -4.0f;
    BlitLog log;
    Boss2::Defeat();
    // Visible tests a blit against the current build's field, so every first-call big blast must
    // fall outside it.
    for (const auto& call : log.Of(ImgBBAK1)) EXPECT_FALSE(BlitLog::Visible(call, Build()));
    log.Clear();
    Boss2::Defeat();
    const auto big = log.Of(ImgBBAK1);
    const auto small = log.Of(ImgZBAK1B);
    // 8 big and 6 small blasts are drawn on the second call.
    ASSERT_EQ(big.size(), 8u);
    ASSERT_EQ(small.size(), 6u);
    // Big blasts land in a 440 by 280 box whose left edge is 100 px left of the boss; small blasts
    // span the same width from 40 px left.
    for (const auto& call : big) {
        EXPECT_GE(call.x, 300 - 100);
        EXPECT_LT(call.x, 300 + 440 - 100);
        EXPECT_GE(call.y, 90);
        EXPECT_LT(call.y, 90 + 280);
        EXPECT_EQ(call.srcLeft, 160);  // frame 1 on the second call
    }
    for (const auto& call : small) {
        EXPECT_GE(call.x, 300 - 40);
        EXPECT_LT(call.x, 300 + 440 - 40);
    }
}

// The time-out empties the boss's hit points, and from then on a frame runs Defeat twice, so the
// scene switches in half the calls a normal defeat needs.
TEST_F(BossPhaseTest, TimeOutDefeatsTwiceAFrame)
{
    struct Case {
        int stage;
        float scroll;
        int nextScene;
    };
    const Case cases[] = {{1, 10000.0f, Scene::Ending}, {2, 11000.0f, Scene::Stage3}, {3, 11099.75f, Scene::Ending},
                          {4, 11000.0f, Scene::Ending}, {5, 11099.75f, Scene::Stage6},
                          {6, 11000.0f, Scene::Stage7}, {7, 11050.0f, Scene::Ending}, {8, 11099.75f, Scene::Ending}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage);
        Restart();
        // Stage 1 uses F1 and the others F3, so each boss's next scene follows from that flag.
        CourseEndStage1 = c.stage == 1;
        CourseEndStage2 = 0;
        CourseEndStage3 = c.stage != 1;
        SceneId = c.stage + 1;
        Energy = 100;
        Score = 0;
        SetScroll(c.stage, c.scroll);
        BossOf(c.stage).hitPoints = 300.0f;
        // The first frame's Draw finds the boss whole; from then on two calls a frame, 0.3125
        // of the defeat clock a frame: past 70 on frame 225, 3.5 s at 64 frames a second.
        int frames = 0, doublePaid = 0;
        // Energy 100 times the bonus of 1000 per stage, paid on one call.
        const int perCall = 100 * 1000 * c.stage;
        // Capped at 400 frames so that a stuck defeat fails the check below instead of looping for
        // ever.
        while (SceneId == c.stage + 1 && frames < 400) {
            const int before = Score;
            BossPhase::Run(c.stage);
            ++frames;
            // Counts frames whose score rose by exactly two calls' worth.
            doublePaid += Score - before == 2 * perCall;
        }
        EXPECT_EQ(frames, 225);
        EXPECT_EQ(SceneId, c.nextScene);
        // The 20 to 60 paying span covers about 128 frames at 0.3125 a frame, so more than 120 of
        // them must pay twice.
        EXPECT_GT(doublePaid, 120);
    }
    // A quarter unit before the time-out the boss fights on.
    for (int stage : {2, 3, 4, 5}) {
        Restart();
        SetScroll(stage, 10999.75f);
        BossOf(stage).hitPoints = 300.0f;
        BossPhase::Run(stage);
        EXPECT_EQ(BossOf(stage).hitPoints, 300.0f) << "stage " << stage;
        EXPECT_EQ(BossOf(stage).defeatClock, 0.0f) << "stage " << stage;
    }
}

// --- The bosses as targets ------------------------------------------------------------

TEST_F(BossPhaseTest, ShotPassHitsBossesByArray)
{
    struct Case {
        int stage;
        // Which shot array the shot is taken from; arrays differ in points, rate and movement.
        int array;
        int dx, dy;  // where the moved shot lands, from the boss's corner
        float bossY;
        // A non-zero noHit blocks the hit altogether.
        int noHit;
        bool hits;
        // Points added to the score on a hit.
        int points;
        // Hit points a second: one pass takes rate / 64, e.g. 50 leaves 500 - 0.78125.
        float rate;
        const BuildSettings* build = &WindowedSettings;
    };
    // The rows probe the box edges: Boss1 is hit through array 4 from (60, 60) to (400, 240) but
    // not at 59 or 401; a boss at y -0.5 is not hit while one at y 0 is; and Boss2 through array 5
    // drains 30 a second in the classic build against 20 windowed.
    const Case cases[] = {
        {2, 5, 60, 60, 100.0f, 0, true, 100, 30, &ClassicSettings},
        {5, 5, 50, 10, 100.0f, 0, true, 100, 20, &ClassicSettings},
        {1, 4, 60, 60, 100.0f, 0, true, 50, 50},
        {1, 4, 59, 60, 100.0f, 0, false, 0, 0},
        {1, 4, 400, 240, 100.0f, 0, true, 50, 50},
        {1, 4, 401, 240, 100.0f, 0, false, 0, 0},
        {2, 1, 20, 10, 100.0f, 0, true, 150, 60},
        {3, 1, 320, 200, 100.0f, 0, true, 250, 60},
        {3, 1, 320, 201, 100.0f, 0, false, 0, 0},
        {2, 5, 60, 60, 100.0f, 0, true, 100, 20},
        {1, 4, 60, 60, -0.5f, 0, false, 0, 0},
        {1, 4, 60, 60, 0.0f, 0, true, 50, 50},
        {1, 4, 60, 60, 100.0f, 1, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " array " << c.array << " at ("
                                        << c.dx << ", " << c.dy << ") y " << c.bossY);
        SelectBuild(*c.build);
        Restart();
        // With no bombs in stock, only the shot pass under test can touch the boss.
        BombStock = 0;
        Score = 1000;
        BossState& b = BossOf(c.stage);
        b.x = 300.0f;
        b.y = c.bossY;
        b.noHit = c.noHit;
        b.hitPoints = 500.0f;
        // A shot placed so that this pass's move brings it to the spot.
        PlayerShot& s = ShotArrayN(c.array)[0];
        // The last field marks the shot active; a hit is expected to clear it.
        s = PlayerShot{int(b.x) + c.dx, int(b.y) + c.dy, 0, 0, 1};
        if (c.array == 1) s.y += 2;  // array 1 climbs 2 px a frame beyond its step
        ShotCollision::Run();
        EXPECT_EQ(b.hitFlag, c.hits ? 1 : 0);
        EXPECT_EQ(s.active, c.hits ? 0 : 1);
        EXPECT_EQ(Score, 1000 + c.points);
        EXPECT_FLOAT_EQ(b.hitPoints, 500.0f - c.rate / 64.0f);
    }
}

// A bomb fragment hits a boss's box like a shot: the box differs per boss, as do points and rate.
TEST_F(BossPhaseTest, BombFragmentsHitBosses)
{
    struct Case {
        int stage;
        int dx, dy;
        float bossY;
        bool hits;
        int points;
        float rate;
    };
    // The boxes from the rows: Boss4 from (80, 10) to (300, 200), Boss5 to (270, 200), Boss6 to
    // (330, 200), Boss7 to (390, 200) and Boss8 to (370, 200), those four starting at (50, 10);
    // Boss7 gives 60 points, the others 50.
    const Case cases[] = {
        {1, 60, 60, 100.0f, true, 50, 50}, {1, 59, 60, 100.0f, false, 0, 0},
        {3, 400, 240, 100.0f, true, 50, 50}, {3, 400, 241, 100.0f, false, 0, 0},
        {2, 60, 60, -1.0f, false, 0, 0},
        // Bosses 4 to 8: each box at its two inner corners and one past each edge.
        {4, 80, 10, 100.0f, true, 50, 40}, {4, 300, 200, 100.0f, true, 50, 40},
        {4, 79, 10, 100.0f, false, 0, 0}, {4, 301, 200, 100.0f, false, 0, 0},
        {4, 80, 9, 100.0f, false, 0, 0}, {4, 300, 201, 100.0f, false, 0, 0},
        {5, 50, 10, 100.0f, true, 50, 40}, {5, 270, 200, 100.0f, true, 50, 40},
        {5, 49, 10, 100.0f, false, 0, 0}, {5, 271, 200, 100.0f, false, 0, 0},
        {5, 50, 9, 100.0f, false, 0, 0}, {5, 270, 201, 100.0f, false, 0, 0},
        {6, 50, 10, 100.0f, true, 50, 35}, {6, 330, 200, 100.0f, true, 50, 35},
        {6, 49, 10, 100.0f, false, 0, 0}, {6, 331, 200, 100.0f, false, 0, 0},
        {6, 50, 9, 100.0f, false, 0, 0}, {6, 330, 201, 100.0f, false, 0, 0},
        {7, 50, 10, 100.0f, true, 60, 35}, {7, 390, 200, 100.0f, true, 60, 35},
        {7, 49, 10, 100.0f, false, 0, 0}, {7, 391, 200, 100.0f, false, 0, 0},
        {7, 50, 9, 100.0f, false, 0, 0}, {7, 390, 201, 100.0f, false, 0, 0},
        {8, 50, 10, 100.0f, true, 50, 40}, {8, 370, 200, 100.0f, true, 50, 40},
        {8, 49, 10, 100.0f, false, 0, 0}, {8, 371, 200, 100.0f, false, 0, 0},
        {8, 50, 9, 100.0f, false, 0, 0}, {8, 370, 201, 100.0f, false, 0, 0},
        {8, 50, 10, -1.0f, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "boss " << c.stage << " at (" << c.dx << ", " << c.dy << ")");
        Restart();
        // No bombs in stock and a score of 0, so the score afterwards is exactly what the
        // fragment's hit paid.
        BombStock = 0;
        Score = 0;
        BossState& b = BossOf(c.stage);
        b.x = 300.0f;
        b.y = c.bossY;
        b.hitPoints = 500.0f;
        // A fragment flying right 20 px a frame lands on the spot.
        BombFragment& f = Bomb::Fragments[0];
        // Starting 20 px left, the fragment's one 20 px move ends on the spot.
        f = BombFragment{int(b.x) + c.dx - 20, int(b.y) + c.dy, 20, 1, 0.0f, 0.0f, 0.0f};
        Bomb::Move(0);
        EXPECT_EQ(b.hitFlag, c.hits ? 1 : 0);
        EXPECT_EQ(Score, c.points);
        // A fragment that misses takes nothing, since the expected rate is 0 in those rows.
        EXPECT_FLOAT_EQ(b.hitPoints, 500.0f - c.rate / 64.0f);
    }
}

}  // namespace
