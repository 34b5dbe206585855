// Keeping loaded libraries resident: a library loaded when the mark is set stays loaded once
// its last handle is closed, where without the mark it is unloaded.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "child_checks.h"
#include "platform/pfInternal.h"

namespace {

bool loaded(const char* path) { return dlopen(path, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

// The mark is for good: once set, no library of the process is unloaded again. So the test
// runs in a child of its own, which a repeat or another order of tests finds unmarked.
TEST(KeepLoadedLibraries, AProbeLoadedAtTheMarkOutlivesItsLastHandle)
{
    child_checks::InAChild([] {
        // Unmarked, closing the only handle unloads it: what SDL does to the GL driver.
        void* first = dlopen(RESIDENT_PROBE, RTLD_NOW);
        ASSERT_NE(first, nullptr) << dlerror();
        ASSERT_EQ(dlclose(first), 0);
        ASSERT_FALSE(loaded(RESIDENT_PROBE));

        void* handle = dlopen(RESIDENT_PROBE, RTLD_NOW);
        ASSERT_NE(handle, nullptr) << dlerror();
        EXPECT_GE(pf::detail::keepLoadedLibraries(), 1);
        ASSERT_EQ(dlclose(handle), 0);
        ASSERT_TRUE(loaded(RESIDENT_PROBE));
        // Still its code, at its place.
        void* again = dlopen(RESIDENT_PROBE, RTLD_NOW | RTLD_NOLOAD);
        auto value = reinterpret_cast<int (*)()>(dlsym(again, "residentProbeValue"));
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value(), 41);
        dlclose(again);
    });
}

}  // namespace
