// The earlier build's stage 3 boss phase, frame by frame through its own script: the later
// boss window and lower gate, and the attack table that ends before the later stage's last
// rows, with the counter back to 0 once it reaches 2060.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "stages/attacks/BossAttacks.h"
#include "boss_fixture.h"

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
