// Stages 4 to 8 in-process: the continue prompt's 'Y' and 'N' with the timed game over; the
// bosses' bonus and next scenes; and the run automation's start scene in the programs. The
// runs of whole stages to their bosses' time-outs are the earlier build's own, from input
// scripts (test_later_replays).
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/GameReset.h"
#include "app/SceneMachine.h"
#include "app/Shell.h"
#include "blit_log.h"
#include "continue_answer.h"
#include "enemies/BossRecords.h"
#include "enemies/Craft.h"
#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyFallers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/LaterKinds.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "game/StarField.h"
#include "headless_game.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzMidi.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "player/PowerItem.h"
#include "player/Score.h"
#include "program_run.h"
#include "stages/Bosses.h"
#include "stages/GameOver.h"
#include "stages/StageScenes.h"
#include "stages/attacks/BossAttacks.h"

namespace {

// The earlier build's table wires scenes 5 to 9 to these; the test binary links the main
// builds' table, so the frame is dispatched here the way the scene machine does it.
SceneFunction LaterStage(int scene)
{
    switch (scene) {
    case Scene::Stage4: return &Stage4::Run;
    case Scene::Stage5: return &Stage5::Run;
    case Scene::Stage6: return &Stage6::Run;
    case Scene::Stage7: return &Stage7::Run;
    case Scene::Stage8: return &Stage8::Run;
    default: return nullptr;
    }
}

class LaterStages : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(5), 1);
        TransitionLevel = TransitionStep = TransitionKind = 0;
        GameOverClock = 0.0f;
    }
    void TearDown() override { kzDraw::ReleaseAll(); }

    // One pass of the scene machine with the scene's function.
    static void Pass()
    {
        SceneMachine::BeforeDispatch();
        if (SceneFunction run = LaterStage(SceneId)) run();
        SceneMachine::AfterDispatch(true);
    }
};

struct StageCase {
    const char* name;
    int scene;
    int continueBombs;
    const char* music;  // the stage's song, started on the entry frame; "" for none
};

const StageCase StageCases[] = {
    {"stage4", Scene::Stage4, 5, "BRM4"},
    {"stage5", Scene::Stage5, 5, "BRM5"},
    {"stage6", Scene::Stage6, 5, "BRM6"},
    {"stage7", Scene::Stage7, 3, "BRM7"},
    {"stage8", Scene::Stage8, 5, ""},
};

void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }

class EachStage : public LaterStages, public ::testing::WithParamInterface<StageCase> {};

// The prompt's 'Y' continues with the stage's bombs; 'N' starts the time limit, which ends
// the game on the same frame: the music stops, the band grows and after 9 s the title returns.
TEST_P(EachStage, ContinueAndGameOver)
{
    const StageCase& c = GetParam();
    for (char answer : {'Y', 'N'}) {
        SCOPED_TRACE(std::string("answer ") + answer);
        Game::StartAt(c.scene);
        GameOverClock = 0.0f;
        kzSystem::detail::ResetForTest();
        FrameTime = 1.0f / 60.0f;
        Pass();
        EXPECT_EQ(kzMidi::IsOpen() != 0, *c.music != '\0');
        Energy = 0;
        BombStock = 1;
        Score = 4321;
        Pass();
        ASSERT_EQ(ContinuePrompt, 1);
        ASSERT_EQ(Paused, 1);
        LastKey = answer;
        Pass();
        LastKey = 0;
        if (answer == 'Y') {
            EXPECT_TRUE(ContinueTaken(c.continueBombs));
            EXPECT_EQ(TimeLimitOn, 0);
            continue;
        }
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(TimeLimitOn, 1);
        Pass();
        EXPECT_EQ(GameOver, 1);
        EXPECT_FALSE(kzMidi::IsOpen());
        // The stage runs on under the band until the wait of 9 s has passed.
        const float band = GameOverBannerHeight;
        int frames = 0;
        while (SceneId == c.scene && frames < 2000) {
            Pass();
            ++frames;
        }
        EXPECT_EQ(SceneId, Scene::Title);
        EXPECT_GT(GameOverBannerHeight, band);
        // 9 s at the headless present's 60 frames a second, within a frame or two.
        EXPECT_NEAR(frames, 540, 3);
        EXPECT_EQ(ContinuePrompt, 1);  // not raised again, never answered
    }
}

