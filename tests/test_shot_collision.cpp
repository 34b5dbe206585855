// The player-shot pass: each moved shot against the target table in order, the member test
// (guard, entry line, truncation toward zero, inclusive box) and the hit table of the pooled
// pooled kinds of every stage, kind by column, at every edge and one pixel beyond it, with the
// later kinds' special rules (direct awards, a spent shot, a lower entry line for some arrays).
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "collision/ShotCollision.h"
#include "collision/ShotTargets.h"
#include "enemies/BossRecords.h"
#include "enemies/Craft.h"
#include "enemies/EnemyPools.h"
#include "enemy_kinds.h"
#include "game/ScoreRule.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"
#include "player_fixture.h"

namespace {

using ShotCollision::Column;

// The hit table as the game's own table has it, written out here on its own so that a slip
// in either shows: per kind the members tested and the entry line, per column the box
// (left, right, top, bottom) and the award (0: the column's arrays pass the kind by).
struct Cell {
    int left, right, top, bottom, award;
    bool direct = false;  // the award goes onto the score without the bomb-stock bonus
};
constexpr Cell Off{0, 0, 0, 0, 0};
struct Expected {
    const char* kind;
    int members;
    float entry;
    std::array<Cell, 5> cells;  // array 1; arrays 2, 3, 7, 8; array 4; arrays 5, 6; 9 to 13
};

// clang-format off
constexpr std::array<Cell, 5> K01Cells{{{-120, 70, -60, 50, 150}, {-40, 50, -60, 50, 100}, {-60, 60, -60, 50, 50}, {-60, 60, -40, 30, 100}, {-60, 60, -30, 50, 50}}};
constexpr std::array<Cell, 5> K02Cells{{{-120, 80, -60, 60, 250}, {-40, 60, -60, 60, 250}, {-40, 60, -60, 60, 250}, {-40, 60, -60, 60, 250}, {-40, 60, -30, 60, 250}}};
constexpr std::array<Cell, 5> K03Cells{{{-120, 100, -60, 60, 250}, {-40, 80, -60, 60, 250}, {-40, 80, -60, 60, 250}, {-40, 80, -60, 60, 250}, {-40, 80, -30, 60, 250}}};
constexpr std::array<Cell, 5> K04Cells{{{-120, 60, -60, 50, 150}, {-40, 40, -60, 50, 100}, {-60, 60, -60, 50, 50}, {-40, 40, -60, 50, 100}, {-60, 60, -30, 50, 50}}};
constexpr std::array<Cell, 5> K06Cells{{{-120, 80, -60, 50, 150}, {-40, 60, -60, 50, 100}, {-60, 80, -60, 50, 50}, {-40, 60, -60, 50, 100}, {-60, 80, -30, 50, 50}}};
constexpr std::array<Cell, 5> K08Cells{{{-120, 80, -60, 50, 50}, {-40, 60, -60, 50, 100}, {-60, 80, -60, 50, 50}, {-40, 60, -60, 50, 100}, {-60, 80, -30, 50, 50}}};
constexpr std::array<Cell, 5> S1Cells{{{-60, 40, -60, 50, 250}, {0, 40, -60, 50, 100}, {0, 80, -40, 80, 50}, {0, 80, -40, 80, 100}, {0, 80, -10, 80, 50}}};
constexpr std::array<Cell, 5> S3Cells{{Off, Off, {0, 80, -40, 80, 50}, {0, 80, -40, 80, 100}, {0, 80, -10, 80, 50}}};
constexpr std::array<Cell, 5> MCells{{{-120, 120, -60, 50, 250}, {0, 60, -60, 50, 250}, {-60, 90, -60, 70, 250}, {-60, 90, -60, 70, 250}, {-60, 90, -30, 70, 250}}};
constexpr std::array<Cell, 5> K09Cells{{{-120, 80, -60, 50, 150}, {-40, 60, -60, 50, 100}, {-60, 80, -60, 50, 50}, {-40, 60, -60, 50, 100}, {-60, 80, -30, 50, 50}}};
constexpr std::array<Cell, 5> K10Cells{{{-120, 80, -60, 50, 200}, {-40, 60, -60, 50, 150}, {-60, 80, -60, 50, 50}, {-40, 60, -60, 50, 150}, {-60, 80, -30, 50, 50}}};
constexpr std::array<Cell, 5> K13Cells{{{-120, 80, -60, 50, 200}, {-40, 60, -60, 50, 200}, {-60, 80, -60, 50, 50}, {-40, 60, -60, 50, 200}, {-60, 80, -30, 50, 50}}};
constexpr std::array<Cell, 5> K15Cells{{{-120, 60, -60, 50, 150}, {-40, 40, -60, 50, 100}, {-60, 60, -60, 50, 50}, {-40, 40, -60, 50, 100}, {-60, 60, -30, 50, 50}}};
constexpr std::array<Cell, 5> K16Cells{{{-120, 100, -60, 50, 150}, {-40, 80, -60, 50, 100}, {-60, 100, -60, 50, 50}, {-40, 80, -60, 50, 100}, {-60, 100, -30, 50, 50}}};
constexpr std::array<Cell, 5> K17Cells{{{-60, 140, -60, 50, 150}, {0, 140, -60, 50, 100}, {0, 140, -60, 50, 50}, {0, 140, -60, 50, 100}, {0, 140, -30, 50, 50}}};
constexpr std::array<Cell, 5> DiverCells{{{-120, 90, -60, 50, 20, true}, {0, 30, -60, 50, 20, true}, {0, 30, -60, 50, 50}, {0, 30, -60, 50, 100}, {0, 30, -30, 50, 50}}};
constexpr std::array<Cell, 5> ZCells{{{-60, 40, -60, 50, 250}, {0, 40, -60, 50, 100}, {0, 40, -60, 50, 50}, {0, 40, -60, 50, 100}, {0, 40, -30, 50, 50}}};
// clang-format on

// The rows of the hit table here, one per pooled kind (the pass leaves K19's third record
// alone).
// clang-format off
const Expected ShotRows[] = {
    {"EnemyK01", 3, -45, K01Cells}, {"EnemyK02", 3, -30, K02Cells}, {"EnemyK03", 3, -30, K03Cells},
    {"EnemyK04", 5, -50, K04Cells}, {"EnemyK05", 5, -50, K04Cells}, {"EnemyK06", 3, -30, K06Cells},
    {"EnemyK07", 3, -30, K06Cells}, {"EnemyK08", 3, -30, K08Cells}, {"EnemyS1", 5, -30, S1Cells},
    {"EnemyS2", 5, -30, S1Cells},   {"EnemyS3", 5, -32, S3Cells},   {"EnemyS4", 5, -30, S3Cells},
    {"EnemyM1", 5, -30, MCells},    {"EnemyM2", 5, -30, MCells},    {"EnemyM3", 5, -30, MCells},
    {"EnemyM4", 5, -30, MCells},    {"EnemyK09", 3, -30, K09Cells}, {"EnemyK10", 3, -60, K10Cells},
    {"EnemyK11", 3, -60, K10Cells}, {"EnemyK12", 3, -30, K09Cells}, {"EnemyK13", 3, -30, K13Cells},
    {"EnemyK14", 3, -30, K13Cells}, {"EnemyK15", 3, -30, K15Cells}, {"EnemyK16", 3, -30, K16Cells},
    {"EnemyK17", 2, -30, K17Cells}, {"EnemyK18", 2, -30, K17Cells}, {"EnemyK19", 2, -30, DiverCells},
    {"EnemyK20", 2, -30, DiverCells}, {"EnemyK21", 5, -30, DiverCells}, {"EnemyW1", 3, -30, DiverCells},
    {"EnemyW2", 2, -30, DiverCells}, {"EnemyW3", 5, -30, DiverCells}, {"EnemyZ1", 5, -30, ZCells},
    {"EnemyZ2", 5, -30, ZCells},    {"EnemyZ3", 5, -30, ZCells},    {"EnemyZ4", 5, -30, ZCells},
};
// clang-format on

// A pooled kind of the kinds' list with its row here.
struct Kind {
    Expected row;
    const EnemyKinds::Pooled* list;

