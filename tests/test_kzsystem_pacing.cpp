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
    while (!kzSystem::FrameDue()) {
    }
    pf::sleepMs(5000);
    kzSystem::RestartFramePacing();
    kzSystem::ResetFrameTime();
    EXPECT_EQ(FrameTime, 0.0f);
    EXPECT_EQ(FrameClock, pf::millis());
    while (!kzSystem::FrameDue()) {
    }
    EXPECT_LT(FrameTime, 0.02f);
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