// Timed play whose time runs out: the last second's expiry ends the game, the music stops on
// that frame and the title returns 3 s later.
TEST_P(EachStage, TimeRunningOutStopsTheMusicAndEndsThreeSecondsLater)
{
    const StageCase& c = GetParam();
    Game::StartAt(c.scene);
    kzSystem::detail::ResetForTest();
    FrameTime = 1.0f / 60.0f;
    Pass();
    EXPECT_EQ(kzMidi::IsOpen() != 0, *c.music != '\0');
    TimeLimitOn = 1;
    TimeLeft = 1;
    kzSystem::SetWait(1, 0);  // the last second is up
    Pass();
    EXPECT_EQ(TimeLeft, 0);
    EXPECT_EQ(GameOver, 1);
    EXPECT_FALSE(kzMidi::IsOpen());
    int frames = 0;
    while (SceneId == c.scene && frames < 2000) {
        Pass();
        ++frames;
    }
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_NEAR(frames, 180, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, EachStage, ::testing::ValuesIn(StageCases),
                         [](const auto& info) { return std::string(info.param.name); });

// -- The windows of stages 4 to 8 on the scroll position -------------------------------------

// What a window's calls leave behind, from fresh pools: members or shots in play, or (the
// swoopers' Tick and the craft volleys' Tick) their timers run on.
template <auto& Pool>
int Active()
{
    int n = 0;
    for (const auto& m : Pool) n += m.active != 0;
    return n;
}
template <auto& Pool>
int SpawnClocks()
{
    int n = 0;
    for (const auto& m : Pool) n += m.spawnTimer;
    return n;
}
template <auto& Pool>
int Timers()
{
    int n = 0;
    for (const auto& s : Pool) n += s.timer;
    return n;
}
template <auto& Record>
int Single()
{
    return Record.active;
}
int Item() { return PowerItem::Item.active; }

struct WindowRow {
    const char* what;
    int stage;
    float lo, hi;
    int (*probe)();
    int level = 1, mode = 0;
    bool closed = false;  // the item windows hold their bounds; the spawn windows hold neither
};

// clang-format off
const WindowRow WindowRows[] = {
    {"EnemyZ1", 4, 50, 100, SpawnClocks<EnemyZ1::Members>}, {"EnemyZ1", 4, 500, 550, SpawnClocks<EnemyZ1::Members>},
    {"EnemyZ1", 4, 1300, 1350, SpawnClocks<EnemyZ1::Members>},
    {"EnemyZ2", 4, 150, 200, SpawnClocks<EnemyZ2::Members>}, {"EnemyZ2", 4, 500, 550, SpawnClocks<EnemyZ2::Members>},
    {"EnemyZ2", 4, 1300, 1350, SpawnClocks<EnemyZ2::Members>},
    {"EnemyZ3", 4, 50, 100, SpawnClocks<EnemyZ3::Members>}, {"EnemyZ3", 4, 150, 200, SpawnClocks<EnemyZ3::Members>},
    {"EnemyZ3", 4, 1300, 1350, SpawnClocks<EnemyZ3::Members>},
    {"EnemyZ4", 4, 50, 100, SpawnClocks<EnemyZ4::Members>}, {"EnemyZ4", 4, 150, 200, SpawnClocks<EnemyZ4::Members>},
    {"EnemyZ4", 4, 1300, 1350, SpawnClocks<EnemyZ4::Members>},
    {"EnemyK10", 4, 360, 500, Active<EnemyK10::Members>}, {"EnemyK10", 4, 900, 1000, Active<EnemyK10::Members>},
    {"EnemyK11", 4, 360, 500, Active<EnemyK11::Members>}, {"EnemyK11", 4, 900, 1000, Active<EnemyK11::Members>},
    {"EnemyK13", 4, 360, 400, Active<EnemyK13::Members>}, {"EnemyK13", 4, 900, 1000, Active<EnemyK13::Members>},
    {"EnemyK14", 4, 360, 400, Active<EnemyK14::Members>}, {"EnemyK14", 4, 900, 1000, Active<EnemyK14::Members>},
    // The crossing kinds' aimed streams only in parts of their windows, with DifficultyLevel 2.
    {"EnemyK10Shot1", 4, 360, 410, Active<EnemyK10Shot1::Slots>, 2}, {"EnemyK10Shot1", 4, 450, 500, Active<EnemyK10Shot1::Slots>, 2},
    {"EnemyK10Shot1", 4, 900, 950, Active<EnemyK10Shot1::Slots>, 2},
    {"EnemyK13Shot1", 4, 360, 400, Active<EnemyK13Shot1::Slots>, 2}, {"EnemyK13Shot1", 4, 950, 1000, Active<EnemyK13Shot1::Slots>, 2},
    {"EnemyK13Shot4", 4, 360, 400, Active<EnemyK13Shot4::Slots>}, {"EnemyK14Shot5", 4, 900, 1000, Active<EnemyK14Shot5::Slots>},
    {"EnemyK10Shot4", 4, 360, 500, Active<EnemyK10Shot4::Slots>, 1, 1},
    {"EnemyK12", 4, 500, 800, Active<EnemyK12::Members>},
    {"EnemyK17", 4, 550, 590, Active<EnemyK17::Members>}, {"EnemyK17", 4, 1000, 1200, Active<EnemyK17::Members>},
    {"EnemyK18", 4, 550, 590, Active<EnemyK18::Members>}, {"EnemyK18", 4, 1000, 1200, Active<EnemyK18::Members>},
    {"EnemyK19", 4, 700, 750, Active<EnemyK19::Members>}, {"EnemyK19", 4, 900, 950, Active<EnemyK19::Members>},
    {"EnemyW1", 4, 700, 750, Active<EnemyW1::Members>}, {"EnemyW1", 4, 900, 950, Active<EnemyW1::Members>},
    {"EnemyK20", 4, 900, 1000, Active<EnemyK20::Members>}, {"EnemyW2", 4, 900, 1000, Active<EnemyW2::Members>},
    {"CraftL2", 4, 200, 500, Single<CraftL2::Record>}, {"CraftL2", 4, 850, 950, Single<CraftL2::Record>},
    {"CraftL2AimedVolley1", 4, 200, 500, Timers<CraftL2AimedVolley1::Slots>, 1, 1},
    {"CraftL2AimedVolley1", 4, 850, 950, Timers<CraftL2AimedVolley1::Slots>},
    {"EnemyM1", 4, 200, 240, SpawnClocks<EnemyM1::Members>}, {"EnemyM2", 4, 240, 280, SpawnClocks<EnemyM2::Members>},
    {"EnemyM3", 4, 280, 320, SpawnClocks<EnemyM3::Members>}, {"EnemyM3", 4, 640, 680, SpawnClocks<EnemyM3::Members>},
    {"EnemyM4", 4, 320, 360, SpawnClocks<EnemyM4::Members>}, {"EnemyM4", 4, 640, 680, SpawnClocks<EnemyM4::Members>},
    {"CraftL8", 4, 600, 630, Single<CraftL8::Record>}, {"CraftL8", 4, 800, 860, Single<CraftL8::Record>},
    {"CraftL9", 4, 600, 630, Single<CraftL9::Record>}, {"CraftL9", 4, 830, 880, Single<CraftL9::Record>},
    {"CraftL6", 4, 1200, 1270, Single<CraftL6::Record>}, {"CraftL7", 4, 1200, 1270, Single<CraftL7::Record>},

    {"EnemyK10", 5, 600, 680, Active<EnemyK10::Members>}, {"EnemyK10", 5, 800, 900, Active<EnemyK10::Members>},
    {"EnemyK10", 5, 1000, 1100, Active<EnemyK10::Members>},
    {"EnemyK11", 5, 600, 680, Active<EnemyK11::Members>}, {"EnemyK11", 5, 1000, 1100, Active<EnemyK11::Members>},
    {"EnemyK13", 5, 560, 600, Active<EnemyK13::Members>}, {"EnemyK13", 5, 800, 900, Active<EnemyK13::Members>},
    {"EnemyK13", 5, 1000, 1200, Active<EnemyK13::Members>},
    {"EnemyK14", 5, 560, 600, Active<EnemyK14::Members>}, {"EnemyK14", 5, 1000, 1200, Active<EnemyK14::Members>},
    {"EnemyK10Shot5", 5, 800, 900, Active<EnemyK10Shot5::Slots>}, {"EnemyK11Shot4", 5, 600, 680, Active<EnemyK11Shot4::Slots>},
    {"EnemyK13Shot3", 5, 560, 600, Active<EnemyK13Shot3::Slots>, 1, 1},
    {"EnemyK12", 5, 500, 1100, Active<EnemyK12::Members>},
    {"EnemyK01", 5, 30, 200, Active<EnemyK01::Members>},
    {"EnemyK09", 5, 240, 590, Active<EnemyK09::Members>}, {"EnemyK09", 5, 900, 1200, Active<EnemyK09::Members>},
    {"EnemyK06", 5, 590, 700, Active<EnemyK06::Members>}, {"EnemyK07", 5, 700, 750, Active<EnemyK07::Members>},
    {"EnemyK08", 5, 960, 1200, Active<EnemyK08::Members>},
    {"EnemyK19", 5, 100, 200, Active<EnemyK19::Members>}, {"EnemyK19", 5, 400, 500, Active<EnemyK19::Members>},
    {"EnemyK19", 5, 1180, 1260, Active<EnemyK19::Members>},
    {"EnemyW1", 5, 100, 200, Active<EnemyW1::Members>}, {"EnemyW1", 5, 1180, 1260, Active<EnemyW1::Members>},
    {"CraftL2", 5, 600, 800, Single<CraftL2::Record>, 2},
    {"CraftL3", 5, 640, 900, Single<CraftL3::Record>},
    {"CraftL3AimedVolley1", 5, 640, 900, Timers<CraftL3AimedVolley1::Slots>},
    {"EnemyM1", 5, 200, 240, SpawnClocks<EnemyM1::Members>}, {"EnemyM1", 5, 400, 480, SpawnClocks<EnemyM1::Members>},
    {"EnemyM1", 5, 1150, 1260, SpawnClocks<EnemyM1::Members>}, {"EnemyM1", 5, 1260, 1300, SpawnClocks<EnemyM1::Members>},
    {"EnemyM2", 5, 240, 280, SpawnClocks<EnemyM2::Members>},
    {"EnemyM3", 5, 280, 320, SpawnClocks<EnemyM3::Members>}, {"EnemyM3", 5, 640, 680, SpawnClocks<EnemyM3::Members>},
    {"EnemyM4", 5, 320, 360, SpawnClocks<EnemyM4::Members>}, {"EnemyM4", 5, 1150, 1260, SpawnClocks<EnemyM4::Members>},
    {"EnemyM4", 5, 1260, 1300, SpawnClocks<EnemyM4::Members>},

    {"EnemyK02", 6, 80, 160, Active<EnemyK02::Members>}, {"EnemyK02", 6, 250, 350, Active<EnemyK02::Members>},
    {"EnemyK02", 6, 900, 1000, Active<EnemyK02::Members>},
    {"EnemyS1", 6, 160, 200, SpawnClocks<EnemyS1::Members>}, {"EnemyS1", 6, 200, 250, SpawnClocks<EnemyS1::Members>},
    {"EnemyS1", 6, 850, 950, SpawnClocks<EnemyS1::Members>},
    {"EnemyS2", 6, 200, 250, SpawnClocks<EnemyS2::Members>}, {"EnemyS2", 6, 850, 950, SpawnClocks<EnemyS2::Members>},
    {"EnemyK01", 6, 250, 300, Active<EnemyK01::Members>},
    {"EnemyK03", 6, 300, 400, Active<EnemyK03::Members>}, {"EnemyK03", 6, 950, 1050, Active<EnemyK03::Members>},
    {"EnemyK20", 6, 300, 350, Active<EnemyK20::Members>}, {"EnemyK20", 6, 950, 1050, Active<EnemyK20::Members>},
    {"EnemyW2", 6, 300, 350, Active<EnemyW2::Members>}, {"EnemyW2", 6, 950, 1050, Active<EnemyW2::Members>},
    {"EnemyM1", 6, 350, 450, SpawnClocks<EnemyM1::Members>}, {"EnemyM1", 6, 750, 850, SpawnClocks<EnemyM1::Members>},
    {"EnemyM2", 6, 450, 500, SpawnClocks<EnemyM2::Members>}, {"EnemyM2", 6, 750, 850, SpawnClocks<EnemyM2::Members>},
    {"EnemyK06", 6, 500, 700, Active<EnemyK06::Members>}, {"EnemyK07", 6, 600, 800, Active<EnemyK07::Members>},
    {"EnemyK08", 6, 800, 900, Active<EnemyK08::Members>}, {"EnemyK08", 6, 900, 980, Active<EnemyK08::Members>},
    // EnemyW3 shares EnemyK21's windows; its spawn clocks outlive the reset, so only K21 is read.
    {"EnemyK21", 6, 1050, 1200, SpawnClocks<EnemyK21::Members>},
    {"EnemyK10", 6, 600, 680, Active<EnemyK10::Members>}, {"EnemyK10", 6, 800, 900, Active<EnemyK10::Members>},
    {"EnemyK10", 6, 1000, 1100, Active<EnemyK10::Members>},
    {"EnemyK11", 6, 600, 680, Active<EnemyK11::Members>}, {"EnemyK11", 6, 800, 900, Active<EnemyK11::Members>},
    {"EnemyK11", 6, 1000, 1100, Active<EnemyK11::Members>},
    {"EnemyK13", 6, 560, 600, Active<EnemyK13::Members>}, {"EnemyK13", 6, 800, 900, Active<EnemyK13::Members>},
    {"EnemyK13", 6, 1000, 1200, Active<EnemyK13::Members>},
    {"EnemyK14", 6, 560, 600, Active<EnemyK14::Members>}, {"EnemyK14", 6, 800, 900, Active<EnemyK14::Members>},
    {"EnemyK14", 6, 1000, 1200, Active<EnemyK14::Members>},
    {"EnemyK10Shot5", 6, 600, 680, Active<EnemyK10Shot5::Slots>}, {"EnemyK11Shot4", 6, 1000, 1100, Active<EnemyK11Shot4::Slots>},
    {"EnemyK14Shot5", 6, 560, 600, Active<EnemyK14Shot5::Slots>, 1, 1},
    {"CraftL3", 6, 520, 950, Single<CraftL3::Record>},
    {"CraftL3TwinDrop1", 6, 520, 950, Timers<CraftL3TwinDrop1::Slots>, 2},
    {"CraftL2", 6, 600, 980, Single<CraftL2::Record>},
    {"CraftL2TwinDrop1", 6, 600, 980, Timers<CraftL2TwinDrop1::Slots>},

    {"EnemyK01", 7, 100, 200, Active<EnemyK01::Members>},
    {"EnemyK09", 7, 200, 400, Active<EnemyK09::Members>}, {"EnemyK09", 7, 900, 1200, Active<EnemyK09::Members>},
    {"EnemyK06", 7, 500, 650, Active<EnemyK06::Members>}, {"EnemyK07", 7, 600, 750, Active<EnemyK07::Members>},
    {"EnemyK08", 7, 650, 900, Active<EnemyK08::Members>},
    {"EnemyK17", 7, 500, 650, Active<EnemyK17::Members>}, {"EnemyK17", 7, 920, 1000, Active<EnemyK17::Members>},
    {"EnemyK18", 7, 500, 650, Active<EnemyK18::Members>}, {"EnemyK18", 7, 920, 1000, Active<EnemyK18::Members>},
    {"EnemyS1", 7, 50, 100, SpawnClocks<EnemyS1::Members>}, {"EnemyS1", 7, 430, 500, SpawnClocks<EnemyS1::Members>},
    {"EnemyS1", 7, 830, 900, SpawnClocks<EnemyS1::Members>}, {"EnemyS1", 7, 920, 1000, SpawnClocks<EnemyS1::Members>},
    {"EnemyS2", 7, 50, 100, SpawnClocks<EnemyS2::Members>}, {"EnemyS2", 7, 400, 500, SpawnClocks<EnemyS2::Members>},
    {"EnemyS2", 7, 850, 900, SpawnClocks<EnemyS2::Members>}, {"EnemyS2", 7, 920, 1000, SpawnClocks<EnemyS2::Members>},
    {"EnemyK19", 7, 820, 900, Active<EnemyK19::Members>}, {"EnemyK19", 7, 1100, 1310, Active<EnemyK19::Members>},
    {"EnemyW1", 7, 820, 900, Active<EnemyW1::Members>}, {"EnemyW1", 7, 1100, 1310, Active<EnemyW1::Members>},
    {"EnemyK21", 7, 1220, 1310, SpawnClocks<EnemyK21::Members>},
    {"CraftL4", 7, 600, 640, Single<CraftL4::Record>}, {"CraftL4", 7, 770, 790, Single<CraftL4::Record>},
    {"CraftL5", 7, 600, 640, Single<CraftL5::Record>}, {"CraftL5", 7, 770, 790, Single<CraftL5::Record>},
    {"CraftL6", 7, 250, 300, Single<CraftL6::Record>}, {"CraftL6", 7, 660, 690, Single<CraftL6::Record>},
    {"CraftL7", 7, 250, 300, Single<CraftL7::Record>}, {"CraftL7", 7, 660, 690, Single<CraftL7::Record>},
    {"CraftL8", 7, 700, 750, Single<CraftL8::Record>}, {"CraftL9", 7, 700, 750, Single<CraftL9::Record>},

    {"EnemyK15", 8, 30, 100, Active<EnemyK15::Members>}, {"EnemyK16", 8, 100, 220, Active<EnemyK16::Members>},
    {"EnemyK09", 8, 220, 400, Active<EnemyK09::Members>}, {"EnemyK12", 8, 400, 550, Active<EnemyK12::Members>},
    {"EnemyK17", 8, 800, 900, Active<EnemyK17::Members>}, {"EnemyK17", 8, 1120, 1170, Active<EnemyK17::Members>},
    {"EnemyK17", 8, 1480, 1550, Active<EnemyK17::Members>},
    {"EnemyK18", 8, 800, 900, Active<EnemyK18::Members>}, {"EnemyK18", 8, 1120, 1170, Active<EnemyK18::Members>},
    {"EnemyK18", 8, 1480, 1550, Active<EnemyK18::Members>},
    {"EnemyK19", 8, 700, 800, Active<EnemyK19::Members>}, {"EnemyK19", 8, 1550, 1650, Active<EnemyK19::Members>},
    {"EnemyW1", 8, 700, 800, Active<EnemyW1::Members>}, {"EnemyW1", 8, 1550, 1650, Active<EnemyW1::Members>},
    {"CraftL2", 8, 400, 770, Single<CraftL2::Record>},
    {"CraftL2AimedVolley1", 8, 400, 770, Timers<CraftL2AimedVolley1::Slots>},
    {"CraftL4", 8, 600, 690, Single<CraftL4::Record>}, {"CraftL4", 8, 770, 790, Single<CraftL4::Record>},
    {"CraftL4", 8, 1000, 1050, Single<CraftL4::Record>}, {"CraftL4", 8, 1200, 1250, Single<CraftL4::Record>},
    {"CraftL4", 8, 1350, 1400, Single<CraftL4::Record>},
    {"CraftL5", 8, 600, 690, Single<CraftL5::Record>}, {"CraftL5", 8, 770, 790, Single<CraftL5::Record>},
    {"CraftL5", 8, 1000, 1050, Single<CraftL5::Record>}, {"CraftL5", 8, 1200, 1250, Single<CraftL5::Record>},
    {"CraftL5", 8, 1350, 1400, Single<CraftL5::Record>},
    {"CraftL6", 8, 250, 300, Single<CraftL6::Record>}, {"CraftL6", 8, 700, 750, Single<CraftL6::Record>},
    {"CraftL6", 8, 1250, 1300, Single<CraftL6::Record>},
    {"CraftL7", 8, 250, 300, Single<CraftL7::Record>}, {"CraftL7", 8, 700, 750, Single<CraftL7::Record>},
    {"CraftL7", 8, 1250, 1300, Single<CraftL7::Record>},
    {"CraftL8", 8, 1300, 1350, Single<CraftL8::Record>}, {"CraftL8", 8, 1070, 1120, Single<CraftL8::Record>},
    {"CraftL8", 8, 1400, 1480, Single<CraftL8::Record>},
    {"CraftL9", 8, 1300, 1350, Single<CraftL9::Record>}, {"CraftL9", 8, 1070, 1120, Single<CraftL9::Record>},
    {"CraftL9", 8, 1400, 1480, Single<CraftL9::Record>},
};
// clang-format on

// Every window of a kind, one frame at each bound and a quarter unit inside and outside it,
// from fresh pools (no frame time, so the scroll stays where the row puts it).
TEST_F(LaterStages, SpawnWindowsHoldNeitherBoundAndItemWindowsBoth)
{
    std::vector<WindowRow> rows(std::begin(WindowRows), std::end(WindowRows));
    for (int stage = 4; stage <= 8; ++stage)
        for (auto [lo, hi] : {std::pair{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}})
            rows.push_back({"PowerItem", stage, float(lo), float(hi), Item, 1, 0, true});
    // Whether any window of the row's kind (under the same difficulty) holds the point: two
    // open windows that meet, like EnemyM1's 1150-1260 and 1260-1300, both leave out 1260.
    auto holds = [&](const WindowRow& r, float p) {
        for (const WindowRow& o : rows)
            if (o.stage == r.stage && o.probe == r.probe && o.level == r.level && o.mode == r.mode &&
                (o.closed ? o.lo <= p && p <= o.hi : o.lo < p && p < o.hi))
                return true;
        return false;
    };
    for (const WindowRow& r : rows) {
        const float d = 0.25f;
        for (float scroll : {r.lo - d, r.lo, r.lo + d, r.hi - d, r.hi, r.hi + d}) {
            const bool runs = holds(r, scroll);
            SCOPED_TRACE(testing::Message() << "stage " << r.stage << " " << r.what << " " << r.lo << "-"
                                            << r.hi << " at " << scroll);
            Game::StartAt(r.stage + 1);
            SceneChanged = 0;
            DifficultyLevel = r.level;
            DifficultyMode = r.mode;
            ScrollPos = scroll;
            FrameTime = 0.0f;
            LaterStage(r.stage + 1)();
            EXPECT_EQ(ScrollPos, scroll);
            EXPECT_EQ(r.probe() > 0, runs);
        }
        // The bounds themselves: an item window holds them, a spawn window neither.
        EXPECT_EQ(holds(r, r.lo) && holds(r, r.hi), r.closed);
    }
    // Stage 5 spawns CraftL2 only with a DifficultyLevel other than 1.
    Game::StartAt(Scene::Stage5);
    SceneChanged = 0;
    FrameTime = 0.0f;
    ScrollPos = 700.0f;
    Stage5::Run();
    EXPECT_EQ(CraftL2::Record.active, 0);
    EXPECT_EQ(Active<EnemyK06::Members>(), 0);  // 700: the bound of EnemyK06's window
}

// The crossing kinds' line pools under DifficultyMode: stage 5 fires EnemyK10's Shot5 and
// EnemyK11's Shot4 always and the other two of each only with mode 1; stage 4 fires Shot4 and
// Shot5 of EnemyK10 and EnemyK11 with mode 1 alone, and Shot3 (moved and drawn there only with
// mode 1) under the same gate.
TEST_F(LaterStages, CrossingKindsLinePoolsByDifficultyMode)
{
    struct Case {
        int stage;
        float scroll;
        const char* pool;
        int (*probe)();
        bool mode0, mode1;
    };
    const Case cases[] = {
        {5, 620, "EnemyK10Shot3", Active<EnemyK10Shot3::Slots>, false, true},
        {5, 620, "EnemyK10Shot4", Active<EnemyK10Shot4::Slots>, false, true},
        {5, 620, "EnemyK10Shot5", Active<EnemyK10Shot5::Slots>, true, true},
        {5, 620, "EnemyK11Shot3", Active<EnemyK11Shot3::Slots>, false, true},
        {5, 620, "EnemyK11Shot4", Active<EnemyK11Shot4::Slots>, true, true},
        {5, 620, "EnemyK11Shot5", Active<EnemyK11Shot5::Slots>, false, true},
        {5, 580, "EnemyK14Shot4", Active<EnemyK14Shot4::Slots>, true, true},
        {5, 580, "EnemyK14Shot5", Active<EnemyK14Shot5::Slots>, false, true},
        {4, 380, "EnemyK10Shot3", Active<EnemyK10Shot3::Slots>, false, true},
        {4, 380, "EnemyK11Shot5", Active<EnemyK11Shot5::Slots>, false, true},
        {4, 380, "EnemyK13Shot3", Active<EnemyK13Shot3::Slots>, false, true},
        {4, 380, "EnemyK13Shot5", Active<EnemyK13Shot5::Slots>, true, true},
    };
    for (const Case& c : cases)
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "stage " << c.stage << " " << c.pool << " mode " << mode);
            Game::StartAt(c.stage == 4 ? Scene::Stage4 : Scene::Stage5);
            SceneChanged = 0;
            DifficultyMode = mode;
            ScrollPos = c.scroll;
            FrameTime = 0.0f;
            (c.stage == 4 ? Stage4::Run : Stage5::Run)();
            EXPECT_EQ(c.probe() > 0, mode == 1 ? c.mode1 : c.mode0);
        }
}

