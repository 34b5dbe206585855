// The keys a player meets in stages 1 to 3 of `shooter` and `shooter_full`, each stage entered
// as the run automation's start scene enters it (a new game on the longest course) and run by
// the idle pass as the message loop runs it: on the continue prompt 'Y' continues and 'N' does
// nothing, not even later; 'S' neither unpauses the prompt nor answers it, and pauses and
// resumes the stage; 'T' starts a new game on the title at once, with the stage's song playing
// on. Then Esc in a stage of each program, as a run of the program itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/GameReset.h"
#include "app/SceneTitle.h"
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
#include "program_run.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// What the keys leave the stage in.
enum class Outcome {
    Continues,  // the continue values, and the stage runs on
    OnPrompt,   // the prompt stays up, the stage paused, for good
    Paused,     // an 'S' pause: the stage stands still
    Running,    // the stage runs
    NewGame,    // the title, with a new game's values
};

struct KeyCase {
    const char* name;
    bool prompt;  // the energy used up first, so the prompt is up
    std::vector<int> keys;
    Outcome outcome;
};

const KeyCase KeyCases[] = {
    {"Y_continues", true, {'Y'}, Outcome::Continues},
    {"N_does_nothing", true, {'N'}, Outcome::OnPrompt},
    {"S_does_not_unpause_the_prompt", true, {'S'}, Outcome::OnPrompt},
    {"S_then_Y_still_continues", true, {'S', 'Y'}, Outcome::Continues},
    {"T_starts_a_new_game_on_the_title", true, {'T'}, Outcome::NewGame},
    {"S_pauses", false, {'S'}, Outcome::Paused},
    {"Y_and_N_do_nothing_in_an_S_pause", false, {'S', 'Y', 'N'}, Outcome::Paused},
    {"S_again_goes_on", false, {'S', 'S'}, Outcome::Running},
    {"T_from_the_running_stage", false, {'T'}, Outcome::NewGame},
};

struct BuildCase {
    const char* name;
    const BuildSettings* build;
};
const BuildCase Builds[] = {{"shooter", &WindowedSettings}, {"shooter_full", &FullScreenSettings}};

using Param = std::tuple<BuildCase, int, KeyCase>;

class StageKeys : public ::testing::TestWithParam<Param> {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(3, *std::get<0>(GetParam()).build), 1);
        pf::detail::resetEventState();
        TransitionKind = TransitionLevel = TransitionStep = 0;
        // As the program starts a scene of SHOOTER_START_SCENE after its loader.
        Game::StartAt(std::get<1>(GetParam()));
        kzSystem::ResetFrameTime();
    }
    void TearDown() override
    {
        kzDraw::ReleaseAll();
        SelectBuild(WindowedSettings);
    }

    // A key pressed and let go before the next frame runs, as the message loop delivers it.
    static void Press(int key) { ShellKey(key, true); }
    static void Release(int key) { ShellKey(key, false); }
    // Idle passes until one has run the scene (headless, every other pass does).
    static void Frame()
    {
        for (int pass = 0; pass < 8; ++pass) {
            Shell::IdlePass();
            if (Trace::PassSceneRan() == 1) return;
        }
        ADD_FAILURE() << "no pass ran the scene";
    }
    static void KeyFrame(int key)
    {
        Press(key);
        Frame();
        Release(key);
    }
};

