// The bomb's target table row by row, held against the list of every enemy kind: each
// target's box at its four edges and one pixel past them, the bound it is tested within, its
// guard, its award and its damage, in every build; and every member of every pool.
#include <optional>
#include <string>
#include <utility>

#include "enemies/BossRecords.h"
#include "enemy_kinds.h"
#include "player/Bomb.h"
#include "player_fixture.h"

namespace {

// The bound a target is tested within: a pooled kind, CraftL9 and the bosses from a y down,
// the other craft from an x leftward (160 nearer the left in the earlier build).
enum class Axis { YAtLeast, XAtMost };
struct Bound {
    Axis axis;
    float value;
};
constexpr Bound Y(float v) { return {Axis::YAtLeast, v}; }
constexpr Bound X(float v) { return {Axis::XAtMost, v}; }

enum class Damage { None, Drain, Boss };

// A fragment at (fx, fy) touches a target at truncated (ex, ey) when ex + a <= fx <= ex + b
// and ey + c <= fy <= ey + d.
struct Row {
    const char* target;
    int members;
    Bound tested;
    int a, b, c, d;
    int score;
    Damage damage = Damage::None;
    float rate = 0.0f;  // hit points a second of contact
};

// clang-format off
const Row Rows[] = {
    {"EnemyK01", 3, Y(-45), -60, 60, -60, 50, 50},
    {"EnemyK02", 3, Y(-30), -40, 60, -60, 60, 250},
    {"EnemyK03", 3, Y(-30), -40, 80, -60, 60, 250},
    {"EnemyK04", 5, Y(-50), -60, 60, -60, 50, 50},
    {"EnemyK05", 5, Y(-50), -60, 60, -60, 50, 50},
    {"EnemyK06", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK07", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK08", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK09", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK10", 3, Y(-60), -60, 80, -60, 50, 50},
    {"EnemyK11", 3, Y(-60), -60, 80, -60, 50, 50},
    {"EnemyK12", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK13", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK14", 3, Y(-30), -60, 80, -60, 50, 50},
    {"EnemyK15", 3, Y(-30), -60, 60, -60, 50, 50},
    {"EnemyK16", 3, Y(-30), -60, 100, -60, 50, 50},
    {"EnemyK17", 2, Y(-30), 0, 140, -60, 50, 50},
    {"EnemyK18", 2, Y(-30), 0, 140, -60, 50, 50},
    {"EnemyK19", 3, Y(-30), 0, 30, -60, 50, 50},
    {"EnemyK20", 2, Y(-30), 0, 30, -60, 50, 50},
    {"EnemyK21", 5, Y(-30), 0, 30, -60, 50, 50},
    {"EnemyW1",  3, Y(-30), 0, 30, -60, 50, 50},
    {"EnemyW2",  2, Y(-30), 0, 30, -60, 50, 50},
    {"EnemyW3",  5, Y(-30), 0, 30, -60, 50, 50},
    {"EnemyZ1",  5, Y(-30), 0, 40, -60, 50, 50},
    {"EnemyZ2",  5, Y(-30), 0, 40, -60, 50, 50},
    {"EnemyZ3",  5, Y(-30), 0, 40, -60, 50, 50},
    {"EnemyZ4",  5, Y(-30), 0, 40, -60, 50, 50},
    {"EnemyS1",  5, Y(-30), 0, 80, -40, 80, 50},
    {"EnemyS2",  5, Y(-30), 0, 80, -40, 80, 50},
    {"EnemyS3",  5, Y(-32), 0, 80, -40, 80, 50},
    {"EnemyS4",  5, Y(-30), 0, 80, -40, 80, 50},
    {"EnemyM1",  5, Y(-30), -60, 90, -60, 70, 250},
    {"EnemyM2",  5, Y(-30), -60, 90, -60, 70, 250},
    {"EnemyM3",  5, Y(-30), -60, 90, -60, 70, 250},
    {"EnemyM4",  5, Y(-30), -60, 90, -60, 70, 250},
    {"CraftL1",  1, X(600), 60, 140, 60, 100, 50},
    {"CraftL2",  1, X(600), 60, 140, 60, 100, 50},
    {"CraftL3",  1, X(530), 60, 140, -60, 130, 50},
    {"CraftL4",  1, X(530), 60, 140, -60, 130, 300},
    {"CraftL5",  1, X(540), 60, 200, 0, 140, 300, Damage::Drain, 110},
    {"CraftL6",  1, X(600), 60, 140, 0, 90, 300, Damage::Drain, 50},
    {"CraftL7",  1, X(600), 60, 140, 0, 90, 300, Damage::Drain, 50},
    {"CraftL8",  1, X(600), 60, 140, 0, 90, 300, Damage::Drain, 50},
    {"CraftL9",  1, Y(-30), 60, 140, -60, 50, 300},
    {"CraftB1",  1, X(560), 60, 200, -20, 140, 300, Damage::Drain, 97},
    {"CraftB2",  1, X(560), 61, 200, -20, 139, 300, Damage::Drain, 185},
    {"CraftB3",  1, X(560), 62, 200, -20, 138, 300, Damage::Drain, 185},
    {"Boss1",    1, Y(0), 60, 400, 60, 240, 50, Damage::Boss, 50},
    {"Boss2",    1, Y(0), 60, 400, 60, 240, 50, Damage::Boss, 50},
    {"Boss3",    1, Y(0), 60, 400, 60, 240, 50, Damage::Boss, 50},
    {"Boss4",    1, Y(0), 80, 300, 10, 200, 50, Damage::Boss, 40},
    {"Boss5",    1, Y(0), 50, 270, 10, 200, 50, Damage::Boss, 40},
    {"Boss6",    1, Y(0), 50, 330, 10, 200, 50, Damage::Boss, 35},
    {"Boss7",    1, Y(0), 50, 390, 10, 200, 60, Damage::Boss, 35},
    {"Boss8",    1, Y(0), 50, 370, 10, 200, 50, Damage::Boss, 40},
};
// clang-format on

const BuildSettings* const Builds[] = {&WindowedSettings, &FullScreenSettings, &ClassicSettings};

std::string BuildName(const BuildSettings* b)
{
    return b == &ClassicSettings ? "earlier build" : b == &FullScreenSettings ? "full-screen build" : "windowed build";
}

// One row's target as the tests reach it: a pooled kind's member or a single record.
struct Target {
    std::string name;
    const EnemyKinds::Pooled* kind = nullptr;
    const EnemyKinds::Single* single = nullptr;