// Step 6 of stages 4 and 5: stage 4 draws its layer with the slow star field over it, stage 5
// its vertical layer alone; with StarFieldOnly 1 both draw the star field alone, faster. Every
// star is put past the left edge, so the frame's star field sends each one back in at base +
// 0..range-1 pixels a second.
TEST_F(LaterStages, BackdropWithAndWithoutTheLayers)
{
    struct Case {
        int stage, starsOnly;
        bool layer, stars;
        int base, range;
    };
    const Case cases[] = {
        {4, 0, true, true, 80, 80}, {4, 1, false, true, 150, 200},
        {5, 0, true, false, 0, 0},  {5, 1, false, true, 200, 220},
    };
    ImgBACK1 = 440;
    ImgLayerStage5 = 441;
    ImgMYMY = 442;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " StarFieldOnly " << c.starsOnly);
        Game::StartAt(c.stage == 4 ? Scene::Stage4 : Scene::Stage5);
        SceneChanged = 0;
        StarFieldOnly = c.starsOnly;
        FrameTime = 1.0f / 64.0f;
        ScrollPos = 10.0f;
        for (Star& star : StarField::Stars) star.x = -10.0f;
        BlitLog log;
        (c.stage == 4 ? Stage4::Run : Stage5::Run)();
        const int layer = c.stage == 4 ? ImgBACK1 : ImgLayerStage5;
        long firstLayer = -1, firstStar = -1, stars = 0;
        for (std::size_t i = 0; i < log.Calls().size(); ++i) {
            const auto& call = log.Calls()[i];
            if (call.slot == layer && firstLayer < 0) firstLayer = long(i);
            if (call.slot == ImgMYMY && call.srcRight - call.srcLeft == 3) {
                if (firstStar < 0) firstStar = long(i);
                ++stars;
            }
        }
        EXPECT_EQ(firstLayer >= 0, c.layer);
        EXPECT_EQ(stars, c.stars ? StarField::Count : 0);
        if (c.layer && c.stars) {
            EXPECT_LT(firstLayer, firstStar) << "the stars over the layer";
        }
        for (const Star& star : StarField::Stars) {
            if (!c.stars) {
                EXPECT_EQ(star.x, -10.0f);
                continue;
            }
            EXPECT_GE(star.speed, float(c.base));
            EXPECT_LT(star.speed, float(c.base + c.range));
        }
    }
}

