// The earlier build's "score.dat": 255 bytes of decimal text and zero bytes, written through a
// temporary file, read back only when it holds a score in 0..999,999,999, taken only when it
// beats the high score in hand, and kept when the window is closed.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameValues.h"
#include "builds/classic/HighScoreFile.h"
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
};

TEST_F(ScoreFile, RoundTripIsTheDigitsAndZeroBytesTo255)
{
    HighScore = 123456;
    SaveHighScore();
    const std::string bytes = program_run::ReadAll("score.dat");
    ASSERT_EQ(bytes.size(), 255u);
    EXPECT_EQ(bytes.substr(0, 6), "123456");
    EXPECT_EQ(bytes.find_first_not_of('\0', 6), std::string::npos);
    EXPECT_FALSE(fs::exists("score.dat.tmp"));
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
        {"more than 255 bytes", "4200" + std::string(252, '\0'), false, 500},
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
    // The temporary file cannot be written: the save stops short of replacing the file.
    fs::create_directory("score.dat.tmp");
    HighScore = 900000;
    SaveHighScore();
    HighScore = 0;
    LoadHighScore();
    EXPECT_EQ(HighScore, 777000);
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

}  // namespace