TEST_P(StageKeys, WhatTheKeyDoes)
{
    const int scene = std::get<1>(GetParam());
    const KeyCase& c = std::get<2>(GetParam());
    for (int i = 0; i < 3; ++i) Frame();
    ASSERT_EQ(SceneId, scene);
    ASSERT_EQ(StageFrame, 3);
    ASSERT_EQ(kzMidi::IsOpen(), 1) << "the stage's song from its first frame";
    Score = 4321;
    BombStock = 1;
    if (c.prompt) {
        Energy = 0;
        Frame();
        ASSERT_EQ(ContinuePrompt, 1);
        ASSERT_EQ(Paused, 1);
        ASSERT_EQ(PlayerAlive, 0);
    }
    const int energy = Energy;
    const int frames = StageFrame;
    StarFieldOnly = 1;  // a new game sets the background back on
    if (c.outcome != Outcome::NewGame)
        for (int key : c.keys) KeyFrame(key);

    switch (c.outcome) {
    case Outcome::Continues:
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(ContinuePrompt, 0);
        EXPECT_EQ(BombStock, 5);
        EXPECT_EQ(Energy, 111);
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(RespawnGrace, 1);
        EXPECT_EQ(PlayerAlive, 1);
        EXPECT_EQ(TimeLimitOn, 0);
        Frame();
        EXPECT_EQ(StageFrame, frames + 1) << "the stage runs on";
        EXPECT_EQ(SceneId, scene);
        break;
    case Outcome::OnPrompt:
    case Outcome::Paused:
        // Longer than any game over takes: nothing comes of the key.
        for (int i = 0; i < 700; ++i) Frame();
        EXPECT_EQ(SceneId, scene);
        EXPECT_EQ(Paused, 1);
        EXPECT_EQ(ContinuePrompt, c.prompt ? 1 : 0);
        EXPECT_EQ(TimeLimitOn, 0);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(Energy, energy);
        EXPECT_EQ(Score, 4321);
        EXPECT_EQ(BombStock, 1);
        EXPECT_EQ(StageFrame, frames) << "the paused frame counts nothing";
        EXPECT_EQ(kzMidi::IsOpen(), 1);
        break;
    case Outcome::Running:
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(StageFrame, frames + int(c.keys.size()) - 1) << "one frame paused";
        break;
    case Outcome::NewGame:
        // The key itself has done it all, before any pass: no transition to run.
        Press('T');
        EXPECT_EQ(SceneId, Scene::Title);
        EXPECT_EQ(PrevSceneId, 0);
        EXPECT_EQ(TransitionLevel, 0);
        EXPECT_EQ(TransitionStep, 0);
        EXPECT_EQ(ShipType, 2) << "the common reset's, after the key's own 1";
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(Energy, 999);
        EXPECT_EQ(BombStock, 5);
        EXPECT_EQ(Paused, 0);
        EXPECT_EQ(ContinuePrompt, 0);
        EXPECT_EQ(PlayerAlive, 1);
        EXPECT_EQ(ScrollPos, 0.0f);
        EXPECT_EQ(StageFrame, 0);
        EXPECT_EQ(StarFieldOnly, 0);
        EXPECT_EQ(DifficultyLevel, 1);
        EXPECT_EQ(DifficultyMode, 0);
        Release('T');
        // The next frame is the title's first; the stage's song plays on over it.
        Frame();
        EXPECT_EQ(SceneId, Scene::Title);
        EXPECT_EQ(Trace::PassSceneChanged(), 1);
        EXPECT_EQ(SceneTitle::FrameCount(), 1);
        EXPECT_EQ(kzMidi::IsOpen(), 1);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StageKeys,
                         ::testing::Combine(::testing::ValuesIn(Builds),
                                            ::testing::Values(Scene::Stage1, Scene::Stage2, Scene::Stage3),
                                            ::testing::ValuesIn(KeyCases)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_stage" +
                                    std::to_string(std::get<1>(info.param) - 1) + "_" +
                                    std::get<2>(info.param).name;
                         });

// Esc in a stage entered at start-up: the pass it arrives before does not run and the program
// ends with 0; the earlier build keeps its high score in score.dat of its working folder first.
TEST(StageEsc, QuitsFromAStageAndTheEarlierBuildKeepsItsHighScore)
{
    struct Case {
        const char* exe;
        int scene;
        bool keepsScore;
    };
    for (const Case& c : {Case{SHOOTER_EXE, Scene::Stage2, false}, Case{SHOOTER_FULL_EXE, Scene::Stage3, false},
                          Case{SHOOTER_CLASSIC_EXE, Scene::Stage3, true},
                          Case{SHOOTER_CLASSIC_EXE, Scene::Stage6, true}}) {
        SCOPED_TRACE(std::string(c.exe) + " " + std::to_string(c.scene));
        const fs::path dir = temp_folder::Fresh("stage-esc");
        program_run::WriteText(dir / "input.txt", "40 down Esc\n41 up Esc\n");
        ASSERT_EQ(program_run::RunProgram(c.exe, dir,
                                          {{"SHOOTER_START_SCENE", std::to_string(c.scene)},
                                           {"SHOOTER_INPUT", (dir / "input.txt").string()},
                                           {"SHOOTER_FRAMES", "200"},
                                           {"SHOOTER_TRACE", (dir / "trace.tsv").string()}}),
                  0)
            << program_run::ReadAll(dir / "stderr.txt");
        const program_run::TraceTable t = program_run::ReadTrace(dir / "trace.tsv");
        ASSERT_EQ(t.rows.size(), 39u);
        EXPECT_EQ(t.At(38, "scene"), c.scene);
        EXPECT_EQ(t.At(38, "paused"), 0);
        if (c.keepsScore)
            EXPECT_EQ(std::string(program_run::ReadAll(dir / "score.dat").c_str()), "500")
                << "the high score in hand, 500 from start-up";
        else
            EXPECT_FALSE(fs::exists(dir / "score.dat"));
        fs::remove_all(dir);
    }
}

}  // namespace