// The paused frame of stages 4 to 8: 'Y' and 'N' answer only the prompt; 'N' starts the time
// limit with the prompt flag left up; an 'S' pause takes neither ('Y' gives stage 7 three
// bombs). The entry code clears none of the flags (the reset at the end of the stage before
// has done it).
TEST_F(LaterStages, PausedFrameTakesYAndNOnlyOnThePrompt)
{
    struct Case {
        int prompt, key;
        int paused, timeLimit, bombs;
    };
    const Case cases[] = {
        {1, 'Y', 0, 0, 5}, {1, 'N', 0, 1, 2}, {1, 'S', 1, 0, 2}, {0, 'N', 1, 0, 2}, {0, 'Y', 1, 0, 2},
    };
    for (int scene = Scene::Stage4; scene <= Scene::Stage8; ++scene) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "scene " << scene << " prompt " << c.prompt << " key " << char(c.key));
            Game::StartAt(scene);
            SceneChanged = 1;
            Paused = 1;
            ContinuePrompt = c.prompt;
            Energy = c.prompt ? 0 : 500;
            BombStock = 2;
            ScrollPos = 60.0f;
            FrameTime = 1.0f / 64.0f;
            LastKey = c.key;
            LaterStage(scene)();
            LastKey = 0;
            EXPECT_EQ(Paused, c.paused);
            EXPECT_EQ(TimeLimitOn, c.timeLimit);
            EXPECT_EQ(ContinuePrompt, c.key == 'Y' && c.prompt ? 0 : c.prompt);
            EXPECT_EQ(BombStock, c.bombs == 5 && scene == Scene::Stage7 ? 3 : c.bombs);
            EXPECT_EQ(ScrollPos, 60.0f);  // the paused frame moves nothing
        }
    }
}

