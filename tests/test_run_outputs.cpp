// The automation's files and numbers under bad values: an output that cannot be created
// or written is said once on standard error and the run goes on; a numeric variable that
// cannot be taken, an input script that cannot be read whole, and a name that is not a
// regular file end the program with an error before a window opens.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/pfAutomation.h"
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

    // A run that hangs (an open waiting on a pipe) is killed and fails as Hung. A script
    // named in `vars` stands instead of the fixture's.
    int Run(std::map<std::string, std::string> vars)
    {
        vars.emplace("SHOOTER_INPUT", (dir / "input.txt").string());
        return RunProgramWithin(SHOOTER_EXE, dir, vars);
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
    fs::create_directories(dir / "shots");
    ASSERT_EQ(mkfifo((dir / "shots" / "pass-2.bmp").c_str(), 0600), 0);
    struct Case {
        const char* variable;
        std::string value;
        const char* message;
        bool fullDisk;  // files end at 4 KiB, so writes fail part way
    } cases[] = {
        {"SHOOTER_AUDIO_OUT", (dir / "missing" / "out.wav").string(), "SHOOTER_AUDIO_OUT: cannot create", false},
        {"SHOOTER_AUDIO_OUT", (dir / "out.wav").string(), "SHOOTER_AUDIO_OUT: cannot write", true},
        {"SHOOTER_TRACE", (dir / "trace.tsv").string(), "trace: cannot write", true},
        {"SHOOTER_TRACE", (dir / "missing" / "trace.tsv").string(), "trace: cannot create", false},
        {"SHOOTER_DIGESTS", (dir / "digests.txt").string(), "digests: cannot write", true},
        {"SHOOTER_DIGESTS", (dir / "missing" / "digests.txt").string(), "digests: cannot create", false},
        // A pipe where a screenshot goes: passed over, not waited on.
        {"SHOOTER_SCREENSHOT_DIR", (dir / "shots").string(), "screenshot: cannot write", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        std::map<std::string, std::string> vars = {
            {c.variable, c.value}, {"SHOOTER_FRAMES", "300"}, {"SHOOTER_SCREENSHOT_AT", "2"}};
        if (c.fullDisk) {
            FileSizeLimit full(4096);
            EXPECT_EQ(Run(vars), 0);
        } else {
            EXPECT_EQ(Run(vars), 0);
        }
        const std::string err = ReadAll(dir / "stderr.txt");
        EXPECT_EQ(Count(err, c.message), 1u) << err;
    }
}

TEST_F(RunOutputs, FilesThatCannotServeEndTheRunBeforeAWindow)
{
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    // One byte over the input script's limit, without writing it out.
    const fs::path large = dir / "large.txt";
    WriteText(large, "");
    fs::resize_file(large, pf::MaxInputScriptBytes + 1);
    struct Case {
        const char* variable;
        std::string value;
        const char* why;
    } cases[] = {
        {"SHOOTER_INPUT", pipe.string(), "not a regular file"},
        {"SHOOTER_INPUT", "/dev/zero", "not a regular file"},
        {"SHOOTER_INPUT", (dir / "folder").string(), "not a regular file"},
        {"SHOOTER_INPUT", large.string(), "larger than"},
        {"SHOOTER_INPUT", (dir / "missing.txt").string(), "No such file"},
        {"SHOOTER_TRACE", pipe.string(), "not a regular file"},
        {"SHOOTER_TRACE", "/dev/full", "not a regular file"},
        {"SHOOTER_TRACE", (dir / "folder").string(), "not a regular file"},
        {"SHOOTER_AUDIO_OUT", pipe.string(), "not a regular file"},
        {"SHOOTER_AUDIO_OUT", "/dev/full", "not a regular file"},
        {"SHOOTER_AUDIO_OUT", (dir / "folder").string(), "not a regular file"},
        {"SHOOTER_DIGESTS", pipe.string(), "not a regular file"},
        {"SHOOTER_DIGESTS", "/dev/full", "not a regular file"},
        {"SHOOTER_DIGESTS", (dir / "folder").string(), "not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const fs::path trace = dir / "trace.tsv";
        fs::remove(trace);
        std::map<std::string, std::string> vars = {{c.variable, c.value}, {"SHOOTER_FRAMES", "300"}};
        if (std::string(c.variable) != "SHOOTER_TRACE") vars.emplace("SHOOTER_TRACE", trace.string());
        EXPECT_EQ(Run(vars), 2);
        const std::string err = ReadAll(dir / "stderr.txt");
        EXPECT_EQ(Count(err, std::string(c.variable) + ": \"" + c.value + "\": " + c.why), 1u) << err;
        EXPECT_FALSE(fs::exists(trace)) << "no pass ran";
    }
    // A script right at the limit is taken.
    fs::resize_file(large, pf::MaxInputScriptBytes);
    EXPECT_EQ(Run({{"SHOOTER_INPUT", large.string()}, {"SHOOTER_FRAMES", "1"}}), 0) << ReadAll(dir / "stderr.txt");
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
