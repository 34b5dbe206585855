// The earlier build's ending slides: when and where each starts, the fall and the parking,
// the counters' wrap at 3200, and the pictures drawn only inside the screen.
#include <gtest/gtest.h>

#include <array>

#include "app/CommonObjects.h"
#include "blit_log.h"
#include "builds/classic/ClassicEndingSlides.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "kzdraw_fixture.h"

namespace {

namespace Slides = ClassicEndingSlides;

class EarlierSlides : public KzDisplay {
protected:
    EarlierSlides() : KzDisplay(640, 480) {}
    void SetUp() override
    {
        SelectBuild(ClassicSettings);
        KzDisplay::SetUp();
        const BuildSettings& b = ClassicSettings;
        kzDraw::SetClip(b.clipLeft, b.clipTop, b.clipRight, b.clipBottom);
        // Each picture of its table size, filled with a colour of its own.
        for (std::size_t r = 0; r < Slides::Count; ++r) {
            const Slides::Row& row = Slides::Rows[r];
            *row.picture = Sprite(row.width, row.height, [r](int, int) { return Colour(r); });
        }
        CommonObjects::Reset();
        FrameTime = 0.25f;
    }
    void TearDown() override
    {
        KzDisplay::TearDown();
        SelectBuild(WindowedSettings);
    }
    static uint16_t Colour(std::size_t slide) { return uint16_t(0x0841 * (slide + 1)); }
    static void Ticks(int n)
    {
        for (int i = 0; i < n; ++i) Slides::Tick(0);
    }
};

TEST_F(EarlierSlides, EachSlideStartsOnItsTickAtItsPlace)
{
    struct Start {
        int tick;
        float x, y;
    };
    constexpr std::array<Start, Slides::Count> starts{{
        {10, 100, -360}, {400, 100, -380}, {800, 90, -380}, {1200, 100, -380},
        {1600, 130, -460}, {2000, 100, -460}, {2400, 70, -400}, {2800, 80, -380},
    }};
    // The common reset leaves every slide idle off the screen.
    for (const Slides::EndingSlide& s : Slides::Records) {
        EXPECT_EQ(s.active, 0);
        EXPECT_EQ(s.counter, 0);
        EXPECT_EQ(s.x, -500.0f);
        EXPECT_EQ(s.y, 500.0f);
        EXPECT_EQ(s.vy, 0.0f);
    }
    int ticks = 0;
    for (std::size_t r = 0; r < Slides::Count; ++r) {
        SCOPED_TRACE(testing::Message() << "slide " << r);
        Ticks(starts[r].tick - 1 - ticks);
        EXPECT_EQ(Slides::Records[r].active, 0);
        Ticks(1);
        ticks = starts[r].tick;
        EXPECT_EQ(Slides::Records[r].active, 1);
        EXPECT_EQ(Slides::Records[r].x, starts[r].x);
        EXPECT_EQ(Slides::Records[r].y, starts[r].y);
        if (r + 1 < Slides::Count) {
            EXPECT_EQ(Slides::Records[r + 1].active, 0);
        }
    }
    // A slide still up at its next start tick stays where it is; the counters wrap at 3200.
    Slides::Records[0].y = 100.0f;
    Ticks(3199 - ticks);
    for (const Slides::EndingSlide& s : Slides::Records) EXPECT_EQ(s.counter, 3199);
    Ticks(1);
    for (const Slides::EndingSlide& s : Slides::Records) EXPECT_EQ(s.counter, 0);
    Ticks(10);
    EXPECT_EQ(Slides::Records[0].y, 100.0f);
}

TEST_F(EarlierSlides, ASlideFallsAfterAStillFirstStepAndIsParkedBelowTheScreen)
{
    Ticks(10);
    Slides::EndingSlide& s = Slides::Records[0];
    Slides::Move(0);  // the stored speed of the reset: 0
    EXPECT_EQ(s.y, -360.0f);
    EXPECT_EQ(s.vy, 178.0f);
    int steps = 0;
    while (s.active) {
        Slides::Move(0);
        ++steps;
        if (s.active) {
            EXPECT_EQ(s.x, 100.0f);
            EXPECT_EQ(s.y, -360.0f + 44.5f * float(steps));
        }
    }
    EXPECT_EQ(steps, 19);  // 840 pixels at 44.5 a step: below 480 on the 19th
    EXPECT_EQ(s.x, -500.0f);
    EXPECT_EQ(s.y, 500.0f);
    for (std::size_t r = 1; r < Slides::Count; ++r) EXPECT_EQ(Slides::Records[r].active, 0);
    // Parked, it comes back on tick 10 of the next round.
    Ticks(3199);
    EXPECT_EQ(s.active, 0);
    Ticks(1);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.y, -360.0f);
}

TEST_F(EarlierSlides, EveryPictureIsDrawnWhileOneIsUpAndOnlyInsideTheScreen)
{
    BlitLog log;
    Slides::Draw(0);
    EXPECT_TRUE(BlitLog::Calls().empty());  // nothing up, nothing drawn

    Ticks(10);
    Slides::Records[0].y = -0.75f;  // truncated toward zero: row 0
    FillBack(0);
    Slides::Draw(0);
    ASSERT_EQ(BlitLog::Calls().size(), std::size_t(Slides::Count));
    for (std::size_t r = 0; r < Slides::Count; ++r) {
        const BlitLog::Call& c = BlitLog::Calls()[r];
        const Slides::Row& row = Slides::Rows[r];
        EXPECT_EQ(c.slot, *row.picture);
        EXPECT_EQ(c.srcLeft, 0);
        EXPECT_EQ(c.srcTop, 0);
        EXPECT_EQ(c.srcRight, row.width);
        EXPECT_EQ(c.srcBottom, row.height);
        EXPECT_EQ(BlitLog::Visible(c, ClassicSettings), r == 0) << r;  // the idle ones lie off it
    }
    EXPECT_EQ(BlitLog::Calls()[0].x, 100);
    EXPECT_EQ(BlitLog::Calls()[0].y, 0);
    EXPECT_EQ(Back(100, 0), Colour(0));
    EXPECT_EQ(Back(539, 359), Colour(0));
    EXPECT_EQ(Back(540, 0), 0);
    EXPECT_EQ(Back(100, 360), 0);

    // Every slide a hundred pixels into its fall, one past the right edge and the last at
    // the place where it is about to be parked: each cut to the screen.
    log.Clear();
    for (std::size_t r = 0; r < Slides::Count; ++r) {
        Slides::Records[r].active = 1;
        Slides::Records[r].x = Slides::Rows[r].x;
        Slides::Records[r].y = Slides::Rows[r].y + 100.0f;
    }
    Slides::Records[6].x = 600.0f;
    Slides::Records[7].y = 480.0f;
    FillBack(0);
    Slides::Draw(0);
    EXPECT_EQ(BlitLog::Calls().size(), std::size_t(Slides::Count));
    EXPECT_EQ(Back(95, 0), Colour(2));    // the widest of the first five
    EXPECT_EQ(Back(300, 20), Colour(5));  // 60 pixels higher than the others: rows 0 to 39
    EXPECT_EQ(Back(300, 40), Colour(4));
    EXPECT_EQ(Back(300, 99), Colour(4));
    EXPECT_EQ(Back(300, 100), 0);
    EXPECT_EQ(Back(639, 0), Colour(6));   // cut at the right edge
    EXPECT_EQ(Back(80, 479), 0);          // the last one lies just below the screen
}

}  // namespace