// The earlier build locks the ship's controls on a stage's entry frame and frees them on the
// first frame whose scroll step leaves ScrollPos at 16 or more (stage 6 scrolls 13 a second,
// the others 20 or less); the main builds leave the lock alone.
TEST_F(LaterStages, EarlierBuildFreesTheControlsFromScrollPos16)
{
    struct Case {
        int scene;
        float rate;
    };
    for (const Case& c : {Case{Scene::Stage4, 16}, Case{Scene::Stage5, 14}, Case{Scene::Stage6, 13},
                          Case{Scene::Stage7, 20}, Case{Scene::Stage8, 20}}) {
        for (const BuildSettings* build : {&ClassicSettings, &WindowedSettings}) {
            SCOPED_TRACE(testing::Message() << "scene " << c.scene << (build == &ClassicSettings ? " earlier" : ""));
            SelectBuild(*build);
            Game::StartAt(c.scene);
            ControlLock = 0;
            FrameTime = 1.0f / 64.0f;
            SceneChanged = 1;
            LaterStage(c.scene)();  // the entry frame, from ScrollPos 0
            const int locked = build == &ClassicSettings ? 1 : 0;
            EXPECT_EQ(ControlLock, locked);
            SceneChanged = 0;
            ScrollPos = 16.0f - c.rate / 64.0f - 0.125f;  // lands just short of 16
            LaterStage(c.scene)();
            EXPECT_LT(ScrollPos, 16.0f);
            EXPECT_EQ(ControlLock, locked);
            ScrollPos = 16.0f - c.rate / 64.0f;  // lands on 16
            LaterStage(c.scene)();
            EXPECT_EQ(ScrollPos, 16.0f);
            EXPECT_EQ(ControlLock, 0);
        }
    }
    SelectBuild(WindowedSettings);
}

// Stage 8 moves and draws its boss pools right after the player shots, beneath the waves;
// stages 6 and 7 draw theirs with the shot pools, over the waves and the ship.
TEST_F(LaterStages, StageEightDrawsItsBossPoolsBeneathTheWaves)
{
    struct Case {
        int scene;
        int* bossSheet;  // drawn for every slot of the stage's five-way fans
        int* waveBody;   // a kind of the stage's waves, drawn for every slot
        bool beneath;
    };
    const Case cases[] = {
        {Scene::Stage6, &ImgFanStage6, &ImgZAK1, false},
        {Scene::Stage7, &ImgFanStage5, &ImgZAK1, false},
        {Scene::Stage8, &ImgFanStage8, &ImgK15Body, true},
    };
    int handle = 950;
    for (int* h : {&ImgFanStage5, &ImgFanStage6, &ImgFanStage8, &ImgZAK1, &ImgK15Body}) *h = handle++;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene);
        Game::StartAt(c.scene);
        SceneChanged = 0;
        FrameTime = 1.0f / 64.0f;
        ScrollPos = 60.0f;
        BlitLog log;
        LaterStage(c.scene)();
        std::size_t sheet = SIZE_MAX, wave = SIZE_MAX;
        for (std::size_t i = 0; i < log.Calls().size(); ++i) {
            if (log.Calls()[i].slot == *c.bossSheet) sheet = std::min(sheet, i);
            if (log.Calls()[i].slot == *c.waveBody) wave = std::min(wave, i);
        }
        ASSERT_NE(sheet, SIZE_MAX);
        ASSERT_NE(wave, SIZE_MAX);
        EXPECT_EQ(sheet < wave, c.beneath);
    }
}

