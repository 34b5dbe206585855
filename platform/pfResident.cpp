// Keeping the shared libraries loaded so far resident to the end of the process. The leak
// check runs after SDL has closed the window and unloaded the GL driver it opened; a block
// the driver keeps would then be reported under no library's name, past any suppression.
#include <dlfcn.h>
#include <link.h>

#include <string>
#include <vector>

#include "pfInternal.h"

namespace pf::detail {

int keepLoadedLibraries()
{
    // Names first: dlopen is not to be called while the loader's list is being walked.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            if (info->dlpi_name && info->dlpi_name[0])
                static_cast<std::vector<std::string>*>(out)->emplace_back(info->dlpi_name);
            return 0;
        },
        &names);
    int kept = 0;
    for (const std::string& name : names) {
        // NOLOAD: only what is loaded already; NODELETE stays with the library after the
        // handle is closed again, so the count of references is left as it was.
        void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
        if (!handle) continue;  // the kernel's vDSO has no file to open
        dlclose(handle);
        ++kept;
    }
    return kept;
}

}  // namespace pf::detail
