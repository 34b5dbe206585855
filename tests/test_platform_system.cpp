// System services: file look-up and search, the command line, and the single-instance
// guard between two real processes.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/pfAutomation.h"
#include "platform/pfInternal.h"
#include "platform/pfSystem.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

using namespace pf;
namespace fs = std::filesystem;

void touch(const fs::path& p)
{
    fs::create_directories(p.parent_path());
    std::ofstream(p) << "x";
}

// A folder of each test's own, never one an earlier test of the process had: the listings
// are kept for the run, and one of a folder by the same name would still show its files.
fs::path NewFilesRoot()
{
    static int made = 0;
    return fs::path(testing::TempDir()) / ("files-" + std::to_string(getpid()) + "-" + std::to_string(++made));
}

class Files : public testing::Test {
protected:
    fs::path root = NewFilesRoot();
    void SetUp() override
    {
        fs::remove_all(root);
        touch(root / "IMAGE" / "ZBAK1B.BMP");
        touch(root / "image" / "lower.bmp");
        touch(root / "Sound" / "Shot.wav");
        touch(root / "Sound" / "b.WAV");
        touch(root / "Sound" / "a.wav");
        touch(root / "Sound" / "notes.txt");
        fs::create_directories(root / "Sound" / "dir.wav");
    }
    void TearDown() override { fs::remove_all(root); }
};

TEST_F(Files, ResolveExactThenIgnoringCase)
{
    struct Case {
        const char* relative;
        const char* found;  // nullptr: not found
    } cases[] = {
        {"IMAGE/ZBAK1B.BMP", "IMAGE/ZBAK1B.BMP"},
        {"IMAGE\\ZBAK1B.BMP", "IMAGE/ZBAK1B.BMP"},
        {"image/zbak1b.bmp", "IMAGE/ZBAK1B.BMP"},  // past the exact "image" that lacks it
        {"IMAGE/LOWER.BMP", "image/lower.bmp"},
        {"SOUND/SHOT.WAV", "Sound/Shot.wav"},
        {"sound\\shot.WAV", "Sound/Shot.wav"},
        {"SOUND//SHOT.WAV", "Sound/Shot.wav"},
        {"SOUND/MISSING.WAV", nullptr},
        {"NOWHERE/SHOT.WAV", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative);
        auto got = resolveFile(root, c.relative);
        if (!c.found) {
            EXPECT_FALSE(got.has_value());
            continue;
        }
        ASSERT_TRUE(got.has_value());
        EXPECT_TRUE(fs::equivalent(*got, root / c.found));
    }
}

// Folder listings are kept for the run; a name the kept listing lacks makes the folders be
// listed again, so files added since are found, in any case.
TEST_F(Files, KeptListingsStillFindFilesAddedLater)
{
    ASSERT_TRUE(resolveFile(root, "SOUND/SHOT.WAV"));
    EXPECT_FALSE(resolveFile(root, "SOUND/LATE.WAV"));
    touch(root / "Sound" / "Late.wav");
    touch(root / "Music" / "Song.mid");
    auto late = resolveFile(root, "sound/late.wav");
    ASSERT_TRUE(late);
    EXPECT_TRUE(fs::equivalent(*late, root / "Sound" / "Late.wav"));
    EXPECT_TRUE(resolveFile(root, "MUSIC/SONG.MID"));
    EXPECT_TRUE(resolveFile(root / "Sound", "../IMAGE/ZBAK1B.BMP"));
}

TEST_F(Files, FindFilesSortedBySuffixIgnoringCase)
{
    EXPECT_EQ(findFiles(root / "Sound", ".WAV"), (std::vector<std::string>{"Shot.wav", "a.wav", "b.WAV"}));
    EXPECT_EQ(findFiles(root / "Sound", "*.wav"), (std::vector<std::string>{"Shot.wav", "a.wav", "b.WAV"}));
    EXPECT_TRUE(findFiles(root / "Nowhere", ".WAV").empty());
    EXPECT_FALSE(findResource("MAIN", "ICON").has_value());
    auto bytes = readFile(root / "Sound" / "a.wav");
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, std::vector<uint8_t>{'x'});
    EXPECT_FALSE(readFile(root / "none").has_value());
    EXPECT_GT(freeDiskBytes(root), 0u);
    EXPECT_GT(availableMemoryBytes(), 0u);
}

