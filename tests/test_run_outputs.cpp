// The automation's files and numbers under bad values: an output that fails part way is
// said once on standard error and the run goes on; a numeric variable that cannot be taken,
// an input script that cannot be read whole, and an output name that cannot serve (not a
// regular file, no folder to make it in, a link loop) end the program with one line before a
// window opens. Names and values in the messages are quoted, control bytes escaped. Lines of
// a script not understood are said up to twenty, then counted.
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
    const std::string at = dir.string();
    struct Case {
        const char* variable;
        std::string value;
        std::string message;
        bool fullDisk;  // files end at 4 KiB, so writes fail part way
    } cases[] = {
        {"SHOOTER_AUDIO_OUT", at + "/out.wav", "SHOOTER_AUDIO_OUT: cannot write \"" + at + "/out.wav\"\n", true},
        {"SHOOTER_TRACE", at + "/trace.tsv", "trace: cannot write \"" + at + "/trace.tsv\"\n", true},
        {"SHOOTER_DIGESTS", at + "/digests.txt", "digests: cannot write \"" + at + "/digests.txt\"\n", true},
        // A pipe where a screenshot goes: passed over, not waited on.
        {"SHOOTER_SCREENSHOT_DIR", at + "/shots", "screenshot: cannot write \"" + at + "/shots/pass-2.bmp\"\n", false},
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
        EXPECT_EQ(ReadAll(dir / "stderr.txt"), c.message);
    }
}

TEST_F(RunOutputs, FilesThatCannotServeEndTheRunBeforeAWindow)
{
    const fs::path pipe = dir / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(dir / "folder");
    fs::create_symlink("loop", dir / "loop");
    fs::create_symlink("missing/out", dir / "dangling");
    const std::string at = dir.string();
    const std::string file = at + "/input.txt";
    constexpr const char* Missing = "No such file or directory";
    constexpr const char* Loop = "Too many levels of symbolic links";
    // One byte over the input script's limit, without writing it out.
    const fs::path large = dir / "large.txt";
    WriteText(large, "");
    fs::resize_file(large, pf::MaxInputScriptBytes + 1);
    struct Case {
        const char* variable;
        std::string value;
        const char* why;
        std::string shown = "";  // the value as the message shows it, when not the value itself
    } cases[] = {
        {"SHOOTER_INPUT", pipe.string(), "not a regular file"},
        {"SHOOTER_INPUT", "/dev/zero", "not a regular file"},
        {"SHOOTER_INPUT", (dir / "folder").string(), "not a regular file"},
        {"SHOOTER_INPUT", large.string(), "larger than 4194304 bytes"},  // 4 MiB
        {"SHOOTER_INPUT", (dir / "missing.txt").string(), Missing},
        {"SHOOTER_TRACE", pipe.string(), "not a regular file"},
        {"SHOOTER_TRACE", "/dev/full", "not a regular file"},
        {"SHOOTER_TRACE", (dir / "folder").string(), "not a regular file"},
        {"SHOOTER_AUDIO_OUT", pipe.string(), "not a regular file"},
        {"SHOOTER_AUDIO_OUT", "/dev/full", "not a regular file"},
        {"SHOOTER_AUDIO_OUT", (dir / "folder").string(), "not a regular file"},
        {"SHOOTER_DIGESTS", pipe.string(), "not a regular file"},
        {"SHOOTER_DIGESTS", "/dev/full", "not a regular file"},
        {"SHOOTER_DIGESTS", (dir / "folder").string(), "not a regular file"},
        // No folder to make the file in, a link loop, a file where a folder should be.
        {"SHOOTER_TRACE", at + "/missing/trace.tsv", Missing},
        {"SHOOTER_TRACE", at + "/loop", Loop},
        {"SHOOTER_TRACE", at + "/dangling", Missing},
        {"SHOOTER_DIGESTS", at + "/missing/digests.txt", Missing},
        {"SHOOTER_DIGESTS", at + "/loop/digests.txt", Loop},
        {"SHOOTER_DIGESTS", file + "/digests.txt", "Not a directory"},
        {"SHOOTER_AUDIO_OUT", at + "/missing/out.wav", Missing},
        {"SHOOTER_AUDIO_OUT", at + "/loop", Loop},
        {"SHOOTER_INPUT", at + "/loop", Loop},
        {"SHOOTER_SCREENSHOT_DIR", file, "not a folder"},
        {"SHOOTER_SCREENSHOT_DIR", at + "/loop", Loop},
        {"SHOOTER_SCREENSHOT_DIR", file + "/shots", "Not a directory"},
        // A line end, a quote, a backslash and another control byte in a name.
        {"SHOOTER_TRACE", at + "/new\nline \"q\" back\\slash \x01/trace.tsv", Missing,
         at + R"(/new\nline \"q\" back\\slash \x01/trace.tsv)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const fs::path trace = dir / "trace.tsv";
        fs::remove(trace);
        std::map<std::string, std::string> vars = {
            {c.variable, c.value}, {"SHOOTER_FRAMES", "300"}, {"SHOOTER_SCREENSHOT_AT", "2"}};
        if (std::string(c.variable) != "SHOOTER_TRACE") vars.emplace("SHOOTER_TRACE", trace.string());
        EXPECT_EQ(Run(vars), 2);
        const std::string shown = c.shown.empty() ? c.value : c.shown;
        EXPECT_EQ(ReadAll(dir / "stderr.txt"), std::string(c.variable) + ": \"" + shown + "\": " + c.why + "\n");
        EXPECT_FALSE(fs::exists(trace)) << "no pass ran";
    }
    // A screenshot folder that is not there yet is made; a missing folder is no fault of a
    // variable without passes to take.
    EXPECT_EQ(Run({{"SHOOTER_SCREENSHOT_DIR", at + "/new/shots"}, {"SHOOTER_SCREENSHOT_AT", "2"}, {"SHOOTER_FRAMES", "3"}}), 0)
        << ReadAll(dir / "stderr.txt");
    EXPECT_TRUE(fs::exists(dir / "new" / "shots" / "pass-2.bmp"));
    EXPECT_EQ(Run({{"SHOOTER_SCREENSHOT_DIR", file + "/shots"}, {"SHOOTER_FRAMES", "3"}}), 0)
        << ReadAll(dir / "stderr.txt");
    // A script right at the limit is taken.
    fs::resize_file(large, pf::MaxInputScriptBytes);
    EXPECT_EQ(Run({{"SHOOTER_INPUT", large.string()}, {"SHOOTER_FRAMES", "1"}}), 0) << ReadAll(dir / "stderr.txt");
}

// Lines of a script that are not understood are said one by one up to twenty; the rest are
// counted in one line, so a file of junk cannot flood the terminal.
TEST_F(RunOutputs, LinesNotUnderstoodAreSaidUpToTwenty)
{
    auto said = [](int from, int to) {
        std::string text;
        for (int line = from; line <= to; ++line)
            text += "SHOOTER_INPUT: line " + std::to_string(line) + " not understood, skipped\n";
        return text;
    };
    auto junk = [](int lines) {
        std::string text;
        for (int i = 0; i < lines; ++i) text += "junk\n";
        return text;
    };
    const struct Case {
        int junkLines;
        std::string err;
    } cases[] = {
        {1, said(1, 1)},
        {20, said(1, 20)},
        {21, said(1, 20) + "SHOOTER_INPUT: 1 more line not understood, skipped\n"},
        {25, said(1, 20) + "SHOOTER_INPUT: 5 more lines not understood, skipped\n"},
        {100000, said(1, 20) + "SHOOTER_INPUT: 99980 more lines not understood, skipped\n"},
    };
    const fs::path script = dir / "junk.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.junkLines);
        WriteText(script, junk(c.junkLines) + "2 down Esc\n");
        EXPECT_EQ(Run({{"SHOOTER_INPUT", script.string()}, {"SHOOTER_FRAMES", "300"}}), 0);
        EXPECT_EQ(ReadAll(dir / "stderr.txt"), c.err);
    }
}

