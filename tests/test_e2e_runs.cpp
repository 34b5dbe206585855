// The three programs run headless as separate processes: each reaches its first scene and
// ends with 0 on Esc or at the frame limit; a second instance leaves at once and says so, a
// lock folder that cannot be used is said and the run goes on; the same build, input and seed
// give the same trace and screenshots byte for byte.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using namespace program_run;

namespace {

std::vector<fs::path> madeDirs;

// Run folders stay behind only when a test fails, for a look at the trace and stderr.
class RunFolders : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& info) override
    {
        if (info.result()->Passed())
            for (const fs::path& dir : madeDirs) fs::remove_all(dir);
        madeDirs.clear();
    }
};
const bool listening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new RunFolders);
    return true;
}();

fs::path FreshDir(const std::string& name)
{
    fs::path dir = fs::temp_directory_path() /
                   ("shooter-e2e-" + std::to_string(getpid()) + "-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    madeDirs.push_back(dir);
    return dir;
}


class EndToEnd : public ::testing::TestWithParam<Program> {};

TEST_P(EndToEnd, ReachesTheTitleAndQuitsWithEsc)
{
    const Program& p = GetParam();
    fs::path dir = FreshDir(std::string(p.name) + "-esc");
    WriteText(dir / "input.txt", "# Esc once the title has run a while\n40 down Esc\n41 up Esc\n");
    int code = RunProgram(p.exe, dir,
                   {{"SHOOTER_INPUT", (dir / "input.txt").string()},
                    {"SHOOTER_FRAMES", "400"},
                    {"SHOOTER_TRACE", (dir / "trace.tsv").string()}});
    ASSERT_EQ(code, 0) << ReadAll(dir / "stderr.txt");

    TraceTable t = ReadTrace(dir / "trace.tsv");
    for (const char* name : {"pass", "scene", "scene_changed", "frame_ms", "score", "high_score",
                             "energy", "bombs", "player_x", "player_y", "player_alive", "paused",
                             "continue_prompt", "transition_kind", "transition_level"})
        EXPECT_GE(t.Column(name), 0) << name;
    ASSERT_FALSE(t.rows.empty());
    // Esc before pass 40 ran: the window closes and no further pass runs.
    EXPECT_EQ(t.At(t.rows.size() - 1, "pass"), 39);
    EXPECT_EQ(t.At(0, "pass"), 1);

    // The title runs, and its first run is told the scene is new.
    size_t first = 0;
    while (first < t.rows.size() && t.At(first, "scene_ran") == 0) ++first;
    ASSERT_LT(first, t.rows.size());
    EXPECT_EQ(t.At(first, "scene"), 1);
    EXPECT_EQ(t.At(first, "scene_changed"), 1);
    for (size_t r = first + 1; r < t.rows.size(); ++r)
        if (t.At(r, "scene_ran") == 1) {
            EXPECT_EQ(t.At(r, "scene_changed"), 0) << "pass " << r + 1;
        }
    EXPECT_EQ(t.At(t.rows.size() - 1, "high_score"), 500);
    // Esc keeps the earlier build's high score in the run's working folder, the test's own.
    EXPECT_EQ(fs::exists(dir / "score.dat"), std::string_view(p.name) == "shooter_classic");
    // The first pass waits at least one vertical blank: the main builds' pacing holds the
    // title back, and the earlier build keeps the vertical-blank wait on from load.
    EXPECT_GE(t.At(1, "frame_ms"), 16);
}

TEST_P(EndToEnd, EndsAtTheFrameLimit)
{
    const Program& p = GetParam();
    fs::path dir = FreshDir(std::string(p.name) + "-frames");
    int code = RunProgram(p.exe, dir,
                   {{"SHOOTER_FRAMES", "25"}, {"SHOOTER_TRACE", (dir / "trace.tsv").string()}});
    ASSERT_EQ(code, 0) << ReadAll(dir / "stderr.txt");
    TraceTable t = ReadTrace(dir / "trace.tsv");
    ASSERT_EQ(t.rows.size(), 25u);
    EXPECT_EQ(t.At(24, "pass"), 25);
}

TEST_P(EndToEnd, SameInputAndSeedGiveTheSameRun)
{
    const Program& p = GetParam();
    const std::string input =
        "20 down Enter\n22 up Enter\n60 down F1\n61 up F1\n90 down Right\n"
        "95 move 400 300\n96 press left\n110 dblclick\n120 release left\n130 up Right\n"
        "140 down S\n141 up S\n150 down S\n151 up S\n";
    std::string traces[2];
    std::string shots[2];
    for (int run = 0; run < 2; ++run) {
        fs::path dir = FreshDir(std::string(p.name) + "-same-" + std::to_string(run));
        WriteText(dir / "input.txt", input);
        fs::create_directories(dir / "shots");
        int code = RunProgram(p.exe, dir,
                       {{"SHOOTER_INPUT", (dir / "input.txt").string()},
                        {"SHOOTER_FRAMES", "200"},
                        {"SHOOTER_SEED", "12345"},
                        {"SHOOTER_TRACE", (dir / "trace.tsv").string()},
                        {"SHOOTER_SCREENSHOT_DIR", (dir / "shots").string()},
                        {"SHOOTER_SCREENSHOT_AT", "10,11,100,101,190,191"}});
        ASSERT_EQ(code, 0) << ReadAll(dir / "stderr.txt");
        traces[run] = ReadAll(dir / "trace.tsv");
        // A pass on which the paced scene did not run presents nothing and leaves no picture.
        std::map<std::string, std::string> taken;
        for (const auto& entry : fs::directory_iterator(dir / "shots"))
            taken[entry.path().filename().string()] = ReadAll(entry.path());
        ASSERT_GE(taken.size(), 2u);
        for (const auto& [name, bytes] : taken) shots[run] += name + ":" + bytes;
    }
    EXPECT_FALSE(traces[0].empty());
    EXPECT_TRUE(traces[0] == traces[1]) << "traces differ";
    EXPECT_TRUE(shots[0] == shots[1]) << "screenshots differ";
}

// The queue takes a pass's script whole up to 1024 events, with the frame limit's close behind
// them; a script with more on one pass ends the program before a window opens, naming the pass.
TEST_P(EndToEnd, EveryEventOfAPassArrivesOrTheScriptIsRefused)
{
    const Program& p = GetParam();
    auto lines = [](int pass, int n, const std::string& what) {
        std::string text;
        for (int i = 0; i < n; ++i) text += std::to_string(pass) + " " + what + "\n";
        return text;
    };
    struct Case {
        const char* name;
        std::string script, frames;
        int status;
        double lastPass;  // the trace's last row; 0: no trace, the run ended before a window
        std::string error = "";
    } cases[] = {
        {"1023 on the pass after the limit", lines(11, 1023, "down A"), "10", 0, 10},
        {"1024 on the pass after the limit", lines(11, 1024, "down A"), "10", 0, 10},
        {"Esc after 1023 others", lines(40, 1023, "down A") + "40 down Esc\n", "400", 0, 39},
        {"Esc after 1024 others", lines(40, 1024, "down A") + "40 down Esc\n", "400", 2, 0,
         "pass 40 has 1025 events, more than 1024 on one pass"},
        {"1025 on the pass after the limit", lines(3, 1, "down Enter") + lines(11, 1025, "up A"), "10", 2, 0,
         "pass 11 has 1025 events, more than 1024 on one pass"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::path dir = FreshDir(std::string(p.name) + "-crowded");
        const fs::path input = dir / "input.txt";
        WriteText(input, c.script);
        const int code = RunProgramWithin(p.exe, dir,
                                          {{"SHOOTER_INPUT", input.string()},
                                           {"SHOOTER_FRAMES", c.frames},
                                           {"SHOOTER_TRACE", (dir / "trace.tsv").string()}},
                                          60);
        EXPECT_EQ(code, c.status) << ReadAll(dir / "stderr.txt");
        if (code != c.status) continue;
        if (c.lastPass == 0) {
            EXPECT_EQ(ReadAll(dir / "stderr.txt"), "SHOOTER_INPUT: \"" + input.string() + "\": " + c.error + "\n");
            EXPECT_FALSE(fs::exists(dir / "trace.tsv")) << "no pass ran";
            continue;
        }
        EXPECT_EQ(ReadAll(dir / "stderr.txt"), "");
        TraceTable t = ReadTrace(dir / "trace.tsv");
        ASSERT_FALSE(t.rows.empty());
        EXPECT_EQ(t.At(t.rows.size() - 1, "pass"), c.lastPass);
    }
}

INSTANTIATE_TEST_SUITE_P(Programs, EndToEnd, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MainBuilds, TReturnsToTheTitleWithoutATransition)
{
    for (const Program& p : {Programs[0], Programs[1]}) {
        SCOPED_TRACE(p.name);
        fs::path dir = FreshDir(std::string(p.name) + "-t");
        WriteText(dir / "input.txt", "30 down Enter\n31 up Enter\n70 down T\n71 up T\n");
        int code = RunProgram(p.exe, dir,
                              {{"SHOOTER_INPUT", (dir / "input.txt").string()},
                               {"SHOOTER_FRAMES", "100"},
                               {"SHOOTER_TRACE", (dir / "trace.tsv").string()}});
        ASSERT_EQ(code, 0) << ReadAll(dir / "stderr.txt");
        TraceTable t = ReadTrace(dir / "trace.tsv");
        ASSERT_EQ(t.rows.size(), 100u);
        ASSERT_EQ(t.At(68, "scene"), 11) << "Enter on the title leads to the level select";
        // From pass 70 on: the title, its first run told the scene is new.
        size_t r = 69;
        EXPECT_EQ(t.At(r, "scene"), 1);
        while (r < t.rows.size() && t.At(r, "scene_ran") == 0) ++r;
        ASSERT_LT(r, t.rows.size());
        EXPECT_EQ(t.At(r, "scene_changed"), 1);
    }
}

TEST(MainBuilds, RunFromAFolderWithALongPath)
{
    if (!fs::exists(fs::path(GAME_DIR) / "IMAGE" / "ZBAK1B.BMP"))
        GTEST_SKIP() << "the generated asset set is not built";
    // Well past the 256 characters a fixed path buffer would hold.
    fs::path dir = FreshDir("long");
    fs::path home = dir;
    for (char c : {'a', 'b', 'c'}) home /= std::string(120, c);
    fs::create_directories(home);
    fs::copy_file(SHOOTER_EXE, home / "shooter");
    for (const char* folder : {"IMAGE", "SOUND", "MIDI"})
        fs::create_directory_symlink(fs::path(GAME_DIR) / folder, home / folder);
    ASSERT_GT(home.string().size(), 360u);

    int code = RunProgram((home / "shooter").c_str(), dir, {{"SHOOTER_FRAMES", "10"}});
    ASSERT_EQ(code, 0);
    EXPECT_EQ(ReadAll(dir / "stderr.txt").find("エラー発生"), std::string::npos) << ReadAll(dir / "stderr.txt");
}

TEST(SingleInstance, ASecondShooterLeavesAtOnceWithoutAWindow)
{
    fs::path dir = FreshDir("instance");
    fs::path lockDir = dir / "locks";
    fs::create_directories(lockDir);
    fs::create_directories(dir / "first");
    fs::create_directories(dir / "second");
    // The first keeps running (no frame limit) until this test ends it.
    pid_t first = StartProgram(SHOOTER_EXE, dir / "first",
                        {{"SHOOTER_LOCK_DIR", lockDir.string()},
                         {"SHOOTER_TRACE", (dir / "first" / "trace.tsv").string()}});
    ASSERT_GT(first, 0);
    // Wait until it is past its start-up (its trace has rows) before starting the second; on
    // a busy machine that may take a while, so the wait ends only when it is (or has died).
    while (ReadAll(dir / "first" / "trace.tsv").find("\n1\t") == std::string::npos &&
           waitpid(first, nullptr, WNOHANG) == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));

    int code = RunProgram(SHOOTER_EXE, dir / "second",
                   {{"SHOOTER_LOCK_DIR", lockDir.string()},
                    {"SHOOTER_FRAMES", "50"},
                    {"SHOOTER_TRACE", (dir / "second" / "trace.tsv").string()}});
    bool firstStillRuns = waitpid(first, nullptr, WNOHANG) == 0;
    kill(first, SIGTERM);
    WaitProgram(first);

    ASSERT_TRUE(firstStillRuns);
    EXPECT_EQ(code, 0);
    // The trace starts after the window exists: the second instance never got that far.
    EXPECT_FALSE(fs::exists(dir / "second" / "trace.tsv"));
    // It says why, in one line.
    EXPECT_EQ(ReadAll(dir / "second" / "stderr.txt"), "\"VARKANDOR STRIKE SHOOTING BATTLE\" is already running\n");
}

TEST(SingleInstance, ALockFolderThatCannotBeUsedIsSaidAndTheRunGoesOn)
{
    // Missing, a file, a folder the program may not write in: one line naming the lock file
    // and the reason, then the run as without the lock (its frames, status 0).
    fs::path dir = FreshDir("lockdir");
    WriteText(dir / "a-file", "x");
    fs::create_directories(dir / "read-only");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::owner_exec);
    struct Case {
        const char* name;
        fs::path folder;
        const char* why;
        bool asRoot;  // the superuser writes in a read-only folder
    } cases[] = {
        {"missing", dir / "missing", "No such file or directory", true},
        {"a file", dir / "a-file", "Not a directory", true},
        {"read-only", dir / "read-only", "Permission denied", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.asRoot && geteuid() == 0) continue;
        const int code = RunProgram(SHOOTER_EXE, dir,
                                    {{"SHOOTER_LOCK_DIR", c.folder.string()},
                                     {"SHOOTER_FRAMES", "20"},
                                     {"SHOOTER_TRACE", (dir / "trace.tsv").string()}});
        EXPECT_EQ(code, 0);
        EXPECT_FALSE(ReadTrace(dir / "trace.tsv").rows.empty()) << "the window opened";
        fs::remove(dir / "trace.tsv");
        const std::string said = ReadAll(dir / "stderr.txt");
        const std::string start = "SHOOTER_LOCK_DIR: \"" + c.folder.string() + "/";
        const std::string end = ".lock\": " + std::string(c.why) + ", running without the single-instance lock\n";
        EXPECT_EQ(said.rfind(start, 0), 0u) << said;
        EXPECT_TRUE(said.ends_with(end)) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
    fs::permissions(dir / "read-only", fs::perms::owner_all);
}

}  // namespace