    void Place(int member, float x, float y) const
    {
        if (kind)
            kind->place(member, x, y);
        else
            single->place(x, y);
    }
    void Guard(int member, int value) const
    {
        if (kind)
            kind->guard(member, value);
        else
            single->guard(value);
    }
    int Struck(int member) const { return kind ? kind->read(member).exploding : single->struck(); }
    float HitPoints() const { return kind ? 0.0f : single->hitPoints(); }
};

std::optional<Target> TargetNamed(std::string_view name)
{
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds())
        if (k.name == name) return Target{std::string(name), &k, nullptr};
    for (const EnemyKinds::Single& s : EnemyKinds::SingleTargets())
        if (s.name == name) return Target{std::string(name), nullptr, &s};
    return std::nullopt;
}

class BombTargets : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        BombStock = 0;  // awards as they stand
        FrameTime = 1.0f / 64.0f;
    }
    static void ResetTargets()
    {
        Enemies::ResetPools();
        Player::ResetPools();
        for (int stage = 1; stage <= Bosses::Count; ++stage) Bosses::Reset(stage);
        Score = 0;
    }
    // One frame of the bomb with a single fragment resting at (fx, fy), member `member` of
    // the target at (x, y): whether it was hit, checked against the row's award and damage.
    static void Expect(const Row& row, const Target& t, int member, float x, float y, int fx, int fy,
                       bool hits, const std::string& where, int guard = 0)
    {
        ResetTargets();
        t.Place(member, x, y);
        t.Guard(member, guard);
        const float hp0 = t.HitPoints();
        // Speed 0: the move leaves it where it is, inside the field's bounds.
        Bomb::Fragments[0] = BombFragment{fx, fy, 0, 1, 0.0f, 0.0f, 0.0f};
        Bomb::Move(0);
        ASSERT_EQ(Bomb::Fragments[0].active, 1) << where << ": the fragment left the field";
        // A drained craft keeps most of its hit points: no Hit on the first contact.
        const bool struck = hits && row.damage != Damage::Drain;
        EXPECT_EQ(t.Struck(member), struck ? 1 : 0) << where;
        EXPECT_EQ(Score, hits ? row.score : 0) << where;
        EXPECT_EQ(t.HitPoints(), hits && row.damage != Damage::None ? hp0 - row.rate / 64.0f : hp0) << where;
    }
};

}  // namespace

