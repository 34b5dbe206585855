// The keys a player meets in a stage, for each build's test program to instantiate with the
// builds it covers. Each stage is entered as the run automation's start scene enters it (the
// build's new game) and run by the idle pass as the message loop runs it; the keys come
// through the platform and the window procedure. What differs between the builds is a column
// of KeyBuild, and a row of the key table says which builds it is for; each outcome is one
// parameterised test over the rows that lead to it.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "app/GameReset.h"
#include "app/SceneTitle.h"
#include "app/Shell.h"
#include "app/Trace.h"
#include "continue_answer.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "headless_game.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "platform/pfInternal.h"
#include "platform/pfMusic.h"
#include "platform/pfTypes.h"
#include "program_folder.h"
#include "program_run.h"

namespace {

// What the keys do differently from build to build.
struct KeyBuild {
    const char* name;  // leads its cases' names; "" in the program that tests it alone
    const BuildSettings* settings;
    const char* dir;          // where the build's songs and pictures are made
    const char* songFolder;   // the songs' folder below the program's
    const char* shipPicture;  // what a new game loads from the program's folder; "" for none
    int stages;               // it has stages 1 to this
    bool takesN;              // 'N' on the prompt ends the game
    bool tStartsANewGame;     // 'T' starts a new game on the title at once
    bool locksControls;       // the prompt locks the ship's controls, and 'Y' frees them
    bool paced;               // its scene runs when a frame is due, not on every idle pass
};

const KeyBuild Shooter{"shooter", &WindowedSettings, GAME_DIR, "MIDI/", "", 3, false, true, false, true};
const KeyBuild ShooterFull{"shooter_full", &FullScreenSettings, GAME_DIR, "MIDI/", "", 3, false, true, false, true};
const KeyBuild ShooterClassic{"", &ClassicSettings, CLASSIC_DIR, "", "MYME1.BMP", 8, true, false, true, false};

struct KeyStage {
    int scene;
    const char* song;   // played from the stage's first frame; "" for none
    int continueBombs;  // the bombs 'Y' gives
};
const KeyStage KeyStages[] = {
    {Scene::Stage1, "XF1", 5},  {Scene::Stage2, "MBGM13", 5}, {Scene::Stage3, "CFGM1", 5},
    {Scene::Stage4, "BRM4", 5}, {Scene::Stage5, "BRM5", 5},   {Scene::Stage6, "BRM6", 5},
    {Scene::Stage7, "BRM7", 3}, {Scene::Stage8, "", 5},
};

// What the keys leave the stage in.
enum class Outcome {
    Continues,        // the continue's values, and the stage runs on
    IgnoredOnPrompt,  // the prompt stays up and the stage paused, for good
    EndsTheGame,      // the game over at once, and the title 9 s later
    Paused,           // an 'S' pause: the stage stands still for good
    RunsOn,           // the stage runs as before
    NewGame,          // the title at once, with a new game's values
};

// The builds a row is for.
enum class For { Every, TakingN, NotTakingN, TStartingANewGame, NotTStartingANewGame };

struct KeyCase {
    const char* name;
    For builds;
    bool prompt;            // the energy used up first, so the prompt is up
    std::vector<int> keys;  // each pressed and let go around a frame
    // Each key's frame: '+' the stage ran on it, '-' it stood still. A new game's last key
    // does it all before its frame, which is the title's.
    const char* frames;
    Outcome outcome;
};

const KeyCase KeyCases[] = {
    {"Y_continues", For::Every, true, {'Y'}, "-", Outcome::Continues},
    {"S_then_Y_still_continues", For::Every, true, {'S', 'Y'}, "--", Outcome::Continues},
    {"N_does_nothing", For::NotTakingN, true, {'N'}, "-", Outcome::IgnoredOnPrompt},
    {"S_does_not_unpause_the_prompt", For::Every, true, {'S'}, "-", Outcome::IgnoredOnPrompt},
    {"T_does_nothing", For::NotTStartingANewGame, true, {'T'}, "-", Outcome::IgnoredOnPrompt},
    {"N_ends_the_game", For::TakingN, true, {'N'}, "-", Outcome::EndsTheGame},
    {"S_then_N_still_ends_the_game", For::TakingN, true, {'S', 'N'}, "--", Outcome::EndsTheGame},
    {"S_pauses", For::Every, false, {'S'}, "-", Outcome::Paused},
    {"Y_and_N_do_nothing_in_an_S_pause", For::Every, false, {'S', 'Y', 'N'}, "---", Outcome::Paused},
    {"S_again_goes_on", For::Every, false, {'S', 'S'}, "-+", Outcome::RunsOn},
    {"T_does_nothing_in_the_running_stage", For::NotTStartingANewGame, false, {'T'}, "+", Outcome::RunsOn},
    {"T_starts_a_new_game_on_the_title", For::TStartingANewGame, true, {'T'}, "", Outcome::NewGame},
    {"T_from_the_running_stage", For::TStartingANewGame, false, {'T'}, "", Outcome::NewGame},
};

bool RowIsFor(const KeyCase& c, const KeyBuild& b)
{
    switch (c.builds) {
    case For::Every: return true;
    case For::TakingN: return b.takesN;
    case For::NotTakingN: return !b.takesN;
    case For::TStartingANewGame: return b.tStartsANewGame;
    case For::NotTStartingANewGame: return !b.tStartsANewGame;
    }
    return false;
}

struct KeyRun {
    const KeyBuild* build;
    const KeyStage* stage;
    const KeyCase* keys;
};

// Every stage of each build with every row that leads there to `outcome` in that build.
std::vector<KeyRun> KeyRuns(std::initializer_list<const KeyBuild*> builds, Outcome outcome)
{
    std::vector<KeyRun> runs;
    for (const KeyBuild* b : builds)
        for (int s = 0; s < b->stages; ++s)
            for (const KeyCase& c : KeyCases)
                if (c.outcome == outcome && RowIsFor(c, *b)) runs.push_back({b, &KeyStages[s], &c});
    return runs;
}

std::string KeyRunWords(const KeyRun& r)
{
    const std::string build = *r.build->name ? std::string(r.build->name) + "_" : "";
    return build + "stage" + std::to_string(r.stage->scene - 1) + "_" + r.keys->name;
}
std::string KeyRunName(const ::testing::TestParamInfo<KeyRun>& info) { return KeyRunWords(info.param); }
void PrintTo(const KeyRun& r, std::ostream* out) { *out << KeyRunWords(r); }

// A build's game as its program runs it: its scene table, a program folder of the test's own
// holding the build's stage songs and the ship picture a new game loads, and a working folder
// of its own for what the game writes.
class KeyGame : public ::testing::Test {
protected:
    void Enter(const KeyBuild& b)
    {
        build = &b;
        ASSERT_EQ(StartHeadlessGame(3, *b.settings), 1);
        pf::detail::resetEventState();
        pf::musicClose();  // no song left playing by an earlier test
        program.Enter();
        namespace fs = std::filesystem;
        fs::create_directories(program.dir / b.songFolder);
        for (int s = 0; s < b.stages; ++s)
            if (*KeyStages[s].song) {
                const std::string song = std::string(b.songFolder) + KeyStages[s].song + ".MID";
                fs::copy_file(fs::path(b.dir) / song, program.dir / song);
            }
        if (*b.shipPicture) fs::copy_file(fs::path(b.dir) / b.shipPicture, program.dir / b.shipPicture);
        work.Enter("stage-keys");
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
    // Idle passes until one has run the scene: the paced builds run it on every other pass
    // headless, the earlier build on every one.
    void Frame() const
    {
        for (int pass = 0; pass < 8; ++pass) {
            Shell::IdlePass();
            if (Trace::PassSceneRan() == 1) return;
            if (!build->paced) break;
        }
        ADD_FAILURE() << "no pass ran the scene";
    }
    // A key pressed and let go around one frame.
    void KeyFrame(int key) const
    {
        KeyEvent(key, true);
        Frame();
        KeyEvent(key, false);
    }
    // The song playing, by its file's name; "" for none.
    static std::string Song()
    {
        return pf::musicMode() == pf::MusicMode::Playing ? pf::musicStem() : "";
    }

    const KeyBuild* build = nullptr;
    program_run::WorkFolder work;
    program_folder::OwnProgramFolder program;
};

// The stage run past its first 16 scroll units (where the earlier build's stages free the
// controls they lock on entry), a score and one bomb in hand, and the prompt raised first on
// the rows that want it.
class StageKeys : public KeyGame, public ::testing::WithParamInterface<KeyRun> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(Enter(*GetParam().build));
        StartAt(stage().scene);
        Frame();
        ASSERT_EQ(Song(), stage().song) << "the stage's song from its first frame";
        for (int i = 0; i < 200 && ScrollPos < 16.0f; ++i) Frame();
        ASSERT_EQ(SceneId, stage().scene);
        ASSERT_GE(ScrollPos, 16.0f);
        ASSERT_EQ(ControlLock, 0);
        Score = 4321;
        BombStock = 1;
        Energy = 555;
        if (keys().prompt) {
            Energy = 0;
            Frame();
            ASSERT_EQ(ContinuePrompt, 1);
            ASSERT_EQ(Paused, 1);
            ASSERT_EQ(PlayerAlive, 0);
            ASSERT_EQ(ControlLock, build->locksControls ? 1 : 0);
        }
        energy = Energy;
        stageFrame = StageFrame;
        scroll = ScrollPos;
    }

