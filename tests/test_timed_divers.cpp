// The timed diving formations EnemyW3 and EnemyK21 driven as a stage frame drives them (Move,
// Draw, then Tick) through a whole cycle of their spawn clock and into the next: the call on
// which each member enters, its entry point, its dive at 200 px/s on both axes down to the
// bottom bound, and the length of an explosion.
#include <gtest/gtest.h>

#include <string>

#include "blit_log.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "player_fixture.h"

namespace {

struct Formation {
    const char* name;
    std::array<TimedEnemySlot, 5>* members;
    void (*tick)(int);
    void (*move)(int);
    void (*draw)(int);
    void (*hit)(int);
    float entryX, entryY;
    float vx, vy;
    bool halts;  // the explosion stands still
};

const Formation Formations[] = {
    {"EnemyW3", &EnemyW3::Members, EnemyW3::Tick, EnemyW3::Move, EnemyW3::Draw, EnemyW3::Hit, 540, 20, -200, 200, true},
    {"EnemyK21", &EnemyK21::Members, EnemyK21::Tick, EnemyK21::Move, EnemyK21::Draw, EnemyK21::Hit, 10, 20, 200, 200, false},
};

class TimedDivers : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        EffectsOn = 0;
        ImgW1Body = 200;
        ImgK19Body = 201;
        ImgZBAK2B = 202;
        for (const Formation& f : Formations)
            for (TimedEnemySlot& m : *f.members) {
                EnemyShared::Park(m);
                m.spawnTimer = 0;
                m.exploding = m.blastFrame = m.blastCycle = 0;
            }
    }
    void TearDown() override
    {
        EffectsOn = 0;
        PlayerStage::TearDown();
    }
};

}  // namespace

// Member i enters on the call that brings the clock to 30 (i + 1), at the kind's corner with
// its velocity; every frame after that it moves 200/64 px on both axes; its 148th move takes
// it past y 480 (the 147th leaves it at 479.375) and retires it. The clock's cycle is 151
// calls, so member 0, retired on frame 178, enters again on frame 181.
TEST_F(TimedDivers, MembersEnterDiveAndReturnThroughAWholeCycle)
{
    const float step = 200.0f / 64.0f;
    for (const Formation& f : Formations) {
        int entered[5] = {0, 0, 0, 0, 0};  // frame of the latest entry, 0 while parked
        for (int frame = 1; frame <= 151 + 60; ++frame) {
            f.move(0);
            f.draw(0);
            f.tick(0);
            for (int i = 0; i < 5; ++i) {
                const TimedEnemySlot& m = (*f.members)[std::size_t(i)];
                const std::string what =
                    std::string(f.name) + " member " + std::to_string(i) + " frame " + std::to_string(frame);
                ASSERT_EQ(m.spawnTimer, frame % 151) << what;
                if (frame % 151 == 30 * (i + 1)) {
                    ASSERT_EQ(entered[i], 0) << what << ": still flying at its count";
                    entered[i] = frame;
                    ASSERT_EQ(m.active, 1) << what;
                    EXPECT_EQ(m.x, f.entryX) << what;
                    EXPECT_EQ(m.y, f.entryY) << what;
                    EXPECT_EQ(m.vx, f.vx) << what;
                    EXPECT_EQ(m.vy, f.vy) << what;
                    continue;
                }
                if (entered[i] == 0) {
                    ASSERT_EQ(m.active, 0) << what;
                    continue;
                }
                const int moves = frame - entered[i];
                if (moves == 148) {
                    EXPECT_EQ(m.active, 0) << what << ": past the bottom";
                    entered[i] = 0;
                    continue;
                }
                ASSERT_EQ(m.active, 1) << what;
                EXPECT_EQ(m.y, f.entryY + step * float(moves)) << what;
                EXPECT_EQ(m.x, f.entryX + (f.vx < 0 ? -step : step) * float(moves)) << what;
            }
        }
        EXPECT_EQ(entered[0], 181) << f.name;
    }
}

// A hit member explodes for 32 drawn frames, frame f of the strip cycling 0..7 four times,
// and is cleared and parked by the Draw that shows the last; W3's explosion stands where its
// one more move left it, K21's drifts on along the dive.
TEST_F(TimedDivers, ExplosionLastsThirtyTwoDrawnFrames)
{
    const float step = 200.0f / 64.0f;
    for (const Formation& f : Formations) {
        TimedEnemySlot& m = (*f.members)[2];
        m = {.x = 200, .y = 100, .vx = f.vx, .vy = f.vy, .active = 1};
        f.hit(2);
        ASSERT_EQ(m.exploding, 1) << f.name;
        BlitLog log;
        int drawn = 0;
        for (int frame = 1; frame <= 40 && m.active != 0; ++frame) {
            f.move(0);
            log.Clear();
            f.draw(0);
            const auto blasts = log.Of(ImgZBAK2B);
            ASSERT_EQ(blasts.size(), 1u) << f.name << " frame " << frame;
            const int cell = drawn % 8;
            EXPECT_EQ(blasts[0].srcLeft, 80 * cell) << f.name << " frame " << frame;
            EXPECT_EQ(blasts[0].srcRight, 80 * cell + 80) << f.name << " frame " << frame;
            const int moves = f.halts ? 1 : frame;
            EXPECT_EQ(blasts[0].x, int(200.0f + (f.vx < 0 ? -step : step) * float(moves))) << f.name << " frame " << frame;
            EXPECT_EQ(blasts[0].y, int(100.0f + step * float(moves))) << f.name << " frame " << frame;
            ++drawn;
        }
        EXPECT_EQ(drawn, 32) << f.name;
        EXPECT_EQ(m.active, 0) << f.name;
        EXPECT_EQ(m.exploding, 0) << f.name;
        EXPECT_EQ(m.blastCycle, 0) << f.name;
        EXPECT_EQ(m.x, -500.0f) << f.name;
    }
}
