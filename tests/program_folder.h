// A program folder of a test's own: a fresh folder of the system's temporary one that the
// platform takes as the program's folder while the test runs. CTest runs the cases of one
// test program side by side, each as its own process; what one case puts beside its program
// (pictures, sounds, a pack) no other case, and no other test program, ever sees.
#pragma once
#include <filesystem>

#include "platform/pfInternal.h"
#include "temp_folder.h"

namespace program_folder {

namespace fs = std::filesystem;

struct OwnProgramFolder {
    fs::path dir;
    // Made empty and taken as the program's folder; named after the process and the test.
    void Enter()
    {
        dir = temp_folder::Fresh("shooter-program");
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
