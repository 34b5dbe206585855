// The sweep over every pool of both reset manifests, for a test program to instantiate with
// the builds it covers: whatever a stage left behind, the two resets leave each record idle
// and parked where no clip rectangle and no hit box reaches it. The earlier build's own units
// (its ending slides) are swept by the program linked with them.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "app/CommonObjects.h"
#include "app/StageObjects.h"
#include "enemies/EnemyPools.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/StarField.h"
#include "headless_layer.h"
#include "platform/pfAutomation.h"
#include "pool_views.h"

namespace {

const BuildSettings* const AllBuilds[] = {&WindowedSettings, &FullScreenSettings, &ClassicSettings};

class Resets : public ::testing::TestWithParam<const BuildSettings*> {
protected:
    void SetUp() override
    {
        UseSeed(7);
        SelectBuild(*GetParam());
    }
    void TearDown() override { SelectBuild(WindowedSettings); }
};

// The largest sprite any pool draws at its own position is well under 400 pixels a side (the
// 600-pixel boss beam is drawn from its anchor, not from a pool record).
constexpr int Reach = 400;

bool OutsideEveryClip(double x, double y)
{
    const int left = int(x), top = int(y);  // blits truncate toward zero
    for (const BuildSettings* b : AllBuilds) {
        const bool overlaps = left < b->clipRight && left + Reach > b->clipLeft &&
                              top < b->clipBottom && top + Reach > b->clipTop;
        if (overlaps) return false;
    }
    return true;
}

// Where anything in play can stand in any build: the ship, shots, fragments and enemies up to
// their retire bounds. The widest hit box reaches at most 400 pixels from a record's corner.
bool OutsideEveryHitBox(double x, double y)
{
    constexpr double left = -80, top = -60, right = 800, bottom = 540;
    return x + Reach < left || x - Reach > right || y + Reach < top || y - Reach > bottom;
}

TEST_P(Resets, EveryRecordIsIdleAndParkedOffEveryScreen)
{
    int pools = 0;
    ForEachView([&](const Pools::View& v) {
        for (int i = 0; i < v.count; ++i) v.Disturb(i);
        ++pools;
    });
    ASSERT_GT(pools, 200);  // the enemy pools alone are over two hundred

    ResetBoth();

    const double parkY = GetParam()->parkY;
    ForEachView([&](const Pools::View& v) {
        for (int i = 0; i < v.count; ++i) {
            const Pools::Slot s = v.Read(i);
            SCOPED_TRACE(std::string(v.name) + " slot " + std::to_string(i));
            EXPECT_EQ(s.active, 0);
            switch (v.park) {
            case Pools::Park::Float:
                EXPECT_EQ(s.x, -500.0);
                EXPECT_EQ(s.y, parkY);
                break;
            case Pools::Park::FloatAbove:
                EXPECT_EQ(s.x, -500.0);
                EXPECT_EQ(s.y, -parkY);
                break;
            case Pools::Park::Integer:
                EXPECT_EQ(s.x, -500.0);
                EXPECT_EQ(s.y, 500.0);
                break;
            case Pools::Park::Fixed: {
                const Pools::Slot at = v.fixedPlace ? v.fixedPlace() : Pools::Slot{v.fixedX, v.fixedY, 0};
                EXPECT_EQ(s.x, at.x);
                EXPECT_EQ(s.y, at.y);
                break;
            }
            }
            EXPECT_TRUE(OutsideEveryClip(s.x, s.y)) << "(" << s.x << ", " << s.y << ")";
            EXPECT_TRUE(OutsideEveryHitBox(s.x, s.y)) << "(" << s.x << ", " << s.y << ")";
        }
    });
}

TEST_P(Resets, EveryPoolIsListedOnce)
{
    std::set<const void*> bases;
    std::set<std::string> names;
    ForEachView([&](const Pools::View& v) {
        EXPECT_TRUE(bases.insert(v.base).second) << v.name;
        EXPECT_TRUE(names.insert(std::string(v.name)).second) << v.name;
        EXPECT_GT(v.count, 0) << v.name;
    });
}

TEST_P(Resets, CommonResetStartsTheStageValuesAndKeepsTheGame)
{
    Score = 1234;
    HighScore = 5000;
    Energy = 55;
    BombStock = 2;
    PowerUp1 = 1;
    ScrollPos2 = -100.0f;
    PlayerX = 321.0f;
    PlayerY = 123.0f;
    ShipType = 1;
    BombRunning = 1;
    BombFrame = 30;
    MainShotReady = SubShotReady = 0;
    Paused = ContinuePrompt = 1;
    PlayerAlive = 0;
    RespawnGrace = 1;
    StageFrame = 900;
    ScrollPos = 1500.0f;
    TimeLimitOn = 1;
    GameOver = 1;
    // Part-way through a fire cadence and a grace period.
    MainShotTimer = 7;
    SubShotTimer = 9;
    RespawnGraceFrames = 33;

    ResetBoth();

    // The next stage's first shot comes on the cadence's 4th advance, and a later grace
    // period lasts its full length.
    EXPECT_EQ(MainShotTimer, 0);
    EXPECT_EQ(SubShotTimer, 0);
    EXPECT_EQ(RespawnGraceFrames, 0);

    EXPECT_EQ(BombRunning, 0);
    EXPECT_EQ(BombFrame, 0);
    EXPECT_EQ(MainShotReady, 1);
    EXPECT_EQ(SubShotReady, 1);
    EXPECT_EQ(Paused, 0);
    EXPECT_EQ(ContinuePrompt, 0);
    EXPECT_EQ(PlayerAlive, 1);
    EXPECT_EQ(RespawnGrace, 0);
    EXPECT_EQ(StageFrame, 0);
    EXPECT_EQ(ScrollPos, 0.0f);
    EXPECT_EQ(TimeLimitOn, 0);
    EXPECT_EQ(GameOver, 0);
    EXPECT_EQ(TimeLeft, 800);
    // The earlier build keeps the ship type its caller chose; the others play type 2.
    EXPECT_EQ(ShipType, GetParam()->kind == BuildKind::Classic ? 1 : 2);
    // What a game carries from stage to stage.
    EXPECT_EQ(Score, 1234);
    EXPECT_EQ(HighScore, 5000);
    EXPECT_EQ(Energy, 55);
    EXPECT_EQ(BombStock, 2);
    EXPECT_EQ(PowerUp1, 1);
    EXPECT_EQ(ScrollPos2, -100.0f);
    EXPECT_EQ(PlayerX, 321.0f);
    EXPECT_EQ(PlayerY, 123.0f);
}

std::string BuildName(const ::testing::TestParamInfo<const BuildSettings*>& info)
{
    switch (info.param->kind) {
    case BuildKind::Windowed: return "Windowed";
    case BuildKind::FullScreen: return "FullScreen";
    case BuildKind::Classic: return "Classic";
    }
    return "Unknown";
}

}  // namespace
