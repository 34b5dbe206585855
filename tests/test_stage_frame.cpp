// The stage frame as a stage runs it, in-process and headless: the order of its steps (input
// and hits after the present), stage 1's two scroll positions and the CraftL5 gate,
// and the paused frame's continue.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/Shell.h"
#include "app/StageObjects.h"
#include "continue_answer.h"
#include "enemies/EnemyPools.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "headless_game.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystemInternal.h"
#include "platform/pfInternal.h"
#include "platform/pfTypes.h"
#include "platform/pfWindow.h"
#include "player/Player.h"
#include "player/PlayerShot.h"
#include "stages/StageFrame.h"
#include "stages/StageScenes.h"

namespace {

class StageRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(7), 1);
        // Keyboard control chosen first, as on the level select: the new-game reset places
        // the ship by it.
        KeyboardMode = 1;
        MouseMode = 0;
        CommonObjects::Reset();
        StageObjects::Reset();
        Game::Reset();
        CourseEndStage1 = CourseEndStage2 = 0;
        CourseEndStage3 = 1;
        DifficultyLevel = 1;
        DifficultyMode = 0;
        PlayerKeys.fill(0);
        TransitionLevel = TransitionStep = 0;
        // 20 units a second advance exactly 0.3125 a frame.
        FrameTime = 1.0f / 64.0f;
        SceneId = Scene::Stage1;
        SceneChanged = 1;
        Log().clear();
    }
    void TearDown() override { kzDraw::ReleaseAll(); }

    // A key through the platform and the window procedure, as the message loop passes it on.
    static void Key(int key, bool down) { ShellKey(key, down); }
    static void Frame(void (*run)())
    {
        run();
        SceneChanged = 0;
    }

public:
    static std::vector<std::string>& Log()
    {
        static std::vector<std::string> log;
        return log;
    }
};

template <const char* Name>
void Record()
{
    StageRun::Log().push_back(Name);
}

// -- Stage 1's scroll positions and the CraftL5 gate ------------------------------------

struct GateCase {
    const char* name;
    float startScroll;
    bool destroyed;
    int frames;
    float scrollAfter;   // ScrollPos after the frames
    float scroll2After;  // ScrollPos2 after the frames
};

// 0.3125 a frame: 1839.6875 reaches 1840.0 exactly on the first frame.
const GateCase GateCases[] = {
    {"flying_craft_lets_the_scroll_run_on", 1839.6875f, false, 4, 1839.6875f + 4 * 0.3125f, 0.0f},
    {"destroyed_before_1840_sets_back_on_the_first_frame_at_1840", 1839.6875f, true, 1, -100.0f, 0.0f},
    {"then_scroll2_runs_and_scroll_stays", 1839.6875f, true, 5, -100.0f, 4 * 0.3125f},
    {"destroyed_later_sets_back_on_the_next_frame", 1900.0f, true, 1, -100.0f, 0.0f},
    {"destroyed_below_1840_waits_for_it", 1000.0f, true, 3, 1000.0f + 3 * 0.3125f, 0.0f},
};

void PrintTo(const GateCase& c, std::ostream* out) { *out << c.name; }

class Stage1Gate : public StageRun, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Stage1Gate, SecondPartBeginsOnlyWithCraftL5Destroyed)
{
    const GateCase& c = GetParam();
    ScrollPos = c.startScroll;
    ScrollPos2 = 0.0f;
    CraftL5::Record.exploding = c.destroyed ? 1 : 0;
    for (int i = 0; i < c.frames; ++i) Frame(Stage1::Run);
    EXPECT_FLOAT_EQ(ScrollPos, c.scrollAfter);
    EXPECT_FLOAT_EQ(ScrollPos2, c.scroll2After);
}

INSTANTIATE_TEST_SUITE_P(Table, Stage1Gate, ::testing::ValuesIn(GateCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageRun, StagesTwoAndThreeScrollAtTheirOwnRates)
{
    for (auto [run, rate] : {std::pair{&Stage2::Run, 20.0f}, std::pair{&Stage3::Run, 18.0f}}) {
        ScrollPos = 0.0f;
        ScrollPos2 = 7.0f;
        SceneChanged = 1;
        for (int i = 0; i < 64; ++i) Frame(run);
        EXPECT_FLOAT_EQ(ScrollPos, rate);
        EXPECT_FLOAT_EQ(ScrollPos2, 7.0f) << "only stage 1 moves the second scroll position";
    }
}

// Every stage's whole timeline in every build, at a coarse frame time so a few hundred frames
// cross every spawn window, the second part of stage 1 and into its boss window: the shared
// scripts run in each program without touching anything outside their pools.
TEST_F(StageRun, EveryStageRunsItsTimelineInEveryBuild)
{
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*build);
        for (auto [run, scene, part2] :
             {std::tuple{&Stage1::Run, Scene::Stage1, false}, std::tuple{&Stage1::Run, Scene::Stage1, true},
              std::tuple{&Stage2::Run, Scene::Stage2, false}, std::tuple{&Stage3::Run, Scene::Stage3, false}}) {
            CommonObjects::Reset();
            StageObjects::Reset();
            Game::Reset();
            SceneId = scene;
            SceneChanged = 1;
            if (part2) ScrollPos = -100.0f;
            FrameTime = 0.25f;
            for (int i = 0; i < 500 && SceneId == scene; ++i) {
                Energy = 999;
                Frame(run);
            }
            EXPECT_EQ(Paused, 0);
            EXPECT_GT(part2 ? ScrollPos2 : ScrollPos, 1400.0f);
        }
    }
    SelectBuild(WindowedSettings);
}