// -- Stages 6 to 8: kinds moved or ticked several times a frame ------------------------------

float ScrollRate(int scene) { return scene == Scene::Stage6 ? 13.0f : 20.0f; }

// The fighters moved more than once a frame: EnemyK01 twice in stage 6 and three times in
// stage 7, EnemyK08 three times in stage 6 while 800-900 or 900-980 holds (once at exactly
// 900), EnemyK07 and EnemyK08 twice in stage 7, EnemyK09 and EnemyK06 of stage 7 twice only
// with DifficultyMode 1, EnemyK09 of stage 8 twice. And stage 6's swoopers, whose window list
// names 200-250 twice for EnemyS2: at 220 its clocks run two steps, EnemyS1's one.
TEST_F(LaterStages, KindsMovedOrTickedSeveralTimesAFrame)
{
    struct Ticks {
        float at;
        int s1, s2;  // clock steps of each member
    };
    for (const Ticks& t : {Ticks{180.0f, 1, 0}, Ticks{220.0f, 1, 2}, Ticks{250.0f, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "stage 6 at " << t.at);
        Game::StartAt(Scene::Stage6);
        SceneChanged = 0;
        FrameTime = 0.0f;
        ScrollPos = t.at;
        Stage6::Run();
        EXPECT_EQ(SpawnClocks<EnemyS1::Members>(), 5 * t.s1);
        EXPECT_EQ(SpawnClocks<EnemyS2::Members>(), 5 * t.s2);
    }

    struct Case {
        int scene;
        std::array<EnemySlot, 3>* pool;
        bool falls;  // EnemyK08 drifts down; the others fly left
        float at;
        int mode;
        int moves;
    };
    const Case cases[] = {
        {Scene::Stage6, &EnemyK01::Members, false, 500.0f, 0, 2},
        {Scene::Stage6, &EnemyK08::Members, true, 900.0f - 13.0f / 64, 0, 3},
        {Scene::Stage6, &EnemyK08::Members, true, 900.0f, 0, 1},
        {Scene::Stage6, &EnemyK08::Members, true, 900.0f + 13.0f / 64, 0, 3},
        {Scene::Stage6, &EnemyK08::Members, true, 980.0f, 0, 1},
        {Scene::Stage7, &EnemyK01::Members, false, 500.0f, 0, 3},
        {Scene::Stage7, &EnemyK09::Members, false, 500.0f, 0, 1},
        {Scene::Stage7, &EnemyK09::Members, false, 500.0f, 1, 2},
        {Scene::Stage7, &EnemyK06::Members, false, 500.0f, 0, 1},
        {Scene::Stage7, &EnemyK06::Members, false, 500.0f, 1, 2},
        {Scene::Stage7, &EnemyK07::Members, false, 500.0f, 0, 2},
        {Scene::Stage7, &EnemyK08::Members, true, 500.0f, 0, 2},
        {Scene::Stage8, &EnemyK09::Members, false, 500.0f, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " at " << c.at << " mode " << c.mode);
        Game::StartAt(c.scene);
        SceneChanged = 0;
        DifficultyMode = c.mode;
        FrameTime = 1.0f / 64.0f;
        ScrollPos = c.at - ScrollRate(c.scene) / 64.0f;
        EnemySlot& m = (*c.pool)[0];
        m = EnemySlot{};
        m.active = 1;
        m.x = 300.0f;
        m.y = 100.0f;
        m.vx = c.falls ? 0.0f : 64.0f;  // one pixel a Move at 1/64 s
        m.vy = c.falls ? 64.0f : 0.0f;
        LaterStage(c.scene)();
        if (c.falls)
            EXPECT_FLOAT_EQ(m.y, 100.0f + float(c.moves));
        else
            EXPECT_FLOAT_EQ(m.x, 300.0f - float(c.moves));
    }
}

// The shot pools' Moves in a frame of stages 6 to 8 under each difficulty pair: a shot placed
// in slot 0 travels the frame's Moves times what one Move call of its pool carries it.
template <auto& Slots>
void PlaceShot()
{
    auto& s = Slots[0];
    s = {};
    s.active = 1;
    s.x = 300.0f;
    s.y = 200.0f;
    s.vx = -64.0f;
    s.vy = 64.0f;
    if constexpr (requires { s.speed; }) {
        s.angle = 0.5f;
        s.speed = 64.0f;
    }
}
template <auto& Slots>
float Travelled()
{
    return std::abs(Slots[0].x - 300.0f) + std::abs(Slots[0].y - 200.0f);
}
struct ShotMoves {
    const char* name;
    void (*place)();
    float (*travelled)();
    void (*move)(int);
};
template <auto& Slots, auto Move>
ShotMoves Shots(const char* name)
{
    return {name, PlaceShot<Slots>, Travelled<Slots>, Move};
}

TEST_F(LaterStages, ShotPoolsMovedByDifficulty)
{
    struct Case {
        int scene;
        ShotMoves pool;
        int level, mode;
        int moves;
    };
    // clang-format off
    const Case cases[] = {
        {Scene::Stage6, Shots<EnemyK04Shot1::Slots, &EnemyK04Shot1::Move>("EnemyK04Shot1"), 1, 0, 1},
        {Scene::Stage6, Shots<EnemyK04Shot1::Slots, &EnemyK04Shot1::Move>("EnemyK04Shot1"), 2, 0, 2},
        {Scene::Stage6, Shots<EnemyK06Shot1::Slots, &EnemyK06Shot1::Move>("EnemyK06Shot1"), 2, 1, 2},
        {Scene::Stage6, Shots<EnemyK07Shot1::Slots, &EnemyK07Shot1::Move>("EnemyK07Shot1"), 2, 1, 1},
        {Scene::Stage6, Shots<CraftL4Shot1::Slots, &CraftL4Shot1::Move>("CraftL4Shot1"), 1, 0, 2},
        {Scene::Stage6, Shots<CraftL4Shot1::Slots, &CraftL4Shot1::Move>("CraftL4Shot1"), 1, 1, 3},
        {Scene::Stage6, Shots<CraftL2AimedVolley1::Slots, &CraftL2AimedVolley1::Move>("CraftL2AimedVolley1"), 1, 0, 1},
        {Scene::Stage6, Shots<CraftL2AimedVolley1::Slots, &CraftL2AimedVolley1::Move>("CraftL2AimedVolley1"), 1, 1, 1},
        {Scene::Stage6, Shots<CraftL2TwinDrop1::Slots, &CraftL2TwinDrop1::Move>("CraftL2TwinDrop1"), 1, 0, 1},
        {Scene::Stage6, Shots<CraftL2TwinDrop1::Slots, &CraftL2TwinDrop1::Move>("CraftL2TwinDrop1"), 1, 1, 0},
        {Scene::Stage6, Shots<CraftL2AimedVolley2::Slots, &CraftL2AimedVolley2::Move>("CraftL2AimedVolley2"), 1, 0, 0},
        {Scene::Stage6, Shots<CraftL2AimedVolley2::Slots, &CraftL2AimedVolley2::Move>("CraftL2AimedVolley2"), 1, 1, 1},
        {Scene::Stage6, Shots<CraftL3AimedVolley2::Slots, &CraftL3AimedVolley2::Move>("CraftL3AimedVolley2"), 2, 1, 0},
        {Scene::Stage6, Shots<Boss6FiveWayFan1::Slots, &Boss6FiveWayFan1::Move>("Boss6FiveWayFan1"), 2, 1, 1},
        {Scene::Stage7, Shots<EnemyK09Shot1::Slots, &EnemyK09Shot1::Move>("EnemyK09Shot1"), 1, 0, 1},
        {Scene::Stage7, Shots<EnemyK09Shot3::Slots, &EnemyK09Shot3::Move>("EnemyK09Shot3"), 1, 1, 2},
        {Scene::Stage7, Shots<EnemyK06Shot1::Slots, &EnemyK06Shot1::Move>("EnemyK06Shot1"), 2, 0, 1},
        {Scene::Stage7, Shots<EnemyK06Shot1::Slots, &EnemyK06Shot1::Move>("EnemyK06Shot1"), 1, 1, 2},
        {Scene::Stage7, Shots<EnemyK07Shot1::Slots, &EnemyK07Shot1::Move>("EnemyK07Shot1"), 1, 1, 2},
        {Scene::Stage7, Shots<EnemyK08Shot1::Slots, &EnemyK08Shot1::Move>("EnemyK08Shot1"), 2, 1, 1},
        {Scene::Stage7, Shots<Boss7FiveWayFan2::Slots, &Boss7FiveWayFan2::Move>("Boss7FiveWayFan2"), 2, 1, 1},
        {Scene::Stage8, Shots<EnemyK15Shot1::Slots, &EnemyK15Shot1::Move>("EnemyK15Shot1"), 1, 1, 1},
        {Scene::Stage8, Shots<EnemyK15Shot3::Slots, &EnemyK15Shot3::Move>("EnemyK15Shot3"), 2, 0, 2},
        {Scene::Stage8, Shots<EnemyK16Shot5::Slots, &EnemyK16Shot5::Move>("EnemyK16Shot5"), 2, 0, 1},
        {Scene::Stage8, Shots<EnemyK16Shot5::Slots, &EnemyK16Shot5::Move>("EnemyK16Shot5"), 1, 1, 2},
        {Scene::Stage8, Shots<EnemyK09Shot2::Slots, &EnemyK09Shot2::Move>("EnemyK09Shot2"), 2, 0, 2},
        {Scene::Stage8, Shots<EnemyK12Shot5::Slots, &EnemyK12Shot5::Move>("EnemyK12Shot5"), 1, 1, 2},
        {Scene::Stage8, Shots<EnemyK12Shot5::Slots, &EnemyK12Shot5::Move>("EnemyK12Shot5"), 2, 0, 1},
        {Scene::Stage8, Shots<CraftL2AimedVolley1::Slots, &CraftL2AimedVolley1::Move>("CraftL2AimedVolley1"), 1, 0, 1},
        {Scene::Stage8, Shots<CraftL2AimedVolley1::Slots, &CraftL2AimedVolley1::Move>("CraftL2AimedVolley1"), 1, 1, 0},
        {Scene::Stage8, Shots<CraftL2AimedVolley3::Slots, &CraftL2AimedVolley3::Move>("CraftL2AimedVolley3"), 1, 1, 1},
        {Scene::Stage8, Shots<Boss8FiveWayFan1::Slots, &Boss8FiveWayFan1::Move>("Boss8FiveWayFan1"), 2, 1, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " " << c.pool.name << " level " << c.level
                                        << " mode " << c.mode);
        // What one Move call carries the shot.
        Game::StartAt(c.scene);
        FrameTime = 1.0f / 64.0f;
        c.pool.place();
        c.pool.move(0);
        const float one = c.pool.travelled();
        ASSERT_GT(one, 0.0f);
        // A frame from ScrollPos 60, where no window of these kinds opens.
        Game::StartAt(c.scene);
        SceneChanged = 0;
        DifficultyLevel = c.level;
        DifficultyMode = c.mode;
        FrameTime = 1.0f / 64.0f;
        ScrollPos = 60.0f;
        c.pool.place();
        LaterStage(c.scene)();
        EXPECT_NEAR(c.pool.travelled(), float(c.moves) * one, 0.01f);
    }
    DifficultyLevel = 1;
    DifficultyMode = 0;
}

// The large craft's weapons that stages 6 and 8 tick inside the craft's windows, by the
// difficulty pair: with the game's own values (1, 0) stage 6's CraftL3 flies without firing and
// its CraftL2 fires only CraftL2TwinDrop1; stage 6 never ticks CraftL3AimedVolley2, which it
// neither moves nor draws.
TEST_F(LaterStages, CraftWeaponsTickedByDifficulty)
{
    struct Weapon {
        const char* name;
        int (*timers)();
    };
    const Weapon weapons[] = {
        {"CraftL3AimedVolley1", Timers<CraftL3AimedVolley1::Slots>}, {"CraftL3AimedVolley2", Timers<CraftL3AimedVolley2::Slots>},
        {"CraftL3TwinDrop1", Timers<CraftL3TwinDrop1::Slots>},       {"CraftL3TwinDrop2", Timers<CraftL3TwinDrop2::Slots>},
        {"CraftL2AimedVolley1", Timers<CraftL2AimedVolley1::Slots>}, {"CraftL2AimedVolley2", Timers<CraftL2AimedVolley2::Slots>},
        {"CraftL2AimedVolley3", Timers<CraftL2AimedVolley3::Slots>}, {"CraftL2TwinDrop1", Timers<CraftL2TwinDrop1::Slots>},
        {"CraftL2TwinDrop2", Timers<CraftL2TwinDrop2::Slots>},
    };
    struct Case {
        int scene;
        float at;
        int level, mode;
        std::vector<std::string> ticked;
    };
    const Case cases[] = {
        {Scene::Stage6, 700, 1, 0, {"CraftL2TwinDrop1"}},
        {Scene::Stage6, 700, 2, 0, {"CraftL3TwinDrop1", "CraftL2TwinDrop1"}},
        {Scene::Stage6, 700, 1, 1,
         {"CraftL3AimedVolley1", "CraftL3TwinDrop1", "CraftL3TwinDrop2", "CraftL2AimedVolley1", "CraftL2AimedVolley2",
          "CraftL2AimedVolley3", "CraftL2TwinDrop1", "CraftL2TwinDrop2"}},
        {Scene::Stage6, 560, 1, 1, {"CraftL3AimedVolley1", "CraftL3TwinDrop1", "CraftL3TwinDrop2"}},
        {Scene::Stage6, 960, 2, 1, {"CraftL2AimedVolley1", "CraftL2AimedVolley2", "CraftL2AimedVolley3", "CraftL2TwinDrop1", "CraftL2TwinDrop2"}},
        {Scene::Stage8, 500, 1, 0, {"CraftL2AimedVolley1"}},
        {Scene::Stage8, 500, 2, 1, {"CraftL2AimedVolley1", "CraftL2AimedVolley2", "CraftL2AimedVolley3"}},
        {Scene::Stage8, 770, 2, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " at " << c.at << " level " << c.level << " mode "
                                        << c.mode);
        Game::StartAt(c.scene);
        SceneChanged = 0;
        DifficultyLevel = c.level;
        DifficultyMode = c.mode;
        FrameTime = 0.0f;
        ScrollPos = c.at;
        LaterStage(c.scene)();
        for (const Weapon& w : weapons) {
            const bool want = std::find(c.ticked.begin(), c.ticked.end(), w.name) != c.ticked.end();
            EXPECT_EQ(w.timers() > 0, want) << w.name;
        }
    }
    DifficultyLevel = 1;
    DifficultyMode = 0;
}

// -- Bosses 4 to 8: the defeat's bonus and switch --------------------------------------------

struct DefeatCase {
    int stage;
    int bonus;  // per frame, times Energy
    int next;
    int steps;
};

const DefeatCase DefeatCases[] = {
    {4, 4000, Scene::Ending, 30}, {5, 5000, Scene::Stage6, 30}, {6, 6000, Scene::Stage7, 30},
    {7, 7000, Scene::Ending, 60}, {8, 8000, Scene::Ending, 60},
};

TEST_F(LaterStages, BossDefeatPaysItsBonusAndGoesToItsNextSceneWhateverTheCourse)
{
    for (const DefeatCase& c : DefeatCases) {
        SCOPED_TRACE("boss " + std::to_string(c.stage));
        for (int course = 1; course <= 3; ++course) {
            Game::StartAt(Scene::Stage1);
            CourseEndStage1 = course == 1;
            CourseEndStage2 = course == 2;
            CourseEndStage3 = course == 3;
            const Bosses::Row& row = *Bosses::RowOf(c.stage);
            BossState& b = Bosses::OfStage(c.stage)->state;
            b.hitPoints = 0.0f;
            b.defeatClock = 30.0f;  // inside the bonus window
            Energy = 10;
            Score = 100;
            FrameTime = 0.0f;
            Bosses::Defeat(row);
            EXPECT_EQ(Score, 100 + 10 * c.bonus);
            // The bonus stops at the score cap and raises the high score with it.
            Score = 999999000;
            Bosses::Defeat(row);
            EXPECT_EQ(Score, 999999999);
            EXPECT_EQ(HighScore, 999999999);
            HighScore = 500;
            b.defeatClock = 75.0f;
            Bosses::Defeat(row);
            EXPECT_EQ(SceneId, c.next);
            EXPECT_EQ(TransitionKind, 3);
            EXPECT_EQ(TransitionSteps, c.steps);
            EXPECT_EQ(b.hitPoints, Bosses::Starts[std::size_t(c.stage - 1)].hitPoints);
        }
    }
    // The earlier build goes to the same scenes and locks the controls for the next stage.
    SelectBuild(ClassicSettings);
    for (const DefeatCase& c : DefeatCases) {
        SCOPED_TRACE("earlier build, boss " + std::to_string(c.stage));
        Game::StartAt(Scene::Stage1);
        ControlLock = 0;
        BossState& b = Bosses::OfStage(c.stage)->state;
        b.hitPoints = 0.0f;
        b.defeatClock = 75.0f;
        FrameTime = 0.0f;
        Bosses::Defeat(*Bosses::RowOf(c.stage));
        EXPECT_EQ(SceneId, c.next);
        EXPECT_EQ(TransitionSteps, c.steps);
        EXPECT_EQ(ControlLock, 1);
    }
    SelectBuild(WindowedSettings);
}

// -- The run automation's start scene -------------------------------------------------------

namespace fs = std::filesystem;

fs::path RunDir(const std::string& name)
{
    fs::path dir = fs::temp_directory_path() / ("later_stages_" + name + "_" + std::to_string(getpid()));
    fs::create_directories(dir);
    return dir;
}

TEST(StartScene, ANumberOutsideTheProgramsTableEndsTheRunBeforeAWindow)
{
    const fs::path dir = RunDir("refused");
    struct Case {
        const char* exe;
        std::string value;
        std::string said;  // how the report's one line names the value
    };
    // Values that are no scene number at all, for each program; and every number the main
    // programs leave unwired (stages 4 to 8, the ship select), where the earlier build wires
    // all twelve.
    std::vector<Case> cases;
    for (const char* exe : {SHOOTER_EXE, SHOOTER_FULL_EXE, SHOOTER_CLASSIC_EXE})
        for (const std::string value : {"0", "13", "-1", "two"}) cases.push_back({exe, value, "\"" + value + "\""});
    for (const char* exe : {SHOOTER_EXE, SHOOTER_FULL_EXE})
        for (const std::string unwired : {"5", "6", "7", "8", "9", "12"})
            cases.push_back({exe, unwired, "scene " + unwired + " "});
    const fs::path lockDir = dir / "lock";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.exe) + " " + c.value);
        fs::remove_all(lockDir);
        fs::create_directories(lockDir);
        fs::remove(dir / "trace.tsv");
        // A value let through would run: a few passes, then it ends with 0.
        EXPECT_EQ(program_run::RunProgramWithin(c.exe, dir,
                                                {{"SHOOTER_START_SCENE", c.value},
                                                 {"SHOOTER_FRAMES", "3"},
                                                 {"SHOOTER_TRACE", (dir / "trace.tsv").string()},
                                                 {"SHOOTER_LOCK_DIR", lockDir.string()}}),
                  2);
        const std::string err = program_run::ReadAll(dir / "stderr.txt");
        EXPECT_EQ(err.rfind("SHOOTER_START_SCENE: ", 0), 0u) << err;
        EXPECT_NE(err.find(c.said), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
        // Ended before it took the lock or opened anything.
        EXPECT_TRUE(fs::is_empty(lockDir));
        EXPECT_FALSE(fs::exists(dir / "trace.tsv"));
    }
    fs::remove_all(dir);
}

