// The player-shot pass: each moved shot against the target table in order, the member test
// (guard, entry line, truncation toward zero, inclusive box) and the hit table of the pooled
// kinds of stages 1 to 3, kind by column, at every edge and one pixel beyond it.
#include <string>
#include <vector>

#include "collision/PooledHits.h"
#include "collision/ShotCollision.h"
#include "collision/ShotTargets.h"
#include "player/PlayerShot.h"
#include "player_fixture.h"

namespace {

using ShotCollision::Column;
using ShotCollision::HitBox;
using ShotCollision::PooledHits;
namespace HitTable = ShotCollision::HitTable;

// A pooled kind as the tests see it: its hit-table row and its members.
struct Kind {
    const PooledHits* row;
    void (*place)(int member, float x, float y);  // puts a member there, in play
    int (*exploding)(int member);
    int poolSize;
};

template <auto& Pool>
Kind KindOf(const PooledHits& row)
{
    return {&row,
            [](int i, float x, float y) {
                auto& m = Pool[std::size_t(i)];
                m.x = x;
                m.y = y;
                m.active = 1;
            },
            [](int i) { return Pool[std::size_t(i)].exploding; }, int(std::size(Pool))};
}

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds{
        KindOf<EnemyK01::Members>(HitTable::K01), KindOf<EnemyK02::Members>(HitTable::K02),
        KindOf<EnemyK03::Members>(HitTable::K03), KindOf<EnemyK04::Members>(HitTable::K04),
        KindOf<EnemyK05::Members>(HitTable::K05), KindOf<EnemyK06::Members>(HitTable::K06),
        KindOf<EnemyK07::Members>(HitTable::K07), KindOf<EnemyK08::Members>(HitTable::K08),
        KindOf<EnemyS1::Members>(HitTable::S1),   KindOf<EnemyS2::Members>(HitTable::S2),
        KindOf<EnemyS3::Members>(HitTable::S3),   KindOf<EnemyS4::Members>(HitTable::S4),
        KindOf<EnemyM1::Members>(HitTable::M1),   KindOf<EnemyM2::Members>(HitTable::M2),
        KindOf<EnemyM3::Members>(HitTable::M3),   KindOf<EnemyM4::Members>(HitTable::M4),
    };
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
            const ShotCollision::HitCell& cell = kind.row->Cell(a.column);
            const HitBox b = cell.box;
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
                const bool hit = p.hits && cell.tested;
                const std::string where = std::string(kind.row->kind) + " array " +
                                          std::to_string(a.array) + " " + p.what;
                EXPECT_EQ(kind.exploding(1), hit ? 1 : 0) << where;
                EXPECT_EQ(Score, hit ? cell.award + 5 : 0) << where;
                EXPECT_EQ(kind.exploding(0), 0) << where;
            }
        }
    }
}

TEST_F(ShotPass, PoolSizesAndEntryLinesOfTheTable)
{
    struct Case {
        const PooledHits* row;
        int members;
        float entry;
    };
    const Case cases[] = {
        {&HitTable::K01, 3, -45}, {&HitTable::K02, 3, -30}, {&HitTable::K03, 3, -30},
        {&HitTable::K04, 5, -50}, {&HitTable::K05, 5, -50}, {&HitTable::K06, 3, -30},
        {&HitTable::K07, 3, -30}, {&HitTable::K08, 3, -30}, {&HitTable::S1, 5, -30},
        {&HitTable::S2, 5, -30},  {&HitTable::S3, 5, -32},  {&HitTable::S4, 5, -30},
        {&HitTable::M1, 5, -30},  {&HitTable::M2, 5, -30},  {&HitTable::M3, 5, -30},
        {&HitTable::M4, 5, -30},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.row->members, c.members) << c.row->kind;
        EXPECT_EQ(c.row->entry, c.entry) << c.row->kind;
    }
    // Every member of every pool is tested: the last one too.
    for (const Kind& kind : Kinds()) {
        ASSERT_EQ(kind.row->members, kind.poolSize) << kind.row->kind;
        Enemies::ResetPools();
        Player::ResetPools();
        kind.place(kind.poolSize - 1, 300.0f, 200.0f);
        ShotLandingOn(Steps[5], 0, 340, 220);  // array 4, inside every kind's main-shot box
        ShotCollision::Run();
        EXPECT_EQ(kind.exploding(kind.poolSize - 1), 1) << kind.row->kind;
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
