// The earlier build's "score.dat": 255 bytes of decimal text and zero bytes, written through a
// temporary file of its own (a link's target is replaced, the link stays), read back (the
// first 255 bytes, up to the first zero, its leading digits) only when it holds a score in
// 0..999,999,999, taken only when it beats the high score in hand, never saved lower than it
// was, also by two runs saving at once, and kept when the window is closed. A name that
// cannot be read, or a file that holds no score or one the game cannot hold, is never
// replaced, and a score not kept is said once on standard error.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "builds/classic/HighScoreFile.h"
#include "game/GameValues.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

class ScoreFile : public ::testing::Test {
protected:
    void SetUp() override { work.Enter("shooter-score"); }
    void TearDown() override { work.Leave(); }
    program_run::WorkFolder work;

    static std::vector<std::string> Names(const fs::path& folder = ".")
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // What the file holds: a score's digits and the zero bytes to 255.
    static std::string Stored(const std::string& digits) { return digits + std::string(255 - digits.size(), '\0'); }
    // What a save writes on standard error.
    static std::string SaveSays()
    {
        testing::internal::CaptureStderr();
        SaveHighScore();
        return testing::internal::GetCapturedStderr();
    }
    static std::string NotKept(const std::string& score, const std::string& why)
    {
        return "high score " + score + " not kept: \"score.dat\": " + why + "\n";
    }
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
        {"digits then letters", "4200x" + zeros, false, 4200},
        {"blanks, digits, a blank, more digits", " 4200 99" + zeros, false, 4200},
        {"past the cap by one", "1000000000" + zeros, false, 500},
        {"past an int", "99999999999999999999" + zeros, false, 500},
        {"minus zero", "-0" + zeros, false, 500},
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
        EXPECT_EQ(SaveSays(), NotKept("900000", "File too large"));
    }
    EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"});
    HighScore = 0;
    LoadHighScore();
    EXPECT_EQ(HighScore, 777000);
}