    void place(int member, float x, float y) const { list->place(member, x, y); }
    int exploding(int member) const { return list->read(member).exploding; }
    int poolSize() const { return int(list->poolSize); }  // as the game declares it
};

// Every kind of the list that has a row (one without is named by
// EveryKindOfTheListHasItsRowAndItsTarget).
const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = [] {
        std::vector<Kind> all;
        for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds())
            for (const Expected& row : ShotRows)
                if (k.name == row.kind) all.push_back({row, &k});
        return all;
    }();
    return kinds;
}

// One array of each column, and how it moves a shot in one pass.
struct ArrayStep {
    int array;
    Column column;
    int dx, dy;     // the step the test launches it with
    int mx, my;     // what one pass adds to x and y
};
constexpr ArrayStep Steps[] = {
    {1, Column::Up, 0, 20, 0, -22},   {2, Column::Slant, 6, 20, -6, -20},
    {3, Column::Slant, 6, 20, 6, -20}, {7, Column::Slant, 6, 20, -6, -20},
    {8, Column::Slant, 6, 20, 6, -20}, {4, Column::Main, 20, 0, 20, 0},
    {5, Column::MainSide, 20, 4, 20, -4}, {6, Column::MainSide, 20, 4, 20, 4},
    {9, Column::Sub, 20, 0, 20, 0},    {10, Column::Sub, 28, 4, 28, -4},
    {11, Column::Sub, 28, 4, 28, 4},   {12, Column::Sub, 20, 8, 20, -8},
    {13, Column::Sub, 20, 8, 20, 8},
};

// Puts slot `slot` of an array in flight so that the pass moves it onto (sx, sy).
void ShotLandingOn(const ArrayStep& a, int slot, int sx, int sy)
{
    PlayerShot& s = ShotArrayN(a.array)[std::size_t(slot)];
    s = PlayerShot{sx - a.mx, sy - a.my, a.dx, a.dy, 1};
}

class ShotPass : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        // Every boss parked, wherever an earlier test left it.
        for (int stage = 1; stage <= Bosses::Count; ++stage) Bosses::Reset(stage);
        // The power item stays out of the way; the ship is far from every box used below.
        PlayerX = 700.0f;
        PlayerY = 400.0f;
    }
};

}  // namespace

// Every kind, every array, every edge of its box: on the edge it is hit (Hit on that member,
// the award with the bomb-stock bonus), one pixel beyond it nothing happens.
TEST_F(ShotPass, HitTableKindByColumnAtEveryEdge)
{
    constexpr float ex = 300.0f, ey = 200.0f;
    for (const Kind& kind : Kinds()) {
        for (const ArrayStep& a : Steps) {
            const Cell b = kind.row.cells[std::size_t(a.column)];
            const bool tested = b.award != 0;
            struct Probe {
                const char* what;
                int sx, sy;
                bool hits;
            };
            const int cx = int(ex) + (b.left + b.right) / 2, cy = int(ey) + (b.top + b.bottom) / 2;
            const Probe probes[] = {
                {"left edge", int(ex) + b.left, cy, true},
                {"right edge", int(ex) + b.right, cy, true},
                {"top edge", cx, int(ey) + b.top, true},
                {"bottom edge", cx, int(ey) + b.bottom, true},
                {"left of it", int(ex) + b.left - 1, cy, false},
                {"right of it", int(ex) + b.right + 1, cy, false},
                {"above it", cx, int(ey) + b.top - 1, false},
                {"below it", cx, int(ey) + b.bottom + 1, false},
            };
            for (const Probe& p : probes) {
                Enemies::ResetPools();
                Player::ResetPools();
                Score = 0;
                kind.place(1, ex, ey);
                ShotLandingOn(a, 4, p.sx, p.sy);
                ShotCollision::Run();
                const bool hit = p.hits && tested;
                const std::string where = std::string(kind.row.kind) + " array " +
                                          std::to_string(a.array) + " " + p.what;
                EXPECT_EQ(kind.exploding(1), hit ? 1 : 0) << where;
                EXPECT_EQ(Score, !hit ? 0 : b.direct ? b.award : b.award + 5) << where;
                EXPECT_EQ(kind.exploding(0), 0) << where;
            }
        }
    }
}

