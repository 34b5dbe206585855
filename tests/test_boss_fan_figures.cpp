// Every fan kind of the bosses (the five-way, three-way, seven-way and wide fans) ticked
// through two whole cycles of its counter: each group leaves on its key and on no other call,
// at its place about the boss, and its first Move spreads it and carries it at its speeds.
#include <cmath>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "boss_launch_fixture.h"
#include "game/GameRandom.h"
#include "player_fixture.h"
#include "stages/BossPools.h"
#include "stages/Bosses.h"
#include "stages/attacks/BossAttacks.h"

namespace {

// One frame of 1/64 s. The Move test sets it as FrameTime, so each per-second rate moves a shot by
// rate / 64 per pass.
constexpr float FT = 1.0f / 64.0f;
constexpr float NoLaunch = 1.0e9f;  // a launch offset the table does not give

enum class Axis { X, Y };

// One fan kind's table row. At launch, position p sits at boss + launch + across[p] on the launch
// axis, and at boss + offsets[p] on the other axis.
struct FanRow {
    std::string name;
    int stage;
    std::span<LineShot> slots;
    void (*tick)(int);
    void (*move)(int);
    void (*reset)();
    int group;  // shots a group
    Axis launchAxis;
    float launch;                 // boss coordinate + launch on the launch axis (NoLaunch: not given)
    std::vector<float> across;    // wide fans: each position's place beside the launch
    std::vector<float> offsets;   // the other coordinate, by position
    Axis spreadAxis;
    // A Move runs one spread pass per shot of the group, so each Move shifts position p by group ×
    // rates[p] × FT along the spread axis.
    std::vector<float> rates;     // spread per pass, by position
    float vx, vy;                 // travel
    // Length of the kind's counter: group g leaves on keys[g] and again on cycle + keys[g].
    int cycle;
    std::vector<int> keys;        // group g's key
};

// Ten evenly spaced keys. Worked: Every(30) gives 30, 60, ..., 300.
std::vector<int> Every(int step)
{
    std::vector<int> k;
    for (int g = 1; g <= 10; ++g) k.push_back(step * g);
    return k;
}

// Builds the row in the aggregate's field order. The across list comes last and defaults to empty,
// because only the wide fans use it.
template <class M>
FanRow Row(const char* name, int stage, int group, Axis launchAxis, float launch, std::vector<float> offsets,
           Axis spreadAxis, std::vector<float> rates, float vx, float vy, int cycle, std::vector<int> keys,
           std::vector<float> across = {})
{
    return {name, stage, M::Slots, &M::Tick, &M::Move, &M::Reset, group, launchAxis, launch, std::move(across),
            std::move(offsets), spreadAxis, std::move(rates), vx, vy, cycle, std::move(keys)};
}

// The spread rates of five positions: the middle shot keeps its line, and the outer shots drift
// twice as fast as their neighbours.
const std::vector<float> V5{-20, -10, 0, 10, 20};
// A falling volley of stages 4 to 8: y offsets a, a + 23, a + 30, a + 23, a.
std::vector<float> Vee(float a) { return {a, a + 23, a + 30, a + 23, a}; }
// A five-shot group launched along x. Its y offsets follow Vee(a) and it spreads along x by V5,
// for example Vee(60) = 60, 83, 90, 83, 60.
template <class M>
FanRow Falling(const char* name, int stage, float launch, float a, float vx, float vy, int cycle,
               std::vector<int> keys)
{
    return Row<M>(name, stage, 5, Axis::X, launch, Vee(a), Axis::X, V5, vx, vy, cycle, std::move(keys));
}
// The five shots leave side by side, 22 px apart around dx. Only the outer two spread, at -r and
// +r, and every shot falls at 180 px/s.
template <class M>
FanRow Wide(const char* name, int stage, float dx, float r)
{
    return Row<M>(name, stage, 5, Axis::X, dx, {50, 73, 80, 73, 50}, Axis::X, {-r, 0, 0, 0, r}, 0, 180, 150,
                  Every(10), {-44, -22, 0, 22, 44});
}

// Each macro passes the kind's name as a string, so failures name the kind.
#define ROW(K, ...) Row<K>(#K, __VA_ARGS__)
#define FALLING(K, ...) Falling<K>(#K, __VA_ARGS__)
#define WIDE(K, ...) Wide<K>(#K, __VA_ARGS__)
using enum Axis;

std::vector<FanRow> Fans()
{
    // Keys that are not evenly spaced; the gaps differ from kind to kind.
    const std::vector<int> stage2Keys{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
    const std::vector<int> stage2ThreeKeys{20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
    const std::vector<int> stage4Keys{10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
    const std::vector<int> stage4ParkedKeys{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
    const std::vector<int> stage4DriftKeys{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
    const std::vector<int> stage7Keys{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
    return {
        // Five-way fans of stages 1 to 3.
        ROW(Boss1FiveWayFan1, 1, 5, X, 150, {90, 113, 120, 113, 90}, X, V5, 0, 130, 340, Every(30)),
        ROW(Boss1FiveWayFan2, 1, 5, X, 270, {90, 113, 120, 113, 90}, X, V5, 0, 130, 340, Every(30)),
        ROW(Boss2FiveWayFan1, 2, 5, Y, 140, {154, 144, 140, 144, 154}, Y, {-16, -8, 0, 8, 16}, -176, 0, 340, Every(30)),
        ROW(Boss2FiveWayFan2, 2, 5, X, 120, {120, 113, 90, 113, 120}, Y, V5, -100, 30, 170, stage2Keys),
        ROW(Boss2FiveWayFan3, 2, 5, X, 160, {120, 113, 90, 113, 120}, Y, V5, -100, 10, 170, stage2Keys),
        ROW(Boss2FiveWayFan4, 2, 5, X, 140, {100, 93, 70, 93, 100}, X, V5, -180, 40, 370, Every(30)),
        ROW(Boss2FiveWayFan5, 2, 5, X, 140, {260, 253, 230, 253, 260}, X, V5, -180, 40, 370, Every(30)),
        ROW(Boss3FiveWayFan1, 3, 5, X, 220, {110, 133, 140, 133, 110}, X, V5, -230, 0, 360, Every(30)),
        ROW(Boss3FiveWayFan2, 3, 5, X, 170, {90, 113, 120, 113, 90}, X, V5, -90, 0, 350, Every(30)),
        ROW(Boss3FiveWayFan3, 3, 5, X, 270, {90, 113, 120, 113, 90}, X, V5, -90, 0, 350, Every(30)),
        ROW(Boss3FiveWayFan4, 3, 5, X, 140, {170, 193, 200, 193, 170}, X, V5, -120, 0, 900, Every(80)),
        ROW(Boss3FiveWayFan5, 3, 5, X, 300, {170, 193, 200, 193, 170}, X, V5, -120, 0, 900, Every(80)),
        // Three-way and seven-way fans.
        ROW(Boss1ThreeWayFan1, 1, 3, X, 90, {90, 113, 120}, X, {10, 20, 30}, 0, 120, 800, Every(60)),
        ROW(Boss1ThreeWayFan2, 1, 3, X, 330, {90, 113, 120}, X, {-10, -20, -30}, 0, 120, 800, Every(60)),
        ROW(Boss2ThreeWayFan1, 2, 3, X, 80, {90, 113, 120}, X, {10, 35, 55}, 0, 190, 230, stage2ThreeKeys),
        ROW(Boss2ThreeWayFan2, 2, 3, X, 320, {90, 113, 120}, X, {-10, -35, -55}, 0, 190, 230, stage2ThreeKeys),
        ROW(Boss1SevenWayFan1, 1, 7, X, NoLaunch, {154, 183, 194, 200, 194, 183, 154}, X,
            {-30, -20, -10, 0, 10, 20, 30}, 0, 200, 140, Every(25)),
        ROW(Boss2SevenWayFan1, 2, 7, Y, 130, {280, 263, 252, 246, 252, 263, 280}, Y,
            {-30, -20, -10, 0, 10, 20, 30}, -175, 0, 140, Every(25)),
        // Five-way fans of stages 4 to 8.
        FALLING(Boss4FiveWayFan1, 4, 210, 60, 0, 210, 150, stage4Keys),
        FALLING(Boss4FiveWayFan2, 4, 180, 30, 30, 250, 140, stage4ParkedKeys),
        FALLING(Boss4FiveWayFan3, 4, 240, 30, 30, 250, 140, stage4ParkedKeys),
        FALLING(Boss4FiveWayFan4, 4, 150, 60, 90, 110, 170, stage4DriftKeys),
        FALLING(Boss4FiveWayFan5, 4, 270, 60, -90, 110, 170, stage4DriftKeys),
        FALLING(Boss4FiveWayFan6, 4, 90, 30, 0, 280, 720, Every(60)),
        FALLING(Boss4FiveWayFan7, 4, 330, 30, 0, 280, 720, Every(60)),
        FALLING(Boss5FiveWayFan1, 5, 170, 90, 0, 155, 140, Every(10)),
        FALLING(Boss5FiveWayFan2, 5, 110, 60, 0, 155, 150, Every(10)),
        FALLING(Boss5FiveWayFan3, 5, 230, 60, 0, 155, 150, Every(10)),
        FALLING(Boss5FiveWayFan4, 5, 160, 60, 100, 120, 150, Every(10)),
        FALLING(Boss5FiveWayFan5, 5, 200, 60, -100, 120, 150, Every(10)),
        FALLING(Boss5FiveWayFan6, 5, 130, 60, 0, 120, 330, Every(30)),
        FALLING(Boss5FiveWayFan7, 5, 230, 60, 0, 120, 330, Every(30)),
        FALLING(Boss6FiveWayFan1, 6, 220, 110, 0, 130, 330, Every(30)),
        FALLING(Boss6FiveWayFan2, 6, 170, 60, 0, 120, 860, Every(80)),
        FALLING(Boss6FiveWayFan3, 6, 250, 60, 0, 120, 860, Every(80)),
        FALLING(Boss6FiveWayFan4, 6, 90, 60, 0, 120, 860, Every(80)),
        FALLING(Boss6FiveWayFan5, 6, 330, 60, 0, 120, 860, Every(80)),
        FALLING(Boss7FiveWayFan1, 7, 240, 110, 0, 130, 230, Every(20)),
        FALLING(Boss7FiveWayFan2, 7, 200, 60, 0, 120, 860, Every(80)),
        FALLING(Boss7FiveWayFan3, 7, 260, 60, 0, 120, 860, Every(80)),
        FALLING(Boss7FiveWayFan4, 7, 110, 60, 0, 120, 260, stage7Keys),
        FALLING(Boss7FiveWayFan5, 7, 350, 60, 0, 120, 260, stage7Keys),
        FALLING(Boss8FiveWayFan1, 8, 230, 110, 0, 130, 230, Every(20)),
        FALLING(Boss8FiveWayFan2, 8, 180, 60, 0, 120, 660, Every(60)),
        FALLING(Boss8FiveWayFan3, 8, 260, 60, 0, 120, 660, Every(60)),
        FALLING(Boss8FiveWayFan4, 8, 100, 60, 0, 120, 660, Every(60)),
        FALLING(Boss8FiveWayFan5, 8, 340, 60, 0, 120, 660, Every(60)),
        // Wide fans.
        WIDE(Boss6WideFan1, 6, 120, 40),
        WIDE(Boss6WideFan2, 6, 320, 20),
        WIDE(Boss7WideFan1, 7, 120, 20),
        WIDE(Boss7WideFan2, 7, 360, 20),
    };
}

class BossFanFigures : public BossLaunchStage {
protected:
    void SetUp() override
    {
        BossLaunchStage::SetUp();
        // The ship far from every volley: no contact changes a slot.
        PlayerX = -300.0f;
        PlayerY = -300.0f;
    }
};

// Returns a reference, so the tests can read a coordinate by axis.
float& On(LineShot& s, Axis a) { return a == Axis::X ? s.x : s.y; }
float Boss(Axis a) { return a == Axis::X ? BossX : BossY; }
Axis Other(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

// Two whole cycles: group g leaves on calls key g and cycle + key g and on no other call,
// each shot at its place about the boss. Launched shots are parked again at once, so every
// key finds its group free.
TEST_F(BossFanFigures, EveryGroupLeavesOnItsKeysAtItsPlace)
{
    for (const FanRow& k : Fans()) {
        k.reset();
        // Worked: a kind with 50 slots in groups of 5 has 10 groups. Each needs a key, as the next
        // line asserts.
        const int groups = int(k.slots.size()) / k.group;
        ASSERT_LE(groups, int(k.keys.size())) << k.name;
        std::vector<std::set<int>> seen(static_cast<std::size_t>(groups));
        std::vector<std::set<int>> want = seen;
        // Worked: Boss1FiveWayFan1's group 0 should be seen only on calls 30 and 370.
        for (int g = 0; g < groups; ++g) want[std::size_t(g)] = {k.keys[std::size_t(g)], k.cycle + k.keys[std::size_t(g)]};
        for (int call = 1; call <= 2 * k.cycle; ++call) {
            k.tick(0);
            for (std::size_t s = 0; s < k.slots.size(); ++s) {
                LineShot& shot = k.slots[s];
                if (!shot.active) continue;
                // Worked: slot 7 of a five-shot kind is group 1, position 2.
                const int g = int(s) / k.group, p = int(s) % k.group;
                seen[std::size_t(g)].insert(call);
                const std::string what = k.name + " slot " + std::to_string(s) + " call " + std::to_string(call);
                const float across = k.across.empty() ? 0.0f : k.across[std::size_t(p)];
                if (k.launch != NoLaunch) {
                    // Worked: Boss6WideFan1's position 0 launches at boss x + 120 - 44.
                    EXPECT_EQ(On(shot, k.launchAxis), Boss(k.launchAxis) + k.launch + across) << what;
                }
                EXPECT_EQ(On(shot, Other(k.launchAxis)), Boss(Other(k.launchAxis)) + k.offsets[std::size_t(p)]) << what;
                // Parking the shot at once keeps every group free for its next key. Any slot found
                // active afterwards therefore marks a new launch.
                shot.active = 0;
            }
        }
        // Comparing whole sets catches both a missed launch and a launch on a wrong call.
        for (int g = 0; g < groups; ++g)
            EXPECT_EQ(seen[std::size_t(g)], want[std::size_t(g)]) << k.name << " group " << g;
    }
}

// The first Move after a launch: one spread pass per shot of the group, then the travel.
TEST_F(BossFanFigures, FirstMoveSpreadsAndCarriesTheGroup)
{
    FrameTime = FT;
    for (const FanRow& k : Fans()) {
        k.reset();
        // Ticking exactly keys[0] times leaves group 0 just launched and not yet moved.
        for (int call = 0; call < k.keys[0]; ++call) k.tick(0);
        // Copies group 0 before the Move, so each position's change can be measured.
        std::vector<LineShot> before(k.slots.begin(), k.slots.begin() + k.group);
        if (before[0].active != 1) {
            ADD_FAILURE() << k.name << ": group 0 not launched on call " << k.keys[0];
            continue;
        }
        k.move(0);
        for (int p = 0; p < k.group; ++p) {
            const LineShot& was = before[std::size_t(p)];
            const LineShot& now = k.slots[std::size_t(p)];
            const std::string what = k.name + " position " + std::to_string(p);
            EXPECT_EQ(now.vx, k.vx) << what;
            EXPECT_EQ(now.vy, k.vy) << what;
            // Worked: Boss1FiveWayFan1's position 0 moves 5 × -20 / 64 = -1.5625 px in x, and its
            // travel adds 130 / 64 = 2.03125 px in y.
            const float spread = float(k.group) * k.rates[std::size_t(p)] * FT;
            const float dx = k.spreadAxis == Axis::X ? spread : 0.0f, dy = k.spreadAxis == Axis::Y ? spread : 0.0f;
            EXPECT_FLOAT_EQ(now.x, was.x + dx + k.vx * FT) << what;
            EXPECT_FLOAT_EQ(now.y, was.y + dy + k.vy * FT) << what;
        }
    }
}

}  // namespace
