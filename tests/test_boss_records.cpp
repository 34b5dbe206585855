// The boss records: what the stage reset leaves in each, in every build, and the shared Hit.
#include <gtest/gtest.h>

#include "app/CommonObjects.h"
#include "app/StageObjects.h"
#include "enemies/BossRecords.h"
#include "game/BuildSettings.h"
#include "headless_layer.h"

namespace {

// Every test here switches to the headless layer first, and TearDown selects the windowed build
// again so that a build chosen by one case does not carry over into later tests.
class BossRecords : public ::testing::Test {
protected:
    void SetUp() override { UseHeadlessLayer(3); }
    void TearDown() override { SelectBuild(WindowedSettings); }
};

TEST_F(BossRecords, StageResetRestoresEveryBossInEveryBuild)
{
    // One row per build: the y where bosses 2 to 8 and their small blasts are parked, and the hit
    // points the reset gives each boss, in stage order.
    struct Case {
        const BuildSettings* build;
        float parkY;
        std::array<float, Bosses::Count> hitPoints;
    };
    const Case cases[] = {
        {&WindowedSettings, 2550.0f, {620, 720, 1020, 800, 1000, 1000, 1000, 1220}},
        {&FullScreenSettings, 2550.0f, {620, 720, 1020, 800, 1000, 1000, 1000, 1220}},
        {&ClassicSettings, 500.0f, {620, 600, 600, 800, 1000, 1000, 1000, 1220}},
    };
    for (const Case& c : cases) {
        SelectBuild(*c.build);
        // Every record gets non-reset values first, so each check below can only pass if the reset
        // wrote that field.
        for (Bosses::Boss& b : Bosses::All) {
            b.state = BossState{4, 7, 99, 300.0f, 200.0f, 150.0f, -3.0f, 40.0f, 1, 1, 1};
            b.bigBlasts[7] = BossBlast{3, 100.0f, 100.0f};
            b.smallBlasts[5] = BossBlast{9, 100.0f, 100.0f};
        }
        // Both resets run, as at a stage start; the checks do not tell which of the two restores
        // the bosses.
        CommonObjects::Reset();
        StageObjects::Reset();
        for (int stage = 1; stage <= Bosses::Count; ++stage) {
            SCOPED_TRACE(stage);
            // OfStage takes the 1-based stage, so stage 1 reads index 0 of the hit-point row.
            const Bosses::Boss& b = *Bosses::OfStage(stage);
            EXPECT_EQ(b.state.hitPoints, c.hitPoints[std::size_t(stage - 1)]);
            EXPECT_EQ(b.state.x, stage == 1 ? -640.0f : -500.0f);
            EXPECT_EQ(b.state.y, stage == 1 ? -800.0f : c.parkY);
            EXPECT_EQ(b.state.animCount + b.state.animFrame + b.state.attackCycle, 0);
            EXPECT_EQ(b.state.moveClock, 0.0f);
            EXPECT_EQ(b.state.defeatClock, 0.0f);
            EXPECT_EQ(b.state.noHit + b.state.wasHit + b.state.hitFlag, 0);
            for (const BossBlast& blast : b.bigBlasts) EXPECT_EQ(blast.frame, 0);
            for (const BossBlast& blast : b.smallBlasts) {
                EXPECT_EQ(blast.frame, 0);  // the next defeat's explosions start from their first cell
                EXPECT_EQ(blast.y, c.parkY);
            }
        }
    }
    // The per-boss names and Bosses::All name the same objects: a write through Boss1::Record
    // shows up in All[0].state.
    EXPECT_EQ(&Boss1::Record, &Bosses::All[0].state);
    EXPECT_EQ(&Boss8::SmallBlasts, &Bosses::All[7].smallBlasts);
    // Stages outside 1 to Count give a null pointer rather than an out-of-range entry.
    EXPECT_EQ(Bosses::OfStage(0), nullptr);
    EXPECT_EQ(Bosses::OfStage(9), nullptr);
}

TEST_F(BossRecords, HitOnlyRaisesTheFlag)
{
    Boss3::Record.hitPoints = 500.0f;
    Boss3::Record.hitFlag = 0;
    Boss3::Hit();
    EXPECT_EQ(Boss3::Record.hitFlag, 1);
    EXPECT_EQ(Boss3::Record.hitPoints, 500.0f);  // the weapon takes the hit points
}

}  // namespace
