// Every drop cluster of the bosses: a Fire puts each free slot at the boss's muzzle, and the
// first Move drifts the slots apart (one pass per slot) and drops them at the cluster's fall.
#include <string>
#include <vector>

#include "boss_launch_fixture.h"
#include "game/GameRandom.h"
#include "player_fixture.h"
#include "stages/BossPools.h"
#include "stages/Bosses.h"
#include "stages/attacks/BossAttacks.h"

namespace {

constexpr float FT = 1.0f / 64.0f;

struct Cluster {
    std::string name;
    std::span<LineShot> slots;
    void (*fire)(int);
    void (*move)(int);
    void (*reset)();
    float dx, dy, fall;
    float a, b;  // drift per pass: slots 0/1 (of three: 0/2) at -a/+a, slots 2/3 at -b/+b
};

template <class M>
Cluster Of(std::string name, float dx, float dy, float fall, float a, float b = 0)
{
    return {std::move(name), M::Slots, &M::Fire, &M::Move, &M::Reset, dx, dy, fall, a, b};
}
#define CLUSTER(K, ...) Of<K>(#K, __VA_ARGS__)

// The nine clusters of a later boss: muzzle dy, fall and drift of kinds 1 to 9, and the muzzle
// dx of each kind on the stage's boss.
template <class K1, class K2, class K3, class K4, class K5, class K6, class K7, class K8, class K9>
void Later(std::vector<Cluster>& out, int stage, std::array<float, 9> dx)
{
    const std::string b = "Boss" + std::to_string(stage) + "DropCluster";
    out.push_back(Of<K1>(b + "1", dx[0], 200, 140, 15));
    out.push_back(Of<K2>(b + "2", dx[1], 110, 140, 15));
    out.push_back(Of<K3>(b + "3", dx[2], 110, 140, 15));
    out.push_back(Of<K4>(b + "4", dx[3], 200, 120, 13));
    out.push_back(Of<K5>(b + "5", dx[4], 150, 120, 13));
    out.push_back(Of<K6>(b + "6", dx[5], 150, 120, 13));
    out.push_back(Of<K7>(b + "7", dx[6], 110, 120, 13));
    out.push_back(Of<K8>(b + "8", dx[7], 110, 120, 13));
    out.push_back(Of<K9>(b + "9", dx[8], 200, 110, 7, 20));
}
#define LATER(n, ...)                                                                                      \
    Later<Boss##n##DropCluster1, Boss##n##DropCluster2, Boss##n##DropCluster3, Boss##n##DropCluster4,      \
          Boss##n##DropCluster5, Boss##n##DropCluster6, Boss##n##DropCluster7, Boss##n##DropCluster8,      \
          Boss##n##DropCluster9>(out, n, __VA_ARGS__)

std::vector<Cluster> Clusters()
{
    std::vector<Cluster> out{
        CLUSTER(Boss1DropCluster1, 212, 200, 190, 30),
        CLUSTER(Boss1DropCluster2, 212, 200, 220, 23),
        CLUSTER(Boss1DropCluster3, 212, 200, 260, 7, 20),
        CLUSTER(Boss2DropCluster1, 212, 200, 140, 20),
        CLUSTER(Boss2DropCluster2, 212, 200, 220, 33),
        CLUSTER(Boss2DropCluster3, 182, 150, 220, 23),
        CLUSTER(Boss2DropCluster4, 282, 150, 220, 23),
        CLUSTER(Boss2DropCluster5, 232, 200, 210, 17, 30),
        CLUSTER(Boss3DropCluster1, 222, 200, 140, 15),
        CLUSTER(Boss3DropCluster2, 222, 200, 120, 13),
        CLUSTER(Boss3DropCluster3, 172, 150, 120, 13),
        CLUSTER(Boss3DropCluster4, 272, 150, 120, 13),
        CLUSTER(Boss3DropCluster5, 142, 110, 120, 13),
        CLUSTER(Boss3DropCluster6, 302, 110, 120, 13),
        CLUSTER(Boss3DropCluster7, 222, 200, 110, 7, 20),
    };
    LATER(4, {212, 182, 242, 212, 162, 262, 132, 292, 212});
    LATER(5, {182, 152, 212, 182, 132, 232, 102, 262, 182});
    LATER(6, {222, 182, 242, 222, 172, 272, 142, 302, 222});
    LATER(7, {242, 212, 272, 242, 192, 292, 162, 322, 242});
    LATER(8, {232, 202, 262, 232, 182, 282, 152, 312, 232});
    return out;
}

// The drift of slot i per pass in a cluster of n.
float Drift(const Cluster& c, int n, int i)
{
    if (n == 3) return i == 0 ? -c.a : i == 2 ? c.a : 0.0f;
    const float v = i < 2 ? c.a : c.b;
    return i % 2 == 0 ? -v : v;
}

class BossClusterFigures : public BossLaunchStage {
protected:
    void SetUp() override
    {
        BossLaunchStage::SetUp();
        FrameTime = FT;
    }
};

TEST_F(BossClusterFigures, EveryClusterLeavesTheMuzzleDriftsApartAndFalls)
{
    for (const Cluster& c : Clusters()) {
        c.reset();
        c.fire(0);
        const int n = int(c.slots.size());
        for (int i = 0; i < n; ++i) {
            EXPECT_EQ(c.slots[std::size_t(i)].active, 1) << c.name << " slot " << i;
            EXPECT_EQ(c.slots[std::size_t(i)].x, BossX + c.dx) << c.name << " slot " << i;
            EXPECT_EQ(c.slots[std::size_t(i)].y, BossY + c.dy) << c.name << " slot " << i;
        }
        c.move(0);
        for (int i = 0; i < n; ++i) {
            const LineShot& s = c.slots[std::size_t(i)];
            EXPECT_EQ(s.vy, c.fall) << c.name << " slot " << i;
            EXPECT_FLOAT_EQ(s.y, BossY + c.dy + c.fall * FT) << c.name << " slot " << i;
            EXPECT_FLOAT_EQ(s.x, BossX + c.dx + float(n) * Drift(c, n, i) * FT) << c.name << " slot " << i;
        }
    }
}

}  // namespace
