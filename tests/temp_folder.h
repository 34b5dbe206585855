// A fresh folder of a test's own below the system's temporary one. CTest runs the cases of
// one test program side by side, each as its own process, and another checkout's suite may
// run at the same time: the name holds the process and the case, so no two cases ever share
// one, and whatever an earlier run left under it is gone. Scoped takes such a folder away
// again when its test has passed.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>
#include <utility>

namespace temp_folder {

inline std::filesystem::path FreshIn(const std::filesystem::path& base, const std::string& prefix)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "none";
    for (char& c : name)
        if (c == '/') c = '_';  // a parameterised case's number
    const std::filesystem::path dir = base / (prefix + "-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

inline std::filesystem::path Fresh(const std::string& prefix)
{
    return FreshIn(std::filesystem::temp_directory_path(), prefix);
}

// Whether every user may pass through every folder on the way to `dir`.
inline bool OpenToAll(const std::filesystem::path& dir)
{
    for (std::filesystem::path p = std::filesystem::absolute(dir);; p = p.parent_path()) {
        struct stat s{};
        if (stat(p.c_str(), &s) != 0 || (s.st_mode & S_IXOTH) == 0) return false;
        if (p == p.root_path()) return true;
    }
}

// A fresh folder, as Fresh, on a way every user may pass (the system's temporary folder, or
// /tmp where that one is closed), mode 0755: for what a test runs as another user.
inline std::filesystem::path FreshForAll(const std::string& prefix)
{
    const std::filesystem::path temp = std::filesystem::temp_directory_path();
    const std::filesystem::path dir = FreshIn(OpenToAll(temp) ? temp : std::filesystem::path("/tmp"), prefix);
    std::filesystem::permissions(dir, std::filesystem::perms(0755));
    return dir;
}

// Owns a folder made by Fresh or FreshForAll for as long as it lives. Going, it removes the
// folder with all in it when its test has passed, whichever way the test got there (to its
// end, a skip, an early return): a shared temporary folder gathers nothing run after run.
// When the test has failed it keeps the folder for a look, and says where.
class Scoped {
public:
    explicit Scoped(std::filesystem::path dir) : dir_(std::move(dir)) {}
    Scoped(const Scoped&) = delete;
    Scoped& operator=(const Scoped&) = delete;
    ~Scoped()
    {
        if (::testing::Test::HasFailure()) {
            std::cerr << "The test failed; its folder is kept: " << dir_.string() << "\n";
            return;
        }
        std::error_code error;
        std::filesystem::remove_all(dir_, error);
        // A folder that stays is a fault of the test's own: it fails, and names the folder.
        if (error || std::filesystem::exists(dir_, error))
            ADD_FAILURE() << "could not remove " << dir_.string() << ": "
                          << (error ? error.message() : "it is still there");
    }
    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return dir_ / name; }

private:
    std::filesystem::path dir_;
};

}  // namespace temp_folder
