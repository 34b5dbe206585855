// Running the programs as separate processes under the headless contract, and reading
// their traces, for the end-to-end tests.
#pragma once
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "temp_folder.h"

extern char** environ;

namespace program_run {

namespace fs = std::filesystem;

inline std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A fresh folder of the test's own made the working folder, for code that keeps its files
// there (score.dat); Leave() goes back and removes it. Every user may pass into it, so a
// test may run something there as another.
struct WorkFolder {
    fs::path dir, before;
    void Enter(const std::string& prefix)
    {
        dir = temp_folder::FreshForAll(prefix);
        before = fs::current_path();
        fs::current_path(dir);
    }
    void Leave()
    {
        fs::current_path(before);
        fs::remove_all(dir);
    }
};

// The three programs, by the name they are started as.
struct Program {
    const char* name;
    const char* exe;
};
inline const Program Programs[] = {
    {"shooter", SHOOTER_EXE},
    {"shooter_full", SHOOTER_FULL_EXE},
    {"shooter_classic", SHOOTER_CLASSIC_EXE},
};
// A test's parameter shown by the program's name.
inline void PrintTo(const Program& p, std::ostream* out) { *out << p.name; }

// A picture, a sound or a song the programs read. Nothing a run writes (score.dat and the
// new files of its save) is one: a link to such a file would carry the run's writes into
// the folder every test shares.
inline bool IsAsset(const fs::path& file)
{
    std::string ext = file.extension().string();
    for (char& c : ext) c = char(std::toupper(static_cast<unsigned char>(c)));
    return ext == ".BMP" || ext == ".WAV" || ext == ".MID";
}

// Puts every asset file of `from` into `to` (a real folder, so single files can be taken
// away) by `place`, which makes the second path stand for the first.
inline void PlaceAssets(const fs::path& from, const fs::path& to, void (*place)(const fs::path&, const fs::path&))
{
    fs::create_directories(to);
    for (const auto& item : fs::directory_iterator(from))
        if (item.is_regular_file() && IsAsset(item.path())) place(item.path(), to / item.path().filename());
}

inline void LinkFile(const fs::path& file, const fs::path& as) { fs::create_symlink(file, as); }

inline void LinkAssets(const fs::path& from, const fs::path& to) { PlaceAssets(from, to, &LinkFile); }

// A copy of the program `exe` in the folder `dir` with its asset files and asset folders put
// beside it by `place` (none when null); nothing else. The copy's path.
inline fs::path PlaceProgram(const char* exe, const fs::path& dir, void (*place)(const fs::path&, const fs::path&))
{
    const fs::path from = fs::path(exe).parent_path(), copy = dir / fs::path(exe).filename();
    fs::create_directories(dir);
    fs::copy_file(exe, copy);
    if (place == nullptr) return copy;
    PlaceAssets(from, dir, place);
    for (const char* folder : {"IMAGE", "SOUND", "MIDI"})
        if (fs::is_directory(from / folder)) PlaceAssets(from / folder, dir / folder, place);
    return copy;
}

// A copy of the program `exe` in the folder `dir`, with its asset files and asset folders
// linked when `withAssets`; nothing else. The copy's path.
inline fs::path CopyProgram(const char* exe, const fs::path& dir, bool withAssets)
{
    return PlaceProgram(exe, dir, withAssets ? &LinkFile : nullptr);
}

// A copy of the program `exe` and of its assets in `dir`, which every user may read (the
// program run) and pass (its folders): another user may run it from there, where a link into
// the build would end in a folder of the build's owner that the user may not enter.
inline fs::path CopyProgramForAll(const char* exe, const fs::path& dir)
{
    const fs::path copy = PlaceProgram(exe, dir, [](const fs::path& file, const fs::path& as) {
        fs::copy_file(file, as);
        fs::permissions(as, fs::perms(0644));
    });
    for (const fs::path& folder : {dir, dir / "IMAGE", dir / "SOUND", dir / "MIDI"})
        if (fs::is_directory(folder)) fs::permissions(folder, fs::perms(0755));
    fs::permissions(copy, fs::perms(0755));
    return copy;
}

// This process's environment for a program it starts: without our SHOOTER_ variables and
// those whose names begin with one of `drop`, then `set` in order.
inline std::vector<std::string> Environment(const std::vector<std::string>& set,
                                            std::initializer_list<std::string_view> drop = {})
{
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view var = *e;
        bool kept = var.rfind("SHOOTER_", 0) != 0;
        for (std::string_view prefix : drop) kept = kept && var.rfind(prefix, 0) != 0;
        if (kept) env.emplace_back(var);
    }
    env.insert(env.end(), set.begin(), set.end());
    return env;
}

// `vars` as NAME=value entries, in order.
inline std::vector<std::string> Assignments(const std::map<std::string, std::string>& vars)
{
    std::vector<std::string> out;
    for (const auto& [k, v] : vars) out.push_back(k + "=" + v);
    return out;
}

