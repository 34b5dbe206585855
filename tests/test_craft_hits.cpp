// The large craft as rows of the shot pass's target table: reach guards per build, boxes,
// which hits kill, drain or count, awards, and which shots fly on.
#include "collision/BossHits.h"
#include "collision/CraftHits.h"
#include "collision/ShotCollision.h"
#include "enemies/BossRecords.h"
#include "enemies/Craft.h"
#include "player/PlayerShot.h"
#include "player_fixture.h"

namespace {

class CraftHits : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        BombStock = 0;  // awards as they stand
        PlayerX = 0.0f;
        PlayerY = 400.0f;
    }
    // A shot of array n placed so that this pass moves it onto (x, y).
    static PlayerShot& ShotOnto(int array, int x, int y)
    {
        PlayerShot& s = ShotArrayN(array)[0];
        s = PlayerShot{x, y, 0, 0, 1};
        if (array == 1) s.y = y + 2;  // array 1 climbs 2 px a frame even with no step
        return s;
    }
};

}  // namespace

TEST_F(CraftHits, ReachGuardsPerBuild)
{
    struct Case {
        const BuildSettings* build;
        CraftSlot* craft;
        int array;
        float x;
        bool hit;
    };
    const Case cases[] = {
        {&WindowedSettings, &CraftL5::Record, 4, 540.0f, true},
        {&WindowedSettings, &CraftL5::Record, 4, 540.5f, false},
        {&FullScreenSettings, &CraftL5::Record, 9, 540.0f, true},
        {&FullScreenSettings, &CraftL5::Record, 9, 540.5f, false},
        {&ClassicSettings, &CraftL5::Record, 4, 380.0f, true},
        {&ClassicSettings, &CraftL5::Record, 4, 380.5f, false},
        {&WindowedSettings, &CraftL6::Record, 5, 600.0f, true},
        {&WindowedSettings, &CraftL6::Record, 5, 600.5f, false},
        {&ClassicSettings, &CraftB1::Record, 6, 400.0f, true},
        {&ClassicSettings, &CraftB1::Record, 6, 401.0f, false},
        {&WindowedSettings, &CraftB3::Record, 13, 560.0f, true},
        {&WindowedSettings, &CraftB3::Record, 13, 560.5f, false},
    };
    for (const Case& c : cases) {
        SelectBuild(*c.build);
        Enemies::ResetPools();
        Player::ResetPools();
        c.craft->x = c.x;
        c.craft->y = 100.0f;
        const float hp = c.craft->hitPoints;
        ShotOnto(c.array, int(c.x) + 70, 120);
        ShotCollision::Run();
        EXPECT_EQ(c.craft->hitPoints < hp, c.hit) << c.build->windowTitle << " x " << c.x;
    }
}

TEST_F(CraftHits, KillsFlyOnDrainsSpendTheShot)
{
    struct Case {
        const char* what;
        int array;
        int x, y;  // where the shot lands
        bool alive;  // the shot flies on
        int score;
        int exploding;
    };
    // CraftL1 at (600, 100) with entry y >= -30; its array-3 guard is x < 440.
    const Case l1[] = {
        {"main shot, x 600", 4, 660, 170, true, 50, 1},
        {"array 1", 1, 610, 110, true, 450, 1},
        {"array 3 at 600 is out of reach", 3, 670, 110, true, 0, 0},
        {"sub shot below the box", 9, 660, 201, true, 0, 0},
    };
    for (const Case& c : l1) {
        Enemies::ResetPools();
        Player::ResetPools();
        Score = 0;
        CraftL1::Record.x = 600.0f;
        CraftL1::Record.y = 100.0f;
        PlayerShot& s = ShotOnto(c.array, c.x, c.y);
        ShotCollision::Run();
        EXPECT_EQ(s.active == 1, c.alive) << c.what;
        EXPECT_EQ(Score, c.score) << c.what;
        EXPECT_EQ(CraftL1::Record.exploding, c.exploding) << c.what;
    }
    Enemies::ResetPools();
    Player::ResetPools();
    CraftL1::Record.x = 439.9f;
    CraftL1::Record.y = 100.0f;
    ShotOnto(3, 500, 110);
    ShotCollision::Run();
    EXPECT_EQ(CraftL1::Record.exploding, 1) << "array 3 reaches it at 439.9";

    // CraftL5 at the hold point: a main shot drains 110 x 1/64 and is spent; array 3 kills
    // and is spent too; array 2 kills and flies on.
    Enemies::ResetPools();
    Player::ResetPools();
    Score = 0;
    CraftL5::Record.x = 520.0f;
    CraftL5::Record.y = 140.0f;
    PlayerShot& main = ShotOnto(4, 600, 200);
    ShotCollision::Run();
    EXPECT_EQ(main.active, 0);
    EXPECT_EQ(CraftL5::Record.hitPoints, 280.0f - 1.71875f);
    EXPECT_EQ(CraftL5::Record.exploding, 0);
    EXPECT_EQ(Score, 300);
    PlayerShot& up3 = ShotOnto(3, 590, 150);
    ShotCollision::Run();
    EXPECT_EQ(up3.active, 0);
    EXPECT_EQ(CraftL5::Record.exploding, 1);
    EXPECT_EQ(Score, 600);
    PlayerShot& up2 = ShotOnto(2, 590, 150);
    ShotCollision::Run();
    EXPECT_EQ(up2.active, 1);
    EXPECT_EQ(Score, 900);
}

