// How a run ends when its session does: a hang-up (a closed terminal), Ctrl+C or a kill, a
// display that goes away, a window destroyed by another client. The earlier build keeps its
// high score in each case as on a close, and every run's files end on a whole line.
#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/pfAutomation.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"
#include "program_run.h"
#include "temp_folder.h"

// Last: Xlib's macros (None, Bool, Status...) reach nothing above.
#include <X11/Xlib.h>

extern char** environ;

namespace fs = std::filesystem;
using namespace program_run;

namespace {

// A run that starts a game (the earlier build's title takes Enter to stage 1; the main
// builds' to the level select) and runs until it is ended from outside.
const char* const StartAGame = "30 down Enter\n31 up Enter\n";

// The earlier build's score.dat after a save with the high score of a run that scored
// nothing and found no file: "500" and zero bytes to 255.
std::string SavedStartScore() { return std::string("500") + std::string(252, '\0'); }

void ExpectWholeLines(const fs::path& file)
{
    const std::string text = ReadAll(file);
    ASSERT_FALSE(text.empty()) << file;
    EXPECT_EQ(text.back(), '\n') << file << " ends mid-line";
}

// The trace's rows all have the header's cells, the last one too.
void ExpectWholeTrace(const fs::path& file)
{
    ExpectWholeLines(file);
    const TraceTable t = ReadTrace(file);
    ASSERT_FALSE(t.rows.empty());
    EXPECT_EQ(t.rows.back().size(), t.columns.size());
}

// The recording's header counts every sample byte the file holds.
void ExpectWholeRecording(const fs::path& file)
{
    const std::string wav = ReadAll(file);
    ASSERT_GE(wav.size(), 44u);
    uint32_t data = 0;
    std::memcpy(&data, wav.data() + 40, 4);
    EXPECT_EQ(size_t(data), wav.size() - 44);
    EXPECT_GT(data, 0u);
}

void WaitForRows(const fs::path& trace, pid_t pid, uintmax_t bytes)
{
    // The run is past its start-up and into the game (or has died) before it is ended.
    for (;;) {
        std::error_code error;
        const uintmax_t size = fs::file_size(trace, error);
        if ((!error && size >= bytes) || waitpid(pid, nullptr, WNOHANG) != 0) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(SessionEnd, ASignalEndsTheRunAsACloseDoes)
{
    struct Case {
        const char* name;
        const char* exe;
        int signal;
        bool keepsScore;
    } cases[] = {
        {"classic hang-up", SHOOTER_CLASSIC_EXE, SIGHUP, true},
        {"classic interrupt", SHOOTER_CLASSIC_EXE, SIGINT, true},
        {"classic termination", SHOOTER_CLASSIC_EXE, SIGTERM, true},
        {"shooter hang-up", SHOOTER_EXE, SIGHUP, false},
        {"shooter_full hang-up", SHOOTER_FULL_EXE, SIGHUP, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path dir = temp_folder::Fresh("shooter-signal");
        WriteText(dir / "input.txt", StartAGame);
        const pid_t pid = StartProgram(c.exe, dir,
                                       {{"SHOOTER_INPUT", (dir / "input.txt").string()},
                                        {"SHOOTER_TRACE", (dir / "trace.tsv").string()},
                                        {"SHOOTER_DIGESTS", (dir / "digests.txt").string()},
                                        {"SHOOTER_AUDIO_OUT", (dir / "audio.wav").string()}});
        ASSERT_GT(pid, 0);
        WaitForRows(dir / "trace.tsv", pid, 64 * 1024);
        kill(pid, c.signal);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself";
        EXPECT_EQ(WEXITSTATUS(status), 0) << ReadAll(dir / "stderr.txt");
        EXPECT_EQ(ReadAll(dir / "stderr.txt"), "");
        ExpectWholeTrace(dir / "trace.tsv");
        ExpectWholeLines(dir / "digests.txt");
        ExpectWholeRecording(dir / "audio.wav");
        if (c.keepsScore)
            EXPECT_EQ(ReadAll(dir / "score.dat"), SavedStartScore());
        else
            EXPECT_FALSE(fs::exists(dir / "score.dat"));
        fs::remove_all(dir);
    }
}

// ---- in a window, on a virtual X server of the test's own ----

std::string FindProgram(const char* name)
{
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        const size_t end = std::min(dirs.find(':', start), dirs.size());
        const fs::path candidate = fs::path(dirs.substr(start, end - start)) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        start = end + 1;
    }
    return {};
}

// An Xvfb on a display number it picks itself; ended (if still running) when this goes.
struct VirtualDisplay {
    pid_t pid = -1;
    std::string name;  // ":N"

    bool Start(const std::string& xvfb)
    {
        int ends[2];
        if (pipe(ends) != 0) return false;
        const std::string fd = std::to_string(ends[1]);
        std::vector<std::string> args = {xvfb, "-displayfd", fd, "-nolisten", "tcp", "-screen", "0", "800x600x24"};
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid, xvfb.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(ends[1]);
        if (rc != 0) {
            pid = -1;
            close(ends[0]);
            return false;
        }
        // It writes its number once it takes connections.
        std::string number;
        char c = 0;
        ssize_t got = 0;
        while ((got = read(ends[0], &c, 1)) == 1 && c != '\n') number += c;
        if (got < 0 && errno == EINTR) number.clear();
        close(ends[0]);
        if (number.empty()) return false;
        name = ":" + number;
        return true;
    }
    // As its X server ends: the connections it holds close (its files it removes itself).
    void Kill()
    {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        pid = -1;
    }
    ~VirtualDisplay() { Kill(); }
};

// Starts `exe` in a window on `display` (not headless), in `dir`, with `vars`.
pid_t StartInWindow(const char* exe, const fs::path& dir, const std::string& display,
                    const std::map<std::string, std::string>& vars)
{
    std::vector<std::string> set = {"DISPLAY=" + display, "SDL_VIDEODRIVER=x11",
                                    "SDL_AUDIODRIVER=dummy",  // the test machine's sound device stays out of it
                                    "SHOOTER_LOCK_DIR=" + dir.string()};  // a game being played is not raised
    for (std::string& v : Assignments(vars)) set.push_back(std::move(v));
    return StartWith(exe, dir, Environment(set, {"DISPLAY=", "SDL_"}));
}

// Another client of the display, through libX11 loaded at run time: it moves the focus away
// from the game and destroys the game's window.
struct OtherClient {
    void* x11 = nullptr;
    Display* display = nullptr;
    template <typename F>
    F Get(const char* name)
    {
        return reinterpret_cast<F>(dlsym(x11, name));
    }
    bool Open(const std::string& name)
    {
        x11 = dlopen("libX11.so.6", RTLD_NOW);
        if (!x11) return false;
        display = Get<Display* (*)(const char*)>("XOpenDisplay")(name.c_str());
        return display != nullptr;
    }
    // The top-level window whose name is `title`; 0 when there is none.
    Window Find(const char* title)
    {
        const Window root = Get<Window (*)(Display*)>("XDefaultRootWindow")(display);
        Window rootBack = 0, parent = 0, *children = nullptr;
        unsigned count = 0;
        if (!Get<Status (*)(Display*, Window, Window*, Window*, Window**, unsigned*)>("XQueryTree")(
                display, root, &rootBack, &parent, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = 0; i < count && found == 0; ++i) {
            char* name = nullptr;
            if (Get<Status (*)(Display*, Window, char**)>("XFetchName")(display, children[i], &name) && name) {
                if (std::strcmp(name, title) == 0) found = children[i];
                Get<int (*)(void*)>("XFree")(name);
            }
        }
        if (children) Get<int (*)(void*)>("XFree")(children);
        return found;
    }
    void FocusRoot()
    {
        const Window root = Get<Window (*)(Display*)>("XDefaultRootWindow")(display);
        Get<int (*)(Display*, Window, int, Time)>("XSetInputFocus")(display, root, RevertToParent, CurrentTime);
        Get<int (*)(Display*, Bool)>("XSync")(display, False);
    }
    void Destroy(Window w)
    {
        Get<int (*)(Display*, Window)>("XDestroyWindow")(display, w);
        Get<int (*)(Display*, Bool)>("XSync")(display, False);
    }
    ~OtherClient()
    {
        if (display) Get<int (*)(Display*)>("XCloseDisplay")(display);
        if (x11) dlclose(x11);
    }
};

class InAWindow : public testing::Test {
protected:
    void SetUp() override
    {
        const std::string xvfb = FindProgram("Xvfb");
        if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed";
        ASSERT_TRUE(server.Start(xvfb)) << "Xvfb did not start";
        dir = temp_folder::Fresh("shooter-window");
        WriteText(dir / "input.txt", StartAGame);
    }
    void TearDown() override
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!dir.empty() && !HasFailure()) fs::remove_all(dir);
    }
    void Start(const char* exe)
    {
        for (const char* file : {"trace.tsv", "digests.txt", "score.dat", "stderr.txt"}) fs::remove(dir / file);
        pid = StartInWindow(exe, dir, server.name,
                            {{"SHOOTER_INPUT", (dir / "input.txt").string()},
                             {"SHOOTER_TRACE", (dir / "trace.tsv").string()},
                             {"SHOOTER_DIGESTS", (dir / "digests.txt").string()}});
        ASSERT_GT(pid, 0);
        // Well into stage 1 (its rows start at pass 32) before the session ends.
        WaitForRows(dir / "trace.tsv", pid, 16 * 1024);
        ASSERT_EQ(waitpid(pid, nullptr, WNOHANG), 0) << ReadAll(dir / "stderr.txt");
    }
    // The exit status; -1 when a signal ended it.
    int Wait()
    {
        int status = 0;
        const pid_t done = waitpid(pid, &status, 0);
        pid = -1;
        return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    VirtualDisplay server;
    fs::path dir;
    pid_t pid = -1;
};

TEST_F(InAWindow, ALostDisplayKeepsTheScoreSaysSoOnceAndEndsWithOne)
{
    for (const char* exe : {SHOOTER_CLASSIC_EXE, SHOOTER_EXE}) {
        SCOPED_TRACE(exe);
        const bool classic = exe == std::string(SHOOTER_CLASSIC_EXE);
        if (server.pid <= 0) {
            ASSERT_TRUE(server.Start(FindProgram("Xvfb")));
        }
        Start(exe);
        server.Kill();
        EXPECT_EQ(Wait(), 1);
        EXPECT_EQ(ReadAll(dir / "stderr.txt"),
                  "window: the connection to the display \"" + server.name + "\" is lost; the game ends\n");
        if (classic)
            EXPECT_EQ(ReadAll(dir / "score.dat"), SavedStartScore());
        else
            EXPECT_FALSE(fs::exists(dir / "score.dat"));
        ExpectWholeTrace(dir / "trace.tsv");
        ExpectWholeLines(dir / "digests.txt");
    }
}

TEST_F(InAWindow, AWindowDestroyedByAnotherClientIsClosed)
{
    // Playing, and with the focus gone elsewhere (the earlier build then draws nothing and
    // only reads its events).
    for (const bool focusAway : {false, true}) {
        SCOPED_TRACE(focusAway ? "inactive" : "active");
        Start(SHOOTER_CLASSIC_EXE);
        OtherClient other;
        ASSERT_TRUE(other.Open(server.name));
        const Window game = other.Find("Sample Game");
        ASSERT_NE(game, Window(0));
        if (focusAway) {
            other.FocusRoot();
            // Let the game take the focus change (it stops its frames) before the window goes.
            std::error_code error;
            uintmax_t size = 0;
            for (int i = 0; i < 100 && fs::file_size(dir / "trace.tsv", error) != size; ++i) {
                size = fs::file_size(dir / "trace.tsv", error);
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        }
        other.Destroy(game);
        EXPECT_EQ(Wait(), 0);
        // (The sanitizer build's leak check may add its own report of what it left out.)
        EXPECT_EQ(ReadAll(dir / "stderr.txt").find("X Error"), std::string::npos) << ReadAll(dir / "stderr.txt");
        EXPECT_EQ(ReadAll(dir / "score.dat"), SavedStartScore());
        ExpectWholeTrace(dir / "trace.tsv");
        ExpectWholeLines(dir / "digests.txt");
    }
}

// A session's signal taken while the program loads, just before an error box opens (its
// mark not yet turned into a close), ends the program as one taken while the box is open
// does: the box never waits for a click nobody will give.
TEST_F(InAWindow, ASignalTakenJustBeforeABoxEndsTheProgram)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setenv("DISPLAY", server.name.c_str(), 1);
        pf::setRunConfig(pf::RunConfig{});  // in a window
        pf::takeEndSignals();
        raise(SIGTERM);  // marked for the next poll
        const bool shown = pf::showBox("box", "a file failed to load", pf::BoxKind::Warning);
        _exit(shown ? 0 : 3);
    }
    int status = 0;
    EXPECT_TRUE(program_run::WaitWithin(child, status, 60)) << "the box waited for its click";
    if (WIFEXITED(status) && WEXITSTATUS(status) == 3) GTEST_SKIP() << "no box can be shown on this desktop";
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