// Every member of every pool is tested, the last one too; a member on its kind's entry line
// is tested, one a little above it is not. K19's third record, which none of its routines
// use, is never reached.
TEST_F(ShotPass, EveryMemberIsTestedBelowItsEntryLine)
{
    for (const Kind& kind : Kinds()) {
        const bool k19 = std::string(kind.row.kind) == "EnemyK19";
        ASSERT_EQ(kind.row.members, kind.poolSize() - (k19 ? 1 : 0)) << kind.row.kind;
        const int last = kind.row.members - 1;
        for (float dy : {0.0f, -0.5f}) {
            Enemies::ResetPools();
            Player::ResetPools();
            const float y = kind.row.entry + dy;
            kind.place(last, 300.0f, y);
            if (k19) kind.place(2, 300.0f, y);
            // A main shot 20 pixels right of the truncated corner: in every kind's box.
            ShotLandingOn(Steps[5], 0, 320, int(y) + 10);
            ShotCollision::Run();
            EXPECT_EQ(kind.exploding(last), dy == 0.0f ? 1 : 0) << kind.row.kind << " at " << y;
            if (k19) {
                EXPECT_EQ(kind.exploding(2), 0);
            }
        }
    }
}

// The later kinds' rules across the columns: K15 lies 27 rows lower for arrays 3, 6 and 8; a
// shot of array 3 or 8 that hits K10 is spent but still meets K11 and the rows after it in
// that pass; the direct award is capped and raises the high score.
TEST_F(ShotPass, LaterKindsSpecialRules)
{
    struct EntryCase {
        int array;
        float y;
        bool hit;
    };
    const EntryCase entries[] = {
        {1, -10, true}, {2, -10, true}, {3, -10, false}, {4, -10, true}, {5, -10, true},
        {6, -10, false}, {7, -10, true}, {8, -10, false}, {9, -10, true}, {13, -10, true},
        {3, -2, true},  {6, -2, true},  {8, -3, true},   {8, -3.5f, false},
    };
    for (const EntryCase& c : entries) {
        Enemies::ResetPools();
        Player::ResetPools();
        EnemyK15::Members[0] = {.x = 300, .y = c.y, .active = 1};
        const ArrayStep& a = *std::find_if(std::begin(Steps), std::end(Steps),
                                           [&](const ArrayStep& s) { return s.array == c.array; });
        ShotLandingOn(a, 0, 310, int(c.y) + 10);
        ShotCollision::Run();
        EXPECT_EQ(EnemyK15::Members[0].exploding, c.hit ? 1 : 0)
            << "array " << c.array << " at " << c.y;
    }

    for (int array : {2, 3, 4, 8}) {
        Enemies::ResetPools();
        Player::ResetPools();
        Score = 0;
        EnemyK10::Members[0] = {.x = 300, .y = 200, .active = 1};
        EnemyK11::Members[2] = {.x = 300, .y = 200, .active = 1};
        EnemyZ4::Members[4] = {.x = 300, .y = 200, .active = 1};
        const ArrayStep& a = *std::find_if(std::begin(Steps), std::end(Steps),
                                           [&](const ArrayStep& s) { return s.array == array; });
        ShotLandingOn(a, 0, 310, 210);
        ShotCollision::Run();
        const bool spends = array == 3 || array == 8;
        EXPECT_EQ(ShotArrayN(array)[0].active, spends ? 0 : 1) << array;
        EXPECT_EQ(EnemyK10::Members[0].exploding, 1) << array;
        EXPECT_EQ(EnemyK11::Members[2].exploding, 1) << array;
        EXPECT_EQ(EnemyZ4::Members[4].exploding, 1) << array;
    }

    struct AwardCase {
        int array, score, high, wantScore, wantHigh;
    };
    const AwardCase awards[] = {
        {2, 1000, 5000, 1020, 5000},                  // 20 alone, no bonus for five bombs
        {1, 4990, 5000, 5010, 5010},                  // raises the high score
        {2, 999999990, 999999990, 999999999, 999999999},  // capped
        {4, 1000, 5000, 1055, 5000},                  // array 4: 50 through AddScore
    };
    for (const AwardCase& c : awards) {
        Enemies::ResetPools();
        Player::ResetPools();
        Score = c.score;
        HighScore = c.high;
        EnemyK19::Members[1] = {.x = 300, .y = 200, .active = 1};
        const ArrayStep& a = *std::find_if(std::begin(Steps), std::end(Steps),
                                           [&](const ArrayStep& s) { return s.array == c.array; });
        ShotLandingOn(a, 0, 310, 210);
        ShotCollision::Run();
        EXPECT_EQ(Score, c.wantScore) << c.array << " from " << c.score;
        EXPECT_EQ(HighScore, c.wantHigh) << c.array << " from " << c.score;
    }
}