    const KeyStage& stage() const { return *GetParam().stage; }
    const KeyCase& keys() const { return *GetParam().keys; }

    // A frame around each key that has one, each running the stage or not as the row says.
    void KeyFrames() const
    {
        const std::string frames = keys().frames;
        for (size_t i = 0; i < frames.size(); ++i) {
            const float before = ScrollPos;
            KeyFrame(keys().keys[i]);
            EXPECT_EQ(ScrollPos != before ? '+' : '-', frames[i]) << "the frame of key " << i + 1;
        }
    }

    // Longer than any game over takes: nothing comes of the keys, and the song plays on.
    void ExpectStandsStillForGood() const
    {
        for (int i = 0; i < 700; ++i) Frame();
        EXPECT_EQ(SceneId, stage().scene);
        EXPECT_EQ(Paused, 1);
        EXPECT_EQ(ContinuePrompt, keys().prompt ? 1 : 0);
        EXPECT_EQ(ControlLock, keys().prompt && build->locksControls ? 1 : 0);
        EXPECT_EQ(TimeLimitOn, 0);
        EXPECT_EQ(GameOver, 0);
        EXPECT_EQ(Energy, energy);
        EXPECT_EQ(Score, 4321);
        EXPECT_EQ(BombStock, 1);
        EXPECT_EQ(ScrollPos, scroll) << "the paused frame moves nothing";
        EXPECT_EQ(StageFrame, stageFrame) << "the paused frame counts nothing";
        EXPECT_EQ(Song(), stage().song);
    }

