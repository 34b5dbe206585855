// The twin drops and aimed volleys of the bosses and of the large craft L1 to L3, ticked
// through two whole cycles of their clock: each pair or group leaves on its key and on no other
// call (a key the clock never reaches launches nothing), at its place about the boss or the
// craft, the volleys at their speed.
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "boss_launch_fixture.h"
#include "enemies/Craft.h"
#include "enemies/EnemyPools.h"
#include "game/GameRandom.h"
#include "player_fixture.h"
#include "stages/BossPools.h"
#include "stages/Bosses.h"
#include "stages/attacks/BossAttacks.h"

namespace {

constexpr float CraftX = 300.0f, CraftY = 150.0f;
constexpr float Any = -1.0e9f;  // a figure the row does not check

struct Shot {
    int* active;
    float x, y, speed;
};

struct Clocked {
    std::string name;
    int slots, group;
    void (*tick)(int);
    void (*reset)();
    std::function<Shot(int)> shot;
    int cycle;
    std::vector<int> keys;  // of group g; -1: not checked
    // Where slot s of its group leaves, and at what speed.
    std::function<float(int)> x, y;
    float speed;
};

template <auto& Slots>
Shot SlotOf(int s)
{
    auto& r = Slots[std::size_t(s)];
    if constexpr (requires { r.speed; })
        return {&r.active, r.x, r.y, r.speed};
    else
        return {&r.active, r.x, r.y, Any};
}

// A twin drop: the even slot of a pair at boss x + L, the odd one at + R, both at boss y + H.
template <class M>
Clocked Twin(const char* name, float l, float r, float h, int cycle, std::vector<int> keys)
{
    return {name, int(M::Slots.size()), 2, &M::Tick, &M::Reset, &SlotOf<M::Slots>, cycle, std::move(keys),
            [=](int s) { return BossX + (s % 2 == 0 ? l : r); }, [=](int) { return BossY + h; }, Any};
}
// An aimed volley: every shot from the muzzle at boss + (mx, my).
template <class M>
Clocked Volley(const char* name, int group, float mx, float my, float speed, int cycle, std::vector<int> keys)
{
    return {name, int(M::Slots.size()), group, &M::Tick, &M::Reset, &SlotOf<M::Slots>, cycle, std::move(keys),
            [=](int) { return BossX + mx; }, [=](int) { return BossY + my; }, speed};
}
// A craft's pools: fresh pools, the craft at (CraftX, CraftY).
template <auto& Craft>
void ResetWithCraft()
{
    Enemies::ResetPools();
    Craft.x = CraftX;
    Craft.y = CraftY;
    Craft.active = 1;
}
template <auto& Slots, auto& Craft>
Clocked CraftTwin(const char* name, void (*tick)(int), float first, float second)
{
    return {name, int(Slots.size()), 2, tick, &ResetWithCraft<Craft>, &SlotOf<Slots>, 150,
            {10, 20, 30, 70, 80, 90, 130, 140, 150, 160},
            [=](int s) { return CraftX + (s % 2 == 0 ? first : second); }, [](int) { return CraftY + 130; }, Any};
}
template <auto& Slots, auto& Craft>
Clocked CraftVolley(const char* name, void (*tick)(int), int group, float ox, float oy, float speed, int period,
                    std::vector<int> keys)
{
    return {name, int(Slots.size()), group, tick, &ResetWithCraft<Craft>, &SlotOf<Slots>, period, std::move(keys),
            [=](int) { return CraftX + ox; }, [=](int) { return CraftY + oy; }, speed};
}
#define CRAFT_TWIN(K, C, ...) CraftTwin<K::Slots, C::Record>(#K, &K::Tick, __VA_ARGS__)
#define CRAFT_VOLLEY(K, C, ...) CraftVolley<K::Slots, C::Record>(#K, &K::Tick, __VA_ARGS__)
#define TWIN(K, ...) Twin<K>(#K, __VA_ARGS__)
#define VOLLEY(K, ...) Volley<K>(#K, __VA_ARGS__)

std::vector<int> Every(int step, int n)
{
    std::vector<int> k;
    for (int g = 1; g <= n; ++g) k.push_back(step * g);
    return k;
}

std::vector<Clocked> Rows()
{
    // Pairs 8 and 9 of the cycle-150 kinds carry the keys 150 and 160, which the counter
    // (0..149) never reaches.
    const std::vector<int> keys150{10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
    const std::vector<int> keys140{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
    const std::vector<int> fans5{40, 80, 120, 160, 200}, fans7{35, 70, 120, 160, 200};
    const std::vector<int> later{20, 40, 90, 110, 160};
    return {
        TWIN(Boss1TwinDrop1, 120, 280, 130, 150, keys150),
        TWIN(Boss1TwinDrop2, 120, 280, 130, 150, keys150),
        TWIN(Boss1TwinDrop3, 110, 310, 170, 140, keys140),
        TWIN(Boss1TwinDrop4, 75, 345, 150, 140, keys140),
        TWIN(Boss2TwinDrop1, 60, 340, 180, 140, keys140),
        TWIN(Boss2TwinDrop2, 30, 370, 160, 140, keys140),
        TWIN(Boss4TwinDrop1, 120, 280, 200, 140, keys140),
        TWIN(Boss4TwinDrop2, 100, 300, 180, 140, keys140),
        TWIN(Boss4TwinDrop3, 80, 320, 180, 140, keys140),
        TWIN(Boss6TwinDrop1, 110, 310, 200, 140, keys140),
        TWIN(Boss6TwinDrop2, 70, 350, 180, 140, keys140),
        TWIN(Boss7TwinDrop1, 150, 310, 130, 150, keys150),
        TWIN(Boss7TwinDrop2, 150, 310, 130, 150, keys150),
        VOLLEY(Boss1AimedVolley1, 5, 210, 130, 220, 260, fans5),
        VOLLEY(Boss1AimedVolley2, 7, 210, 130, 200, 210, fans7),
        VOLLEY(Boss1AimedVolley3, 5, 145, 220, 220, 150, {20, 30, 90, 100, 110}),
        VOLLEY(Boss2AimedVolley1, 12, 110, 130, 140, 140, Every(20, 6)),
        VOLLEY(Boss2AimedVolley2, 12, 310, 130, 140, 140, Every(20, 6)),
        VOLLEY(Boss3AimedVolley1, 5, 210, 130, 220, 260, fans5),
        VOLLEY(Boss3AimedVolley2, 5, 210, 80, 220, 260, fans5),
        VOLLEY(Boss3AimedVolley3, 5, 210, 180, 220, 260, fans5),
        VOLLEY(Boss3AimedVolley4, 7, 210, 130, 200, 210, fans7),
        VOLLEY(Boss3AimedVolley5, 7, 210, 80, 200, 210, fans7),
        VOLLEY(Boss3AimedVolley6, 7, 210, 180, 200, 210, fans7),
        VOLLEY(Boss3AimedVolley7, 20, 220, 220, 140, 340, Every(30, 10)),
        VOLLEY(Boss3AimedVolley8, 30, 220, 220, 120, 340, Every(30, 10)),
        VOLLEY(Boss4AimedVolley1, 12, 110, 130, 140, 250, Every(30, 6)),
        VOLLEY(Boss4AimedVolley2, 12, 310, 130, 140, 250, Every(30, 6)),
        VOLLEY(Boss4AimedVolley3, 3, 60, 100, 150, 200, later),
        VOLLEY(Boss4AimedVolley4, 3, 360, 100, 150, 200, later),
        VOLLEY(Boss5AimedVolley1, 7, 50, 80, 200, 150, {30, 60, 90, 120, -1}),
        VOLLEY(Boss5AimedVolley2, 7, 210, 80, 200, 150, {30, 60, 90, 120, -1}),
        VOLLEY(Boss5AimedVolley3, 5, 30, 130, 150, 200, later),
        VOLLEY(Boss5AimedVolley4, 5, 330, 130, 150, 200, later),
        VOLLEY(Boss6AimedVolley1, 30, 220, 190, 100, 390, {30, 60, 120, 150, 180, 210, 240, 300, 330, 360}),
        VOLLEY(Boss7AimedVolley1, 12, 140, 130, 140, 200, {30, 50, 90, 110, 130, 150}),
        VOLLEY(Boss7AimedVolley2, 12, 340, 130, 140, 200, {30, 50, 90, 110, 130, 150}),
        VOLLEY(Boss8AimedVolley1, 30, 230, 230, 100, 340, Every(30, 10)),
        // The large craft's pools.
        CRAFT_VOLLEY(CraftL1AimedVolley1, CraftL1, 5, 92, 70, 280, 80, {15, 30, 45, 60, 75}),
        CRAFT_VOLLEY(CraftL2AimedVolley1, CraftL2, 5, 92, 70, 280, 80, {15, 30, 45, 60, 65}),
        CRAFT_VOLLEY(CraftL2AimedVolley2, CraftL2, 5, 2, 70, 160, 370, Every(60, 5)),
        CRAFT_VOLLEY(CraftL2AimedVolley3, CraftL2, 5, 222, 70, 160, 370, Every(60, 5)),
        CRAFT_VOLLEY(CraftL3AimedVolley1, CraftL3, 5, 92, 70, 130, 430, Every(70, 5)),
        CRAFT_VOLLEY(CraftL3AimedVolley2, CraftL3, 12, 92, 32, 150, 660, Every(60, 10)),
        CRAFT_TWIN(CraftL2TwinDrop1, CraftL2, 60, 140),
        CRAFT_TWIN(CraftL2TwinDrop2, CraftL2, 60, 140),
        CRAFT_TWIN(CraftL3TwinDrop1, CraftL3, 40, 120),
        CRAFT_TWIN(CraftL3TwinDrop2, CraftL3, 40, 120),
    };
}

class VolleyClockFigures : public BossLaunchStage {
protected:
    void SetUp() override
    {
        BossLaunchStage::SetUp();
        PlayerX = 100.0f;
        PlayerY = 400.0f;
    }
};

// Two whole cycles; a launched shot is parked again at once, so every key finds its slots free.
TEST_F(VolleyClockFigures, EveryGroupLeavesOnItsKeysAtItsPlace)
{
    for (const Clocked& k : Rows()) {
        k.reset();
        const int groups = k.slots / k.group;
        ASSERT_EQ(groups, int(k.keys.size())) << k.name;
        std::vector<std::set<int>> seen(static_cast<std::size_t>(groups));
        for (int call = 1; call <= 2 * k.cycle; ++call) {
            k.tick(0);
            for (int s = 0; s < k.slots; ++s) {
                const Shot shot = k.shot(s);
                if (!*shot.active) continue;
                seen[std::size_t(s / k.group)].insert(call);
                const std::string what = k.name + " slot " + std::to_string(s) + " call " + std::to_string(call);
                EXPECT_EQ(shot.x, k.x(s)) << what;
                EXPECT_EQ(shot.y, k.y(s)) << what;
                if (k.speed != Any) {
                    EXPECT_EQ(shot.speed, k.speed) << what;
                }
                *shot.active = 0;
            }
        }
        for (int g = 0; g < groups; ++g) {
            const int key = k.keys[std::size_t(g)];
            if (key < 0) continue;
            std::set<int> want;
            for (int call = 1; call <= 2 * k.cycle; ++call)
                if (call % k.cycle == key) want.insert(call);
            EXPECT_EQ(seen[std::size_t(g)], want) << k.name << " group " << g << " key " << key;
        }
    }
}

}  // namespace
