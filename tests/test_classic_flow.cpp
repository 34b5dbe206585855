// The earlier build's game-over timer: every reset leaves it unarmed, so a game started after
// a game over, or on a machine whose clock is past 999,999,999 ms, is not sent back to the title.
#include <gtest/gtest.h>

#include "app/CommonObjects.h"
#include "app/StageObjects.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "headless_layer.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfClock.h"
#include "platform/pfInternal.h"
#include "stages/GameOver.h"

namespace {

TEST(ClassicFlow, TheGameOverTimerIsUnarmedAfterEveryReset)
{
    UseHeadlessLayer(5);
    SelectBuild(ClassicSettings);
    kzSystem::detail::ResetForTest();
    struct Case {
        const char* name;
        uint64_t clockMs;
        bool gameOverBefore;
    };
    const Case cases[] = {
        {"after a game over", 5000, true},
        {"clock past 999,999,999 ms", 1'200'000'000ull, false},
        {"both", 1'300'000'000ull, true},
    };
    for (const Case& c : cases) {
        pf::detail::advanceVirtualClock(c.clockMs * 1'000'000ull);
        if (c.gameOverBefore) {
            // A game over ran its course: the timer fired and stays expired.
            kzSystem::SetWait(1, 9000);
            pf::detail::advanceVirtualClock((pf::millis() + 10000) * 1'000'000ull);
            ASSERT_EQ(kzSystem::CheckWait(1), 1) << c.name;
        }
        // A new game: the resets, then a stage frame's game-over step.
        CommonObjects::Reset();
        StageObjects::Reset();
        Energy = 777;
        SceneId = 2;
        PrevSceneId = 2;
        for (int frame = 0; frame < 120; ++frame) {
            FrameTime = 1.0f / 64.0f;
            GameOverSequence::Tick();
            pf::detail::advanceVirtualClock((pf::millis() + 16) * 1'000'000ull);
        }
        EXPECT_EQ(SceneId, 2) << c.name;
        EXPECT_EQ(ControlLock, 0) << c.name;
    }
    SelectBuild(WindowedSettings);
}

}  // namespace