    int energy = 0, stageFrame = 0;
    float scroll = 0.0f;
};

// The outcome a fixture's rows lead to, for KeyRuns.
template <Outcome O>
class StageKeysTo : public StageKeys {
public:
    static constexpr Outcome outcome = O;
};
using KeysThatContinue = StageKeysTo<Outcome::Continues>;
using KeysIgnoredOnThePrompt = StageKeysTo<Outcome::IgnoredOnPrompt>;
using KeysThatEndTheGame = StageKeysTo<Outcome::EndsTheGame>;
using KeysThatPause = StageKeysTo<Outcome::Paused>;
using KeysThatLeaveTheStageRunning = StageKeysTo<Outcome::RunsOn>;
using KeysThatStartANewGame = StageKeysTo<Outcome::NewGame>;

template <class Fixture>
std::vector<KeyRun> KeyRunsOf(std::initializer_list<const KeyBuild*> builds)
{
    return KeyRuns(builds, Fixture::outcome);
}

TEST_P(KeysThatContinue, LeaveTheContinueValuesFreeTheShipAndTheStageRunsOn)
{
    KeyFrames();
    EXPECT_TRUE(ContinueTaken(stage().continueBombs));
    EXPECT_EQ(ControlLock, 0);
    EXPECT_EQ(TimeLimitOn, 0);
    // The ship flies again from the keys, and the stage runs on with its song.
    const float x = PlayerX;
    KeyEvent(pf::key::Right, true);
    for (int i = 0; i < 3; ++i) Frame();
    KeyEvent(pf::key::Right, false);
    EXPECT_GT(PlayerX, x);
    EXPECT_GT(ScrollPos, scroll);
    EXPECT_EQ(SceneId, stage().scene);
    EXPECT_EQ(Song(), stage().song);
}