// Only a regular file within the limit is read; a folder, a pipe or a device named like an
// asset is refused at once, without an exception, a wait or a read without end.
TEST_F(Files, ReadFileTakesOnlyRegularFilesWithinItsLimit)
{
    ASSERT_EQ(mkfifo((root / "pipe.wav").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", root / "zero.bmp");
    fs::create_symlink("/dev/urandom", root / "random.bmp");
    fs::create_symlink(root / "Sound" / "a.wav", root / "link.wav");
    for (const char* name : {"Sound/dir.wav", "pipe.wav", "zero.bmp", "random.bmp", "none"}) {
        EXPECT_FALSE(readFile(root / name).has_value()) << name;
        std::FILE* f = openRegularFile(root / name);
        EXPECT_EQ(f, nullptr) << name;
        if (f) std::fclose(f);
    }
    EXPECT_EQ(readFile(root / "link.wav"), std::vector<uint8_t>{'x'});  // a link to a file is that file
    std::ofstream(root / "big.bin") << std::string(1000, 'b');
    EXPECT_EQ(readFile(root / "big.bin", 1000).value_or(std::vector<uint8_t>{}).size(), 1000u);
    EXPECT_FALSE(readFile(root / "big.bin", 999).has_value());
    std::FILE* f = openRegularFile(root / "big.bin");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(std::fgetc(f), 'b');
    std::fclose(f);
}

// Names written without write rights: refused before the run. Asked as a user who is not the
// superuser (who writes anywhere): `nobody` when the tests run as the superuser, in a folder
// of that user's own.
TEST_F(Files, OutputsWithoutTheRightToWriteAreRefused)
{
    const std::optional<program_run::User> user = program_run::NormalUser();
    if (!user) GTEST_SKIP() << "no user but the superuser to ask as";
    const fs::path own = temp_folder::FreshForAll("outputs") / "user";
    fs::create_directories(own / "image");
    fs::create_directories(own / "locked");
    touch(own / "kept.txt");
    for (const fs::path& p : {own, own / "image", own / "locked", own / "kept.txt"})
        ASSERT_EQ(chown(p.c_str(), user->uid, user->gid), 0);
    fs::permissions(own / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    fs::permissions(own / "kept.txt", fs::perms::owner_read);
    const std::pair<std::optional<std::string> (*)(const fs::path&), const char*> asked[] = {
        {&outputRefusal, "locked/new.txt"},         {&outputRefusal, "kept.txt"},
        {&outputFolderRefusal, "locked"},           {&outputFolderRefusal, "locked/new/shots"},
        {&outputFolderRefusal, "image/new/shots"},  {&outputRefusal, "image/new.txt"},
    };
    const auto got = program_run::RunAs(*user, own, [&] {
        std::string answers;
        for (const auto& [ask, name] : asked) answers += ask(own / name).value_or("-") + "\n";
        return answers;
    });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->result,
              "Permission denied\nPermission denied\nPermission denied\nPermission denied\n-\n-\n");
    fs::permissions(own / "locked", fs::perms::owner_all);
    fs::remove_all(own.parent_path());
}

TEST_F(Files, AHeldFolderIsOneHoldersAtATimeAndLeavesNothing)
{
    const fs::path folder = root / "Sound";
    const auto before = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
    {
        HeldFolder first(folder);
        ASSERT_TRUE(first.held) << first.why;
        // Another holder (locks belong to each opening, so one in this process stands in
        // for another process) waits its time and is told the folder is busy.
        HeldFolder second(folder, 50);
        EXPECT_FALSE(second.held);
        EXPECT_TRUE(second.busy);
        EXPECT_EQ(second.why, "held by another process");
    }
    HeldFolder again(folder, 50);
    EXPECT_TRUE(again.held) << "let go with the first holder";
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), before) << "nothing made";
    // A folder that is not there cannot be held, and is not busy either.
    HeldFolder missing(root / "none", 50);
    EXPECT_FALSE(missing.held);
    EXPECT_FALSE(missing.busy);
    EXPECT_EQ(missing.why, "No such file or directory");
}