// The entry line: a member exactly on it is tested, a hair above it is not (float compare).
TEST_F(ShotPass, EntryLinesAreTestedOnTheFloat)
{
    struct Case {
        const char* what;
        void (*place)(float y);
        int (*exploding)();
        float y;
        bool hit;
    };
    const Case cases[] = {
        {"K01 on -45", [](float y) { EnemyK01::Members[0] = {.x = 300, .y = y, .active = 1}; },
         [] { return EnemyK01::Members[0].exploding; }, -45.0f, true},
        {"K01 at -46", [](float y) { EnemyK01::Members[0] = {.x = 300, .y = y, .active = 1}; },
         [] { return EnemyK01::Members[0].exploding; }, -46.0f, false},
        {"K01 at -45.01", [](float y) { EnemyK01::Members[0] = {.x = 300, .y = y, .active = 1}; },
         [] { return EnemyK01::Members[0].exploding; }, -45.01f, false},
        {"K04 at -50", [](float y) { EnemyK04::Members[4] = {.x = 300, .y = y, .active = 1}; },
         [] { return EnemyK04::Members[4].exploding; }, -50.0f, true},
        {"S3 at -31", [](float y) { EnemyS3::Members[0] = {.x = 300, .y = y, .active = 1}; },
         [] { return EnemyS3::Members[0].exploding; }, -31.0f, true},
        {"S4 at -31", [](float y) { EnemyS4::Members[0] = {.x = 300, .y = y, .active = 1}; },
         [] { return EnemyS4::Members[0].exploding; }, -31.0f, false},
        {"parked above the field", [](float y) { EnemyM2::Members[0] = {.x = 300, .y = y}; },
         [] { return EnemyM2::Members[0].exploding; }, -2550.0f, false},
    };
    for (const Case& c : cases) {
        Enemies::ResetPools();
        Player::ResetPools();
        c.place(c.y);
        // A main shot at the member's truncated corner + (10, 10): inside every box of these kinds.
        ShotLandingOn(Steps[5], 0, 310, int(c.y) + 10);
        ShotCollision::Run();
        EXPECT_EQ(c.exploding(), c.hit ? 1 : 0) << c.what;
    }
}

// Truncation toward zero: x -0.9 puts the box's left edge at ex - 60 = -60, x -1.5 at -61.
TEST_F(ShotPass, MemberPositionsTruncateTowardZero)
{
    struct Case {
        float x;
        int sx;
        bool hit;
    };
    const Case cases[] = {
        {-0.9f, -60, true}, {-0.9f, -61, false}, {-1.5f, -61, true}, {-1.5f, -62, false},
        {0.9f, 60, true},   {0.9f, 61, false},
    };
    for (const Case& c : cases) {
        Enemies::ResetPools();
        Player::ResetPools();
        EnemyK01::Members[0] = {.x = c.x, .y = 200.0f, .active = 1};
        // An upright shot of array 4 never moves up or down.
        ShotArrayN(4)[0] = PlayerShot{c.sx - 20, 200, 20, 0, 1};
        ShotCollision::Run();
        EXPECT_EQ(EnemyK01::Members[0].exploding, c.hit ? 1 : 0) << c.x << " at " << c.sx;
    }
}

// The guard flag skips a member; the active and exploding flags are not read.
TEST_F(ShotPass, GuardSkipsButExplodingMembersAreHitAgain)
{
    EnemyK06::Members[0] = {.x = 300, .y = 200, .hitGuard = 1, .active = 1};
    EnemyK06::Members[1] = {.x = 300, .y = 200, .active = 1, .exploding = 1};
    EnemyK06::Members[2] = {.x = 300, .y = 200, .active = 0};
    ShotLandingOn(Steps[5], 0, 320, 210);
    ShotCollision::Run();
    EXPECT_EQ(EnemyK06::Members[0].exploding, 0);
    EXPECT_EQ(EnemyK06::Members[1].exploding, 1);
    EXPECT_EQ(EnemyK06::Members[2].exploding, 1);
    EXPECT_EQ(Score, 2 * 55);
    EXPECT_EQ(ShotArrayN(4)[0].active, 1) << "a pooled kind never uses the shot up";
}

// A shot retired at its edge in this pass is still tested where it was moved to, then no more.
TEST_F(ShotPass, ShotRetiredInThePassIsStillTestedAtItsMovedPlace)
{
    struct Case {
        const char* what;
        int array;
        PlayerShot shot;
        float mx, my;  // a K01 member whose box holds the moved shot
        int wantX, wantY;
    };
    const Case cases[] = {
        // 790 + 20 = 810 > 800: retired, tested at 810 (box reaches ex + 60).
        {"array 4 past the right edge", 4, {790, 200, 20, 0, 1}, 750.0f, 200.0f, 810, 200},
        // -50 - 22 = -72 < -60: retired, tested at -72 (array 1's box starts 60 above ey).
        {"array 1 above the top", 1, {300, -50, 0, 20, 1}, 300.0f, -12.0f, 300, -72},
    };
    for (const Case& c : cases) {
        Enemies::ResetPools();
        Player::ResetPools();
        Score = 0;
        ShotArrayN(c.array)[3] = c.shot;
        EnemyK01::Members[0] = {.x = c.mx, .y = c.my, .active = 1};
        ShotCollision::Run();
        const PlayerShot& s = ShotArrayN(c.array)[3];
        EXPECT_EQ(s.active, 0) << c.what;
        EXPECT_EQ(s.x, c.wantX) << c.what;
        EXPECT_EQ(s.y, c.wantY) << c.what;
        EXPECT_EQ(EnemyK01::Members[0].exploding, 1) << c.what;
        // Gone from the next pass on: not moved, not tested again.
        EnemyK01::Members[0].exploding = 0;
        ShotCollision::Run();
        EXPECT_EQ(s.x, c.wantX) << c.what;
        EXPECT_EQ(EnemyK01::Members[0].exploding, 0) << c.what;
    }
}

// A target may use the shot up; the pass still runs every row for it in that pass.
TEST_F(ShotPass, UsedUpShotIsTestedByTheRestOfThePass)
{
    ShotArrayN(9)[0] = PlayerShot{100, 100, 20, 0, 1};
    const ShotCollision::PassShot shot{ShotArrayN(9)[0], 9, Column::Sub, 120, 100};
    shot.UseUp();
    EXPECT_EQ(ShotArrayN(9)[0].active, 0);
    // A spent shot (retired at its edge here) meets a member of the first row and of the last.
    ShotArrayN(4)[0] = PlayerShot{790, 100, 20, 0, 1};
    EnemyK01::Members[0] = {.x = 760, .y = 90, .active = 1};
    EnemyM4::Members[4] = {.x = 760, .y = 90, .active = 1};
    ShotCollision::Run();
    EXPECT_EQ(ShotArrayN(4)[0].active, 0);
    EXPECT_EQ(EnemyK01::Members[0].exploding, 1);
    EXPECT_EQ(EnemyM4::Members[4].exploding, 1);
    EXPECT_EQ(Score, 55 + 255);
}

