// The earlier build's "score.dat": 255 bytes of decimal text and zero bytes, written through a
// temporary file of its own, read back (the first 255 bytes, up to the first zero) only when
// it holds a score in 0..999,999,999, taken only when it beats the high score in hand, never
// saved lower than it was, and kept when the window is closed.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "builds/classic/HighScoreFile.h"
#include "game/GameValues.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        work.Enter("shooter-score-" + std::to_string(getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    void TearDown() override { work.Leave(); }
    program_run::WorkFolder work;

    static std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(".")) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // What the file holds: a score's digits and the zero bytes to 255.
    static std::string Stored(const std::string& digits) { return digits + std::string(255 - digits.size(), '\0'); }
};

TEST_F(ScoreFile, RoundTripIsTheDigitsAndZeroBytesTo255)
{
    HighScore = 123456;
    SaveHighScore();
    const std::string bytes = program_run::ReadAll("score.dat");
    ASSERT_EQ(bytes.size(), 255u);
    EXPECT_EQ(bytes.substr(0, 6), "123456");
    EXPECT_EQ(bytes.find_first_not_of('\0', 6), std::string::npos);
    EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"}) << "no temporary file is left";
    HighScore = 500;
    LoadHighScore();
    EXPECT_EQ(HighScore, 123456);
}

TEST_F(ScoreFile, OnlyAScoreInRangeThatBeatsTheOneInHandIsTaken)
{
    struct Case {
        const char* name;
        std::string bytes;  // "" with missing: no file
        bool missing;
        int expected;  // from 500
    };
    const std::string zeros(200, '\0');
    const Case cases[] = {
        {"missing", "", true, 500},
        {"empty", "", false, 500},
        {"letters only", "abc" + zeros, false, 500},
        {"negative", "-7000" + zeros, false, 500},
        {"ten digits", "1000000000" + zeros, false, 500},
        {"the cap itself", "999999999" + zeros, false, 999999999},
        {"digits then letters", "4200x" + zeros, false, 500},
        {"more than 255 bytes", "4200" + std::string(252, '\0'), false, 4200},
        {"digits past byte 255", std::string(250, ' ') + "987654", false, 98765},
        {"other bytes after the zero", "4200" + std::string(1, '\0') + "x1" + zeros, false, 4200},
        {"lower than in hand", "42" + zeros, false, 500},
        {"blanks and plus before", "  +4200" + zeros, false, 4200},
        {"short file", "4200", false, 4200},
        {"a line end after", "4200\n", false, 4200},
    };
    for (const Case& c : cases) {
        fs::remove("score.dat");
        if (!c.missing) program_run::WriteText("score.dat", c.bytes);
        HighScore = 500;
        LoadHighScore();
        EXPECT_EQ(HighScore, c.expected) << c.name;
    }
}