TEST_F(CraftHits, CraftB1CountsHitsOfTheVerticalArraysAndB2IsLeftAlone)
{
    CraftB1::Record.x = 500.0f;
    CraftB1::Record.y = 100.0f;
    CraftB2::Record.x = 500.0f;
    CraftB2::Record.y = 100.0f;
    PlayerShot& s = ShotOnto(2, 600, 150);
    ShotCollision::Run();
    EXPECT_EQ(CraftB1::Record.hitPoints, 281.0f);
    EXPECT_EQ(CraftB1::Record.exploding, 1);
    EXPECT_EQ(Score, 500);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(CraftB2::Record.hitPoints, 280.0f);
    EXPECT_EQ(CraftB2::Record.exploding, 0);
    PlayerShot& up = ShotOnto(1, 550, 150);
    ShotCollision::Run();
    EXPECT_EQ(up.active, 0) << "array 1 is spent";
    // The array-2 shot, still in the box, destroys the exploding craft again, with its award.
    EXPECT_EQ(Score, 1500);
    EXPECT_EQ(CraftB1::Record.hitPoints, 283.0f);
}

TEST_F(CraftHits, OneShotDrainsTwoOverlappingCraftInOnePass)
{
    CraftL5::Record.x = 500.0f;
    CraftL5::Record.y = 100.0f;
    CraftB3::Record.x = 500.0f;
    CraftB3::Record.y = 100.0f;
    PlayerShot& s = ShotOnto(4, 600, 150);
    ShotCollision::Run();
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(CraftL5::Record.hitPoints, 280.0f - 110.0f / 64.0f);
    EXPECT_EQ(CraftB3::Record.hitPoints, 280.0f - 185.0f / 64.0f);
    EXPECT_EQ(Score, 600);
}

TEST_F(CraftHits, ParkedCraftAreNeverInReach)
{
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        Enemies::ResetPools();
        Score = 0;
        for (int array = 1; array <= 13; ++array) {
            for (int x = -600; x <= 800; x += 37)
                for (int y : {-60, 0, 240, 479, 500, 540, 2550})
                    if (ShotArrayN(array)[0].active == 0) ShotOnto(array, x, y);
            ShotCollision::Run();
        }
        EXPECT_EQ(Score, 0) << b->windowTitle;
    }
}

// A boss row reuses the craft's member test and damage rule: one main shot inside the boxes of
// CraftL5 and of a boss drains both and earns both awards, although the first hit spent it.
namespace {
using namespace ShotCollision;
constexpr DamageHits Boss1Row{"Boss1",
    {FromY(0), FromY(0), FromY(0)},
    {{{20, 300, 10, 200}, {80, 300, 10, 200}, {60, 400, 60, 240}, {60, 400, 60, 240},
      {60, 400, 60, 240}}},
    {CraftDamage::Boss(150, 60), CraftDamage::Boss(100, 20), CraftDamage::Boss(50, 50),
     CraftDamage::Boss(100, 20), CraftDamage::Boss(50, 50)}};
}  // namespace

TEST_F(CraftHits, OneShotHitsACraftAndABossInTheSamePass)
{
    Bosses::Reset(1);
    Boss1::Record.x = 500.0f;
    Boss1::Record.y = 0.0f;
    const float bossHp = Boss1::Record.hitPoints;
    CraftL5::Record.x = 520.0f;
    CraftL5::Record.y = 140.0f;
    PlayerShot& s = ShotOnto(4, 600, 200);
    ShotCollision::Run();  // the craft's row spends the shot; the boss's row, later, hits too
    ASSERT_EQ(s.active, 0);
    const PassShot shot{s, 4, Column::Main, s.x, s.y};
    EXPECT_EQ(CraftL5::Record.hitPoints, 280.0f - 110.0f / 64.0f);
    EXPECT_EQ(Boss1::Record.hitPoints, bossHp - 50.0f / 64.0f);
    EXPECT_EQ(Boss1::Record.hitFlag, 1);
    EXPECT_EQ(Score, 300 + 50);
    // A boss above the field (y < 0) or with noHit set is passed by.
    Boss1::Record.y = -0.5f;
    TestBoss<1, &Boss1::Hit, Boss1Row>(shot);
    Boss1::Record.y = 0.0f;
    Boss1::Record.noHit = 1;
    TestBoss<1, &Boss1::Hit, Boss1Row>(shot);
    EXPECT_EQ(Score, 350);
}