// The pass's target order is the game's: pooled kinds, then craft, then bosses.
TEST_F(ShotPass, TargetsInPassOrder)
{
    const std::vector<std::string> order{
        "EnemyK01", "EnemyK02", "EnemyK03", "EnemyK04", "EnemyK05", "EnemyK06", "EnemyK07",
        "EnemyK08", "EnemyK09", "EnemyK10", "EnemyK11", "EnemyK12", "EnemyK13", "EnemyK14",
        "EnemyK15", "EnemyK16", "EnemyK17", "EnemyK18", "EnemyK19", "EnemyK20", "EnemyK21",
        "EnemyW1",  "EnemyW2",  "EnemyW3",  "EnemyZ1",  "EnemyZ2",  "EnemyZ3",  "EnemyZ4",
        "EnemyS1",  "EnemyS2",  "EnemyS3",  "EnemyS4",  "EnemyM1",  "EnemyM2",  "EnemyM3",
        "EnemyM4",  "CraftL1",  "CraftL2",  "CraftL3",  "CraftL4",  "CraftL5",  "CraftL6",
        "CraftL7",  "CraftL8",  "CraftL9",  "CraftB1",  "CraftB2",  "CraftB3",  "Boss1",
        "Boss2",    "Boss3",    "Boss4",    "Boss5",    "Boss6",    "Boss7",    "Boss8"};
    // The rows present keep that order (targets of later stages join as their kinds land).
    std::size_t at = 0;
    for (const ShotCollision::Target& t : ShotCollision::Targets()) {
        while (at < order.size() && order[at] != t.name) ++at;
        ASSERT_LT(at, order.size()) << t.name << " out of order or unknown";
        ++at;
    }
}

// Two members of one pool in the box are both hit, in slot order, each with its award; the
// earlier build passes arrays 1 to 8 only.
TEST_F(ShotPass, BothMembersInTheBoxAndTheEarlierBuildsEightArrays)
{
    EnemyK04::Members[1] = {.x = 300, .y = 200, .active = 1};
    EnemyK04::Members[3] = {.x = 310, .y = 200, .active = 1};
    ShotLandingOn(Steps[5], 0, 320, 210);
    ShotCollision::Run();
    EXPECT_EQ(EnemyK04::Members[1].exploding + EnemyK04::Members[3].exploding, 2);
    EXPECT_EQ(Score, 2 * 55);

    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        Enemies::ResetPools();
        Player::ResetPools();
        EnemyK01::Members[0] = {.x = 300, .y = 200, .active = 1};
        ShotLandingOn(Steps[8], 0, 320, 210);  // array 9, the sub shot
        ShotCollision::Run();
        EXPECT_EQ(EnemyK01::Members[0].exploding, b == &ClassicSettings ? 0 : 1);
        EXPECT_EQ(ShotArrayN(9)[0].x, b == &ClassicSettings ? 300 : 320);
    }
}

// -- The large craft and the bosses --------------------------------------------------------