// -- Order of the frame ------------------------------------------------------------------

constexpr char kBoss[] = "boss phase", kObjects[] = "objects", kLockDraw[] = "lock draw",
               kShots[] = "shots", kLockMove[] = "lock move";

float shipXAtDraw = 0.0f, shipXAtLockMove = 0.0f;
void ShipXAtDraw() { shipXAtDraw = PlayerX; }
void ShipXAtLockMove() { shipXAtLockMove = PlayerX; }

using namespace Stage;

constexpr std::array Objects{Do(&Record<kObjects>)};
constexpr std::array Shots{Do(&Record<kShots>)};
constexpr std::array<LockPool, 2> LockLasers{{{&Record<kLockDraw>, &Record<kLockMove>},
                                              {&ShipXAtDraw, &ShipXAtLockMove}}};

const Script TestScript{
    .music = "MIDI/XF1.MID", .scrollRate = 20.0f, .twoScrolls = false, .entryClearsFlags = false,
    .stars = {80, 80}, .starsOnly = {80, 80}, .layers = {}, .bossPhase = &Record<kBoss>, .objects = Objects,
    .itemMovesFirst = false, .itemWindows = {}, .lockLasers = LockLasers, .drawsLockLasers = true,
    .shots = Shots, .bombWaitsForMainShot = false};

void RunTestStage() { Stage::Run(TestScript); }

TEST_F(StageRun, StepsRunInOrderAndInputComesAfterThePresent)
{
    ScrollPos = 150.0f;
    PlayerX = 100.0f;
    // Right held: the ship moves only in step 15, after the picture has gone out.
    PlayerKeys[KeyRight] = 1;
    Key(pf::key::Right, true);
    Frame(RunTestStage);
    EXPECT_EQ(Log(), (std::vector<std::string>{kBoss, kObjects, kLockDraw, kShots, kLockMove}));
    EXPECT_FLOAT_EQ(shipXAtDraw, 100.0f);
    EXPECT_GT(shipXAtLockMove, 100.0f);
    EXPECT_FLOAT_EQ(PlayerX, shipXAtLockMove);
}

TEST_F(StageRun, K01MovesTwiceAndAHitShowsOnTheNextFrame)
{
    ScrollPos = 50.0f;  // no spawn window open
    Frame(Stage1::Run);
    EnemySlot& m = EnemyK01::Members[0];
    m = EnemySlot{};
    m.active = 1;
    m.x = 400.0f;
    m.y = 200.0f;
    m.vx = 80.0f;
    // A shot of the rightward array that the pass of step 15 carries onto the member.
    PlayerShot& shot = ShotArrayN(4)[0];
    shot = PlayerShot{377, 200, 20, 0, 1};
    Frame(Stage1::Run);
    EXPECT_FLOAT_EQ(m.x, 400.0f - 2 * 80.0f / 64.0f) << "two Moves a frame";
    // Hit after the present: this frame drew the member whole.
    EXPECT_EQ(m.exploding, 1);
    EXPECT_EQ(m.blastFrame, 0);
    Frame(Stage1::Run);
    EXPECT_EQ(m.blastFrame, 1) << "the explosion's first frame is drawn on the next frame";
}

// -- The course lengths -------------------------------------------------------------------

struct CourseCase {
    const char* name;
    int course;  // F1..F3
    void (*run)();
    int scene;
    int next;
};

const CourseCase CourseCases[] = {
    {"F1_stage1_to_the_ending", 1, &Stage1::Run, Scene::Stage1, Scene::Ending},
    {"F2_stage1_to_stage2", 2, &Stage1::Run, Scene::Stage1, Scene::Stage2},
    {"F3_stage1_to_stage2", 3, &Stage1::Run, Scene::Stage1, Scene::Stage2},
    {"F2_stage2_to_the_ending", 2, &Stage2::Run, Scene::Stage2, Scene::Ending},
    {"F3_stage2_to_stage3", 3, &Stage2::Run, Scene::Stage2, Scene::Stage3},
    {"F3_stage3_to_the_ending", 3, &Stage3::Run, Scene::Stage3, Scene::Ending},
};