// A write follows as many links as opening a name does (the system's 40) and no more: a chain
// of 40 reaches its end, where the file is or is to be made; one more is a loop.
TEST_F(Files, ALinkChainIsFollowedAsFarAsTheSystemFollowsIt)
{
    const fs::path end = root / "end.dat";
    auto chain = [&](int links) {
        fs::path to = end;
        for (int i = links; i >= 1; --i) {
            const fs::path link = root / ("link" + std::to_string(i));
            fs::remove(link);
            fs::create_symlink(to.filename(), link);
            to = link;
        }
        return to;
    };
    EXPECT_EQ(linkTarget(chain(40)), end) << "to nothing";
    touch(end);
    EXPECT_EQ(linkTarget(chain(40)), end);
    EXPECT_TRUE(std::ifstream(chain(40)).is_open()) << "the system follows it too";
    std::string why;
    EXPECT_FALSE(linkTarget(chain(41), &why));
    EXPECT_EQ(why, "Too many levels of symbolic links");
    EXPECT_FALSE(std::ifstream(chain(41)).is_open()) << "nor does the system";
}

TEST(System, NamesInMessagesAreQuoted)
{
    const struct {
        std::string name, shown;
    } cases[] = {
        {"", R"("")"},
        {"/tmp/plain name.tsv", R"("/tmp/plain name.tsv")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"back\\slash", R"("back\\slash")"},
        {"two\nlines", R"("two\nlines")"},
        {"\r\t\x01\x1b\x7f", R"("\x0d\x09\x01\x1b\x7f")"},
        {std::string("a\0b", 3), R"("a\x00b")"},
        // UTF-8 text in any script stays as it is.
        {"caf\xc3\xa9", "\"caf\xc3\xa9\""},
        {"\xe3\x82\xb7\xe3\x83\xa5\xe3\x83\xbc\xe3\x83\x86\xe3\x82\xa3\xe3\x83\xb3\xe3\x82\xb0.txt",
         "\"\xe3\x82\xb7\xe3\x83\xa5\xe3\x83\xbc\xe3\x83\x86\xe3\x82\xa3\xe3\x83\xb3\xe3\x82\xb0.txt\""},  // katakana
        {"\xd0\x9c\xd0\xb8\xd1\x80 \xce\xb1\xce\xb2 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d",
         "\"\xd0\x9c\xd0\xb8\xd1\x80 \xce\xb1\xce\xb2 \xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d\""},  // Cyrillic, Greek, Hebrew
        {"\xc2\xa0\xc2\xa9\xdf\xbf", "\"\xc2\xa0\xc2\xa9\xdf\xbf\""},  // U+00A0, U+00A9, U+07FF
        {"\xef\xbf\xbd\xf0\x9f\x8e\xae\xf4\x8f\xbf\xbf", "\"\xef\xbf\xbd\xf0\x9f\x8e\xae\xf4\x8f\xbf\xbf\""},  // U+FFFD, U+1F3AE, U+10FFFF
        // C1 controls as raw bytes, and as UTF-8 (U+0080, U+009B the terminal's CSI, U+009F).
        {"a\x80\x9b\x9f", R"("a\x80\x9b\x9f")"},
        {"\xc2\x80", R"("\xc2\x80")"},
        {"\xc2\x9b" "31m", R"("\xc2\x9b31m")"},
        {"\xc2\x9f", R"("\xc2\x9f")"},
        // Bytes that are not UTF-8: stray continuations, leads that never start one, overlong
        // forms, surrogates, past U+10FFFF, sequences cut short.
        {"\xa0\xbf", R"("\xa0\xbf")"},
        {"\xc0\xaf \xc1\xbf", R"("\xc0\xaf \xc1\xbf")"},
        {"\xe0\x80\xaf", R"("\xe0\x80\xaf")"},
        {"\xf0\x80\x80\xaf", R"("\xf0\x80\x80\xaf")"},
        {"\xed\xa0\x80", R"("\xed\xa0\x80")"},
        {"\xf4\x90\x80\x80 \xf5\x80\x80\x80", R"("\xf4\x90\x80\x80 \xf5\x80\x80\x80")"},
        {"\xff\xfe", R"("\xff\xfe")"},
        {"\xe3\x82", R"("\xe3\x82")"},
        {"\xe3\x82x", R"("\xe3\x82x")"},
        {"\xf0\x9f\x8e", R"("\xf0\x9f\x8e")"},
        {"\xc3", R"("\xc3")"},
        {"\xc3\xa9\xa9", "\"\xc3\xa9\\xa9\""},  // a continuation one too many
    };
    for (const auto& c : cases) EXPECT_EQ(pf::quoted(c.name), c.shown) << c.name;
}

TEST(System, CommandLineIsKeptWhole)
{
    std::string longWord(1000, 'q');
    char prog[] = "shooter", a[] = "-x", b[] = "two words";
    char* argv[] = {prog, a, b, longWord.data()};
    setCommandLine(4, argv);
    EXPECT_EQ(commandLine(), "-x two words " + longWord);
    setCommandLine(1, argv);
    EXPECT_EQ(commandLine(), "");
}

TEST(System, ProgramDirIsTheExecutablesFolder)
{
    EXPECT_TRUE(fs::exists(programDir() / fs::path("/proc/self/exe").filename()) || fs::is_directory(programDir()));
    EXPECT_EQ(programDir(), fs::read_symlink("/proc/self/exe").parent_path());
}

// ---- single instance, across processes ----

// Run in a child process of this same program: tries the guard and exits 0 when refused,
// 3 when it got the instance.
TEST(InstanceHelper, TryAcquire)
{
    const char* name = std::getenv("PF_INSTANCE_HELPER_NAME");
    if (!name) GTEST_SKIP() << "helper for the two-process tests";
    _exit(acquireInstance(name) ? 3 : 0);
}

// Run in a child process: holds the instance (lock folder SHOOTER_LOCK_DIR) until the file
// "stop" appears in PF_INSTANCE_HOLD_FILES, answering raise requests meanwhile; it says it
// holds it with the file "ready" there, and exits with 10 + the raise requests it received
// (2 when it could not take the instance).
TEST(InstanceHelper, Hold)
{
    const char* name = std::getenv("PF_INSTANCE_HELPER_NAME");
    const char* files = std::getenv("PF_INSTANCE_HOLD_FILES");
    if (!name || !files) GTEST_SKIP() << "helper for the two-holder test";
    if (!acquireInstance(name)) _exit(2);
    std::ofstream(fs::path(files) / "ready") << "x";
    while (!fs::exists(fs::path(files) / "stop")) {
        pollInstanceRequests();
        usleep(5000);
    }
    pollInstanceRequests();
    _exit(10 + int(detail::raiseRequestsReceived()));
}

pid_t startHolder(const std::string& name, const fs::path& lockDir, const fs::path& files)
{
    fs::create_directories(files);
    pid_t pid = fork();
    if (pid == 0) {
        setenv("PF_INSTANCE_HELPER_NAME", name.c_str(), 1);
        setenv("PF_INSTANCE_HOLD_FILES", files.c_str(), 1);
        setenv("SHOOTER_LOCK_DIR", lockDir.c_str(), 1);
        unsetenv("SHOOTER_HEADLESS");
        execl("/proc/self/exe", "holder", "--gtest_filter=InstanceHelper.Hold", static_cast<char*>(nullptr));
        _exit(99);
    }
    // Waits for it to hold the lock, or to have ended without it (a time-out guards a hang).
    while (!fs::exists(files / "ready") && waitpid(pid, nullptr, WNOHANG) == 0) usleep(5000);
    return pid;
}

int runHelper(const std::string& name, bool headlessChild, bool childGetsLockDir = true)
{
    pid_t pid = fork();
    if (pid == 0) {
        setenv("PF_INSTANCE_HELPER_NAME", name.c_str(), 1);
        if (!childGetsLockDir) unsetenv("SHOOTER_LOCK_DIR");
        if (headlessChild)
            setenv("SHOOTER_HEADLESS", "1", 1);
        else
            unsetenv("SHOOTER_HEADLESS");
        execl("/proc/self/exe", "helper", "--gtest_filter=InstanceHelper.TryAcquire", static_cast<char*>(nullptr));
        _exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The lock files go to a folder of the test's own, removed afterwards: nothing is left in
// /tmp or the runtime folder.
class Instance : public testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(locks);
        fs::create_directories(locks);
        setenv("SHOOTER_LOCK_DIR", locks.c_str(), 1);
        setRunConfig(RunConfig{});  // a real run, not headless
        // A file left by an older run whose process had this pid is not ours to judge.
        for (const fs::path& shared : sharedLockFiles()) staleBefore.push_back(fs::exists(shared));
    }
    void TearDown() override
    {
        releaseInstance();
        unsetenv("SHOOTER_LOCK_DIR");
        fs::remove_all(locks);
        const std::vector<fs::path> shared = sharedLockFiles();
        for (size_t i = 0; i < shared.size(); ++i)
            if (!staleBefore[i]) {
                EXPECT_FALSE(fs::exists(shared[i])) << shared[i];
            }
    }
    std::vector<fs::path> sharedLockFiles() const
    {
        const std::string key = detail::instanceKey(name);
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        return {fs::path("/tmp") / (key + ".lock"), fs::path(runtime ? runtime : "/tmp") / (key + ".lock")};
    }
    std::vector<bool> staleBefore;
    std::string name = "VARKANDOR STRIKE test " + std::to_string(getpid()) + ":KzMutex";
    fs::path locks = fs::path(testing::TempDir()) / ("instance-locks-" + std::to_string(getpid()));
};

TEST_F(Instance, SecondProcessIsRefusedAndAsksTheFirstToRaise)
{
    ASSERT_TRUE(acquireInstance(name));
    long asked = detail::raiseRequestsReceived();
    EXPECT_EQ(runHelper(name, false), 0);
    pollInstanceRequests();
    EXPECT_EQ(detail::raiseRequestsReceived(), asked + 1);
    // Another name is another program.
    EXPECT_EQ(runHelper(name + "2", false), 3);
    releaseInstance();
    EXPECT_EQ(runHelper(name, false), 3);
}

TEST_F(Instance, ASecondStartRaisesTheHolderOfItsOwnLock)
{
    // Copy A holds its lock in folder a (another process), copy B in folder b (this one): each
    // second start is refused by its own copy's lock and raises that copy alone.
    const fs::path a = locks / "a", b = locks / "b";
    fs::create_directories(a);
    fs::create_directories(b);
    const pid_t holderA = startHolder(name, a, locks / "holder-a");
    ASSERT_TRUE(fs::exists(locks / "holder-a" / "ready"));
    setenv("SHOOTER_LOCK_DIR", b.c_str(), 1);
    ASSERT_TRUE(acquireInstance(name));
    const long asked = detail::raiseRequestsReceived();

    EXPECT_EQ(runHelper(name, false), 0);  // B's second start
    pollInstanceRequests();
    EXPECT_EQ(detail::raiseRequestsReceived(), asked + 1) << "B raised";

    setenv("SHOOTER_LOCK_DIR", a.c_str(), 1);
    EXPECT_EQ(runHelper(name, false), 0);  // A's second start
    EXPECT_EQ(runHelper(name, false), 0);  // and a third
    pollInstanceRequests();
    EXPECT_EQ(detail::raiseRequestsReceived(), asked + 1) << "B is not raised for A";

    std::ofstream(locks / "holder-a" / "stop") << "x";
    int status = 0;
    waitpid(holderA, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 10 + 2) << "A raised twice, for its own second and third starts only";
}

TEST_F(Instance, HeadlessRunsKeepToThemselvesUnlessGivenAFolder)
{
    ASSERT_TRUE(acquireInstance(name));
    EXPECT_EQ(runHelper(name, true, false), 3);
    releaseInstance();

    ASSERT_TRUE(acquireInstance(name));  // SHOOTER_LOCK_DIR names a folder
    EXPECT_EQ(runHelper(name, true), 0);
}

TEST(InstanceKey, SafeForAFileName)
{
    std::string key = detail::instanceKey("VARKANDOR STRIKE SHOOTING BATTLE:KzMutex");
    EXPECT_EQ(key.find_first_of(" /:\\"), std::string::npos);
    EXPECT_NE(key, detail::instanceKey("VARKANDOR STRIKE SHOOTING BATTLE_KzMutex"));
    EXPECT_LT(detail::instanceKey(std::string(500, 'a')).size(), 100u);
}

}  // namespace