namespace {

// What a hit on a craft or a boss does: kill with points; drain (300 points, the shot spent,
// rate x FrameTime hit points); count (one hit point more, 500 points once at 25); boss
// (points, the shot spent, rate x FrameTime hit points).
struct Effect {
    enum Rule { None, Kill, Drain, Count, Boss } rule = None;
    int points = 0;
    float rate = 0.0f;
};
constexpr Effect Kill(int p) { return {Effect::Kill, p}; }
constexpr Effect Drain(float r) { return {Effect::Drain, 300, r}; }
constexpr Effect Count{Effect::Count, 500};
constexpr Effect Hits(int p, float r) { return {Effect::Boss, p, r}; }
constexpr Effect NotTested{};

struct Box {
    int left, right, top, bottom;
};
constexpr Box NoBox{0, 0, 0, 0};

// One craft or boss: its boxes and effects by column, and how the test reaches its record.
struct Big {
    const char* name;
    std::array<Box, 5> boxes;
    std::array<Effect, 5> effects;
    void (*place)(float x, float y);
    float (*hitPoints)();
    int (*struck)();  // exploding for a craft, hitFlag for a boss
};

// The craft or boss of the kinds' list by that name, with its boxes and effects here.
Big BigOf(const char* name, std::array<Box, 5> boxes, std::array<Effect, 5> effects)
{
    for (const EnemyKinds::Single& t : EnemyKinds::SingleTargets())
        if (t.name == name) return {name, boxes, effects, t.place, t.hitPoints, t.struck};
    ADD_FAILURE() << name << " is not in the kinds' list";
    return {name, boxes, effects, [](float, float) {}, [] { return 0.0f; }, [] { return 0; }};
}

// clang-format off
constexpr std::array<Box, 5> L1Boxes{{{0, 20, -60, 50}, {60, 120, -60, 50}, {60, 80, 60, 100}, {60, 80, -60, 100}, {60, 80, 30, 100}}};
constexpr std::array<Box, 5> L2Boxes{{{0, 120, -60, 50}, {60, 120, -60, 50}, {60, 80, 60, 100}, {60, 80, -60, 100}, {60, 80, 30, 100}}};
constexpr std::array<Box, 5> L3Boxes{{{0, 80, -60, 50}, {60, 80, -60, 50}, {60, 80, -60, 130}, {60, 150, -60, 130}, {60, 80, -30, 130}}};
constexpr std::array<Box, 5> L5Boxes{{{0, 80, -60, 50}, {60, 80, -60, 50}, {60, 140, 0, 140}, {60, 140, 0, 140}, {60, 140, 0, 140}}};
constexpr std::array<Box, 5> L6Boxes{{{0, 80, -60, 50}, {60, 80, -60, 50}, {60, 80, 0, 90}, {60, 80, 0, 90}, {60, 80, 0, 90}}};
constexpr std::array<Box, 5> L9Boxes{{{0, 80, -60, 50}, {60, 80, -60, 50}, {60, 80, -60, 50}, {60, 80, -60, 50}, {60, 80, -30, 50}}};
constexpr std::array<Box, 5> B1Boxes{{{0, 120, -60, 180}, {60, 180, -60, 200}, {60, 140, -20, 140}, {60, 140, -20, 140}, {60, 140, -20, 140}}};
constexpr std::array<Box, 5> B2Boxes{{NoBox, NoBox, {61, 139, -20, 139}, {61, 139, -20, 139}, {61, 139, -20, 139}}};
constexpr std::array<Box, 5> B3Boxes{{NoBox, NoBox, {62, 138, -20, 138}, {62, 138, -20, 138}, {62, 138, -20, 138}}};
constexpr std::array<Box, 5> Boss12Boxes{{{20, 300, 10, 200}, {80, 300, 10, 200}, {60, 400, 60, 240}, {60, 400, 60, 240}, {60, 400, 60, 240}}};
constexpr std::array<Box, 5> Boss3Boxes{{{20, 320, 10, 200}, {80, 320, 10, 200}, {60, 400, 60, 240}, {60, 400, 60, 240}, {60, 400, 60, 240}}};
constexpr std::array<Box, 5> Boss4Boxes{{{20, 300, 10, 200}, {80, 300, 10, 200}, {80, 300, 10, 200}, {80, 300, 10, 200}, {80, 300, 10, 200}}};
constexpr std::array<Box, 5> Boss5Boxes{{{-10, 270, 10, 200}, {50, 270, 10, 200}, {50, 270, 10, 200}, {50, 270, 10, 200}, {50, 270, 10, 200}}};
constexpr std::array<Box, 5> Boss6Boxes{{{-10, 330, 10, 200}, {50, 330, 10, 200}, {50, 330, 10, 200}, {50, 330, 10, 200}, {50, 330, 10, 200}}};
constexpr std::array<Box, 5> Boss7Boxes{{{-10, 390, 10, 200}, {50, 390, 10, 200}, {50, 390, 10, 200}, {50, 390, 10, 200}, {50, 390, 10, 200}}};
constexpr std::array<Box, 5> Boss8Boxes{{{-10, 370, 10, 200}, {50, 370, 10, 200}, {50, 370, 10, 200}, {50, 370, 10, 200}, {50, 370, 10, 200}}};
constexpr std::array<Effect, 5> L1Effects{{Kill(450), Kill(100), Kill(50), Kill(100), Kill(50)}};
constexpr std::array<Effect, 5> L4Effects{{Kill(500), Kill(300), Kill(300), Kill(300), Kill(300)}};
constexpr std::array<Effect, 5> L5Effects{{Kill(500), Kill(300), Drain(110), Drain(10), Drain(110)}};
constexpr std::array<Effect, 5> L6Effects{{Kill(500), Kill(300), Drain(50), Drain(20), Drain(50)}};
constexpr std::array<Effect, 5> B1Effects{{Count, Count, Drain(97), Drain(89), Drain(97)}};
constexpr std::array<Effect, 5> B2Effects{{NotTested, NotTested, Drain(185), Drain(120), Drain(185)}};
constexpr std::array<Effect, 5> Boss12Effects{{Hits(150, 60), Hits(100, 20), Hits(50, 50), Hits(100, 20), Hits(50, 50)}};
constexpr std::array<Effect, 5> Boss3Effects{{Hits(250, 60), Hits(100, 20), Hits(50, 50), Hits(100, 20), Hits(50, 50)}};
constexpr std::array<Effect, 5> Boss4Effects{{Hits(250, 60), Hits(100, 20), Hits(50, 40), Hits(100, 20), Hits(50, 40)}};
constexpr std::array<Effect, 5> Boss5Effects{{Hits(350, 60), Hits(100, 20), Hits(50, 40), Hits(100, 20), Hits(50, 40)}};
constexpr std::array<Effect, 5> Boss6Effects{{Hits(250, 60), Hits(250, 15), Hits(50, 35), Hits(250, 15), Hits(50, 35)}};
constexpr std::array<Effect, 5> Boss7Effects{{Hits(250, 60), Hits(250, 15), Hits(60, 35), Hits(250, 15), Hits(60, 35)}};
// clang-format on

const std::vector<Big>& BigTargets()
{
    static const std::vector<Big> all{
        BigOf("CraftL1", L1Boxes, L1Effects),
        BigOf("CraftL2", L2Boxes, L1Effects),
        BigOf("CraftL3", L3Boxes, L1Effects),
        BigOf("CraftL4", L3Boxes, L4Effects),
        BigOf("CraftL5", L5Boxes, L5Effects),
        BigOf("CraftL6", L6Boxes, L6Effects),
        BigOf("CraftL7", L6Boxes, L6Effects),
        BigOf("CraftL8", L6Boxes, L6Effects),
        BigOf("CraftL9", L9Boxes, L4Effects),
        BigOf("CraftB1", B1Boxes, B1Effects),
        BigOf("CraftB2", B2Boxes, B2Effects),
        BigOf("CraftB3", B3Boxes, B2Effects),
        BigOf("Boss1", Boss12Boxes, Boss12Effects),
        BigOf("Boss2", Boss12Boxes, Boss12Effects),
        BigOf("Boss3", Boss3Boxes, Boss3Effects),
        BigOf("Boss4", Boss4Boxes, Boss4Effects),
        BigOf("Boss5", Boss5Boxes, Boss5Effects),
        BigOf("Boss6", Boss6Boxes, Boss6Effects),
        BigOf("Boss7", Boss7Boxes, Boss7Effects),
        BigOf("Boss8", Boss8Boxes, Boss5Effects),
    };
    return all;
}

void ResetTargets()
{
    Enemies::ResetPools();
    Player::ResetPools();
    for (int stage = 1; stage <= Bosses::Count; ++stage) Bosses::Reset(stage);
    Score = 0;
}

// What one shot landing on a placed target must have done, by the effect of its column.
void ExpectEffect(const Big& t, const ArrayStep& a, const Effect& e, bool hit, float hp0,
                  const PlayerShot& shot, const std::string& where)
{
    const bool spends = hit && (e.rule == Effect::Drain || e.rule == Effect::Boss ||
                                (e.rule == Effect::Count && a.array == 1) ||
                                (std::string(t.name) == "CraftL5" && a.array == 3));
    EXPECT_EQ(shot.active, spends ? 0 : 1) << where;
    if (!hit || e.rule == Effect::None) {
        EXPECT_EQ(Score, 0) << where;
        EXPECT_EQ(t.hitPoints(), hp0) << where;
        EXPECT_EQ(t.struck(), 0) << where;
        return;
    }
    EXPECT_EQ(Score, e.points) << where;
    EXPECT_EQ(t.struck(), e.rule == Effect::Drain ? 0 : 1) << where;
    const float hp = e.rule == Effect::Count ? hp0 + 1.0f
                     : e.rule == Effect::Kill ? hp0
                                              : hp0 - e.rate / 64.0f;
    EXPECT_EQ(t.hitPoints(), hp) << where;
}

}  // namespace

