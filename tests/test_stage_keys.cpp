// The keys a player meets in stages 1 to 3 of `shooter` and `shooter_full` (stage_keys.h): on
// the continue prompt 'Y' continues and 'N' does nothing, not even later; 'S' neither unpauses
// the prompt nor answers it, and pauses and resumes the stage; 'T' starts a new game on the
// title at once, with the stage's song playing on. Then Esc in a stage of each program, as a
// run of the program itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/Scenes.h"
#include "program_run.h"
#include "stage_keys.h"
#include "temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Each outcome's rows in both builds' stages.
#define IN_BOTH_BUILDS(Fixture)                                                                                \
    INSTANTIATE_TEST_SUITE_P(Table, Fixture, ::testing::ValuesIn(KeyRunsOf<Fixture>({&Shooter, &ShooterFull})), \
                             KeyRunName)
IN_BOTH_BUILDS(KeysThatContinue);
IN_BOTH_BUILDS(KeysIgnoredOnThePrompt);
IN_BOTH_BUILDS(KeysThatPause);
IN_BOTH_BUILDS(KeysThatLeaveTheStageRunning);
IN_BOTH_BUILDS(KeysThatStartANewGame);
// 'N' is no answer in these builds.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeysThatEndTheGame);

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
        const temp_folder::Scoped folder(temp_folder::Fresh("stage-esc"));
        const fs::path& dir = folder.path();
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
    }
}

}  // namespace
