// The keys a player meets in the eight stages of `shooter_classic`, each stage entered as the
// run automation's start scene enters it (the build's new game) and run through the build's
// scene table by the idle pass, as the message loop runs it. On the continue prompt 'Y'
// continues with the stage's bombs and frees the controls; 'N' ends the game in every stage:
// the music stops on the next frame and the title comes back 9 seconds later, without a
// transition. 'S' pauses and resumes the stage but not the prompt, and 'T' does nothing here.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameReset.h"
#include "app/Shell.h"
#include "app/Trace.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "headless_game.h"
#include "library/kzGlobals.h"
#include "library/kzMidi.h"
#include "library/kzSystem.h"
#include "platform/pfInternal.h"
#include "platform/pfTypes.h"
#include "platform/pfWindow.h"
#include "program_folder.h"
#include "program_run.h"

namespace {

namespace fs = std::filesystem;

enum class Outcome {
    Continues,  // the continue values, the controls free, and the stage runs on
    GameOver,   // the game over at once, then the title after 9 s
    OnPrompt,   // the prompt stays up, the stage paused, for good
    Paused,     // an 'S' pause: the stage stands still
    Running,    // the stage runs
};

struct KeyCase {
    const char* name;
    bool prompt;  // the energy used up first, so the prompt is up
    std::vector<int> keys;
    Outcome outcome;
};

const KeyCase KeyCases[] = {
    {"Y_continues", true, {'Y'}, Outcome::Continues},
    {"N_ends_the_game", true, {'N'}, Outcome::GameOver},
    {"S_does_not_unpause_the_prompt", true, {'S'}, Outcome::OnPrompt},
    {"S_then_N_still_ends_the_game", true, {'S', 'N'}, Outcome::GameOver},
    {"T_does_nothing", true, {'T'}, Outcome::OnPrompt},
    {"S_pauses", false, {'S'}, Outcome::Paused},
    {"Y_and_N_do_nothing_in_an_S_pause", false, {'S', 'Y', 'N'}, Outcome::Paused},
    {"S_again_goes_on", false, {'S', 'S'}, Outcome::Running},
    {"T_does_nothing_in_the_running_stage", false, {'T'}, Outcome::Running},
};

// Bombs after 'Y': five, but three in stage 7.
struct StageCase {
    int scene;
    int continueBombs;
    bool music;  // stage 8 plays none
};
const StageCase Stages[] = {
    {Scene::Stage1, 5, true}, {Scene::Stage2, 5, true}, {Scene::Stage3, 5, true}, {Scene::Stage4, 5, true},
    {Scene::Stage5, 5, true}, {Scene::Stage6, 5, true}, {Scene::Stage7, 3, true}, {Scene::Stage8, 5, false},
};

// The earlier build as its program runs it: its scene table, the ship picture it loads when a
// game starts from the program's folder and score.dat in the working folder, both of this
// test's own.
class ClassicGame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(3, ClassicSettings), 1);
        pf::detail::resetEventState();
        program.Enter();
        fs::copy_file(fs::path(CLASSIC_DIR) / "MYME1.BMP", program.dir / "MYME1.BMP");
        work.Enter("classic-stage-keys");
        TransitionKind = TransitionLevel = TransitionStep = 0;
    }
    void TearDown() override
    {
        work.Leave();
        program.Leave();
        kzDraw::ReleaseAll();
        SelectBuild(WindowedSettings);
    }
    // As the program enters a scene of SHOOTER_START_SCENE after its loader.
    static void StartAt(int scene)
    {
        Game::StartAt(scene);
        kzSystem::ResetFrameTime();
    }

    static void KeyEvent(int key, bool down) { ShellKey(key, down); }
    // One idle pass: this build runs the scene on every one, held to a 60th of a second.
    static void Frame()
    {
        Shell::IdlePass();
        ASSERT_EQ(Trace::PassSceneRan(), 1);
    }
    // A key pressed and let go around one frame.
    static void KeyFrame(int key)
    {
        KeyEvent(key, true);
        Frame();
        KeyEvent(key, false);
    }

    program_run::WorkFolder work;
    program_folder::OwnProgramFolder program;
};

class ClassicStageKeys : public ClassicGame, public ::testing::WithParamInterface<std::tuple<StageCase, KeyCase>> {
protected:
    void SetUp() override
    {
        ClassicGame::SetUp();
        StartAt(std::get<0>(GetParam()).scene);
    }
};

