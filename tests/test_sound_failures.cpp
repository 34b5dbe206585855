// Every sound failure is said in one line of ours and the game goes on: no sound device, no
// SoundFont found or none that loads (the synthesiser's own messages folded into that line);
// and the music never ends a run, however few threads or how little address space it has.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "child_checks.h"
#include "headless_layer.h"
#include "platform/pfAudio.h"
#include "platform/pfAutomation.h"
#include "platform/pfInternal.h"
#include "platform/pfMixer.h"
#include "platform/pfMusic.h"
#include "platform/pfSystem.h"
#include "program_run.h"
#include "temp_folder.h"
#include "tests/smf_writer.h"

namespace {

namespace fs = std::filesystem;

// In a forked child: becomes `user` (`nobody` when the test runs as the superuser, whose
// process count has no limit), then takes `resource`'s limit. Ends the child when either fails.
void BecomeLimited(const program_run::User& user, int resource, rlim_t limit)
{
    if (!program_run::BecomeUser(user)) _exit(125);
    const rlimit both{limit, limit};
    if (setrlimit(resource, &both) != 0) _exit(124);
}

// Waits for the child `pid` (a hang is a failure) and gives its wait status.
int WaitForChild(pid_t pid)
{
    int status = 0;
    if (!program_run::WaitWithin(pid, status)) ADD_FAILURE() << "the child hung";
    return status;
}

size_t Lines(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

// The SoundFonts are named through SHOOTER_SOUNDFONT, as a player names them.
class SoundFontLines : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override
    {
        UseHeadlessLayer();
        pf::detail::resetEventState();
        pf::detail::resetVirtualClock();
        dir = temp_folder::Fresh("soundfont");
        ASSERT_TRUE(pf::openAudio());
    }
    void TearDown() override
    {
        pf::musicClose();
        pf::closeAudio();
        unsetenv("SHOOTER_SOUNDFONT");
        pf::detail::setSoundFontPath(std::nullopt);
        fs::remove_all(dir);
    }
    // The first song with SHOOTER_SOUNDFONT set to `list`: what it said on standard error.
    std::string FirstSong(const std::string& list)
    {
        setenv("SHOOTER_SOUNDFONT", list.c_str(), 1);
        pf::detail::setSoundFontPath(std::nullopt);  // the next song loads afresh
        const smf::Bytes song = smf::OneNote(480);
        std::ofstream(dir / "SONG.MID", std::ios::binary).write(reinterpret_cast<const char*>(song.data()), long(song.size()));
        testing::internal::CaptureStderr();
        const bool opened = pf::musicOpen(dir / "SONG.MID");
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(opened) << "a song plays (silently) whatever became of its SoundFont";
        return said;
    }
    bool Heard()
    {
        pf::musicSeekStart();
        pf::musicPlay();
        pf::captureAudio(true);
        pf::mixFrames(20 * 735);
        auto out = pf::takeAudio();
        pf::captureAudio(false);
        return std::any_of(out.begin(), out.end(), [](int16_t s) { return std::abs(int(s)) > 500; });
    }
    fs::path Write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(dir / name, std::ios::binary) << bytes;
        return dir / name;
    }
};

TEST_F(SoundFontLines, NoneFoundNamesTheFilesLookedFor)
{
    const std::string said = FirstSong((dir / "a.sf2").string() + "::" + (dir / "b.sf2").string());
    EXPECT_EQ(said, "music: no SoundFont found (looked for \"" + (dir / "a.sf2").string() + "\", \"" +
                        (dir / "b.sf2").string() + "\"); the game plays without music\n");
    EXPECT_FALSE(Heard());
}

