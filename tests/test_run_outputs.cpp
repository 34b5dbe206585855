// The automation's outputs and numbers under bad values: an output that cannot be created
// or written is said once on standard error and the run goes on; a numeric variable that
// cannot be taken ends the program with an error before a window opens.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "program_run.h"

namespace {

using namespace program_run;

class RunOutputs : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        dir = fs::path(testing::TempDir()) / ("run-outputs-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // Every run ends by itself: a run that ignored its frame limit still stops here.
        WriteText(dir / "input.txt", "600 down Esc\n");
    }
    void TearDown() override { fs::remove_all(dir); }

    int Run(std::map<std::string, std::string> vars)
    {
        vars.emplace("SHOOTER_INPUT", (dir / "input.txt").string());
        return RunProgram(SHOOTER_EXE, dir, vars);
    }
    size_t Count(const std::string& text, const std::string& part)
    {
        size_t n = 0;
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
        return n;
    }
};

TEST_F(RunOutputs, UnwritableOutputsAreSaidOnceAndTheRunGoesOn)
{
    fs::create_directories(dir / "folder.wav");
    struct Case {
        const char* variable;
        std::string value;
        const char* message;
    } cases[] = {
        {"SHOOTER_AUDIO_OUT", (dir / "folder.wav").string(), "SHOOTER_AUDIO_OUT: cannot create"},
        {"SHOOTER_AUDIO_OUT", (dir / "missing" / "out.wav").string(), "SHOOTER_AUDIO_OUT: cannot create"},
        {"SHOOTER_AUDIO_OUT", "/dev/full", "SHOOTER_AUDIO_OUT: cannot write"},
        {"SHOOTER_TRACE", "/dev/full", "trace: cannot write"},
        {"SHOOTER_TRACE", (dir / "missing" / "trace.tsv").string(), "trace: cannot create"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        EXPECT_EQ(Run({{c.variable, c.value}, {"SHOOTER_FRAMES", "300"}}), 0);
        const std::string err = ReadAll(dir / "stderr.txt");
        EXPECT_EQ(Count(err, c.message), 1u) << err;
    }
}

TEST_F(RunOutputs, NumbersOutOfRangeEndTheRunBeforeAWindow)
{
    struct Case {
        const char* variable;
        const char* value;
    } cases[] = {
        {"SHOOTER_FRAMES", "0"},          {"SHOOTER_FRAMES", "-5"},
        {"SHOOTER_FRAMES", "ten"},        {"SHOOTER_FRAMES", "2147483648"},
        {"SHOOTER_FRAMES", "12x"},        {"SHOOTER_SEED", "-1"},
        {"SHOOTER_SEED", "4294967296"},   {"SHOOTER_SEED", "seed"},
        {"SHOOTER_SCREENSHOT_AT", "10,x"}, {"SHOOTER_SCREENSHOT_AT", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const fs::path trace = dir / "trace.tsv";
        fs::remove(trace);
        EXPECT_EQ(Run({{c.variable, c.value}, {"SHOOTER_TRACE", trace.string()}}), 2);
        const std::string err = ReadAll(dir / "stderr.txt");
        EXPECT_EQ(Count(err, std::string(c.variable) + ": \"" + c.value + "\""), 1u) << err;
        EXPECT_FALSE(fs::exists(trace)) << "no pass ran";
    }
    // The edges of each range are taken.
    EXPECT_EQ(Run({{"SHOOTER_FRAMES", "1"}, {"SHOOTER_SEED", "4294967295"}, {"SHOOTER_SCREENSHOT_AT", " 1 , 2"}}), 0)
        << ReadAll(dir / "stderr.txt");
}

}  // namespace
