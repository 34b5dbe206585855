// Keeping loaded libraries resident: a library loaded when the mark is set stays loaded once
// its last handle is closed, where without the mark it is unloaded.
#include <gtest/gtest.h>

#include <dlfcn.h>

#include "platform/pfInternal.h"

namespace {

bool loaded(const char* path) { return dlopen(path, RTLD_NOW | RTLD_NOLOAD) != nullptr; }

TEST(KeepLoadedLibraries, AProbeLoadedAtTheMarkOutlivesItsLastHandle)
{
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
}

}  // namespace
