// CraftL5's two zigzag streams: each bolt leaves its spot on the craft with its step, and its
// phase clock picks the band that moves it: on both ends of every band the bolt moves by the
// band's steps, and a phase between two bands moves it nothing.
#include <string>
#include <vector>

#include "enemies/Craft.h"
#include "enemies/EnemyPools.h"
#include "player_fixture.h"

namespace {

constexpr float FT = 1.0f / 64.0f;
constexpr float PhaseStep = 110.0f * FT;  // the clock runs 110 a second

struct Band {
    float from, to;
    int dx, dy;  // pixels, in terms of the step already worked out
};

struct ZigzagRow {
    const char* name;
    std::array<ZigzagBolt, 13>* slots;
    void (*fire)(int);
    void (*move)();
    int launchX, launchY, step;
    std::vector<Band> bands;
};

std::vector<ZigzagRow> Rows()
{
    const int s = 15, t = 16, h = 8;  // the steps, and half of the second
    return {
        {"CraftL5ZigzagBolt1", &CraftL5ZigzagBolt1::Slots, CraftL5ZigzagBolt1::Fire, CraftL5ZigzagBolt1::Move, 220, 10, s,
         {{0, 10, s, -s}, {11, 20, 0, -19}, {21, 30, -s, -s}, {31, 40, -s, 0}, {41, 50, -s, 15}, {51, 251, -s, 15}}},
        {"CraftL5ZigzagBolt2", &CraftL5ZigzagBolt2::Slots, CraftL5ZigzagBolt2::Fire, CraftL5ZigzagBolt2::Move, 40, 50, t,
         {{0, 10, 0, -h}, {11, 20, -t, -t}, {21, 30, -t, 0}, {31, 40, -t, t}, {41, 50, 0, t},
          {51, 60, t, t}, {61, 70, t, 0}, {71, 80, t, -t}, {81, 90, 0, h}}},
    };
}

class CraftBoltFigures : public PlayerStage {
protected:
    // One Move of slot 1 standing at (300, 300) with its phase landing on `at`.
    static ZigzagBolt MoveTo(const ZigzagRow& z, float at)
    {
        ZigzagBolt& b = (*z.slots)[1];
        b = ZigzagBolt{at - PhaseStep, 300, 300, z.step, 1};
        z.move();
        return b;
    }
};

TEST_F(CraftBoltFigures, ZigzagBoltsLeaveTheCraftAndMoveByTheBandOfTheirPhase)
{
    FrameTime = FT;
    PlayerX = -400.0f;  // far from every bolt
    PlayerY = -400.0f;
    for (const ZigzagRow& z : Rows()) {
        Enemies::ResetPools();
        CraftL5::Record.x = 300.75f;
        CraftL5::Record.y = 100.5f;
        z.fire(4);
        const ZigzagBolt& launched = (*z.slots)[4];
        EXPECT_EQ(launched.active, 1) << z.name;
        EXPECT_EQ(launched.x, 300 + z.launchX) << z.name;
        EXPECT_EQ(launched.y, 100 + z.launchY) << z.name;
        EXPECT_EQ(launched.step, z.step) << z.name;
        float previousTo = -1.0f;
        for (const Band& band : z.bands) {
            for (float at : {band.from, band.to}) {
                const ZigzagBolt b = MoveTo(z, at);
                EXPECT_EQ(b.x, 300 + band.dx) << z.name << " phase " << at;
                EXPECT_EQ(b.y, 300 + band.dy) << z.name << " phase " << at;
            }
            // Half way between the last band and this one: no band, no move.
            if (band.from - previousTo > 0.5f) {
                const float gap = (previousTo + band.from) / 2.0f;
                const ZigzagBolt b = MoveTo(z, gap);
                EXPECT_EQ(b.x, 300) << z.name << " phase " << gap;
                EXPECT_EQ(b.y, 300) << z.name << " phase " << gap;
            }
            previousTo = band.to;
        }
    }
}

}  // namespace
