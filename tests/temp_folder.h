// A fresh folder of a test's own below the system's temporary one. CTest runs the cases of
// one test program side by side, each as its own process, and another checkout's suite may
// run at the same time: the name holds the process and the case, so no two cases ever share
// one, and whatever an earlier run left under it is gone.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace temp_folder {

inline std::filesystem::path Fresh(const std::string& prefix)
{
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? test->name() : "none";
    for (char& c : name)
        if (c == '/') c = '_';  // a parameterised case's number
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(getpid()) + "-" + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace temp_folder
