// The legs of the stopping craft L6 to L8 and of the diving craft L9: with the phase inside a
// leg, one Move carries a freshly spawned craft by the leg's speeds (the entry speeds where the
// leg uses them); the stop leg moves nothing and zeroes the entry speed.
#include <string>
#include <vector>

#include "enemies/Craft.h"
#include "enemies/EnemyPools.h"
#include "game/GameRandom.h"
#include "player_fixture.h"

namespace {

constexpr float FT = 1.0f / 64.0f;

struct Leg {
    float lo, hi;  // phase window, both ends inclusive
    float vx, vy;  // px/s; + right, + down
    bool stops;    // the entry speed speedX is 0 after the leg
};

struct PathRow {
    const char* name;
    CraftSlot* craft;
    void (*spawn)();
    void (*move)();
    float rate;  // phase units a second
    std::vector<Leg> legs;
};

std::vector<PathRow> Paths()
{
    // L6 to L8: in at speedX 220, stop and fire at 51..70, on at 250.
    const std::vector<Leg> stopping{{0, 50, -220, 0, false}, {51, 70, 0, 0, true}, {71, 120, -250, 0, false}};
    return {
        {"CraftL6", &CraftL6::Record, CraftL6::Spawn, CraftL6::Move, 45, stopping},
        {"CraftL7", &CraftL7::Record, CraftL7::Spawn, CraftL7::Move, 45, stopping},
        {"CraftL8", &CraftL8::Record, CraftL8::Spawn, CraftL8::Move, 45, stopping},
        // L9: down and left at speedX 200 and 170, stop to drop, then dive at speedY 280 and 150 left.
        {"CraftL9", &CraftL9::Record, CraftL9::Spawn, CraftL9::Move, 40,
         {{0, 40, -200, 170, false}, {41, 70, 0, 0, true}, {71, 120, -150, 280, false}}},
    };
}

class CraftPathFigures : public PlayerStage {};

TEST_F(CraftPathFigures, EveryLegCarriesAFreshCraftAtItsSpeeds)
{
    FrameTime = FT;
    for (const PathRow& p : Paths()) {
        for (const Leg& leg : p.legs) {
            for (float at : {leg.lo + 0.25f, (leg.lo + leg.hi) / 2.0f, leg.hi - 0.25f}) {
                Enemies::ResetPools();
                GameRandom::Seed(3);
                p.spawn();
                CraftSlot& c = *p.craft;
                ASSERT_EQ(c.active, 1) << p.name;
                c.x = 300.0f;
                c.y = 200.0f;
                c.phase = at - p.rate * FT;
                p.move();
                const std::string what = std::string(p.name) + " phase " + std::to_string(at);
                EXPECT_FLOAT_EQ(c.phase, at) << what;
                EXPECT_FLOAT_EQ(c.x, 300.0f + leg.vx * FT) << what;
                EXPECT_FLOAT_EQ(c.y, 200.0f + leg.vy * FT) << what;
                if (leg.stops) {
                    EXPECT_EQ(c.speedX, 0.0f) << what;
                }
            }
        }
    }
}

}  // namespace
