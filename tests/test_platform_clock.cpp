// The headless virtual clock: it moves only when the program waits, and 60 Hz frames
// measure 16, 17, 17 ms. The real clock's waits end at their moment, not before, and the
// loop's wait between frames ends at once for an event.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "platform/pfAutomation.h"
#include "platform/pfClock.h"
#include "platform/pfInternal.h"
#include "platform/pfSystem.h"
#include "platform/pfWindow.h"

namespace {

using namespace pf;

std::vector<std::pair<uint64_t, uint64_t>> advances;
void recordAdvance(uint64_t from, uint64_t to) { advances.push_back({from, to}); }

class VirtualClock : public testing::Test {
protected:
    void SetUp() override
    {
        RunConfig c;
        c.headless = true;
        setRunConfig(c);
        detail::resetVirtualClock();
        advances.clear();
        detail::setClockAdvanceHook(recordAdvance);
    }
    void TearDown() override { detail::setClockAdvanceHook(nullptr); }
};

TEST_F(VirtualClock, StandsStillUntilTheProgramWaits)
{
    EXPECT_EQ(millis(), 0u);
    EXPECT_EQ(counterFrequency(), 1'000'000'000u);
    sleepMs(0);  // gives up the slice only
    EXPECT_EQ(counter(), 0u);
    sleepMs(20);
    EXPECT_EQ(millis(), 20u);
    EXPECT_EQ(counter(), 20'000'000u);
    waitUntilCounter(5);  // already past: no move
    EXPECT_EQ(counter(), 20'000'000u);
    waitUntilCounter(25'500'000);
    EXPECT_EQ(counter(), 25'500'000u);
    EXPECT_EQ(millis(), 25u);
    // The mixer hears exactly the spans that passed, once each.
    std::vector<std::pair<uint64_t, uint64_t>> expected = {{0, 20'000'000}, {20'000'000, 25'500'000}};
    EXPECT_EQ(advances, expected);
}

TEST_F(VirtualClock, VerticalBlanksComeSixtyTimesASecond)
{
    // Frame times in whole milliseconds repeat 16, 17, 17.
    std::vector<uint64_t> frameMs;
    uint64_t last = millis();
    for (int i = 0; i < 6; ++i) {
        waitVerticalBlank();
        frameMs.push_back(millis() - last);
        last = millis();
    }
    EXPECT_EQ(frameMs, (std::vector<uint64_t>{16, 17, 17, 16, 17, 17}));
    for (int i = 6; i < 60; ++i) waitVerticalBlank();
    EXPECT_EQ(counter(), 1'000'000'000u);
    // From the middle of a frame the wait ends at the next boundary, never later.
    sleepMs(3);
    waitVerticalBlank();
    EXPECT_EQ(counter(), 1'016'666'666u);
}

TEST_F(VirtualClock, WallClockIsTheSeedPlusVirtualSeconds)
{
    RunConfig c;
    c.headless = true;
    c.seed = 1000;
    setRunConfig(c);
    EXPECT_EQ(timeSeed(), 1000u);
    EXPECT_EQ(wallClockSeconds(), 1000);
    sleepMs(2500);
    EXPECT_EQ(wallClockSeconds(), 1002);
    c.seed.reset();
    setRunConfig(c);
    EXPECT_EQ(timeSeed(), 0u);  // headless without a seed still repeats
    LocalTime t = localTime();
    EXPECT_EQ(t.year, 1970);
    EXPECT_EQ(t.weekday, 4);  // 1 January 1970 was a Thursday
}

TEST_F(VirtualClock, TheLoopsWaitLeavesTheClockToThePass)
{
    // Nothing arrives from outside a headless run: the wait returns at once, and the idle
    // pass moves the virtual clock itself, so a run keeps its passes.
    EXPECT_FALSE(waitEventUntil(50'000'000));
    EXPECT_EQ(counter(), 0u);
    Event key;
    key.kind = EventKind::KeyDown;
    key.key = 'A';
    pushEvent(key);
    EXPECT_TRUE(waitEventUntil(50'000'000));
    EXPECT_EQ(counter(), 0u);
    detail::resetEventState();
}

// The real clock, with no window: the waits a loop makes between frames.
class RealClock : public testing::Test {
protected:
    void SetUp() override
    {
        setRunConfig(RunConfig{});
        detail::resetEventState();
    }
    void TearDown() override
    {
        detail::resetEventState();
        RunConfig c;
        c.headless = true;
        setRunConfig(c);
    }
};

TEST_F(RealClock, WaitsEndAtTheirMomentNotBefore)
{
    ASSERT_FALSE(headless());
    // Deadlines a few milliseconds ahead, under and over the length at which the wait for
    // the window's events hands over to the final sleep.
    for (uint64_t aheadNs : {300'000ull, 1'500'000ull, 2'500'000ull, 6'000'000ull}) {
        SCOPED_TRACE(aheadNs);
        uint64_t due = counter() + aheadNs;
        waitUntilCounter(due);
        EXPECT_GE(counter(), due);
        due = counter() + aheadNs;
        EXPECT_FALSE(waitEventUntil(due));
        EXPECT_GE(counter(), due);
    }
    const uint64_t now = counter();
    waitUntilCounter(now - 1);  // already past
    EXPECT_FALSE(waitEventUntil(now - 1));
}

TEST_F(RealClock, AnEventEndsTheLoopsWaitAtOnce)
{
    Event key;
    key.kind = EventKind::KeyDown;
    key.key = 'A';
    pushEvent(key);
    // Far ahead: the wait must not even begin.
    const uint64_t due = counter() + 5'000'000'000ull;
    EXPECT_TRUE(waitEventUntil(due));
    EXPECT_LT(counter(), due);
    Event e;
    ASSERT_TRUE(pollEvent(e));
    EXPECT_EQ(e.key, 'A');
}

TEST(Random, FifteenBitGeneratorRepeats)
{
    seedRandom(1);
    // The classic generator's first values from seed 1.
    std::vector<int> first;
    for (int i = 0; i < 4; ++i) first.push_back(random15());
    EXPECT_EQ(first, (std::vector<int>{16838, 5758, 10113, 17515}));
    seedRandom(42);
    int a = random15();
    seedRandom(42);
    EXPECT_EQ(random15(), a);
    for (int i = 0; i < 10000; ++i) {
        int v = random15();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 32767);
    }
}

}  // namespace