// Files that are no SoundFont: each is tried in turn, and one line names them all with the
// synthesiser's reasons; nothing of the synthesiser's or its libraries' own reaches standard
// error. The same files ahead of one that loads say nothing, and the song is heard.
TEST_F(SoundFontLines, EachBadFileIsTriedAndOneLineSaysWhyNoneLoaded)
{
    const fs::path empty = Write("empty.sf2", "");
    const fs::path corrupt = Write("corrupt.sf2", std::string("RIFF\x00\x10\x00\x00sfbkLIST\x00\xff\xff\xffINFO", 20));
    const fs::path dls = Write("dls.sf2", std::string("RIFF\x00\x10\x00\x00" "DLS LIST\x00\xff\xff\xffINFOjunk", 24));
    const fs::path folder = dir / "folder.sf2";
    fs::create_directory(folder);
    const std::string list = empty.string() + ":" + corrupt.string() + ":" + dls.string() + ":" + folder.string();

    const std::string said = FirstSong(list);
    EXPECT_EQ(Lines(said), 1u) << said;
    EXPECT_EQ(said.rfind("music: no SoundFont could be loaded (", 0), 0u) << said;
    for (const fs::path& file : {empty, corrupt, dls, folder})
        EXPECT_NE(said.find("\"" + file.string() + "\": "), std::string::npos) << file << " in " << said;
    EXPECT_NE(said.find("not a regular file"), std::string::npos) << said;
    EXPECT_NE(said.find("); the game plays without music\n"), std::string::npos) << said;
    EXPECT_EQ(said.find("CRITICAL"), std::string::npos) << said;
    EXPECT_FALSE(Heard());

    pf::musicClose();
    const auto installed = [] {
        unsetenv("SHOOTER_SOUNDFONT");
        return pf::detail::soundFontPath();
    }();
    if (!installed) GTEST_SKIP() << "no General MIDI SoundFont installed: the one that loads after them is not tried";
    EXPECT_EQ(FirstSong(list + ":" + installed->string()), "");
    EXPECT_TRUE(Heard());
}

// No sound device: one line naming the driver and SDL's reason, said once however often the
// device is asked for again; then no device, no music, and no end to the run. Once is once a
// process: the test runs in a child of its own, where nothing has been said yet.
TEST(SoundDevice, NoDeviceIsSaidOnceNamingTheDriver)
{
    child_checks::InAChild([] {
        pf::RunConfig config;
        config.headless = false;
        pf::setRunConfig(config);
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
        testing::internal::CaptureStderr();
        EXPECT_FALSE(pf::openAudio());
        EXPECT_FALSE(pf::openAudio());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(said), 1u) << said;
        EXPECT_EQ(said.rfind("sound: no sound device (driver \"no-such-driver\": ", 0), 0u) << said;
        EXPECT_NE(said.find("); the game plays silently\n"), std::string::npos) << said;
        EXPECT_FALSE(pf::audioReady());
        EXPECT_FALSE(pf::musicOpen(fs::path(GAME_DIR) / "MIDI" / "XF1.MID"));
    });
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool AddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool AddressSanitizer = true;
#else
constexpr bool AddressSanitizer = false;
#endif
#else
constexpr bool AddressSanitizer = false;
#endif