// Every kind, craft and boss of the kinds' list has one row in the hit table here and one
// target in the pass; a kind left out of either is named.
TEST_F(ShotPass, EveryKindOfTheListHasItsRowAndItsTarget)
{
    auto targetsNamed = [](std::string_view name) {
        return std::ranges::count(ShotCollision::Targets(), name, &ShotCollision::Target::name);
    };
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds()) {
        EXPECT_EQ(std::ranges::count(ShotRows, k.name, &Expected::kind), 1) << k.name << " has no row of its own here";
        EXPECT_EQ(targetsNamed(k.name), 1) << k.name << " is not a target of the shot pass";
    }
    for (const EnemyKinds::Single& t : EnemyKinds::SingleTargets()) {
        EXPECT_EQ(std::ranges::count(BigTargets(), t.name, &Big::name), 1) << t.name << " has no row of its own here";
        EXPECT_EQ(targetsNamed(t.name), 1) << t.name << " is not a target of the shot pass";
    }
    for (const Expected& row : ShotRows)
        EXPECT_EQ(std::ranges::count(EnemyKinds::PooledKinds(), std::string_view(row.kind), &EnemyKinds::Pooled::name), 1)
            << row.kind << " is in no list";
}

// Every craft and boss, every array, every edge of its box: on the edge the column's effect
// (kill, drain, count or boss hit, with its award and what it does to the shot), one pixel
// beyond it nothing.
TEST_F(ShotPass, CraftAndBossTableByColumnAtEveryEdge)
{
    BombStock = 0;  // awards as they stand
    constexpr float ex = 300.0f, ey = 200.0f;
    for (const Big& t : BigTargets()) {
        for (const ArrayStep& a : Steps) {
            const Box b = t.boxes[std::size_t(a.column)];
            const Effect e = t.effects[std::size_t(a.column)];
            struct Probe {
                const char* what;
                int sx, sy;
                bool hits;
            };
            const int cx = int(ex) + (b.left + b.right) / 2, cy = int(ey) + (b.top + b.bottom) / 2;
            const Probe probes[] = {
                {"left edge", int(ex) + b.left, cy, true},
                {"right edge", int(ex) + b.right, cy, true},
                {"top edge", cx, int(ey) + b.top, true},
                {"bottom edge", cx, int(ey) + b.bottom, true},
                {"left of it", int(ex) + b.left - 1, cy, false},
                {"right of it", int(ex) + b.right + 1, cy, false},
                {"above it", cx, int(ey) + b.top - 1, false},
                {"below it", cx, int(ey) + b.bottom + 1, false},
            };
            for (const Probe& p : probes) {
                ResetTargets();
                t.place(ex, ey);
                const float hp0 = t.hitPoints();
                ShotLandingOn(a, 4, p.sx, p.sy);
                ShotCollision::Run();
                ExpectEffect(t, a, e, p.hits, hp0, ShotArrayN(a.array)[4],
                             std::string(t.name) + " array " + std::to_string(a.array) + " " + p.what);
            }
        }
    }
}