TEST_P(ClassicStageKeys, WhatTheKeyDoes)
{
    const StageCase& s = std::get<0>(GetParam());
    const KeyCase& c = std::get<1>(GetParam());
    // Past the first 16 scroll units, where the stages that lock the controls on entry free them.
    for (int i = 0; i < 90; ++i) Frame();
    ASSERT_EQ(SceneId, s.scene);
    ASSERT_GE(ScrollPos, 16.0f);
    ASSERT_EQ(ControlLock, 0);
    ASSERT_EQ(kzMidi::IsOpen(), s.music ? 1 : 0) << "the stage's song from its entry";
    Score = 4321;
    BombStock = 1;
    if (c.prompt) {
        Energy = 0;
        Frame();
        ASSERT_EQ(ContinuePrompt, 1);
        ASSERT_EQ(Paused, 1);
        ASSERT_EQ(PlayerAlive, 0);
        ASSERT_EQ(ControlLock, 1);
    }
    const int energy = Energy;
    float scroll = ScrollPos;
    for (int key : c.keys) KeyFrame(key);

    switch (c.outcome) {
    case Outcome::Continues: {
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(ContinuePrompt, 0);
        EXPECT_EQ(BombStock, s.continueBombs);
        EXPECT_EQ(Energy, 111);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(RespawnGrace, 1);
        EXPECT_EQ(PlayerAlive, 1);
        EXPECT_EQ(ControlLock, 0);
        EXPECT_EQ(TimeLimitOn, 0);
        // The ship flies again from the keys.
        const float x = PlayerX;
        KeyEvent(pf::key::Right, true);
        for (int i = 0; i < 3; ++i) Frame();
        KeyEvent(pf::key::Right, false);
        EXPECT_GT(PlayerX, x);
        EXPECT_GT(ScrollPos, scroll);
        EXPECT_EQ(SceneId, s.scene);
        break;
    }
    case Outcome::GameOver: {
        // 'N' unpauses into the time limit; the prompt stays up and the energy used up.
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(TimeLimitOn, 1);
        EXPECT_EQ(ContinuePrompt, 1);
        EXPECT_EQ(Energy, energy);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(kzMidi::IsOpen(), s.music ? 1 : 0);
        Frame();
        EXPECT_EQ(GameOver, 1);
        EXPECT_EQ(kzMidi::IsOpen(), 0) << "the music stops with the game over";
        // The stage runs on under the band until 9 s have passed, then the title at once.
        scroll = ScrollPos;
        int frames = 0;
        while (SceneId == s.scene && frames < 2000) {
            Frame();
            ++frames;
            ASSERT_EQ(ContinuePrompt, 1) << "never raised again, never answered";
        }
        EXPECT_EQ(SceneId, Scene::Title);
        EXPECT_NEAR(frames, 540, 2);
        EXPECT_GT(ScrollPos, scroll);
        EXPECT_EQ(TransitionLevel, 0);
        EXPECT_EQ(TransitionStep, 0);
        // The title's entry frame comes next.
        Frame();
        EXPECT_EQ(Trace::PassSceneChanged(), 1);
        EXPECT_EQ(ShipType, 0);
        break;
    }
    case Outcome::OnPrompt:
    case Outcome::Paused:
        // Longer than a game over takes: nothing comes of the key.
        for (int i = 0; i < 700; ++i) Frame();
        EXPECT_EQ(SceneId, s.scene);
        EXPECT_EQ(Paused, 1);
        EXPECT_EQ(ContinuePrompt, c.prompt ? 1 : 0);
        EXPECT_EQ(TimeLimitOn, 0);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(Energy, energy);
        EXPECT_EQ(Score, 4321);
        EXPECT_EQ(BombStock, 1);
        EXPECT_EQ(ScrollPos, scroll) << "the paused frame moves nothing";
        EXPECT_EQ(kzMidi::IsOpen(), s.music ? 1 : 0);
        break;
    case Outcome::Running:
        EXPECT_EQ(Paused, 0);
        EXPECT_GT(ScrollPos, scroll);
        EXPECT_EQ(SceneId, s.scene);
        EXPECT_EQ(Score, 4321);
        EXPECT_EQ(BombStock, 1);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ClassicStageKeys,
                         ::testing::Combine(::testing::ValuesIn(Stages), ::testing::ValuesIn(KeyCases)),
                         [](const auto& info) {
                             return "stage" + std::to_string(std::get<0>(info.param).scene - 1) + "_" +
                                    std::get<1>(info.param).name;
                         });

// In a stage, each arrow flies the ship its own way from its second frame held.
TEST_F(ClassicGame, EachArrowFliesTheShipItsWay)
{
    StartAt(Scene::Stage1);
    Frame();
    struct Case {
        int key;
        int dx, dy;
    };
    for (const Case& c : {Case{pf::key::Left, -1, 0}, Case{pf::key::Right, 1, 0}, Case{pf::key::Up, 0, -1},
                          Case{pf::key::Down, 0, 1}}) {
        SCOPED_TRACE(c.key);
        const float x = PlayerX, y = PlayerY;
        KeyEvent(c.key, true);
        for (int i = 0; i < 4; ++i) Frame();
        KeyEvent(c.key, false);
        Frame();
        EXPECT_EQ((PlayerX > x) - (PlayerX < x), c.dx);
        EXPECT_EQ((PlayerY > y) - (PlayerY < y), c.dy);
    }
}

// The ending flies the ship after moving it, so the velocity of its last frame is still set
// when Space leaves it for the title; the new game's reset clears it, and stage 1's first
// frames move the ship only by the keys then held.
TEST_F(ClassicGame, AVelocityLeftByTheEndingDoesNotCarryIntoTheNextGame)
{
    StartAt(Scene::Ending);
    KeyEvent(pf::key::Right, true);
    KeyEvent(pf::key::Down, true);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_NE(ShipVX, 0.0f) << "each ending frame leaves the ship flying right and down";
    ASSERT_NE(ShipVY, 0.0f);
    KeyFrame(pf::key::Space);
    ASSERT_EQ(SceneId, Scene::Title);
    KeyEvent(pf::key::Right, false);
    KeyEvent(pf::key::Down, false);
    Frame();
    KeyFrame(pf::key::Enter);
    ASSERT_EQ(SceneId, Scene::Stage1);
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_EQ(PlayerX, 60.0f) << "stage 1 frame " << i + 1;
        EXPECT_EQ(PlayerY, 210.0f) << "stage 1 frame " << i + 1;
    }
}

}  // namespace
