// A program folder of a test's own: a fresh folder of the system's temporary one that the
// platform takes as the program's folder while the test runs. CTest runs the cases of one
// test program side by side, each as its own process; what one case puts beside its program
// (pictures, sounds, a pack) no other case, and no other test program, ever sees.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/pfInternal.h"

namespace program_folder {

namespace fs = std::filesystem;

struct OwnProgramFolder {
    fs::path dir;
    // Made empty and taken as the program's folder; named after the process and the test.
    void Enter()
    {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = test ? test->name() : "none";
        for (char& c : name)
            if (c == '/') c = '_';  // a parameterised case's number
        dir = fs::temp_directory_path() / ("shooter-program-" + std::to_string(getpid()) + "-" + name);
        fs::remove_all(dir);
        fs::create_directories(dir);
        pf::detail::useProgramDir(dir);
    }
    // Back to the test program's own folder; everything put in this one is gone.
    void Leave()
    {
        pf::detail::useProgramDir({});
        if (!dir.empty()) fs::remove_all(dir);
        dir.clear();
    }
};

}  // namespace program_folder