// The entry guards at their bounds and just past them, per build: the y guards (-30 for the
// craft, 0 for the bosses) alike everywhere; the x guards of the main and sub shots 160 nearer
// the left in the earlier build; CraftL1's and CraftL2's array-3 guard x < 440 in every build.
TEST_F(ShotPass, CraftAndBossEntryGuardsAtTheirBounds)
{
    BombStock = 0;
    enum Axis { Y, XBelow, XUpTo };
    struct Guard {
        Axis axis;
        float bound;
    };
    constexpr Guard Y30{Y, -30}, Y0{Y, 0};
    struct Row {
        const char* name;
        Guard vertical, array3, level;  // arrays 1, 2, 7, 8 | array 3 | arrays 4 to 6, 9 to 13
    };
    // clang-format off
    const Row rows[] = {
        {"CraftL1", Y30, {XBelow, 440}, {XUpTo, 600}}, {"CraftL2", Y30, {XBelow, 440}, {XUpTo, 600}},
        {"CraftL3", Y30, Y30, {XUpTo, 530}},           {"CraftL4", Y30, Y30, {XUpTo, 530}},
        {"CraftL5", Y30, Y30, {XUpTo, 540}},           {"CraftL6", Y30, Y30, {XUpTo, 600}},
        {"CraftL7", Y30, Y30, {XUpTo, 600}},           {"CraftL8", Y30, Y30, {XUpTo, 600}},
        {"CraftL9", Y30, Y30, Y30},                    {"CraftB1", Y30, Y30, {XUpTo, 560}},
        {"CraftB2", Y30, Y30, {XUpTo, 560}},           {"CraftB3", Y30, Y30, {XUpTo, 560}},
        {"Boss1", Y0, Y0, Y0}, {"Boss2", Y0, Y0, Y0}, {"Boss3", Y0, Y0, Y0}, {"Boss4", Y0, Y0, Y0},
        {"Boss5", Y0, Y0, Y0}, {"Boss6", Y0, Y0, Y0}, {"Boss7", Y0, Y0, Y0}, {"Boss8", Y0, Y0, Y0},
    };
    // clang-format on
    for (const BuildSettings* build : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*build);
        const bool classic = build == &ClassicSettings;
        for (std::size_t i = 0; i < std::size(rows); ++i) {
            const Row& r = rows[i];
            const Big& t = BigTargets()[i];
            ASSERT_STREQ(t.name, r.name);
            for (const ArrayStep& a : Steps) {
                if (classic && a.array > 8) continue;
                const Effect e = t.effects[std::size_t(a.column)];
                if (e.rule == Effect::None) continue;
                const Guard g = a.array == 3 ? r.array3
                                : a.column == Column::Up || a.column == Column::Slant ? r.vertical
                                                                                      : r.level;
                const float bound = g.axis == XUpTo && classic ? g.bound - 160 : g.bound;
                // On the bound and just past it; the other axis well inside.
                const float inside = g.axis == Y ? bound : g.axis == XBelow ? bound - 0.1f : bound;
                const float outside = g.axis == Y ? bound - 0.5f : g.axis == XBelow ? bound : bound + 0.5f;
                for (auto [at, reached] : {std::pair{inside, true}, std::pair{outside, false}}) {
                    ResetTargets();
                    const float x = g.axis == Y ? 200.0f : at, y = g.axis == Y ? at : 100.0f;
                    t.place(x, y);
                    const Box b = t.boxes[std::size_t(a.column)];
                    ShotLandingOn(a, 4, int(x) + (b.left + b.right) / 2, int(y) + (b.top + b.bottom) / 2);
                    ShotCollision::Run();
                    // Every effect in the table awards points on its first hit.
                    EXPECT_EQ(Score != 0, reached)
                        << build->windowTitle << " " << r.name << " array " << a.array << " at " << at;
                }
            }
        }
    }
}

// The earlier build drains bosses 1 to 3 at 30 a second by arrays 5 and 6, the others as the
// main builds do.
TEST_F(ShotPass, EarlierBuildDrainsTheFirstBossesFasterBySideStreams)
{
    SelectBuild(ClassicSettings);
    for (std::size_t i = 12; i < 20; ++i) {
        const Big& t = BigTargets()[i];
        ResetTargets();
        t.place(300.0f, 100.0f);
        const float hp0 = t.hitPoints();
        ShotLandingOn(Steps[6], 4, 300 + 100, 100 + 100);  // array 5
        ShotCollision::Run();
        const float rate = i < 15 ? 30.0f : t.effects[3].rate;
        EXPECT_EQ(t.hitPoints(), hp0 - rate / 64.0f) << t.name;
    }
}

// Each array is retired on its edge's far side only: the vertical arrays (1, 2, 3, 7, 8) once
// above y -60, the horizontal ones once past x 800 (640 in the earlier build, which has arrays
// 1 to 8 only). A shot on the edge flies on.
TEST_F(ShotPass, ArraysRetireJustPastTheirEdges)
{
    for (const BuildSettings* b : {&WindowedSettings, &FullScreenSettings, &ClassicSettings}) {
        SelectBuild(*b);
        const int right = b == &ClassicSettings ? 640 : 800;
        for (const ArrayStep& a : Steps) {
            if (b == &ClassicSettings && a.array > 8) continue;
            const bool upward = a.column == Column::Up || a.column == Column::Slant;
            for (auto [beyond, retired] : {std::pair{0, false}, std::pair{1, true}}) {
                ResetTargets();  // no boss left in the way by an earlier test
                const int sx = upward ? 300 : right + beyond, sy = upward ? -60 - beyond : 200;
                ShotLandingOn(a, 6, sx, sy);
                ShotCollision::Run();
                const PlayerShot& s = ShotArrayN(a.array)[6];
                EXPECT_EQ(s.active, retired ? 0 : 1) << b->windowTitle << " array " << a.array << " at " << sx << ", " << sy;
                EXPECT_EQ(s.x, sx);
                EXPECT_EQ(s.y, sy);
            }
        }
    }
}

// The power item is picked up while the ship's truncated corner lies in the box from 60 left
// of the item's to 50 right of it and from 60 above to 30 below, on every edge and not one
// pixel beyond; and only once the item's y is above 0.
TEST_F(ShotPass, PowerItemPickUpBoxAtItsEdges)
{
    BombStock = 0;
    struct Probe {
        float px, py, itemY;
        bool picked;
    };
    const Probe probes[] = {
        {240, 220, 200, true},  {239, 220, 200, false}, {350, 220, 200, true},  {351, 220, 200, false},
        {300, 140, 200, true},  {300, 139, 200, false}, {300, 230, 200, true},  {300, 231, 200, false},
        {350.9f, 230.9f, 200, true}, {300, 30, 0.5f, true}, {300, 30, 0, false},
    };
    for (const Probe& p : probes) {
        Player::ResetPools();
        PowerItem::ResetForNewGame();
        PowerItem::Item.active = 1;
        PowerItem::Item.x = 300.0f;
        PowerItem::Item.y = p.itemY;
        PlayerX = p.px;
        PlayerY = p.py;
        Score = 0;
        ShotCollision::Run();
        EXPECT_EQ(PowerItem::Item.collected, p.picked ? 1 : 0) << "ship at " << p.px << ", " << p.py;
        EXPECT_EQ(Score, p.picked ? 500 : 0) << "ship at " << p.px << ", " << p.py;
    }
}
