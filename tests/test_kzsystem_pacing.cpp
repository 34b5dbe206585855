// Frame pacing on the headless virtual clock.
#include <gtest/gtest.h>

#include <vector>

#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "platform/pfAutomation.h"
#include "platform/pfClock.h"
#include "platform/pfInternal.h"
#include "headless_layer.h"

namespace {

class KzPacing : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseHeadlessLayer();
        pf::detail::resetVirtualClock();
        kzSystem::InitFrameTimer(60);
        kzSystem::SetFrameWait(1);
    }
    // Runs idle passes until `ms` of virtual time have gone by; returns the frame times
    // (whole ms) of the due frames. With vsync, a due frame waits for the vertical blank
    // as a scene's present does.
    static std::vector<int> Run(uint64_t ms, bool vsync)
    {
        std::vector<int> frames;
        const uint64_t end = pf::millis() + ms;
        for (int pass = 0; pass < 100000 && pf::millis() <= end; ++pass) {
            if (!kzSystem::FrameDue()) continue;
            frames.push_back(int(FrameTime * 1000.0f + 0.5f));
            if (vsync) pf::waitVerticalBlank();
        }
        return frames;
    }
};

TEST_F(KzPacing, SixtyDueFramesInAVirtualSecond)
{
    for (bool vsync : {false, true}) {
        SCOPED_TRACE(vsync);
        pf::detail::resetVirtualClock();
        kzSystem::InitFrameTimer(60);
        EXPECT_EQ(Run(1000, vsync).size(), 60u);
    }
}

TEST_F(KzPacing, FrameTimesRepeatSixteenSeventeenSeventeen)
{
    const std::vector<int> frames = Run(100, true);
    ASSERT_GE(frames.size(), 6u);
    EXPECT_EQ(std::vector<int>(frames.begin(), frames.begin() + 6), (std::vector<int>{16, 17, 17, 16, 17, 17}));
}

TEST_F(KzPacing, DueRules)
{
    while (!kzSystem::FrameDue()) {
    }
    pf::sleepMs(40);
    EXPECT_EQ(kzSystem::FrameDue(), 1);
    EXPECT_FLOAT_EQ(FrameTime, 0.04f);
    EXPECT_EQ(kzSystem::FrameDue(), 0);  // straight after a due frame
    EXPECT_EQ(kzSystem::FrameDue(), 1);  // the idle pass waited until it was due

    kzSystem::SetFrameWait(0);
    EXPECT_EQ(kzDraw::VSync, 1);
    EXPECT_EQ(kzSystem::FrameDue(), 1);
    EXPECT_EQ(kzSystem::FrameDue(), 1);
    kzSystem::SetFrameWait(1);
    EXPECT_EQ(kzDraw::VSync, 0);
}

// A frame up to a quarter second late is a slow frame and moves by all of its time; a longer
// one is a stop of the process (Ctrl+Z, a suspended machine) and counts as one frame
// interval, so the game goes on where it stopped. The frame after it is an ordinary one.
TEST_F(KzPacing, AStopCountsAsOneFrame)
{
    struct Case {
        unsigned ms;
        float frameTime;
    };
    const Case cases[] = {{200, 0.2f}, {250, 0.25f}, {251, 1.0f / 60.0f}, {100'000, 1.0f / 60.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        while (!kzSystem::FrameDue()) {
        }
        pf::sleepMs(c.ms);
        ASSERT_EQ(kzSystem::FrameDue(), 1);
        EXPECT_FLOAT_EQ(FrameTime, c.frameTime);
        while (!kzSystem::FrameDue()) {
        }
        EXPECT_LT(FrameTime, 0.02f);
    }
    // The loop's own measure alike.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        kzSystem::ResetFrameTime();
        pf::sleepMs(c.ms);
        kzSystem::UpdateFrameTime();
        EXPECT_FLOAT_EQ(FrameTime, c.frameTime);
    }
}

TEST_F(KzPacing, NextFrameDueIsTheMomentTheFrameFallsDue)
{
    constexpr uint64_t Interval = 16'666'666;  // counter counts of 1/60 s, truncated
    while (!kzSystem::FrameDue()) {
    }
    const uint64_t last = pf::counter();
    // Where the loop sleeps to between frames: one interval after the last due frame.
    ASSERT_EQ(kzSystem::NextFrameDue(), last + Interval);
    // A count before it the frame is not due (and the virtual clock is moved on to it).
    pf::detail::advanceVirtualClock(last + Interval - 1);
    EXPECT_EQ(kzSystem::FrameDue(), 0);
    EXPECT_EQ(pf::counter(), last + Interval);
    EXPECT_EQ(kzSystem::NextFrameDue(), last + Interval);
    // At it the frame is due, and the next one is an interval on from this one.
    EXPECT_EQ(kzSystem::FrameDue(), 1);
    EXPECT_EQ(kzSystem::NextFrameDue(), last + 2 * Interval);
    // A frame that comes late moves the next one with it: the lateness is not made up.
    pf::detail::advanceVirtualClock(last + 3 * Interval + 5'000'000);
    EXPECT_EQ(kzSystem::FrameDue(), 1);
    EXPECT_EQ(kzSystem::NextFrameDue(), last + 4 * Interval + 5'000'000);
    // Pacing off: every call is due, so there is nothing to sleep to.
    kzSystem::SetFrameWait(0);
    EXPECT_EQ(kzSystem::NextFrameDue(), 0u);
    kzSystem::SetFrameWait(1);
}

TEST_F(KzPacing, AClockThatGoesBackRestartsWithoutWaiting)
{
    pf::sleepMs(500);
    while (!kzSystem::FrameDue()) {
    }
    pf::detail::resetVirtualClock();
    EXPECT_EQ(kzSystem::FrameDue(), 0);
    EXPECT_EQ(pf::millis(), 0u);  // no wait on a negative elapsed time
    EXPECT_EQ(kzSystem::FrameDue(), 0);
    EXPECT_EQ(kzSystem::FrameDue(), 1);
}

TEST_F(KzPacing, RestartAfterALongInactivePeriodKeepsTheFrameShort)
{
    // Inactive for longer than a stop, and for less (which a frame would span whole).
    for (unsigned ms : {5000u, 200u}) {
        SCOPED_TRACE(ms);
        while (!kzSystem::FrameDue()) {
        }
        pf::sleepMs(ms);
        kzSystem::RestartFramePacing();
        kzSystem::ResetFrameTime();
        EXPECT_EQ(FrameTime, 0.0f);
        EXPECT_EQ(FrameClock, pf::millis());
        EXPECT_EQ(kzSystem::FrameDue(), 0) << "the next frame is an interval after the restart";
        while (!kzSystem::FrameDue()) {
        }
        EXPECT_LT(FrameTime, 0.02f);
    }
}

TEST_F(KzPacing, LoopFrameTime)
{
    kzSystem::ResetFrameTime();
    pf::sleepMs(25);
    kzSystem::UpdateFrameTime();
    EXPECT_FLOAT_EQ(FrameTime, 0.025f);
    EXPECT_EQ(FrameClock, pf::millis());
}

}  // namespace
