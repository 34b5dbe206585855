// The stage-1 boss's aimed burst ticked through a whole cycle of its counter and into the
// next: the call on which each group leaves, the counter's wrap, and the speed each shot
// draws and flies.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "boss_fixture.h"
#include "game/GameRandom.h"
#include "stages/attacks/BossAttacks.h"

namespace {

using Burst = BossStage;

}  // namespace

// From the reset the counter reads 1 after the first call and 0 again after the 630th; group
// g (slots 4g to 4g + 3) leaves, as a whole, on the call that brings the counter to its key
// 100, 200, 300, 440 or 500, and on no other. Each of its shots takes 180 + a random number
// below 30 as its speed, in slot order, and its first move carries it that far in a second.
TEST_F(Burst, KeysCycleAndSpeedThroughAWholeCycle)
{
    const int cycle = 630;
    const int keys[] = {100, 200, 300, 440, 500};
    Bosses::OfStage(1)->state.x = 300.0f;
    Bosses::OfStage(1)->state.y = 50.0f;
    PlayerX = 100.0f;
    PlayerY = 400.0f;
    for (const BurstShot& s : Boss1AimedBurst1::Slots) ASSERT_EQ(s.timer, 0);
    int launches = 0;
    for (int call = 1; call <= cycle + keys[0] + 1; ++call) {
        const int count = call % cycle;
        int group = -1;
        for (int g = 0; g < 5; ++g)
            if (keys[g] == count) group = g;
        // The four draws a launch would make, from a known state.
        GameRandom::Seed(uint32_t(call));
        int speed[4];
        for (int& v : speed) v = GameRandom::Below(30) + 180;
        GameRandom::Seed(uint32_t(call));
        Boss1AimedBurst1::Tick(0);
        for (int i = 0; i < 20; ++i) {
            const BurstShot& s = Boss1AimedBurst1::Slots[std::size_t(i)];
            const std::string what = "call " + std::to_string(call) + " slot " + std::to_string(i);
            ASSERT_EQ(s.timer, count) << what;
            const bool leaves = group >= 0 && i / 4 == group;
            ASSERT_EQ(s.active, leaves ? 1 : 0) << what;
            if (leaves) {
                EXPECT_EQ(s.speed, float(speed[i % 4])) << what;
            }
        }
        if (group < 0) continue;
        ++launches;
        float x0[4], y0[4];
        for (int p = 0; p < 4; ++p) {
            x0[p] = Boss1AimedBurst1::Slots[std::size_t(4 * group + p)].x;
            y0[p] = Boss1AimedBurst1::Slots[std::size_t(4 * group + p)].y;
        }
        Boss1AimedBurst1::Move(0);
        for (int p = 0; p < 4; ++p) {
            BurstShot& s = Boss1AimedBurst1::Slots[std::size_t(4 * group + p)];
            ASSERT_EQ(s.active, 1) << "call " << call << " position " << p;
            EXPECT_NEAR(std::hypot(s.x - x0[p], s.y - y0[p]), speed[p] / 64.0, 1e-3)
                << "call " << call << " position " << p;
            // Parked again, so the next launch of the group shows.
            s.active = 0;
            s.x = -500.0f;
        }
    }
    EXPECT_EQ(launches, 6);  // five groups, then group 0 again at 100 of the next cycle
}
