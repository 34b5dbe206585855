// What the ship's own objects are given when they start: each shot array's launch point and
// steps, the power item's entry draws, and the death burst's rings, each leaving on its frame
// of the burst from the ship's place at its speed, turned toward the screen corner.
#include <cmath>
#include <numbers>
#include <string>

#include "enemies/EnemyShared.h"
#include "game/GameRandom.h"
#include "player/DeathBurst.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"
#include "player_fixture.h"

namespace {

class PlayerLaunchFigures : public PlayerStage {};

// With both power-ups every weapon launches slot k of each of its arrays at the ship's
// truncated place plus the array's offset, with the array's steps (a step the array does not
// set stays 0).
TEST_F(PlayerLaunchFigures, EveryShotArrayLaunchesAtItsOffsetWithItsSteps)
{
    struct Row {
        int array, a, b, dx, dy;
    };
    const Row rows[] = {
        {1, -30, -38, 0, 20}, {2, -30, -38, 6, 20},  {3, 30, -38, 6, 20},  {4, 48, 0, 20, 0},
        {5, 50, 0, 20, 4},    {6, 50, 0, 20, 4},     {9, 48, 15, 20, 0},   {10, 50, 10, 28, 4},
        {11, 50, 10, 28, 4},  {12, 50, 10, 20, 8},   {13, 50, 10, 20, 8},
    };
    PowerUp1 = PowerUp2 = 1;
    PlayerX = 100.75f;
    PlayerY = 200.5f;
    MainShot::Fire(3);
    SubShot::Fire(3);
    ThirdShot::Fire(3);
    for (const Row& r : rows) {
        const PlayerShot& s = ShotArrayN(r.array)[3];
        EXPECT_EQ(s.active, 1) << "array " << r.array;
        EXPECT_EQ(s.x, 100 + r.a) << "array " << r.array;
        EXPECT_EQ(s.y, 200 + r.b) << "array " << r.array;
        EXPECT_EQ(s.dx, r.dx) << "array " << r.array;
        EXPECT_EQ(s.dy, r.dy) << "array " << r.array;
    }
}

// y 30 + rand() % 390, then the speed 100 + rand() % 130, from the right edge; the full-screen
// build's field starts 60 lower.
TEST_F(PlayerLaunchFigures, PowerItemEntersWithItsTwoDrawsInOrder)
{
    struct Case {
        const BuildSettings* build;
        float top;
    };
    for (const Case& c : {Case{&WindowedSettings, 0}, Case{&FullScreenSettings, 60}}) {
        SelectBuild(*c.build);
        for (unsigned seed : {1u, 2u, 3u, 77u, 1000u}) {
            PowerItem::ResetForNewGame();
            GameRandom::Seed(seed);
            const float y = float(30 + GameRandom::Below(390)) + c.top;
            const float speed = float(100 + GameRandom::Below(130));
            GameRandom::Seed(seed);
            PowerItem::Spawn();
            EXPECT_EQ(PowerItem::Item.active, 1) << seed;
            EXPECT_EQ(PowerItem::Item.x, 800.0f) << seed;
            EXPECT_EQ(PowerItem::Item.y, y) << seed;
            EXPECT_EQ(PowerItem::Item.speed, speed) << seed;
        }
    }
}

// Ring r leaves on the burst's frame 1, 10, 20, 30, 40 (its counter), all 16 fragments at the
// ship's place at 280 px/s, fragment i turned i·22.5 degrees from the aim at (20, 20) (i counted over all five rings); the
// ship is up again on frame 50.
TEST_F(PlayerLaunchFigures, DeathBurstRingsLeaveOnTheirFramesFromTheShip)
{
    const int launches[5] = {1, 10, 20, 30, 40};
    DeathBurst::Clear();
    PlayerAlive = 0;
    RespawnGrace = 0;
    FrameTime = 1.0f / 64.0f;
    int launchedOn[80];
    std::fill(std::begin(launchedOn), std::end(launchedOn), 0);
    for (int frame = 1; frame <= 50; ++frame) {
        // The ship drifts, so each ring starts where the ship is on its own frame.
        PlayerX = 300.0f + 2.0f * float(frame);
        PlayerY = 200.0f - float(frame);
        DeathBurst::Tick(0);
        for (int i = 0; i < 80; ++i) {
            DeathFragment& f = DeathBurst::Fragments[std::size_t(i)];
            if (!f.active || launchedOn[i]) continue;
            launchedOn[i] = frame;
            const std::string what = "fragment " + std::to_string(i) + " frame " + std::to_string(frame);
            EXPECT_EQ(f.x, PlayerX) << what;
            EXPECT_EQ(f.y, PlayerY) << what;
            EXPECT_EQ(f.speed, 280.0f) << what;
            const double aim = EnemyShared::AimAngle(20.0 - PlayerX, 20.0 - PlayerY);
            EXPECT_NEAR(f.angle, aim + i * std::numbers::pi / 8.0, 1e-5) << what;
        }
        EXPECT_EQ(PlayerAlive, frame >= 50 ? 1 : 0) << "frame " << frame;
        if (frame < 50) PlayerAlive = 0;
        DeathBurst::Move(0);
        // Fragments that left the field are counted as launched all the same.
    }
    for (int i = 0; i < 80; ++i) EXPECT_EQ(launchedOn[i], launches[i / 16]) << "fragment " << i;
}

}  // namespace