void PrintTo(const CourseCase& c, std::ostream* out) { *out << c.name; }

class CourseLength : public StageRun, public ::testing::WithParamInterface<CourseCase> {};

// The stage's time-out ends the fight: the defeat runs twice a frame, pays its bonus and
// switches by the course chosen on the level select after 3.5 seconds.
TEST_P(CourseLength, TimedOutBossLeadsToTheCoursesNextScene)
{
    const CourseCase& c = GetParam();
    CourseEndStage1 = c.course == 1;
    CourseEndStage2 = c.course == 2;
    CourseEndStage3 = c.course == 3;
    SceneId = c.scene;
    if (c.scene == Scene::Stage1) {
        ScrollPos = -100.0f;
        ScrollPos2 = 10000.0f;
    } else {
        ScrollPos = 11000.0f;
    }
    Energy = 500;
    BombStock = 3;
    Score = 0;
    int frames = 0;
    while (SceneId == c.scene && frames < 1000) {
        Frame(c.run);
        ++frames;
    }
    EXPECT_EQ(SceneId, c.next);
    EXPECT_NEAR(frames / 64.0, 3.5, 0.1);
    EXPECT_EQ(TransitionKind, 3);
    EXPECT_EQ(TransitionSteps, 30);
    // Score, energy and bombs go on into the next scene; the bonus was paid.
    EXPECT_GT(Score, 0);
    EXPECT_EQ(Energy, 500);
    EXPECT_EQ(BombStock, 3);
}

INSTANTIATE_TEST_SUITE_P(Table, CourseLength, ::testing::ValuesIn(CourseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// -- Pause and continue ----------------------------------------------------------------------

struct PauseCase {
    const char* name;
    int prompt;   // ContinuePrompt before the frame
    int key;      // pressed before the frame
    bool resumes;
};

const PauseCase PauseCases[] = {
    {"prompt_Y_continues", 1, 'Y', true},
    {"prompt_N_is_ignored", 1, 'N', false},
    {"prompt_S_does_not_unpause", 1, 'S', false},
    {"S_pause_Y_does_nothing", 0, 'Y', false},
};

void PrintTo(const PauseCase& c, std::ostream* out) { *out << c.name; }

class PausedFrame : public StageRun, public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PausedFrame, OnlyYAnswersThePrompt)
{
    const PauseCase& c = GetParam();
    for (void (*run)() : {&Stage1::Run, &Stage2::Run, &Stage3::Run}) {
        SceneChanged = 0;
        Paused = 1;
        ContinuePrompt = c.prompt;
        Energy = c.prompt ? 0 : 500;
        Score = 12345;
        BombStock = 2;
        PlayerAlive = 0;
        StageFrame = 40;
        ScrollPos = 60.0f;
        Key(c.key, true);
        Frame(run);
        Key(c.key, false);
        if (c.resumes) {
            EXPECT_TRUE(ContinueTaken(5));
        } else {
            EXPECT_EQ(Paused, 1);
            EXPECT_EQ(ContinuePrompt, c.prompt);
            EXPECT_EQ(Score, 12345);
        }
        // The paused frame itself draws, scrolls and counts nothing.
        EXPECT_EQ(StageFrame, 40);
        EXPECT_FLOAT_EQ(ScrollPos, 60.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, PausedFrame, ::testing::ValuesIn(PauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageRun, UsedUpEnergyRaisesThePromptAndPausesTheNextFrame)
{
    Frame(Stage1::Run);
    Energy = 0;
    Frame(Stage1::Run);
    EXPECT_EQ(ContinuePrompt, 1);
    EXPECT_EQ(Paused, 1);
    const int frames = StageFrame;
    Frame(Stage1::Run);
    EXPECT_EQ(StageFrame, frames);
}

TEST_F(StageRun, StageOneEntryClearsThePauseTheOthersDoNot)
{
    for (auto [run, clears] : {std::pair{&Stage1::Run, true}, std::pair{&Stage2::Run, false}}) {
        SceneChanged = 1;
        Paused = ContinuePrompt = TimeLimitOn = 1;
        StageFrame = 0;
        Frame(run);
        EXPECT_EQ(StageFrame, clears ? 1 : 0);
        EXPECT_EQ(Paused, clears ? 0 : 1);
        EXPECT_EQ(TimeLimitOn, clears ? 0 : 1);
    }
}

TEST_F(StageRun, FrameCountWrapsSoTheMusicStartsAfresh)
{
    StageFrame = Stage::StageFrameWrap - 1;
    Frame(Stage1::Run);
    EXPECT_EQ(StageFrame, 0);
    Frame(Stage1::Run);
    EXPECT_EQ(StageFrame, 1);
}

}  // namespace
