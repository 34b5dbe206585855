// Every pool of both reset manifests, in every build: whatever a stage left behind, the two
// resets leave each record idle and parked where no clip rectangle and no hit box reaches it.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "BuildSettings.h"
#include "app/CommonObjects.h"
#include "app/GameValues.h"
#include "app/StageObjects.h"
#include "app/StarField.h"
#include "enemies/EnemyPools.h"
#include "platform/pfAutomation.h"
#include "headless_layer.h"

namespace {

const BuildSettings* const AllBuilds[] = {&WindowedSettings, &FullScreenSettings, &ClassicSettings};

template <class F>
void ForEachView(F f)
{
    for (auto manifest : {CommonObjects::Manifest(), StageObjects::Manifest()})
        for (const Pools::Group& g : manifest)
            for (const Pools::View& v : g.pools()) f(v);
}

void ResetBoth()
{
    CommonObjects::Reset();
    StageObjects::Reset();
}

void UseSeed(uint32_t seed)
{
    UseHeadlessLayer(seed);
}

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
            case Pools::Park::Fixed:
                EXPECT_EQ(s.x, v.fixedX);
                EXPECT_EQ(s.y, v.fixedY);
                break;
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

    ResetBoth();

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

INSTANTIATE_TEST_SUITE_P(AllBuilds, Resets, ::testing::ValuesIn(AllBuilds),
                         [](const auto& info) {
                             switch (info.param->kind) {
                             case BuildKind::Windowed: return std::string("Windowed");
                             case BuildKind::FullScreen: return std::string("FullScreen");
                             case BuildKind::Classic: return std::string("Classic");
                             }
                             return std::string("Unknown");
                         });

class ResetDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSeed(7);
        SelectBuild(WindowedSettings);
    }
};

TEST_F(ResetDetails, CraftHitPointsAreRestored)
{
    struct Case {
        CraftSlot* craft;
        float hitPoints;
    };
    const Case cases[] = {
        {&CraftL4::Record, 0.0f},   {&CraftL5::Record, 280.0f}, {&CraftL6::Record, 9.0f},
        {&CraftL7::Record, 9.0f},   {&CraftL8::Record, 9.0f},   {&CraftL9::Record, 0.0f},
        {&CraftB1::Record, 280.0f}, {&CraftB2::Record, 280.0f}, {&CraftB3::Record, 280.0f},
    };
    for (const Case& c : cases) {
        c.craft->hitPoints = -12.0f;
        c.craft->counters[1] = 700;
    }
    ResetBoth();
    for (const Case& c : cases) {
        EXPECT_EQ(c.craft->hitPoints, c.hitPoints);
        EXPECT_EQ(c.craft->counters[1], 0);
    }
}

TEST_F(ResetDetails, SpawnCyclesOfW3RunOnWhileK21StartsAgain)
{
    for (auto& m : EnemyW3::Members) m.spawnTimer = 77;
    for (auto& m : EnemyK21::Members) m.spawnTimer = 77;
    EnemyZ1::Members[2].spawnTimer = 5;
    EnemyZ1::Members[2].phase = 3.0f;
    ResetBoth();
    for (auto& m : EnemyW3::Members) EXPECT_EQ(m.spawnTimer, 77);
    for (auto& m : EnemyK21::Members) EXPECT_EQ(m.spawnTimer, 0);
    EXPECT_EQ(EnemyZ1::Members[2].spawnTimer, 0);
    EXPECT_EQ(EnemyZ1::Members[2].phase, 0.0f);
}

TEST_F(ResetDetails, ShotPhasesAreRandomPerSlotExceptWhereTheyStartAtZero)
{
    ResetBoth();
    // Pools whose slots all start at frame 0.
    for (const auto& s : EnemyK07Shot1::Slots) EXPECT_EQ(s.frame, 0);
    for (const auto& s : EnemyK08Shot1::Slots) EXPECT_EQ(s.frame, 0);
    for (const auto& s : EnemyK09Shot2::Slots) EXPECT_EQ(s.frame, 0);
    for (const auto& s : EnemyK10Shot6::Slots) EXPECT_EQ(s.frame, 0);

    // Large pools: 0..9 for the shared kinds, 0..6 for the craft volleys; not in step.
    std::set<int> kindPhases, craftPhases;
    for (auto& g : EnemyK12Shot7::Groups)
        for (const auto& s : g) kindPhases.insert(s.frame);
    for (const auto& s : CraftL3AimedVolley2::Slots) craftPhases.insert(s.frame);
    EXPECT_GT(kindPhases.size(), 3u);
    EXPECT_GE(*kindPhases.begin(), 0);
    EXPECT_LE(*kindPhases.rbegin(), 9);
    EXPECT_EQ(craftPhases.size(), 7u);
    EXPECT_GE(*craftPhases.begin(), 0);
    EXPECT_LE(*craftPhases.rbegin(), 6);

    const float angle = float(-3.0 * 3.141592653589793 / 180.0);
    EXPECT_EQ(EnemyZ3Shot1::Slots[3].angle, angle);
    EXPECT_EQ(CraftL2TwinDrop1::Slots[19].angle, angle);
    EXPECT_EQ(EnemyK11Shot6::Slots[24].angle, angle);
}

TEST_F(ResetDetails, TheSameSecondGivesTheSamePhasesAndStars)
{
    ResetBoth();
    const auto volley = CraftL3AimedVolley2::Slots;
    const auto stars = StarField::Stars;
    ResetBoth();
    for (size_t i = 0; i < volley.size(); ++i) EXPECT_EQ(CraftL3AimedVolley2::Slots[i].frame, volley[i].frame);
    for (size_t i = 0; i < stars.size(); ++i) {
        EXPECT_EQ(StarField::Stars[i].x, stars[i].x);
        EXPECT_EQ(StarField::Stars[i].speed, stars[i].speed);
    }
}

}  // namespace