TEST(StartScene, TheProgramEntersTheSceneAsANewGame)
{
    const fs::path dir = RunDir("entered");
    struct Case {
        const char* exe;
        int scene;
        int energy;
        int courseEnd;
        double shipY;  // the keyboard-mode start: the ship is on the field, not parked
    };
    for (const Case& c : {Case{SHOOTER_EXE, Scene::Stage3, 999, 3, 210}, Case{SHOOTER_FULL_EXE, Scene::Stage2, 999, 3, 240},
                          Case{SHOOTER_EXE, Scene::Ending, 999, 3, 210}, Case{SHOOTER_CLASSIC_EXE, Scene::Stage4, 777, 0, 210},
                          Case{SHOOTER_CLASSIC_EXE, Scene::Stage8, 777, 0, 210}}) {
        SCOPED_TRACE(std::string(c.exe) + " " + std::to_string(c.scene));
        const fs::path trace = dir / "trace.tsv";
        ASSERT_EQ(program_run::RunProgram(c.exe, dir,
                                          {{"SHOOTER_START_SCENE", std::to_string(c.scene)},
                                           {"SHOOTER_FRAMES", "20"},
                                           {"SHOOTER_TRACE", trace.string()}}),
                  0);
        const program_run::TraceTable t = program_run::ReadTrace(trace);
        ASSERT_FALSE(t.rows.empty());
        EXPECT_EQ(int(t.At(0, "scene")), c.scene);
        EXPECT_EQ(int(t.At(0, "scene_changed")), 1);
        EXPECT_EQ(int(t.At(0, "energy")), c.energy);
        EXPECT_EQ(int(t.At(0, "bombs")), 5);
        EXPECT_EQ(int(t.At(0, "score")), 0);
        EXPECT_EQ(int(t.At(0, "course_end")), c.courseEnd);
        EXPECT_EQ(t.At(0, "player_x"), 60.0);
        EXPECT_EQ(t.At(0, "player_y"), c.shipY);
    }
    fs::remove_all(dir);
}

}  // namespace
