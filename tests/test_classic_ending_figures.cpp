// The earlier build's ending slides at the bottom edge: a slide that lands on line 480 still
// falls on; one that passes it is parked.
#include <gtest/gtest.h>

#include "app/CommonObjects.h"
#include "builds/classic/ClassicEndingSlides.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "library/kzGlobals.h"

namespace {

namespace Slides = ClassicEndingSlides;

TEST(EarlierEndingFigures, ASlideIsParkedOnlyOncePastLine480)
{
    SelectBuild(ClassicSettings);
    CommonObjects::Reset();
    FrameTime = 0.25f;  // 178 px/s: 44.5 a step
    struct Case {
        float landsOn;
        bool stays;
    };
    for (const Case c : {Case{480.0f, true}, Case{480.25f, false}}) {
        Slides::EndingSlide& s = Slides::Records[0];
        s.active = 1;
        s.x = 100.0f;
        s.vy = 178.0f;
        s.y = c.landsOn - 44.5f;
        Slides::Move(0);
        EXPECT_EQ(s.active, c.stays ? 1 : 0) << c.landsOn;
        EXPECT_EQ(s.y, c.stays ? c.landsOn : 500.0f) << c.landsOn;
    }
    SelectBuild(WindowedSettings);
}

}  // namespace
