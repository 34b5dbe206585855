// Every pool of both reset manifests, in every build (the sweep of reset_sweep.h), and the
// details of what the resets restore.
#include "enemy_kinds.h"
#include "reset_sweep.h"

namespace {

INSTANTIATE_TEST_SUITE_P(AllBuilds, Resets, ::testing::ValuesIn(AllBuilds), BuildName);

class ResetDetails : public ::testing::Test {
protected:
    void SetUp() override
    {
        UseSeed(7);
        SelectBuild(WindowedSettings);
    }
};

// Every kind, craft and boss of the kinds' list is a pool of the resets' manifests under its
// own name, with all its members; the reset returns every member to idle at its kind's
// parking place (K09, K12 and the Z, S and M kinds above the field). A kind left out is named.
TEST_F(ResetDetails, EveryKindOfTheListIsReset)
{
    auto viewOf = [](const void* records) {
        const Pools::View* found = nullptr;
        ForEachView([&](const Pools::View& v) {
            if (v.base == records) found = &v;
        });
        return found;
    };
    for (const EnemyKinds::Pooled& k : EnemyKinds::PooledKinds()) {
        const Pools::View* v = viewOf(k.pool);
        ASSERT_NE(v, nullptr) << k.name << " is in neither reset's manifest";
        EXPECT_EQ(v->name, k.name);
        EXPECT_EQ(v->count, k.members) << k.name;
        EXPECT_EQ(v->park, k.parkedAbove ? Pools::Park::FloatAbove : Pools::Park::Float) << k.name;
        EXPECT_EQ(v->role, Pools::Role::Enemy) << k.name;
        for (int i = 0; i < k.members; ++i) {
            k.place(i, 300.0f, 200.0f);
            k.guard(i, 1);
        }
        ResetBoth();
        for (int i = 0; i < k.members; ++i) {
            const EnemyKinds::MemberState m = k.read(i);
            const std::string where = std::string(k.name) + " member " + std::to_string(i);
            EXPECT_EQ(m.x, -500.0f) << where;
            EXPECT_EQ(m.y, k.parkedAbove ? -2550.0f : 2550.0f) << where;
            EXPECT_EQ(m.active, 0) << where;
            EXPECT_EQ(m.hitGuard, 0) << where;
        }
    }
    for (const EnemyKinds::Single& t : EnemyKinds::SingleTargets()) {
        const Pools::View* v = viewOf(t.record);
        ASSERT_NE(v, nullptr) << t.name << " is in neither reset's manifest";
        EXPECT_EQ(v->name, t.name);
        EXPECT_EQ(v->count, 1) << t.name;
        t.place(300.0f, 200.0f);
        t.guard(1);
        ResetBoth();
        const Pools::Slot s = v->Read(0);
        EXPECT_FALSE(s.x == 300.0 && s.y == 200.0) << t.name << " left where it was";
    }
}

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
