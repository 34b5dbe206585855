// A program away from its files: copied out of its folder, each of the three says so once, in
// plain ASCII naming the folder it looked in and what to do, and ends with status 1 before
// any window (or trace) is made; so does a program with no display to show the game on. A
// single file that fails to load keeps its error box text, and its line on standard error
// names the file and the reason in plain ASCII.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using namespace program_run;

namespace {

// Its files in IMAGE/, SOUND/, MIDI/; else (the earlier build) bare names beside it.
bool InFolders(const Program& p) { return std::string_view(p.name) != "shooter_classic"; }

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size()) lines.push_back(text.substr(start));  // a last line cut short
    return lines;
}

bool Ascii(const std::string& text)
{
    for (unsigned char c : text)
        if (c >= 0x80 || (c < 0x20 && c != '\t')) return false;
    return true;
}

class AwayFromFiles : public ::testing::TestWithParam<Program> {
protected:
    WorkFolder work;
    void SetUp() override { work.Enter("shooter-away"); }
    void TearDown() override { work.Leave(); }
};


TEST_P(AwayFromFiles, AFolderWithoutTheGameFilesIsSaidOnceAndEndsTheRun)
{
    const Program& p = GetParam();
    // Copied away alone; a stray file of another kind beside it changes nothing.
    const fs::path bin = CopyProgram(p.exe, work.dir / "bin", false).parent_path();
    WriteText(bin / "notes.txt", "x");
    const fs::path run = work.dir / "run";
    fs::create_directories(run);
    const int code = RunProgramWithin((bin / p.name).c_str(), run,
                                      {{"SHOOTER_FRAMES", "30"}, {"SHOOTER_TRACE", (run / "trace.tsv").string()}});
    EXPECT_EQ(code, 1);
    const std::string said = ReadAll(run / "stderr.txt");
    const std::vector<std::string> lines = Lines(said);
    ASSERT_EQ(lines.size(), 1u) << said;
    EXPECT_TRUE(Ascii(lines[0])) << lines[0];
    EXPECT_EQ(lines[0].rfind(std::string(p.name) + ": ", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("\"" + bin.string() + "/\""), std::string::npos) << "names the folder: " << lines[0];
    EXPECT_NE(lines[0].find(InFolders(p) ? "IMAGE, SOUND and MIDI folders" : ".BMP, .WAV and .MID files"),
              std::string::npos)
        << "says what to do: " << lines[0];
    EXPECT_FALSE(fs::exists(run / "trace.tsv")) << "ended before its window";
    EXPECT_FALSE(fs::exists(run / "score.dat"));
}

TEST_P(AwayFromFiles, AFileThatFailsToLoadIsNamedWithItsReason)
{
    const Program& p = GetParam();
    if (!fs::exists(fs::path(p.exe).parent_path() / (InFolders(p) ? "IMAGE/ZBAK1B.BMP" : "ZBAK1B.BMP")))
        GTEST_SKIP() << "the generated asset set is not built";
    const fs::path bin = CopyProgram(p.exe, work.dir / "bin", true).parent_path();
    // One picture that is no picture, one sound that is not there.
    const fs::path picture = bin / (InFolders(p) ? "IMAGE/BOSS1.BMP" : "BOSS1.BMP");
    const fs::path sound = bin / (InFolders(p) ? "SOUND/BOM.WAV" : "BOM.WAV");
    fs::remove(picture);
    WriteText(picture, "BM this is not a picture");
    fs::remove(sound);
    const fs::path run = work.dir / "run";
    fs::create_directories(run);
    // A lock folder of its own: no other run of the program keeps this one from starting.
    fs::create_directories(work.dir / "locks");
    const int code = RunProgramWithin((bin / p.name).c_str(), run,
                                      {{"SHOOTER_FRAMES", "3"}, {"SHOOTER_LOCK_DIR", (work.dir / "locks").string()}});
    EXPECT_EQ(code, 0) << "the run goes on";
    const std::string said = ReadAll(run / "stderr.txt");
    // The box's own text first, as it always was; then the file and why, in ASCII.
    const std::string pictureLine = "[エラー発生] kzDraw::LoadObject : BMPファイルを読み込めません: cannot load \"" +
                                    picture.string() + "\": not a BMP picture this game can read";
    const std::string soundLine = "[エラー発生] kzSound::LoadObject : WAVEリソースが見つかりません: cannot load \"" +
                                  sound.string() + "\": No such file or directory";
    std::vector<std::string> errors;
    for (const std::string& line : Lines(said))
        if (line.find("エラー発生") != std::string::npos) errors.push_back(line);
    ASSERT_EQ(errors.size(), 2u) << said;
    EXPECT_EQ(errors[0], pictureLine);
    EXPECT_EQ(errors[1], soundLine);
    for (const std::string& line : errors) EXPECT_TRUE(Ascii(line.substr(line.find("cannot load")))) << line;
}

// On a desktop (Xvfb) the program away from its files shows its box; SIGTERM, SIGINT and
// SIGHUP each end it while the box waits for its click, with the signal's status, and the
// process that shows the box goes with it. Skipped where no box can be shown (no xvfb-run,
// or no fonts for the box: the program then ends at once with 1).
TEST(BoxOnADesktop, SessionSignalsEndTheProgramWhileItsBoxIsOpen)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
    WorkFolder work;
    work.Enter("shooter-box");
    const fs::path bin = CopyProgram(Programs[0].exe, work.dir / "bin", false).parent_path();
    // Job control on: a background job of a shell without it starts with SIGINT ignored.
    WriteText(work.dir / "box.sh", R"(set -m
exe=$1 sig=$2
env -u SHOOTER_HEADLESS -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy "$exe" 2>/dev/null & pid=$!
# The box is up once the process that shows it is there (a busy machine may take a while);
# a program that ends first could show none.
box=
for i in $(seq 1 600); do
  box=$(pgrep -P $pid)
  [ -n "$box" ] && break
  kill -0 $pid 2>/dev/null || { wait $pid; echo "no box, status $?"; exit 0; }
  sleep 0.1
done
kill -$sig $pid
# Only a guard against a box that keeps it: far longer than ending takes.
for i in $(seq 1 300); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
if kill -0 $pid 2>/dev/null; then
  echo "still running"
  kill -KILL $pid $box
fi
wait $pid
echo "status $?"
for i in $(seq 1 100); do
  left=
  for c in $box; do
    state=$(awk '{print $3}' /proc/$c/stat 2>/dev/null)
    [ -n "$state" ] && [ "$state" != Z ] && left="$left $c"
  done
  [ -z "$left" ] && exit 0
  sleep 0.1
done
echo "box process left:$left"
)");
    const struct {
        const char* name;
        int status;
    } cases[] = {{"TERM", 128 + 15}, {"INT", 128 + 2}, {"HUP", 128 + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string command = "xvfb-run -a -s '-screen 0 1024x768x24' bash '" + (work.dir / "box.sh").string() +
                                    "' '" + (bin / Programs[0].name).string() + "' " + c.name + " > '" +
                                    (work.dir / "said.txt").string() + "' 2> '" + (work.dir / "shell.txt").string() +
                                    "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << ReadAll(work.dir / "said.txt") << ReadAll(work.dir / "shell.txt");
        const std::string said = ReadAll(work.dir / "said.txt");
        if (said.rfind("no box, status 1", 0) == 0) {
            work.Leave();
            GTEST_SKIP() << "no box can be shown on this desktop";
        }
        EXPECT_EQ(said, "status " + std::to_string(c.status) + "\n");
    }
    work.Leave();
}

INSTANTIATE_TEST_SUITE_P(Programs, AwayFromFiles, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

class NoDisplay : public ::testing::TestWithParam<Program> {
protected:
    WorkFolder work;
    void SetUp() override { work.Enter("shooter-nodisplay"); }
    void TearDown() override { work.Leave(); }
};

// A display number no X server has here.
std::string AbsentDisplay()
{
    int n = 97;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(n)) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock")) ++n;
    return ":" + std::to_string(n);
}

// With no display named, or one that is not there, each program says so in one line naming
// what it tried and what to do, takes no lock and runs no scene (no trace, nothing in its
// lock folder), and ends with status 1. The lines of the libraries it tried stay unshown.
TEST_P(NoDisplay, IsSaidInOneLineAndEndsTheRunBeforeItsLock)
{
    const Program& p = GetParam();
    const std::string absent = AbsentDisplay();
    struct Case {
        const char* what;
        std::string display;  // empty: not set
        bool runtime;         // XDG_RUNTIME_DIR set (else Wayland's library complains of it)
        std::string x11;      // what the line says of X11
    } cases[] = {
        {"DISPLAY not set, as over SSH", "", false, "x11: DISPLAY is not set"},
        {"a display that is not there", absent, true, "x11: the display \"" + absent + "\" cannot be opened"},
    };
    // No Wayland display either: no runtime folder, or an empty one of the test's own.
    fs::create_directories(work.dir / "runtime");
    fs::permissions(work.dir / "runtime", fs::perms::owner_all);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path run = work.dir / "run", locks = work.dir / "locks";
        fs::remove_all(run);
        fs::remove_all(locks);
        fs::create_directories(run);
        fs::create_directories(locks);
        std::vector<std::string> set = {"SHOOTER_FRAMES=30", "SHOOTER_TRACE=" + (run / "trace.tsv").string(),
                                        "SHOOTER_LOCK_DIR=" + locks.string(), "SDL_AUDIODRIVER=dummy"};
        if (!c.display.empty()) set.push_back("DISPLAY=" + c.display);
        if (c.runtime) set.push_back("XDG_RUNTIME_DIR=" + (work.dir / "runtime").string());
        // The sanitizer build's leak check lists at exit the suppressions it used (for the
        // desktop libraries a probe loaded): its own lines, not the program's.
        const char* leaks = std::getenv("LSAN_OPTIONS");
        set.push_back(std::string("LSAN_OPTIONS=") + (leaks && *leaks ? std::string(leaks) + ":" : "") +
                      "print_suppressions=0");
        const pid_t pid = StartWith(p.exe, run,
                                    Environment(set, {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=",
                                                      "XDG_RUNTIME_DIR=", "XDG_SESSION_TYPE=", "LSAN_OPTIONS="}));
        ASSERT_GT(pid, 0);
        int status = 0;
        ASSERT_TRUE(WaitWithin(pid, status)) << "ran on with no display";
        const std::string said = ReadAll(run / "stderr.txt");
        ASSERT_TRUE(WIFEXITED(status)) << said;
        EXPECT_EQ(WEXITSTATUS(status), 1) << said;
        const std::vector<std::string> lines = Lines(said);
        ASSERT_EQ(lines.size(), 1u) << said;
        EXPECT_EQ(lines[0], std::string(p.name) + ": no display to show the game on (" + c.x11 +
                                "; wayland: WAYLAND_DISPLAY is not set); start it on a desktop, or run it "
                                "without a window with SHOOTER_HEADLESS=1");
        EXPECT_FALSE(fs::exists(run / "trace.tsv")) << "no scene ran";
        EXPECT_TRUE(fs::is_empty(locks)) << "no lock taken";
    }
}