TEST_F(ScoreFile, ASaveThatFailsIsSaidAndTheQuitGoesOn)
{
    // A full disk under the program itself, quitting with Esc on the title: the old file
    // stays, the score not kept is said once, and the status is Esc's.
    program_run::WriteText(work.dir / "score.dat", Stored("400"));
    program_run::WriteText(work.dir / "input.txt", "20 down Esc\n");
    int code = 0;
    {
        program_run::FileSizeLimit full(100);
        code = program_run::RunProgramWithin(SHOOTER_CLASSIC_EXE, work.dir,
                                             {{"SHOOTER_INPUT", (work.dir / "input.txt").string()}});
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(program_run::ReadAll(work.dir / "stderr.txt"), NotKept("500", "File too large"));
    EXPECT_EQ(program_run::ReadAll(work.dir / "score.dat"), Stored("400"));
}

// A folder of `user`'s own in the test's folder.
fs::path FolderOf(const program_run::User& user, const fs::path& in)
{
    const fs::path folder = in / "user";
    fs::create_directories(folder);
    EXPECT_EQ(chown(folder.c_str(), user.uid, user.gid), 0);
    return folder;
}

// As a user who is not the superuser (who writes in a read-only folder): `nobody` when the
// tests run as the superuser.
TEST_F(ScoreFile, AReadOnlyFolderIsSaid)
{
    const std::optional<program_run::User> user = program_run::NormalUser();
    if (!user) GTEST_SKIP() << "no user but the superuser to save as";
    const fs::path folder = FolderOf(*user, work.dir);
    const auto got = program_run::RunAs(*user, folder, [] {
        fs::permissions(".", fs::perms::owner_read | fs::perms::owner_exec);
        HighScore = 123456;
        SaveHighScore();
        fs::permissions(".", fs::perms::owner_all);
        return std::to_string(Names().size());
    });
    ASSERT_TRUE(got);
    EXPECT_EQ(got->said, NotKept("123456", "Permission denied"));
    EXPECT_EQ(got->result, "0") << "nothing made";
}

TEST_F(ScoreFile, ANameThatCannotBeReadIsNeverReplaced)
{
    // Each kind, as the reader refuses it; none may be replaced by the save, which says so.
    struct Case {
        const char* name;
        void (*make)();
        fs::file_type kind;  // what stands under the name after the save, links not followed
        const char* why;
    } cases[] = {
        {"a folder", [] { fs::create_directories("score.dat/inside"); }, fs::file_type::directory,
         "not a regular file"},
        {"a pipe", [] { ASSERT_EQ(mkfifo("score.dat", 0600), 0); }, fs::file_type::fifo, "not a regular file"},
        {"a link to a device", [] { fs::create_symlink("/dev/null", "score.dat"); }, fs::file_type::symlink,
         "not a regular file"},
        {"a link loop", [] { fs::create_symlink("score.dat", "score.dat"); }, fs::file_type::symlink,
         "Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all("score.dat");
        c.make();
        HighScore = 123456;
        EXPECT_EQ(SaveSays(), NotKept("123456", std::string(c.why) + ", left as it is"));
        EXPECT_EQ(fs::symlink_status("score.dat").type(), c.kind);
        EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"}) << "no temporary file is left";
    }
}

// The program as a user who is not the superuser (who reads a file of mode 000), from a copy
// of its own that the user may reach wherever the build lies.
TEST_F(ScoreFile, AFileThatMayNotBeReadIsLeftAsItIs)
{
    const std::optional<program_run::User> user = program_run::NormalUser();
    if (!user) GTEST_SKIP() << "no user but the superuser to run the program as";
    std::string exe = program_run::CopyProgramForAll(SHOOTER_CLASSIC_EXE, work.dir / "bin").string();
    const fs::path folder = FolderOf(*user, work.dir);
    const fs::path file = folder / "score.dat";
    program_run::WriteText(file, "123456");
    ASSERT_EQ(chown(file.c_str(), user->uid, user->gid), 0);
    fs::permissions(file, fs::perms::none);
    program_run::WriteText(folder / "input.txt", "20 down Esc\n");
    std::vector<std::string> env =
        program_run::Environment({"SHOOTER_HEADLESS=1", "SHOOTER_INPUT=" + (folder / "input.txt").string()});
    std::vector<char*> envp;
    for (std::string& v : env) envp.push_back(v.data());
    envp.push_back(nullptr);
    char* argv[] = {exe.data(), nullptr};
    const auto got = program_run::RunAs(*user, folder, [&] {
        execve(exe.c_str(), argv, envp.data());
        _exit(127);
        return std::string();
    });
    ASSERT_TRUE(got) << "the run did not end with 0";
    EXPECT_EQ(got->said, "high score: \"score.dat\": Permission denied, taken as no file\n" +
                             NotKept("500", "Permission denied, left as it is"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
    fs::permissions(file, fs::perms::owner_read);
    EXPECT_EQ(program_run::ReadAll(file), "123456");
}

TEST_F(ScoreFile, NewFilesLeftByAGoneProcessAreRemovedAtTheNextSave)
{
    // A process that is gone: a child that has ended and been waited for.
    const pid_t child = fork();
    if (child == 0) _exit(0);
    ASSERT_GT(child, 0);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    const std::string gone = std::to_string(child), live = std::to_string(getppid());
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {"score.dat." + gone + "-0.tmp", true},
        {"score.dat." + gone + "-4294967295.tmp", true},
        {"score.dat." + live + "-0.tmp", false},
        {"score.dat." + std::to_string(getpid()) + "-0.tmp", false},
        {"score.dat." + gone + "-0.tmp.bak", false},
        {"score.dat." + gone + ".tmp", false},
        {"score.dat." + gone + "-0.TMP", false},
        {"score.dat.0" + gone + "-0.tmp", false},
        {"score.dat." + gone + "-01.tmp", false},
        {"score.dat." + gone + "-x.tmp", false},
        {"score.dat." + gone + "-4294967296.tmp", false},
        // The largest process number there can be (no process has it), and one past it.
        {"score.dat.2147483647-0.tmp", true},
        {"score.dat.2147483648-0.tmp", false},
        {"score.dat.-0.tmp", false},
        {"other.dat." + gone + "-0.tmp", false},
        {"xscore.dat." + gone + "-0.tmp", false},
    };
    for (const Case& c : cases) program_run::WriteText(c.name, "1");
    // Only regular files: a folder or a link of the pattern is not this program's.
    const std::string folder = "score.dat." + gone + "-1.tmp", link = "score.dat." + gone + "-2.tmp";
    fs::create_directories(folder);
    program_run::WriteText("target.txt", "keep");
    fs::create_symlink("target.txt", link);
    HighScore = 4200;
    EXPECT_EQ(SaveSays(), "");
    for (const Case& c : cases) EXPECT_EQ(fs::exists(c.name), !c.removed) << c.name;
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(program_run::ReadAll("target.txt"), "keep");
    EXPECT_EQ(program_run::ReadAll("score.dat"), Stored("4200"));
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

TEST_F(ScoreFile, ALinkIsFollowedToTheFileItNames)
{
    // Each case makes score.dat a link (or a chain of them) and says where its chain ends:
    // the save writes the score there, in that file's folder, and every link stays as made.
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> links;  // the link, its text
        std::string target;                                      // where the chain ends
        std::string before;                                      // "" with missing: no file there yet
        bool missing;
        std::string after;  // the digits the target holds after a save of 123456
    };
    const std::string here = fs::current_path().string();
    const Case cases[] = {
        {"to a file beside it", {{"score.dat", "real.dat"}}, "real.dat", Stored("400"), false, "123456"},
        {"to a file in another folder", {{"score.dat", "other/real.dat"}}, "other/real.dat", Stored("400"), false,
         "123456"},
        {"by a whole path", {{"score.dat", here + "/other/real.dat"}}, "other/real.dat", Stored("400"), false,
         "123456"},
        {"a higher score through it", {{"score.dat", "other/real.dat"}}, "other/real.dat", Stored("777000"), false,
         "777000"},
        {"a chain, each text read from its own folder",
         {{"score.dat", "other/one"}, {"other/one", "../two/two"}, {"two/two", "../other/real.dat"}},
         "other/real.dat", Stored("400"), false, "123456"},
        {"to nothing: the target is made", {{"score.dat", "other/new.dat"}}, "other/new.dat", "", true, "123456"},
        {"a chain to nothing", {{"score.dat", "other/one"}, {"other/one", "new.dat"}}, "other/new.dat", "", true,
         "123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* name : {"other", "two", "score.dat", "real.dat"}) fs::remove_all(name);
        fs::create_directories("other");
        fs::create_directories("two");
        for (const auto& [link, text] : c.links) fs::create_symlink(text, link);
        if (!c.missing) program_run::WriteText(c.target, c.before);
        HighScore = 123456;
        EXPECT_EQ(SaveSays(), "");
        EXPECT_EQ(program_run::ReadAll(c.target), Stored(c.after));
        ASSERT_FALSE(fs::is_symlink(c.target));
        for (const auto& [link, text] : c.links) {
            ASSERT_TRUE(fs::is_symlink(link)) << link;
            EXPECT_EQ(fs::read_symlink(link), text) << link;
        }
        // Nothing else was made anywhere: no new file left in any folder.
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator("."))
            if (!fs::is_directory(entry.symlink_status())) names.push_back(entry.path().lexically_relative(".").string());
        std::vector<std::string> expected{c.target};
        for (const auto& [link, text] : c.links) expected.push_back(link);
        std::sort(names.begin(), names.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(names, expected);
        // Read back through the link.
        HighScore = 500;
        LoadHighScore();
        EXPECT_EQ(HighScore, std::stoi(c.after));
    }
}

TEST_F(ScoreFile, TwoRunsSavingAtOnceKeepTheHigherScore)
{
    // Real processes, started together on each round: one with a high score, the others with
    // the start-up 500, over a file holding 1000. Whichever order their saves take, the
    // higher score is what stays.
    constexpr int Rounds = 20, Runs = 4, High = 234103;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        program_run::WriteText("score.dat", Stored("1000"));
        int go[2];
        ASSERT_EQ(pipe(go), 0);
        std::vector<pid_t> runs;
        for (int run = 0; run < Runs; ++run) {
            const pid_t child = fork();
            if (child == 0) {
                close(go[1]);
                char byte;
                (void)!read(go[0], &byte, 1);  // all start at once: the pipe's end
                HighScore = run == round % Runs ? High : 500;
                SaveHighScore();
                _exit(0);
            }
            // EXPECT, not ASSERT, here and in the wait: every child started is let go and
            // waited for before the test may end and its folder go.
            EXPECT_GT(child, 0);
            if (child > 0) runs.push_back(child);
        }
        close(go[0]);
        close(go[1]);
        for (const pid_t child : runs) {
            int status = 0;
            EXPECT_EQ(waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        ASSERT_EQ(program_run::ReadAll("score.dat"), Stored(std::to_string(High)));
        EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"}) << "no new file is left";
    }
}

TEST_F(ScoreFile, AFileThatIsNotOursIsLeftAsItIsAndSaid)
{
    // 255 bytes of noise that begin with no blank, sign or digit.
    std::mt19937 noise(32);
    std::string random(255, '\0');
    for (char& c : random) c = char(noise() & 0xff);
    random[0] = char(0xc3);
    const std::string noScore = NotKept("500", "holds no score, left as it is");
    const std::string outside = NotKept("500", "holds a value outside 0..999999999, left as it is");
    struct Case {
        const char* name;
        std::string bytes;
        std::string said;   // by a save of 500
        std::string after;  // "" when the bytes stay as they were
        int loaded;         // from 500
    } cases[] = {
        {"255 random bytes", random, noScore, "", 500},
        {"letters", "abc", noScore, "", 500},
        {"blanks only", "   \n", noScore, "", 500},
        {"text after a zero byte only", std::string(1, '\0') + "4200", noScore, "", 500},
        {"zero bytes, then others", std::string(300, '\0') + "x", noScore, "", 500},
        {"more than 64 KiB of zero bytes", std::string(70000, '\0'), noScore, "", 500},
        {"one zero byte past 64 KiB", std::string(64 * 1024 + 1, '\0'), noScore, "", 500},
        {"past the cap", "1000000000", outside, "", 500},
        {"past an int", "99999999999999999999", outside, "", 500},
        {"negative", "-7000", outside, "", 500},
        // Read as the decimal conversion reads them: ours, and replaced by the higher score.
        {"digits then a letter", "1234x", "", Stored("1234"), 1234},
        {"digits, a blank, letters", "1234 points", "", Stored("1234"), 1234},
        {"below the score in hand", "42x", "", Stored("500"), 500},
        {"empty", "", "", Stored("500"), 500},
        {"zero bytes only", std::string(255, '\0'), "", Stored("500"), 500},
        {"a few zero bytes", std::string(3, '\0'), "", Stored("500"), 500},
        {"more zero bytes than 255", std::string(1000, '\0'), "", Stored("500"), 500},
        {"64 KiB of zero bytes", std::string(64 * 1024, '\0'), "", Stored("500"), 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        program_run::WriteText("score.dat", c.bytes);
        HighScore = 500;
        LoadHighScore();
        EXPECT_EQ(HighScore, c.loaded);
        HighScore = 500;
        EXPECT_EQ(SaveSays(), c.said);
        EXPECT_EQ(program_run::ReadAll("score.dat"), c.after.empty() ? c.bytes : c.after);
        EXPECT_EQ(Names(), std::vector<std::string>{"score.dat"});
    }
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

using program_run::NormalUser;
using program_run::User;

// Runs SaveHighScore with `score` in hand in a child process as `user`, in `folder` (which
// that user owns). What it said on standard error; nullopt when the child did not run it.
std::optional<std::string> SaveAs(const User& user, const fs::path& folder, int score)
{
    const auto got = program_run::RunAs(user, folder, [score] {
        HighScore = score;
        SaveHighScore();
        return std::string();
    });
    if (!got) return std::nullopt;
    return got->said;
}

TEST_F(ScoreFile, AFileItsOwnerMayNotWriteIsLeftAndAReplacedFileKeepsItsMode)
{
    const std::optional<User> user = NormalUser();
    if (!user) GTEST_SKIP() << "no user but the superuser to run the save as";
    // The user's own file in the user's own folder: the folder would let any file be
    // replaced, the file's mode says whether this one may be.
    struct Case {
        fs::perms mode;
        bool replaced;
    } cases[] = {
        {fs::perms(0444), false}, {fs::perms(0400), false}, {fs::perms(0600), true},
        {fs::perms(0640), true},  {fs::perms(0644), true},  {fs::perms(0660), true},
    };
    const fs::path folder = FolderOf(*user, work.dir);
    const fs::path file = folder / "score.dat";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.mode)));
        fs::remove(file);
        fs::remove(folder / "other.dat");
        program_run::WriteText(file, Stored("400"));
        ASSERT_EQ(chown(file.c_str(), user->uid, user->gid), 0);
        fs::permissions(file, c.mode);
        // A second name of the same file keeps what the file held before a save.
        fs::create_hard_link(file, folder / "other.dat");
        const std::optional<std::string> said = SaveAs(*user, folder, 123456);
        ASSERT_TRUE(said);
        struct stat after{};
        ASSERT_EQ(stat(file.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, unsigned(c.mode));
        EXPECT_EQ(after.st_uid, user->uid);
        EXPECT_EQ(after.st_gid, user->gid);
        EXPECT_EQ(program_run::ReadAll(file), Stored(c.replaced ? "123456" : "400"));
        EXPECT_EQ(program_run::ReadAll(folder / "other.dat"), Stored("400"));
        EXPECT_EQ(*said,
                  c.replaced ? "" : NotKept("123456", "may not be written (Permission denied), left as it is"));
    }
}

TEST_F(ScoreFile, TheSuperuserKeepsTheOwnerAndModeOfTheFileItReplaces)
{
    const std::optional<User> user = NormalUser();
    if (geteuid() != 0 || !user) GTEST_SKIP() << "only the superuser may give a file to another user";
    for (const fs::perms mode : {fs::perms(0640), fs::perms(0444)}) {
        SCOPED_TRACE(std::to_string(int(mode)));
        program_run::WriteText("score.dat", Stored("400"));
        ASSERT_EQ(chown("score.dat", user->uid, user->gid), 0);
        fs::permissions("score.dat", mode);
        HighScore = 123456;
        EXPECT_EQ(SaveSays(), "");
        struct stat after{};
        ASSERT_EQ(stat("score.dat", &after), 0);
        EXPECT_EQ(after.st_mode & 07777, unsigned(mode));
        EXPECT_EQ(after.st_uid, user->uid);
        EXPECT_EQ(after.st_gid, user->gid);
        EXPECT_EQ(program_run::ReadAll("score.dat"), Stored("123456"));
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
    // Taken as no file by both reads, said once; left as it is by the save, which says so.
    EXPECT_EQ(program_run::ReadAll(work.dir / "stderr.txt"),
              "high score: \"score.dat\": not a regular file, taken as no file\n" +
                  NotKept("500", "not a regular file, left as it is"));
    const program_run::TraceTable trace = program_run::ReadTrace(work.dir / "trace.tsv");
    ASSERT_NE(trace.FirstInScene(2), trace.rows.size()) << "the game started";
    EXPECT_EQ(fs::symlink_status(work.dir / "score.dat").type(), fs::file_type::fifo);
}

}  // namespace
