// The flying legs of the bosses of stages 1 to 3: with the movement clock inside a leg, one
// Move carries the boss by the leg's speeds; between a leg's ends no other leg acts.
#include <string>
#include <vector>

#include "boss_fixture.h"
#include "stages/Bosses.h"

namespace {

struct Leg {
    float lo, hi;  // clock window, both ends inclusive
    float vx, vy;  // px/s
};

// Boss 1; bosses 2 and 3 fly the second list.
const std::vector<Leg> Boss1Legs{
    {91, 135, -94, 0},   {162, 171, 0, 80},     {172, 190, 0, -80},    {191, 200, 0, 80},
    {201, 210, 50, 100}, {211, 220, -50, -100}, {221, 230, 50, -100},  {231, 240, -50, 100},
    {298, 400, -50, 155},
};
const std::vector<Leg> Boss2Legs{
    {31, 75, -86, 0},     {101, 110, -100, -50}, {111, 120, 100, 50}, {121, 130, 100, -50},
    {131, 140, -100, 50}, {161, 190, 0, 40},     {191, 250, 0, -40},  {251, 280, 0, 40},
};

class BossPathFigures : public BossStage {};

TEST_F(BossPathFigures, EveryLegCarriesTheBossAtItsSpeeds)
{
    constexpr float FT = 1.0f / 64.0f;
    constexpr float ClockStep = 10.0f * FT;  // the clock runs 10 a second
    for (int stage = 1; stage <= 3; ++stage) {
        const std::vector<Leg>& legs = stage == 1 ? Boss1Legs : Boss2Legs;
        for (const Leg& leg : legs) {
            // Just inside each end and in the middle, as the clock stands after the step.
            for (float at : {leg.lo + 0.25f, (leg.lo + leg.hi) / 2.0f, leg.hi - 0.25f}) {
                Restart();
                BossState& b = Bosses::OfStage(stage)->state;
                b.moveClock = at - ClockStep;
                b.x = 400.0f;
                b.y = 200.0f;
                Bosses::Move(*Bosses::RowOf(stage));
                const std::string what = "boss " + std::to_string(stage) + " clock " + std::to_string(at);
                EXPECT_FLOAT_EQ(b.moveClock, at) << what;
                EXPECT_FLOAT_EQ(b.x, 400.0f + leg.vx * FT) << what;
                EXPECT_FLOAT_EQ(b.y, 200.0f + leg.vy * FT) << what;
            }
        }
    }
}

}  // namespace