TEST_F(RunOutputs, NumbersOutOfRangeEndTheRunBeforeAWindow)
{
    struct Case {
        const char* variable;
        const char* value;
        const char* shown = nullptr;  // the value as the message shows it, when not the value itself
    } cases[] = {
        {"SHOOTER_FRAMES", "0"},          {"SHOOTER_FRAMES", "-5"},
        {"SHOOTER_FRAMES", "ten"},        {"SHOOTER_FRAMES", "2147483648"},
        {"SHOOTER_FRAMES", "12x"},        {"SHOOTER_SEED", "-1"},
        {"SHOOTER_SEED", "4294967296"},   {"SHOOTER_SEED", "seed"},
        {"SHOOTER_SCREENSHOT_AT", "10,x"}, {"SHOOTER_SCREENSHOT_AT", "0"},
        {"SHOOTER_FRAMES", "1\n2", R"(1\n2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.variable) + "=" + c.value);
        const fs::path trace = dir / "trace.tsv";
        fs::remove(trace);
        EXPECT_EQ(Run({{c.variable, c.value}, {"SHOOTER_TRACE", trace.string()}}), 2);
        const std::string err = ReadAll(dir / "stderr.txt");
        EXPECT_EQ(Count(err, std::string(c.variable) + ": \"" + (c.shown ? c.shown : c.value) + "\" is not"), 1u) << err;
        EXPECT_EQ(Count(err, "\n"), 1u) << "one line: " << err;
        EXPECT_FALSE(fs::exists(trace)) << "no pass ran";
    }
    // The edges of each range are taken.
    EXPECT_EQ(Run({{"SHOOTER_FRAMES", "1"}, {"SHOOTER_SEED", "4294967295"}, {"SHOOTER_SCREENSHOT_AT", " 1 , 2"}}), 0)
        << ReadAll(dir / "stderr.txt");
}

}  // namespace
