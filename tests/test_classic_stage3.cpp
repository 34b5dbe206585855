// The earlier build's boss phases of stages 2 and 3, frame by frame through the scripts: stage
// 3's later boss window and lower gate, and the attack table that ends before the later
// stage's last rows, with the counter back to 0 once it reaches 2060; stage 2's lower gate, its
// chain lightning and its counter back to 0 at 1500, without the 1500-1750 window.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "blit_log.h"
#include "boss_fixture.h"
#include "builds/classic/ClassicScenes.h"
#include "enemies/Craft.h"
#include "game/Scenes.h"
#include "stages/BossPhase.h"
#include "stages/StageScenes.h"
#include "stages/attacks/BossAttacks.h"
#include "stages/attacks/ChainShot.h"

namespace {

class EarlierStage3 : public BossStage {
protected:
    void SetUp() override
    {
        BossStage::SetUp();
        SelectBuild(ClassicSettings);
        Restart();
        SceneId = PrevSceneId = Scene::Stage3;
        SceneChanged = 0;
    }
    // One frame of the stage at a scroll position (18 units a second move it on by 0.28125).
    static void FrameAt(float scroll)
    {
        ScrollPos = scroll;
        ClassicStage3::Run();
    }
};

struct Counter {
    const char* name;
    std::function<int()> read;
};
const std::array<Counter, 6> Counters{{
    {"Boss3AimedVolley4", [] { return Boss3AimedVolley4::Slots[0].timer; }},
    {"Boss3AimedVolley5", [] { return Boss3AimedVolley5::Slots[0].timer; }},
    {"Boss3AimedVolley6", [] { return Boss3AimedVolley6::Slots[0].timer; }},
    {"Boss3AimedVolley7", [] { return Boss3AimedVolley7::Slots[0].timer; }},
    {"Boss3TriBolt1", [] { return Boss3TriBolt1::Clock; }},
    {"Boss3TriBolt3", [] { return Boss3TriBolt3::Clock; }},
}};

TEST_F(EarlierStage3, BossWindowAndGate)
{
    struct Case {
        float scroll, hitPoints;
        bool moves, attacks;
    };
    const Case cases[] = {
        {1500.0f, 500.0f, false, false},  // inside the later stage 3's window, not this one's
        {1889.0f, 500.0f, false, false}, {1890.0f, 500.0f, true, true},  // 1890.28 after the scroll
        {5000.0f, 600.0f, true, false},  {5000.0f, 585.0f, true, false},
        {5000.0f, 584.5f, true, true},   {11099.9f, 500.0f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll << " hit points " << c.hitPoints);
        Restart();
        Boss3::Record.hitPoints = c.hitPoints;
        FrameAt(c.scroll);
        EXPECT_EQ(Boss3::Record.moveClock > 0.0f, c.moves);
        EXPECT_EQ(Boss3::Record.attackCycle, c.attacks ? 1 : 0);
        // The run trace shows the boss's hit points only inside this stage's window.
        float hp = 0.0f;
        EXPECT_EQ(BossPhase::BossHitPoints(Scene::Stage3, hp), c.moves);
    }
}

TEST_F(EarlierStage3, AttackTableEndsAt2050AndTheCounterWrapsAt2060)
{
    struct Case {
        int counterBefore, counterAfter;
        std::vector<const char*> advanced;
    };
    const std::vector<Case> cases = {
        {1199, 1200, {"Boss3AimedVolley4", "Boss3TriBolt3", "Boss3TriBolt1"}},
        // The later stage's 2000-2100 row would fire a second TriBolt3 here and on to 2059.
        {1999, 2000, {"Boss3TriBolt3", "Boss3TriBolt1"}},
        {2049, 2050, {"Boss3TriBolt3"}},
        {2050, 2051, {}},
        {2058, 2059, {}},
        {2059, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "counter " << c.counterBefore);
        Restart();
        Boss3::Record.hitPoints = 300.0f;
        Boss3::Record.attackCycle = c.counterBefore;
        std::vector<int> before;
        for (const Counter& k : Counters) before.push_back(k.read());
        FrameAt(5000.0f);
        EXPECT_EQ(Boss3::Record.attackCycle, c.counterAfter);
        for (std::size_t i = 0; i < Counters.size(); ++i) {
            int expected = 0;
            for (const char* name : c.advanced) expected += std::string(name) == Counters[i].name;
            EXPECT_EQ(Counters[i].read() - before[i], expected) << Counters[i].name;
        }
    }
}

}  // namespace

