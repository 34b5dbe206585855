// What 'Y' on the continue prompt leaves, in every build and stage: the stage unpaused and
// the prompt down, the stage's bombs, 111 energy, the score back to 0, a grace period and the
// ship alive. Checked as EXPECT_TRUE(ContinueTaken(bombs)), which names each value that is off.
#pragma once
#include <gtest/gtest.h>

#include "game/GameValues.h"

inline ::testing::AssertionResult ContinueTaken(int bombs)
{
    struct Value {
        const char* name;
        int is, must;
    };
    const Value values[] = {
        {"Paused", Paused, 0},         {"ContinuePrompt", ContinuePrompt, 0}, {"BombStock", BombStock, bombs},
        {"Energy", Energy, 111},       {"Score", Score, 0},                   {"RespawnGrace", RespawnGrace, 1},
        {"PlayerAlive", PlayerAlive, 1},
    };
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    bool off = false;
    for (const Value& v : values)
        if (v.is != v.must) {
            if (!off) result = ::testing::AssertionFailure() << "the continue's values are off:";
            off = true;
            result << " " << v.name << " " << v.is << " (not " << v.must << ")";
        }
    return result;
}
