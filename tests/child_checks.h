// Checks of what a process does once (a line said once, a window that starts with the
// process, a library kept loaded for good), run in a child process of the test: the child
// starts from this process's state and takes what it changes with it, so the test passes
// repeated and in any order. The child's failures are printed as it meets them.
#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#include "program_run.h"

namespace child_checks {

// Runs `checks` (EXPECTs and ASSERTs as anywhere) in a forked child; the test fails when any
// of them failed there, or the child hung or died.
inline void InAChild(const std::function<void()>& checks)
{
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        checks();
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_TRUE(program_run::WaitWithin(child, status, 120)) << "the child hung";
    ASSERT_TRUE(WIFEXITED(status)) << "the child died, status " << status;
    const int failed = WEXITSTATUS(status);
    EXPECT_EQ(failed, 0) << "a check failed in the child (printed above)";
}

}  // namespace child_checks