// A driver asked for by name is the one used, even one that shows nothing: `shooter` (which
// plays on while inactive) runs its passes on SDL's dummy driver and ends with 0.
TEST(NoDisplayAsked, TheDriverNamedIsUsed)
{
    WorkFolder work;
    work.Enter("shooter-nodisplay-asked");
    const pid_t pid = StartWith(SHOOTER_EXE, work.dir,
                                Environment({"SHOOTER_FRAMES=30", "SHOOTER_TRACE=" + (work.dir / "trace.tsv").string(),
                                             "SHOOTER_LOCK_DIR=" + work.dir.string(), "SDL_VIDEODRIVER=dummy",
                                             "SDL_AUDIODRIVER=dummy"},
                                            {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER="}));
    ASSERT_GT(pid, 0);
    int status = 0;
    ASSERT_TRUE(WaitWithin(pid, status));
    const std::string said = ReadAll(work.dir / "stderr.txt");
    ASSERT_TRUE(WIFEXITED(status)) << said;
    EXPECT_EQ(WEXITSTATUS(status), 0) << said;
    EXPECT_EQ(ReadTrace(work.dir / "trace.tsv").rows.size(), 30u) << said;
    work.Leave();
}

INSTANTIATE_TEST_SUITE_P(Programs, NoDisplay, ::testing::ValuesIn(Programs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