// The table here and the list of every kind name the same targets: a kind left out of either
// is named. Each pool holds the members the bomb tests, and the game's pool that many.
TEST_F(BombTargets, EveryKindOfTheListHasItsRow)
{
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds()) {
        int rows = 0;
        for (const Row& r : Rows)
            if (k.name == r.target) {
                ++rows;
                EXPECT_EQ(r.members, k.members) << k.name;
            }
        EXPECT_EQ(rows, 1) << k.name << " has no row of its own in the bomb's table";
        EXPECT_EQ(k.poolSize, std::size_t(k.members)) << k.name << "'s pool";
    }
    for (const EnemyKinds::Single& s : EnemyKinds::SingleTargets()) {
        int rows = 0;
        for (const Row& r : Rows) rows += s.name == r.target;
        EXPECT_EQ(rows, 1) << s.name << " has no row of its own in the bomb's table";
    }
    for (const Row& r : Rows) EXPECT_TRUE(TargetNamed(r.target).has_value()) << r.target << " is in no list";
}

// Every row, in every build: a fragment on each edge of the target's box hits it (Hit, the
// award, the damage), one pixel past each edge nothing happens. Pooled kinds are met through
// their last member.
TEST_F(BombTargets, BoxOfEveryTargetAtItsFourEdges)
{
    constexpr float tx = 200.0f, ty = 200.0f;
    constexpr int ex = 200, ey = 200;
    for (const BuildSettings* build : Builds) {
        SelectBuild(*build);
        for (const Row& r : Rows) {
            const std::optional<Target> t = TargetNamed(r.target);
            if (!t) continue;  // named by EveryKindOfTheListHasItsRow
            const int cx = ex + (r.a + r.b) / 2, cy = ey + (r.c + r.d) / 2;
            struct Probe {
                const char* what;
                int fx, fy;
                bool hits;
            };
            const Probe probes[] = {
                {"on the left edge", ex + r.a, cy, true},    {"one left of it", ex + r.a - 1, cy, false},
                {"on the right edge", ex + r.b, cy, true},   {"one right of it", ex + r.b + 1, cy, false},
                {"on the top edge", cx, ey + r.c, true},     {"one above it", cx, ey + r.c - 1, false},
                {"on the bottom edge", cx, ey + r.d, true},  {"one below it", cx, ey + r.d + 1, false},
                {"on the top-left corner", ex + r.a, ey + r.c, true},
                {"on the bottom-right corner", ex + r.b, ey + r.d, true},
            };
            for (const Probe& p : probes)
                Expect(r, *t, r.members - 1, tx, ty, p.fx, p.fy, p.hits,
                       t->name + " in the " + BuildName(build) + ", fragment " + p.what);
        }
    }
}

// The bound each target is tested within, on it and half a pixel and a pixel past it, the
// craft's x bounds 160 nearer the left in the earlier build; and a raised guard.
TEST_F(BombTargets, TestedOnlyWithinItsBoundAndWithItsGuardDown)
{
    for (const BuildSettings* build : Builds) {
        SelectBuild(*build);
        const bool earlier = build == &ClassicSettings;
        for (const Row& r : Rows) {
            const std::optional<Target> t = TargetNamed(r.target);
            if (!t) continue;
            const int last = r.members - 1;
            const std::string who = t->name + " in the " + BuildName(build);
            const std::pair<float, const char*> steps[] = {
                {0.0f, "on its bound"}, {0.5f, "half a pixel past its bound"}, {1.0f, "a pixel past its bound"}};
            for (const auto& [past, what] : steps) {
                const bool hits = past == 0.0f;
                const std::string where = who + ", " + what;
                if (r.tested.axis == Axis::YAtLeast) {
                    // Above the line: the fragment on the box's bottom edge, inside the field.
                    const float y = r.tested.value - past;
                    Expect(r, *t, last, 200.0f, y, 200 + r.a, int(y) + r.d, hits, where);
                } else {
                    const float x = (earlier ? r.tested.value - 160 : r.tested.value) + past;
                    Expect(r, *t, last, x, 200.0f, int(x) + r.a, 200 + r.c, hits, where);
                }
            }
            Expect(r, *t, last, 200.0f, 200.0f, 200 + r.a, 200 + r.c, false, who + " guarded", 1);
        }
    }
}

// Every member of every pool is tested, in its own slot, and only the member in the box is hit.
TEST_F(BombTargets, EveryMemberOfEveryPool)
{
    for (const Row& r : Rows) {
        const std::optional<Target> t = TargetNamed(r.target);
        if (!t || !t->kind) continue;
        for (int i = 0; i < r.members; ++i) {
            const std::string where = t->name + " member " + std::to_string(i);
            Expect(r, *t, i, 200.0f, 200.0f, 200 + r.a, 200 + r.c, true, where);
            for (int other = 0; other < r.members; ++other) {
                if (other != i) {
                    EXPECT_EQ(t->Struck(other), 0) << where << ", member " << other;
                }
            }
        }
    }
}
