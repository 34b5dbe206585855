// Stages 4 to 8: each entered through the scene switch and played in-process to its boss and
// through the defeat by the time-out (answering 'Y' at every prompt) to the next scene; the
// continue prompt's 'Y' and 'N' with the timed game over; the bosses' bonus and next scenes;
// and the run automation's start scene in the programs.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "BuildSettings.h"
#include "app/GameOver.h"
#include "app/GameReset.h"
#include "app/GameValues.h"
#include "app/SceneMachine.h"
#include "app/Scenes.h"
#include "app/Shell.h"
#include "enemies/BossRecords.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzMidi.h"
#include "library/kzSystemInternal.h"
#include "stages/BossPhase.h"
#include "stages/Bosses.h"
#include "player/Score.h"
#include "headless_layer.h"
#include "program_run.h"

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
        UseHeadlessLayer(5);
        SelectBuild(WindowedSettings);
        Shell::ResetAppState();
        kzSystem::detail::ResetForTest();
        ASSERT_EQ(kzDraw::Screen(800, 480, 2), 1);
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
    int nextScene;
    int transitionSteps;
    int continueBombs;
    const char* music;  // the stage's song, started on the entry frame; "" for none
};

const StageCase StageCases[] = {
    {"stage4", Scene::Stage4, Scene::Ending, 30, 5, "BRM4"},
    {"stage5", Scene::Stage5, Scene::Stage6, 30, 5, "BRM5"},
    {"stage6", Scene::Stage6, Scene::Stage7, 30, 5, "BRM6"},
    {"stage7", Scene::Stage7, Scene::Ending, 60, 3, "BRM7"},
    {"stage8", Scene::Stage8, Scene::Ending, 60, 5, ""},
};

void PrintTo(const StageCase& c, std::ostream* out) { *out << c.name; }

class EachStage : public LaterStages, public ::testing::WithParamInterface<StageCase> {};

// A new game straight into the stage, a frame time of 1/16 s to keep the run short, and 'Y'
// whenever the prompt is up: the scroll reaches the boss, the boss phase opens, and the
// time-out defeats the boss and switches to the stage's next scene.
TEST_P(EachStage, PlaysToItsBossAndThroughTheDefeatToTheNextScene)
{
    const StageCase& c = GetParam();
    Game::StartAt(c.scene);
    const int stage = c.scene - 1;
    const BossPhase::Stage& phase = *BossPhase::Of(stage);
    bool sawBoss = false, sawDefeat = false;
    long frames = 0;
    while (SceneId == c.scene && frames < 40000) {
        FrameTime = 1.0f / 16.0f;
        LastKey = (Paused == 1 && ContinuePrompt == 1) ? 'Y' : 0;
        Pass();
        ++frames;
        float hp = 0.0f;
        if (BossPhase::BossHitPoints(c.scene, hp)) sawBoss = true;
        if (ScrollPos >= phase.timeOutLow) sawDefeat = true;
        ASSERT_EQ(GameOver, 0) << "frame " << frames;
    }
    EXPECT_TRUE(sawBoss);
    EXPECT_TRUE(sawDefeat);
    EXPECT_EQ(SceneId, c.nextScene) << "after " << frames << " frames";
    EXPECT_EQ(TransitionKind, 3);
    EXPECT_EQ(TransitionSteps, c.transitionSteps);
    // The defeat ran the resets: the stage's values are those of a fresh stage.
    EXPECT_EQ(ScrollPos, 0.0f);
    EXPECT_EQ(Bosses::OfStage(stage)->state.defeatClock, 0.0f);
}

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
            EXPECT_EQ(Paused, 0);
            EXPECT_EQ(ContinuePrompt, 0);
            EXPECT_EQ(BombStock, c.continueBombs);
            EXPECT_EQ(Energy, 111);
            EXPECT_EQ(Score, 0);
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

INSTANTIATE_TEST_SUITE_P(Table, EachStage, ::testing::ValuesIn(StageCases),
                         [](const auto& info) { return std::string(info.param.name); });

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
            const Bosses::Row& row = Bosses::RowOf(c.stage);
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
        const char* value;
    };
    for (const Case& c : {Case{SHOOTER_EXE, "5"}, Case{SHOOTER_FULL_EXE, "12"}, Case{SHOOTER_EXE, "0"},
                          Case{SHOOTER_CLASSIC_EXE, "13"}, Case{SHOOTER_CLASSIC_EXE, "two"}}) {
        SCOPED_TRACE(std::string(c.exe) + " " + c.value);
        EXPECT_EQ(program_run::RunProgram(c.exe, dir, {{"SHOOTER_START_SCENE", c.value}}), 2);
        EXPECT_NE(program_run::ReadAll(dir / "stderr.txt").find("SHOOTER_START_SCENE"), std::string::npos);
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
    };
    for (const Case& c : {Case{SHOOTER_EXE, Scene::Stage3, 999, 3}, Case{SHOOTER_FULL_EXE, Scene::Stage2, 999, 3},
                          Case{SHOOTER_EXE, Scene::Ending, 999, 3}, Case{SHOOTER_CLASSIC_EXE, Scene::Stage4, 777, 0},
                          Case{SHOOTER_CLASSIC_EXE, Scene::Stage8, 777, 0}}) {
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
    }
    fs::remove_all(dir);
}

}  // namespace
