// Where and how the bosses' bolts, chain links and ring elements leave: each kind's Fire puts
// its shots at the kind's muzzle about the boss with the kind's speeds and headings, and the
// bolts' first Move steps them by those speeds in the kind's directions.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "boss_launch_fixture.h"
#include "enemies/BossRecords.h"
#include "enemies/EnemyShared.h"
#include "game/GameRandom.h"
#include "player_fixture.h"
#include "stages/BossPools.h"
#include "stages/Bosses.h"
#include "stages/attacks/BossAttacks.h"

namespace {


class BossLaunchFigures : public BossLaunchStage {
protected:
    void SetUp() override
    {
        BossLaunchStage::SetUp();
        PlayerX = 60.0f;
        PlayerY = 380.0f;
        // Boss2TriBolt1 at its full speed.
        Boss2::Record.attackCycle = 700;
    }
};

// ---- Bolts ------------------------------------------------------------------------------

// One stream of a bolt kind: its pool, its muzzle and its step per Move (y: + falls, - rises).
struct Stream {
    BoltPool* pool;
    int mx, my;
    int dx, stepY;
};
struct BoltRow {
    std::string name;
    void (*fire)(int);
    void (*move)(int);
    void (*reset)();
    std::vector<Stream> streams;
    bool moves;  // the zigzags' Move follows their phase bands: only their launch is checked
};

// A three-way kind: stream 1 straight, stream 2 and 3 slanting by the slope (the second
// falling or rising as the kind has it).
template <class M>
BoltRow Tri(const char* name, std::array<int, 3> offsets, int slope, bool secondFalls)
{
    const int second = secondFalls ? slope : -slope;
    return {name, &M::Fire, &M::Move, &M::Reset,
            {{&M::Slots[0], 170, offsets[0], 20, 0},
             {&M::Slots[1], 170, offsets[1], 20, second},
             {&M::Slots[2], 170, offsets[2], 20, -second}},
            true};
}
template <class M>
BoltRow Zigzag(const char* name, int offset)
{
    return {name, &M::Fire, &M::Move, &M::Reset, {{&M::Slots, 130, offset, 10, 0}}, false};
}
template <class M>
BoltRow Straight(const char* name, int offset, int dy)
{
    return {name, &M::Fire, &M::Move, &M::Reset, {{&M::Slots, 170, offset, 20, dy}}, true};
}
#define TRI(K, ...) Tri<K>(#K, __VA_ARGS__)
#define ZIGZAG(K, ...) Zigzag<K>(#K, __VA_ARGS__)
#define STRAIGHT(K, ...) Straight<K>(#K, __VA_ARGS__)

std::vector<BoltRow> Bolts()
{
    return {
        TRI(Boss1TriBolt1, {100, 70, 130}, 4, true),
        TRI(Boss2TriBolt1, {110, 80, 140}, 5, false),
        TRI(Boss2TriBolt2, {100, 70, 130}, 4, true),
        TRI(Boss3TriBolt1, {120, 90, 150}, 10, true),
        TRI(Boss3TriBolt2, {10, -20, 40}, 4, true),
        TRI(Boss3TriBolt3, {230, 200, 260}, 4, true),
        ZIGZAG(Boss1ZigzagBolt1, 50),
        ZIGZAG(Boss1ZigzagBolt2, 30),
        ZIGZAG(Boss1ZigzagBolt3, 210),
        ZIGZAG(Boss1ZigzagBolt4, 210),
        STRAIGHT(Boss2StraightBolt1, 70, 0),
        STRAIGHT(Boss2StraightBolt2, 100, -4),
        STRAIGHT(Boss2StraightBolt3, 70, 4),
    };
}

TEST_F(BossLaunchFigures, EveryBoltLeavesItsMuzzleAndStepsByItsSpeeds)
{
    for (const BoltRow& k : Bolts()) {
        k.reset();
        k.fire(5);
        for (std::size_t n = 0; n < k.streams.size(); ++n) {
            const Stream& st = k.streams[n];
            const BoltShot& b = (*st.pool)[5];
            const std::string what = k.name + " stream " + std::to_string(n + 1);
            EXPECT_EQ(b.active, 1) << what;
            EXPECT_EQ(b.x, BossX + st.mx) << what;
            EXPECT_EQ(b.y, BossY + st.my) << what;
            EXPECT_EQ(b.dx, st.dx) << what;
        }
        if (!k.moves) continue;
        k.move(0);
        for (std::size_t n = 0; n < k.streams.size(); ++n) {
            const Stream& st = k.streams[n];
            const BoltShot& b = (*st.pool)[5];
            const std::string what = k.name + " stream " + std::to_string(n + 1) + " after a Move";
            EXPECT_EQ(b.x, BossX + st.mx - st.dx) << what;
            EXPECT_EQ(b.y, BossY + st.my + st.stepY) << what;
        }
    }
}

// ---- Chain shots ------------------------------------------------------------------------

struct ChainRow {
    std::string name;
    void (*fire)(int);
    void (*reset)();
    std::array<AimedShot, 5>* links;
    float mx, my, aim;
};
template <class M>
ChainRow Chain(const char* name, float mx, float my, float aim)
{
    return {name, &M::Fire, &M::Reset, &M::Slots, mx, my, aim};
}
#define CHAIN(K, ...) Chain<K>(#K, __VA_ARGS__)

// Every link leaves the muzzle aimed at the ship's point (x + a, y + a), link k at 260 + 20k.
TEST_F(BossLaunchFigures, EveryChainLeavesItsMuzzleAimedAtTheShipLinkByLinkFaster)
{
    const std::vector<ChainRow> chains{
        CHAIN(Boss1ChainShot1, 90, 100, 22),
        CHAIN(Boss1ChainShot2, 330, 100, 22),
        CHAIN(Boss2ChainShot1, 194, 44, 24),
        CHAIN(Boss2ChainShot2, 194, 244, 24),
    };
    for (const ChainRow& c : chains) {
        c.reset();
        c.fire(0);
        for (int k = 0; k < 5; ++k) {
            const AimedShot& s = (*c.links)[std::size_t(k)];
            const std::string what = c.name + " link " + std::to_string(k);
            const float x = float(BossX) + c.mx, y = float(BossY) + c.my;
            EXPECT_EQ(s.active, 1) << what;
            EXPECT_EQ(s.x, x) << what;
            EXPECT_EQ(s.y, y) << what;
            EXPECT_EQ(s.speed, float(260 + 20 * k)) << what;
            EXPECT_EQ(s.dx, PlayerX + c.aim - x) << what;
            EXPECT_EQ(s.dy, PlayerY + c.aim - y) << what;
        }
    }
}

// ---- Radial rings -----------------------------------------------------------------------

struct RingRow {
    std::string name;
    void (*fire)(int, int);
    void (*reset)();
    std::span<VolleyShot> slots;
    std::vector<float> speeds;  // of ring 0, 1, 2 (slots 36r .. 36r + 35)
};
template <class M>
RingRow Ring(const char* name, std::vector<float> speeds)
{
    return {name, &M::Fire, &M::Reset, M::Slots, std::move(speeds)};
}
#define RING(K, ...) Ring<K>(#K, __VA_ARGS__)

// Element j leaves (boss x + 170, boss y + 120) at its ring's speed, heading -10j degrees.
TEST_F(BossLaunchFigures, EveryRingElementLeavesTheMuzzleAtItsRingsSpeedAndHeading)
{
    const std::vector<RingRow> rings{
        RING(Boss2RadialRing1, {180}),
        RING(Boss2RadialRing2, {180, 180}),
        RING(Boss3RadialRing1, {180}),
        RING(Boss3RadialRing2, {180, 180}),
        RING(Boss3RadialRing3, {110, 120, 130}),
    };
    for (const RingRow& r : rings) {
        r.reset();
        ASSERT_EQ(r.slots.size(), 36 * r.speeds.size()) << r.name;
        for (int s = 0; s < int(r.slots.size()); ++s) {
            const int j = s % 36;
            r.fire(s, j);
            const VolleyShot& v = r.slots[std::size_t(s)];
            const std::string what = r.name + " slot " + std::to_string(s);
            EXPECT_EQ(v.active, 1) << what;
            EXPECT_EQ(v.x, float(BossX + 170)) << what;
            EXPECT_EQ(v.y, float(BossY + 120)) << what;
            EXPECT_EQ(v.speed, r.speeds[std::size_t(s / 36)]) << what;
            EXPECT_NEAR(v.angle, -float(j) * 2.0 * std::numbers::pi / 36.0, 1e-5) << what;
        }
    }
}

}  // namespace