TEST_P(KeysIgnoredOnThePrompt, LeaveThePromptUpAndTheStagePausedForGood)
{
    KeyFrames();
    ExpectStandsStillForGood();
}

TEST_P(KeysThatPause, HoldTheStageStillForGood)
{
    KeyFrames();
    ExpectStandsStillForGood();
}

TEST_P(KeysThatLeaveTheStageRunning, LeaveEverythingElseAsItWas)
{
    KeyFrames();
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(ContinuePrompt, 0);
    EXPECT_EQ(SceneId, stage().scene);
    EXPECT_EQ(Score, 4321);
    EXPECT_EQ(BombStock, 1);
    EXPECT_EQ(Energy, energy);
    EXPECT_EQ(Song(), stage().song);
}

// 'N' unpauses into the time limit, which ends the game on the next frame: the music stops,
// the stage runs on under the band until 9 s have passed, then the title comes at once.
TEST_P(KeysThatEndTheGame, StopTheMusicAndBringTheTitleNineSecondsLater)
{
    KeyFrames();
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(TimeLimitOn, 1);
    EXPECT_EQ(ContinuePrompt, 1);
    EXPECT_EQ(Energy, energy);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(Song(), stage().song);
    Frame();
    EXPECT_EQ(GameOver, 1);
    EXPECT_EQ(Song(), "") << "the music stops with the game over";
    const float scrollAtGameOver = ScrollPos;
    int frames = 0;
    while (SceneId == stage().scene && frames < 2000) {
        Frame();
        ++frames;
        ASSERT_EQ(ContinuePrompt, 1) << "never raised again, never answered";
    }
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_NEAR(frames, 540, 2);
    EXPECT_GT(ScrollPos, scrollAtGameOver);
    EXPECT_EQ(TransitionLevel, 0);
    EXPECT_EQ(TransitionStep, 0);
    // The title's entry frame comes next.
    Frame();
    EXPECT_EQ(Trace::PassSceneChanged(), 1);
    EXPECT_EQ(ShipType, 0);
}

// The key itself does it all, before any pass: no transition to run. What a new game sets is
// set to something else first, so each value shows the key's reset.
TEST_P(KeysThatStartANewGame, ResetAtOnceAndTheTitleComesWithTheSongPlayingOn)
{
    KeyFrames();
    ShipType = 0;
    DifficultyLevel = 3;
    DifficultyMode = 1;
    StarFieldOnly = 1;
    ASSERT_GT(ScrollPos, 0.0f);
    ASSERT_GT(StageFrame, 0);
    const int key = keys().keys.back();
    KeyEvent(key, true);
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
    KeyEvent(key, false);
    // The next frame is the title's first; the stage's song plays on over it.
    Frame();
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_EQ(Trace::PassSceneChanged(), 1);
    EXPECT_EQ(SceneTitle::FrameCount(), 1);
    EXPECT_EQ(Song(), stage().song);
}

}  // namespace