// The program itself, headless, straight into the first stage (its song at once) under a
// limit: no thread to make (`ulimit -u`) or little address space (`ulimit -v 100000`). It
// reaches its last pass with status 0, and its recording holds the song. The superuser's
// process count is not limited, so a run as the superuser is made as `nobody`.
TEST(SoundLimits, TheMusicNeverEndsARunUnderAThreadOrAddressSpaceLimit)
{
    if (!pf::detail::soundFontPath()) GTEST_SKIP() << "no General MIDI SoundFont installed: nothing loads threads";
    struct Case {
        const char* what;
        int resource;
        rlim_t limit;
    };
    const Case cases[] = {
        // Not one thread more than the process itself (`ulimit -u 8` for a user with a
        // desktop's processes already running; a pool of the machine's size never fits).
        {"ulimit -u 1", RLIMIT_NPROC, 1},
        {"ulimit -v 100000", RLIMIT_AS, rlim_t(100000) * 1024},
    };
    const std::optional<program_run::User> user = program_run::NormalUser();
    if (!user) GTEST_SKIP() << "run as the superuser and no user nobody to run the program as";
    constexpr int Frames = 240;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.resource == RLIMIT_AS && AddressSanitizer) {
            std::printf("%s: not run in the sanitizer build (its shadow memory needs terabytes of address space)\n", c.what);
            continue;
        }
        // The program runs from a copy of its own that the user may reach, wherever the
        // build lies (a home folder only its owner may enter).
        const fs::path dir = temp_folder::FreshForAll(std::string("limits-") + (c.resource == RLIMIT_AS ? "as" : "nproc"));
        std::string exe = program_run::CopyProgramForAll(SHOOTER_EXE, dir / "bin").string();
        fs::permissions(dir, fs::perms::all);
        std::vector<std::string> env = program_run::Environment(
            {"SHOOTER_HEADLESS=1", "SHOOTER_SEED=1", "SHOOTER_START_SCENE=2", "SHOOTER_FRAMES=" + std::to_string(Frames),
             "SHOOTER_TRACE=" + (dir / "trace.tsv").string(), "SHOOTER_AUDIO_OUT=" + (dir / "out.wav").string()});
        // The leak check at the end makes a thread of its own, which a run with none to spare
        // cannot; the other runs check the same program's leaks.
        if (c.resource == RLIMIT_NPROC && AddressSanitizer) {
            const char* asan = std::getenv("ASAN_OPTIONS");
            env.erase(std::remove_if(env.begin(), env.end(), [](const std::string& v) { return v.rfind("ASAN_OPTIONS=", 0) == 0; }),
                      env.end());
            env.push_back(std::string("ASAN_OPTIONS=") + (asan && *asan ? std::string(asan) + ":" : "") + "detect_leaks=0");
        }
        std::vector<char*> envp;
        for (std::string& s : env) envp.push_back(s.data());
        envp.push_back(nullptr);
        char* argv[] = {exe.data(), nullptr};
        const std::string out = (dir / "stderr.txt").string();

        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0 || dup2(fd, 1) < 0 || dup2(fd, 2) < 0 || chdir(dir.c_str()) != 0) _exit(126);
            BecomeLimited(*user, c.resource, c.limit);
            execve(exe.c_str(), argv, envp.data());
            _exit(127);
        }
        const int status = WaitForChild(pid);
        const std::string said = program_run::ReadAll(out);
        ASSERT_TRUE(WIFEXITED(status)) << said;
        EXPECT_EQ(WEXITSTATUS(status), 0) << said;
        EXPECT_EQ(said.find("libgomp"), std::string::npos) << said;
        const auto trace = program_run::ReadTrace(dir / "trace.tsv");
        ASSERT_FALSE(trace.rows.empty()) << said;
        EXPECT_EQ(trace.At(trace.rows.size() - 1, "pass"), Frames) << said;
        EXPECT_EQ(trace.Text(trace.rows.size() - 1, "music"), "XF1");
        // The song is heard: a sample well off zero after the 44-byte header.
        const std::string wav = program_run::ReadAll(dir / "out.wav");
        bool heard = false;
        for (size_t i = 44; i + 1 < wav.size() && !heard; i += 2)
            heard = std::abs(int(int16_t(uint16_t(uint8_t(wav[i]) | (uint8_t(wav[i + 1]) << 8))))) > 1000;
        EXPECT_TRUE(heard) << "the song is not heard; " << said;
        fs::remove_all(dir);
    }
}

}  // namespace

namespace {

// The loader's thread cannot start (no thread to spare): one line says so, and the first
// song loads the SoundFont on the game thread and is heard. Run in a child process of the
// test, as `nobody` when the test runs as the superuser (whose process count has no limit).
TEST(SoundLimits, ALoaderThatCannotStartLeavesTheLoadToTheFirstSong)
{
    if (!pf::detail::soundFontPath()) GTEST_SKIP() << "no General MIDI SoundFont installed";
    const std::optional<program_run::User> user = program_run::NormalUser();
    if (!user) GTEST_SKIP() << "run as the superuser and no user nobody to run as";
    const fs::path dir = temp_folder::FreshForAll("loader");
    fs::permissions(dir, fs::perms::all);
    const std::string said = (dir / "stderr.txt").string();
    const smf::Bytes song = smf::OneNote(480);
    std::ofstream(dir / "SONG.MID", std::ios::binary).write(reinterpret_cast<const char*>(song.data()), long(song.size()));
    std::fflush(nullptr);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd < 0 || dup2(fd, 2) < 0) _exit(126);
        BecomeLimited(*user, RLIMIT_NPROC, 1);
        UseHeadlessLayer();
        if (!pf::openAudio()) _exit(123);
        pf::detail::startSoundFontLoad();
        if (!pf::musicOpen(dir / "SONG.MID")) _exit(122);
        pf::musicSeekStart();
        pf::musicPlay();
        pf::captureAudio(true);
        pf::mixFrames(20 * 735);
        const auto out = pf::takeAudio();
        const bool heard = std::any_of(out.begin(), out.end(), [](int16_t s) { return std::abs(int(s)) > 500; });
        std::fflush(nullptr);
        _exit(heard ? 0 : 3);
    }
    const int status = WaitForChild(pid);
    const std::string text = program_run::ReadAll(said);
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << "3: the song is not heard; " << text;
    EXPECT_EQ(Lines(text), 1u) << text;
    EXPECT_EQ(text.rfind("music: cannot start the SoundFont's loader (", 0), 0u) << text;
    EXPECT_NE(text.find("); it loads with the first song\n"), std::string::npos) << text;
    fs::remove_all(dir);
}

}  // namespace
