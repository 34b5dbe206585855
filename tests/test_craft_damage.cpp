// The damage rules shared by the shot pass, the bomb and the bosses: kills, hit-point drains
// scaled by the frame time, hit counts, boss hits; awards and which hits spend the shot.
#include <gtest/gtest.h>

#include "enemies/CraftDamage.h"
#include "game/GameValues.h"
#include "library/kzGlobals.h"

namespace {

// Counts calls of the Hit callback given to Apply; it is reset per test and per case, so each
// expectation sees only one Apply's calls.
int Hits = 0;
void CountHit() { ++Hits; }

class CraftDamageRules : public ::testing::Test {
protected:
    // Resets every global that Apply reads or changes, so awards and the high score start the same
    // in each test.
    void SetUp() override
    {
        Hits = 0;
        Score = 0;
        // A high score of 500 lets the last test show it rising only once Score passes it: 305
        // leaves it at 500, and 810 raises it.
        HighScore = 500;
        BombStock = 0;  // no bonus: the awards show as they are
        DifficultyLevel = 1;
        DifficultyMode = 0;
        // At 1/64 a drain of 110 takes exactly 1.71875, so the rows can compare floats with
        // EXPECT_EQ.
        FrameTime = 1.0f / 64.0f;
    }
};

}  // namespace

TEST_F(CraftDamageRules, EachRuleHitsScoresAndSpendsAsItSays)
{
    using namespace CraftDamage;
    struct Case {
        const char* what;
        Effect effect;
        float hitPoints;
        float wantHitPoints;
        int wantHits, wantScore;
        bool wantSpent;
    };
    // Each row gives the starting hit points and what one Apply must leave. For example, a drain
    // above zero takes 280 to 278.28125, awards 300 without a hit and spends the shot.
    const Case cases[] = {
        {"kill flies on", Kill(450), 9.0f, 9.0f, 1, 450, false},
        {"kill that spends the shot", KillSpent(300), 280.0f, 280.0f, 1, 300, true},
        {"drain above zero", Drain(110.0f), 280.0f, 280.0f - 110.0f / 64.0f, 0, 300, true},
        {"drain to exactly zero", Drain(64.0f), 1.0f, 0.0f, 1, 300, true},
        {"drain already spent", Drain(50.0f), -3.0f, -3.0f - 50.0f / 64.0f, 1, 300, true},
        {"count from the reset value", Count(false), 280.0f, 281.0f, 1, 500, false},
        {"count on array 1", Count(true), 280.0f, 281.0f, 1, 500, true},
        {"count below the limit", Count(false), 20.0f, 21.0f, 0, 0, false},
        {"count reaching the limit", Count(false), 24.0f, 25.0f, 1, 500, false},
        {"boss", Boss(150, 60.0f), 10.0f, 10.0f - 60.0f / 64.0f, 1, 150, true},
        {"boss below zero", Boss(50, 50.0f), -1.0f, -1.0f - 50.0f / 64.0f, 1, 50, true},
        {"not tested", NotTested, 5.0f, 5.0f, 0, 0, false},
    };
    for (const Case& c : cases) {
        Hits = 0;
        Score = 0;
        float hp = c.hitPoints;
        // Apply returns whether the shot is spent, and it changes the hit points in place through
        // the pointer.
        const bool spent = Apply(c.effect, &hp, &CountHit);
        EXPECT_EQ(hp, c.wantHitPoints) << c.what;
        EXPECT_EQ(Hits, c.wantHits) << c.what;
        EXPECT_EQ(Score, c.wantScore) << c.what;
        EXPECT_EQ(spent, c.wantSpent) << c.what;
    }
}

TEST_F(CraftDamageRules, DrainAtOneSixtyFourthIsExactAndHitsFromTheHitThatReachesZero)
{
    // 110 x 1/64 = 1.71875 exactly in float: 280 runs out after 163 hits (162 leave 1.5625).
    float hp = 280.0f;
    const auto drain = CraftDamage::Drain(110.0f);
    for (int n = 1; n <= 162; ++n) {
        CraftDamage::Apply(drain, &hp, &CountHit);
        EXPECT_EQ(hp, 280.0f - 1.71875f * float(n));
    }
    EXPECT_EQ(Hits, 0);
    CraftDamage::Apply(drain, &hp, &CountHit);
    EXPECT_LE(hp, 0.0f);
    EXPECT_EQ(Hits, 1);
    CraftDamage::Apply(drain, &hp, &CountHit);  // every later hit calls Hit again
    EXPECT_EQ(Hits, 2);
    // All 164 drains award 300 each, including those that stay above zero, which gives 49200.
    EXPECT_EQ(Score, 164 * 300);
}

TEST_F(CraftDamageRules, NineHitPointsSurviveTenMainShotsAtSixtyFrames)
{
    // At 1/60 a drain of 50 takes about 0.833. Ten drains leave about 0.667 of the 9, and the
    // eleventh goes below zero.
    FrameTime = 1.0f / 60.0f;
    float hp = 9.0f;
    for (int n = 0; n < 10; ++n) CraftDamage::Apply(CraftDamage::Drain(50.0f), &hp, &CountHit);
    EXPECT_EQ(Hits, 0);
    CraftDamage::Apply(CraftDamage::Drain(50.0f), &hp, &CountHit);
    EXPECT_EQ(Hits, 1);
}

TEST_F(CraftDamageRules, AwardsGoThroughTheScoreRuleWithItsBonus)
{
    // With a stock of 5, each award here comes out 5 higher: 300 becomes 305 and 500 becomes 505.
    BombStock = 5;
    float hp = 280.0f;
    CraftDamage::Apply(CraftDamage::Drain(97.0f), &hp, &CountHit);
    EXPECT_EQ(Score, 305);
    EXPECT_EQ(HighScore, 500);
    // A kill leaves hit points alone, so no pointer is passed; Score reaches 810, passes the high
    // score, and the high score follows it.
    CraftDamage::Apply(CraftDamage::Kill(500), nullptr, &CountHit);
    EXPECT_EQ(Score, 810);
    EXPECT_EQ(HighScore, 810);
}