namespace {

int LinksFlying()
{
    int n = 0;
    for (const auto& s : Boss2ChainShot1::Slots) n += s.active;
    for (const auto& s : Boss2ChainShot2::Slots) n += s.active;
    return n;
}

TEST_F(EarlierStage3, StageTwoGateChainLightningAndCounterWrap)
{
    struct Case {
        float hitPoints;
        int counterBefore, counterAfter;
        int triBolt1, triBolt2;  // clock steps of the two three-way kinds
        bool chains;
    };
    const Case cases[] = {
        {600.0f, 100, 100, 0, 0, false},  // whole: the boss does not attack
        {590.0f, 100, 100, 0, 0, false},  // the gate: below 590, not 707
        {589.75f, 100, 101, 0, 0, false},
        {500.0f, 379, 380, 0, 0, true},   // 380-600: chain lightning
        {500.0f, 600, 601, 0, 0, false},
        {500.0f, 1498, 1499, 0, 1, false},
        {500.0f, 1499, 0, 0, 1, false},   // 1500: TriBolt2's last step, no TriBolt1, back to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hit points " << c.hitPoints << " counter " << c.counterBefore);
        Restart();
        SceneId = PrevSceneId = Scene::Stage2;
        Boss2::Record.hitPoints = c.hitPoints;
        Boss2::Record.attackCycle = c.counterBefore;
        Boss2::Record.moveClock = 80.0f;  // holding at (240, 90): its lightning stays on the field
        const int tri1 = Boss2TriBolt1::Clock, tri2 = Boss2TriBolt2::Clock;
        ScrollPos = 5000.0f;
        Stage2::Run();
        EXPECT_EQ(Boss2::Record.attackCycle, c.counterAfter);
        EXPECT_EQ(Boss2TriBolt1::Clock - tri1, c.triBolt1);
        EXPECT_EQ(Boss2TriBolt2::Clock - tri2, c.triBolt2);
        EXPECT_EQ(LinksFlying() > 0, c.chains);
    }
}

}  // namespace

namespace {

// From ScrollPos 1750 the large craft still flying blow up, so none is left when the boss
// comes; over the boss fight the corner picture shows once CraftL5 has gone.
TEST_F(EarlierStage3, CraftBlowUpAndTheCornerPicture)
{
    struct Case {
        float scroll;  // before the frame's 0.28 units
        bool blownUp, corner;
    };
    const Case cases[] = {
        {1749.0f, false, false}, {1750.0f, true, false}, {1889.0f, true, false},
        {1890.0f, true, true},   {11099.0f, true, true}, {11099.9f, false, false},
    };
    ImgCG0 = 450;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scroll " << c.scroll);
        Restart();
        Boss3::Record.hitPoints = 600.0f;
        // The corner needs CraftL5 gone already; B1 and B3 are hit but flying.
        CraftL5::Record.exploding = c.corner ? 1 : 0;
        CraftB1::Record.hitPoints = CraftB3::Record.hitPoints = 200.0f;
        BlitLog log;
        FrameAt(c.scroll);
        EXPECT_EQ(CraftB1::Record.exploding, c.blownUp ? 1 : 0);
        EXPECT_EQ(CraftB3::Record.exploding, c.blownUp ? 1 : 0);
        if (!c.corner) {
            EXPECT_EQ(CraftL5::Record.exploding, c.blownUp ? 1 : 0);
        }
        const auto corner = log.Of(ImgCG0);
        ASSERT_EQ(corner.size(), c.corner ? 1u : 0u);
        if (c.corner) {
            EXPECT_EQ(corner[0].x, 0);
        }
    }
}

// CraftL5's counter block: only while the craft is damaged (20 < hit points < 250) and not
// exploding; its volley in 10-20, 100-110 and 250-270, the counter back to 9 at 300.
TEST_F(EarlierStage3, CraftL5VolleyWindows)
{
    struct Case {
        float hitPoints;
        int exploding, counterBefore, counterAfter;
        bool volley;
    };
    const Case cases[] = {
        {200.0f, 0, 9, 10, true},     {200.0f, 0, 20, 21, false},  {200.0f, 0, 99, 100, true},
        {200.0f, 0, 110, 111, false}, {200.0f, 0, 249, 250, true}, {200.0f, 0, 269, 270, true},
        {200.0f, 0, 270, 271, false},
        {200.0f, 0, 299, 9, false},   {250.0f, 0, 9, 9, false},    {20.0f, 0, 9, 9, false},
        {200.0f, 1, 9, 9, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "hit points " << c.hitPoints << " counter " << c.counterBefore);
        Restart();
        CraftSlot& craft = CraftL5::Record;
        craft.hitPoints = c.hitPoints;
        craft.exploding = c.exploding;
        craft.counters[1] = c.counterBefore;
        const int clock = craft.counters[CraftCounter::TriBoltClock];
        FrameAt(1000.0f);
        EXPECT_EQ(craft.counters[1], c.counterAfter);
        EXPECT_EQ(craft.counters[CraftCounter::TriBoltClock] - clock, c.volley ? 1 : 0);
    }
}

}  // namespace
