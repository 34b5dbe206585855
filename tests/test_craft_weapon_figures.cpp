// The craft's lasers and drop formations. A laser leaves its spot on the craft at its speed,
// grows 4 pixels a draw to its full length and flies left in whole pixels. A drop Fire places
// every slot at its spot on the craft, and the first Move carries the formation at the pool's
// speed (down, or left for CraftL5's); the slots without a sideways drift keep their x.
#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "enemies/Craft.h"
#include "enemies/EnemyPools.h"
#include "game/GameRandom.h"
#include "player_fixture.h"

namespace {

constexpr float FT = 1.0f / 64.0f;
constexpr float CraftX = 300.0f, CraftY = 100.0f;

struct Spot {
    float x, y;
    bool drifts;
};

struct DropRow {
    const char* name;
    std::span<LineShot> slots;
    void (*fire)(int);
    void (*move)(int);
    float* craftX;
    float* craftY;
    std::vector<Spot> formation;
    float vx, vy;  // px/s, + right, + down
};

#define DROPS(Pool, Craft, ...)                                                                    \
    DropRow{#Pool, Pool::Slots, &Pool::Fire, &Pool::Move, &Craft::Record.x, &Craft::Record.y, __VA_ARGS__}

std::vector<DropRow> Drops()
{
    const std::vector<Spot> four{{120, 90, false}, {120, 120, false}, {60, 120, false}, {60, 90, false}};
    const std::vector<Spot> fourDrifting{{120, 90, true}, {120, 120, false}, {60, 120, false}, {60, 90, true}};
    const std::vector<Spot> six{{120, 60, true}, {120, 105, true}, {120, 120, false},
                                {60, 120, false}, {60, 105, true}, {60, 60, true}};
    return {
        DROPS(CraftL4Shot1, CraftL4, four, 0, 140),
        DROPS(CraftL5Shot1, CraftL5, {{130, 40, false}, {90, 40, false}, {90, 140, false}, {130, 140, false}}, -170, 0),
        DROPS(CraftL6Shot1, CraftL6, fourDrifting, 0, 150),
        DROPS(CraftL7Shot1, CraftL7, fourDrifting, 0, 140),
        DROPS(CraftL8Shot1, CraftL8, six, 0, 150),
        DROPS(CraftL9Shot1, CraftL9, six, 0, 150),
    };
}

class CraftWeaponFigures : public PlayerStage {};

TEST_F(CraftWeaponFigures, EveryFormationLeavesItsCraftAndMovesAtItsSpeed)
{
    FrameTime = FT;
    PlayerAlive = 0;
    for (const DropRow& d : Drops()) {
        Enemies::ResetPools();
        GameRandom::Seed(2);
        *d.craftX = CraftX;
        *d.craftY = CraftY;
        d.fire(0);
        ASSERT_EQ(d.slots.size(), d.formation.size()) << d.name;
        for (std::size_t i = 0; i < d.slots.size(); ++i) {
            EXPECT_EQ(d.slots[i].active, 1) << d.name << " slot " << i;
            EXPECT_EQ(d.slots[i].x, CraftX + d.formation[i].x) << d.name << " slot " << i;
            EXPECT_EQ(d.slots[i].y, CraftY + d.formation[i].y) << d.name << " slot " << i;
        }
        d.move(0);
        for (std::size_t i = 0; i < d.slots.size(); ++i) {
            EXPECT_FLOAT_EQ(d.slots[i].y, CraftY + d.formation[i].y + d.vy * FT) << d.name << " slot " << i;
            if (!d.formation[i].drifts) {
                EXPECT_FLOAT_EQ(d.slots[i].x, CraftX + d.formation[i].x + d.vx * FT) << d.name << " slot " << i;
            }
        }
    }
}

struct LaserRow {
    const char* name;
    EnemyLaser* laser;
    void (*fire)();
    void (*draw)();
    void (*move)();
    float* craftX;
    float* craftY;
    int ox, oy, full;
    float speed;
};
#define LASER(L, Craft, ...) \
    LaserRow{#L, &L::Record, &L::Fire, &L::Draw, &L::Move, &Craft::Record.x, &Craft::Record.y, __VA_ARGS__}

TEST_F(CraftWeaponFigures, EveryLaserLeavesItsSpotGrowsToItsLengthAndFliesAtItsSpeed)
{
    const LaserRow lasers[] = {
        LASER(CraftL3Laser1, CraftL3, 85, 95, 240, 520), LASER(CraftL4Laser1, CraftL4, 85, 95, 240, 520),
        LASER(CraftL6Laser1, CraftL6, 100, 40, 200, 420), LASER(CraftL6Laser2, CraftL6, 120, 95, 200, 420),
        LASER(CraftL7Laser1, CraftL7, 100, 40, 200, 420), LASER(CraftL7Laser2, CraftL7, 120, 95, 200, 420),
        LASER(CraftL8Laser1, CraftL8, 100, 40, 200, 420), LASER(CraftL8Laser2, CraftL8, 120, 95, 200, 420),
    };
    PlayerAlive = 0;
    for (const LaserRow& l : lasers) {
        Enemies::ResetPools();
        *l.craftX = 300.75f;
        *l.craftY = 100.5f;
        l.fire();
        EXPECT_EQ(l.laser->active, 1) << l.name;
        EXPECT_EQ(l.laser->x, 300 + l.ox) << l.name;
        EXPECT_EQ(l.laser->y, 100 + l.oy) << l.name;
        EXPECT_EQ(l.laser->speed, l.speed) << l.name;
        // 4 pixels a draw up to the full length, which it then keeps.
        for (int draw = 1; draw <= l.full / 4 + 2; ++draw) {
            l.draw();
            EXPECT_EQ(l.laser->length, std::min(4 * draw, l.full)) << l.name << " draw " << draw;
        }
        // Whole pixels a move: the step truncated toward zero.
        for (float ft : {1.0f / 64.0f, 1.0f / 8.0f, 1.0f}) {
            FrameTime = ft;
            l.laser->x = 400;
            l.laser->active = 1;
            l.move();
            EXPECT_EQ(l.laser->x, 400 - int(ft * l.speed)) << l.name << " frame time " << ft;
        }
    }
}

}  // namespace