TEST_F(ScoreFile, AnInterruptedSaveLeavesThePreviousFile)
{
    HighScore = 777000;
    SaveHighScore();
    {
        // A full disk: the temporary file cannot be written whole, so it does not replace the
        // file and is gone.
        program_run::FileSizeLimit full(100);
        HighScore = 900000;
        SaveHighScore();
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"});
    HighScore = 0;
    LoadHighScore();
    EXPECT_EQ(HighScore, 777000);
}

TEST_F(ScoreFile, ALowerScoreInHandDoesNotLowerTheFile)
{
    // Files of other writers, as the reader takes them: more than 255 bytes, and bytes after
    // the zero that ends the text.
    const std::string layouts[] = {
        Stored("777000") + std::string(45, 'x'),
        "777000" + std::string(1, '\0') + "99" + std::string(100, '\0'),
    };
    for (const std::string& layout : layouts) {
        program_run::WriteText("score.dat", layout);
        HighScore = 500;
        SaveHighScore();
        EXPECT_EQ(program_run::ReadAll("score.dat"), Stored("777000"));
    }
    // A higher one replaces it.
    HighScore = 777001;
    SaveHighScore();
    EXPECT_EQ(program_run::ReadAll("score.dat"), Stored("777001"));
}

TEST_F(ScoreFile, ALinkWhereATemporaryFileMightGoIsLeftAlone)
{
    program_run::WriteText("target.txt", "keep");
    fs::create_symlink("target.txt", "score.dat.tmp");
    HighScore = 123456;
    SaveHighScore();
    EXPECT_EQ(program_run::ReadAll("target.txt"), "keep");
    ASSERT_TRUE(fs::is_symlink("score.dat.tmp"));
    EXPECT_EQ(fs::read_symlink("score.dat.tmp"), "target.txt");
    ASSERT_FALSE(fs::is_symlink("score.dat"));
    EXPECT_EQ(program_run::ReadAll("score.dat"), Stored("123456"));
}

TEST_F(ScoreFile, ClosingTheWindowSavesTheHighScore)
{
    // The program's window is closed after 40 passes on its title.
    const int code = program_run::RunProgram(SHOOTER_CLASSIC_EXE, work.dir, {{"SHOOTER_FRAMES", "40"}});
    ASSERT_EQ(code, 0) << program_run::ReadAll(work.dir / "stderr.txt");
    const std::string bytes = program_run::ReadAll(work.dir / "score.dat");
    ASSERT_EQ(bytes.size(), 255u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("500\0", 4));
}

TEST_F(ScoreFile, AStoredScoreSurvivesQuittingOnTheTitle)
{
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
    } cases[] = {
        {"Esc", {{"SHOOTER_INPUT", (work.dir / "input.txt").string()}}},
        {"window closed", {{"SHOOTER_FRAMES", "40"}}},
    };
    program_run::WriteText(work.dir / "input.txt", "20 down Esc\n");
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        program_run::WriteText(work.dir / "score.dat", Stored("123456"));
        c.vars.emplace("SHOOTER_TRACE", (work.dir / "trace.tsv").string());
        const int code = program_run::RunProgramWithin(SHOOTER_CLASSIC_EXE, work.dir, c.vars);
        ASSERT_EQ(code, 0) << program_run::ReadAll(work.dir / "stderr.txt");
        EXPECT_EQ(program_run::ReadAll(work.dir / "score.dat"), Stored("123456"));
        // Read at start-up: the title's high score is the stored one from the first pass.
        const program_run::TraceTable trace = program_run::ReadTrace(work.dir / "trace.tsv");
        ASSERT_FALSE(trace.rows.empty());
        EXPECT_EQ(trace.At(0, "scene"), 1);
        EXPECT_EQ(trace.At(0, "high_score"), 123456);
    }
}

TEST_F(ScoreFile, APipeAsTheFileIsNoFileAndNeverWaitedOn)
{
    // Read at start-up and when the game starts, saved on Esc: none of them may wait for a
    // writer, and the pipe is said once.
    ASSERT_EQ(mkfifo((work.dir / "score.dat").c_str(), 0600), 0);
    program_run::WriteText(work.dir / "input.txt", "10 down Enter\n11 up Enter\n80 down Esc\n");
    const int code = program_run::RunProgramWithin(SHOOTER_CLASSIC_EXE, work.dir,
                                                   {{"SHOOTER_INPUT", (work.dir / "input.txt").string()},
                                                    {"SHOOTER_TRACE", (work.dir / "trace.tsv").string()}});
    ASSERT_EQ(code, 0) << program_run::ReadAll(work.dir / "stderr.txt");
    const std::string err = program_run::ReadAll(work.dir / "stderr.txt");
    EXPECT_EQ(err.find("score.dat: not a regular file"), err.rfind("score.dat: not a regular file")) << err;
    EXPECT_NE(err.find("score.dat: not a regular file"), std::string::npos) << err;
    const program_run::TraceTable trace = program_run::ReadTrace(work.dir / "trace.tsv");
    ASSERT_NE(trace.FirstInScene(2), trace.rows.size()) << "the game started";
    // Taken as a missing file: the save puts a file of the run's high score in its place.
    EXPECT_TRUE(fs::is_regular_file(work.dir / "score.dat"));
    EXPECT_EQ(program_run::ReadAll(work.dir / "score.dat"), Stored("500"));
}

}  // namespace