// Starts `exe` with the environment `env`, in `dir` as its working folder; standard output
// and error go to files in `dir`. -1 when it did not start.
inline pid_t StartWith(const char* exe, const fs::path& dir, std::vector<std::string> env)
{
    std::vector<char*> envp;
    for (std::string& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (dir / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, (dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::string program = exe;
    char* argv[] = {program.data(), nullptr};
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, exe, &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// Starts `exe` with SHOOTER_HEADLESS=1 plus `vars` (no other SHOOTER_ variable of ours
// leaks in), in `dir` as its working folder: what a program keeps there (the earlier build's
// score.dat) is its test's alone, never in a folder other tests share. Standard output and
// error go to files in `dir`. -1 when it did not start.
inline pid_t StartProgram(const char* exe, const fs::path& dir, const std::map<std::string, std::string>& vars)
{
    std::vector<std::string> set{"SHOOTER_HEADLESS=1"};
    for (std::string& v : Assignments(vars)) set.push_back(std::move(v));
    return StartWith(exe, dir, Environment(set));
}

// The exit code, or -1 when the process did not end normally.
inline int WaitProgram(pid_t pid)
{
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int RunProgram(const char* exe, const fs::path& dir, const std::map<std::string, std::string>& vars)
{
    return WaitProgram(StartProgram(exe, dir, vars));
}

// RunProgram's result for a program still running after its time: it was killed.
inline constexpr int Hung = -2;

// Waits for `pid` for at most `seconds`; one still running then is killed. False when it
// was killed so; `status` is the wait status either way (-1, neither exited nor signalled,
// when there was nothing to wait for).
inline bool WaitWithin(pid_t pid, int& status, int seconds = 300)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done < 0) status = -1;
        if (done != 0) return true;
        if (std::chrono::steady_clock::now() >= end) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return false;
        }
        usleep(20000);
    }
}

// RunProgram for a run that might hang: a program still running after `seconds` (far more
// than the run needs) is killed, and the test fails on Hung rather than waiting for ever.
inline int RunProgramWithin(const char* exe, const fs::path& dir, const std::map<std::string, std::string>& vars,
                            int seconds = 300)
{
    const pid_t pid = StartProgram(exe, dir, vars);
    if (pid < 0) return -1;
    int status = 0;
    if (!WaitWithin(pid, status, seconds)) return Hung;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A user who is not the superuser: this one, or `nobody` when the tests run as the superuser
// (CI does), who may read and write any file and has no process limit. nullopt when there is
// none.
struct User {
    uid_t uid;
    gid_t gid;
};
inline std::optional<User> NormalUser()
{
    if (geteuid() != 0) return User{geteuid(), getegid()};
    const passwd* nobody = getpwnam("nobody");
    if (nobody == nullptr || nobody->pw_uid == 0) return std::nullopt;
    return User{nobody->pw_uid, nobody->pw_gid};
}

// In a forked child: becomes `user` where this process is the superuser, without its groups.
// false when it could not.
inline bool BecomeUser(const User& user)
{
    return geteuid() != 0 || (setgroups(0, nullptr) == 0 && setgid(user.gid) == 0 && setuid(user.uid) == 0);
}

// What a child's body gave back, and what it wrote on standard error meanwhile.
struct ChildSaid {
    std::string result, said;
};

// Runs `body` in a child process as `user`, in the folder `dir`; nullopt when the child could
// not become the user or enter the folder, or did not end as it should.
inline std::optional<ChildSaid> RunAs(const User& user, const fs::path& dir, const std::function<std::string()>& body)
{
    const fs::path said = temp_folder::Fresh("said") / "stderr.txt";
    std::fflush(nullptr);
    int result[2];
    // Closed on exec: a body that becomes another program leaves the result empty at once.
    if (pipe2(result, O_CLOEXEC) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == 0) {
        close(result[0]);
        const int err = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || dup2(err, 2) < 0 || !BecomeUser(user) || chdir(dir.c_str()) != 0) _exit(3);
        const std::string out = body();
        std::fflush(nullptr);
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = write(result[1], out.data() + done, out.size() - done);
            if (n <= 0) _exit(4);
            done += size_t(n);
        }
        _exit(0);
    }
    close(result[1]);
    ChildSaid got;
    char buffer[512];
    for (ssize_t n; child > 0 && (n = read(result[0], buffer, sizeof buffer)) > 0;) got.result.append(buffer, size_t(n));
    close(result[0]);
    int status = 0;
    const bool ended = child > 0 && WaitWithin(child, status) && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    got.said = ReadAll(said);
    fs::remove_all(said.parent_path());
    if (!ended) return std::nullopt;
    return got;
}

// While it lives, a file written by this process, or by a program it starts meanwhile, ends
// at `bytes`: a write past that fails as on a full disk (the signal it would raise is
// ignored).
struct FileSizeLimit {
    rlimit before{};
    struct sigaction signalBefore{};
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limit = before;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        struct sigaction ignore{};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &signalBefore);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        sigaction(SIGXFSZ, &signalBefore, nullptr);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
};

// A SHOOTER_TRACE file: the header's column names and every row's cells. Numeric columns
// read through At(); text columns (the music playing) through Text().
struct TraceTable {
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;

    int Column(const std::string& name) const
    {
        for (size_t i = 0; i < columns.size(); ++i)
            if (columns[i] == name) return int(i);
        return -1;
    }
    const std::string& Text(size_t row, const std::string& name) const { return rows[row][size_t(Column(name))]; }
    double At(size_t row, const std::string& name) const { return std::stod(Text(row, name)); }
    // First row at or after `from` whose scene is `scene`; rows.size() when none.
    size_t FirstInScene(int scene, size_t from = 0) const
    {
        for (size_t r = from; r < rows.size(); ++r)
            if (int(At(r, "scene")) == scene) return r;
        return rows.size();
    }
};

inline TraceTable ReadTrace(const fs::path& path)
{
    TraceTable t;
    std::istringstream in(ReadAll(path));
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        std::string cell;
        while (std::getline(cellsIn, cell, '\t')) cells.push_back(cell);
        if (header) {
            t.columns = cells;
            header = false;
            continue;
        }
        t.rows.push_back(cells);
    }
    return t;
}

}  // namespace program_run
