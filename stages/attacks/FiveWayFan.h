// Fans: a pool of LineShot slots in groups (volleys of five; the three-way, seven-way and wide
// fans of their own units are rows of this same mechanism). Tick advances the group counter
// and launches group g at its key; Fire puts the launched slot at the boss and rewrites the
// formation of its whole group, flying shots too; Move spreads the group in one pass per shot
// of the group, carries the shots at the travel speed, parks them at the bound (and under a
// bomb where the kind obeys it) and downs the ship on contact; Draw blits.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "enemies/EnemyReset.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "stages/attacks/AttackPools.h"

namespace FiveWayFan {

enum class Axis { X, Y };
enum class Retire {
    BelowField,  // y > 480
    BelowPlay,   // y > the build's field bottom
    PastLeft,    // x < -20
    PastLeft40,  // x < -40
};

// How a kind draws: one fixed cell; the cell of the slot's position in its group (origin plus
// step times the position); the 24-cell animation of its active slots; the 7-cell animation
// of every slot.
enum class Cells { Fixed, ByPosition, Active24, All7 };
struct Sprite {
    const int* image;
    Cells cells;
    int size;  // square cells
    int left = 0, top = 0;
    int stepX = 0, stepY = 0;
};

using Box = EnemyShared::ContactBox;
inline constexpr Box SmallBox{10, 30, 20, 30};
inline constexpr Box LargeBox{0, 20, 0, 20};

struct Kind {
    std::string_view name;
    int stage;
    int count;      // slots
    int groupSize;  // 3, 5 or 7
    Axis launchAxis;  // the coordinate Fire sets for the launched slot alone ...
    float launch;
    bool wholeFormation;  // ... or, in the wide fans, for every slot of its group:
    std::array<float, 7> across;  // the launch coordinate of each position, added to launch
    std::array<float, 7> offsets;  // the other coordinate of the whole group, by position
    Axis spreadAxis;
    std::array<float, 7> rates;  // per pass, by position
    float vx, vy;                // travel, px/s
    int cycle;
    std::array<int, 10> keys;
    Retire retire;
    bool bombParks;  // the three-way fans fly on through a bomb
    Box box;
    Sprite sprite;
    int phases = 10;  // the reset's random animation phases (0: every slot at frame 0)
};

inline constexpr int VolleySize = 5;

constexpr std::array<int, 10> Every(int step)
{
    std::array<int, 10> k{};
    for (int g = 0; g < 10; ++g) k[std::size_t(g)] = step * (g + 1);
    return k;
}

inline constexpr Sprite DropShot{&ImgDropShot, Cells::Fixed, 20};
inline constexpr Sprite Val2024{&ImgVAL2024, Cells::Active24, 20};
inline constexpr Sprite Val201{&ImgVAL201, Cells::All7, 20};
constexpr Sprite FanSheet(const int& image) { return {&image, Cells::ByPosition, 40, 0, 0, 40, 0}; }

// A volley of five of stages 1 to 3: positions 0, 1, 3, 4 spread, the middle one keeps its line.
constexpr Kind Five(std::string_view name, int stage, Axis launchAxis, float launch,
                    std::array<float, 5> o, Axis spreadAxis, std::array<float, 4> r, float vx,
                    float vy, int cycle, std::array<int, 10> keys, Retire retire, Sprite sprite)
{
    return {name,   stage, 50, 5, launchAxis, launch, false, {}, {o[0], o[1], o[2], o[3], o[4]},
            spreadAxis, {r[0], r[1], 0, r[2], r[3]}, vx, vy, cycle, keys, retire, true, SmallBox, sprite};
}

// A volley of five of stages 4 to 8: a V at boss x + launch, its y offsets a, a + 23, a + 30,
// a + 23, a, spreading along x at -20, -10, +10, +20 a pass and falling.
constexpr Kind Falling(std::string_view name, int stage, float launch, float a, float vy, float vx,
                       int cycle, std::array<int, 10> keys, Sprite sprite)
{
    const bool large = sprite.size == 40;
    return {name, stage, 50, 5, Axis::X, launch, false, {}, {a, a + 23, a + 30, a + 23, a},
            Axis::X, {-20, -10, 0, 10, 20}, vx, vy, cycle, keys, Retire::BelowField, true,
            large ? LargeBox : SmallBox, sprite};
}

using enum Axis;
using enum Retire;
inline constexpr std::array<int, 10> Stage2Keys{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
inline constexpr std::array<int, 10> Stage4Keys{10, 20, 30, 40, 50, 80, 90, 100, 120, 130};
inline constexpr std::array<int, 10> Stage4DriftKeys{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
inline constexpr std::array<int, 10> Stage4ParkedKeys{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
inline constexpr std::array<int, 10> Stage7Keys{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, launch axis, launch, volley offsets o0..o4, spread axis, rates of positions 0, 1, 3, 4, travel vx, vy, W, keys, retire, sprite
    Five("Boss1FiveWayFan1", 1, X, 150, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, 0, 130, 340, Every(30), BelowField, DropShot),
    Five("Boss1FiveWayFan2", 1, X, 270, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, 0, 130, 340, Every(30), BelowField, DropShot),
    Five("Boss2FiveWayFan1", 2, Y, 140, {154, 144, 140, 144, 154}, Y, {-16, -8, 8, 16}, -176, 0, 340, Every(30), PastLeft, Val2024),
    Five("Boss2FiveWayFan2", 2, X, 120, {120, 113, 90, 113, 120}, Y, {-20, -10, 10, 20}, -100, 30, 170, Stage2Keys, PastLeft, Val2024),
    Five("Boss2FiveWayFan3", 2, X, 160, {120, 113, 90, 113, 120}, Y, {-20, -10, 10, 20}, -100, 10, 170, Stage2Keys, PastLeft, Val2024),
    Five("Boss2FiveWayFan4", 2, X, 140, {100, 93, 70, 93, 100}, X, {-20, -10, 10, 20}, -180, 40, 370, Every(30), PastLeft, Val2024),
    Five("Boss2FiveWayFan5", 2, X, 140, {260, 253, 230, 253, 260}, X, {-20, -10, 10, 20}, -180, 40, 370, Every(30), PastLeft, Val2024),
    Five("Boss3FiveWayFan1", 3, X, 220, {110, 133, 140, 133, 110}, X, {-20, -10, 10, 20}, -230, 0, 360, Every(30), PastLeft, DropShot),
    Five("Boss3FiveWayFan2", 3, X, 170, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, -90, 0, 350, Every(30), PastLeft, DropShot),
    Five("Boss3FiveWayFan3", 3, X, 270, {90, 113, 120, 113, 90}, X, {-20, -10, 10, 20}, -90, 0, 350, Every(30), PastLeft, DropShot),
    Five("Boss3FiveWayFan4", 3, X, 140, {170, 193, 200, 193, 170}, X, {-20, -10, 10, 20}, -120, 0, 900, Every(80), PastLeft, DropShot),
    Five("Boss3FiveWayFan5", 3, X, 300, {170, 193, 200, 193, 170}, X, {-20, -10, 10, 20}, -120, 0, 900, Every(80), PastLeft, DropShot),
    // name, stage, launch offset (x), volley offset a (y), fall vy, side vx, W, keys, sprite
    Falling("Boss4FiveWayFan1", 4, 210, 60, 210, 0, 150, Stage4Keys, DropShot),
    Falling("Boss4FiveWayFan2", 4, 180, 30, 250, 30, 140, Stage4ParkedKeys, Val201),
    Falling("Boss4FiveWayFan3", 4, 240, 30, 250, 30, 140, Stage4ParkedKeys, Val201),
    Falling("Boss4FiveWayFan4", 4, 150, 60, 110, 90, 170, Stage4DriftKeys, DropShot),
    Falling("Boss4FiveWayFan5", 4, 270, 60, 110, -90, 170, Stage4DriftKeys, DropShot),
    Falling("Boss4FiveWayFan6", 4, 90, 30, 280, 0, 720, Every(60), DropShot),
    Falling("Boss4FiveWayFan7", 4, 330, 30, 280, 0, 720, Every(60), DropShot),
    Falling("Boss5FiveWayFan1", 5, 170, 90, 155, 0, 140, Every(10), FanSheet(ImgFanStage5)),
    Falling("Boss5FiveWayFan2", 5, 110, 60, 155, 0, 150, Every(10), FanSheet(ImgFanStage5)),
    Falling("Boss5FiveWayFan3", 5, 230, 60, 155, 0, 150, Every(10), FanSheet(ImgFanStage5)),
    Falling("Boss5FiveWayFan4", 5, 160, 60, 120, 100, 150, Every(10), Val201),
    Falling("Boss5FiveWayFan5", 5, 200, 60, 120, -100, 150, Every(10), Val201),
    Falling("Boss5FiveWayFan6", 5, 130, 60, 120, 0, 330, Every(30), Val201),
    Falling("Boss5FiveWayFan7", 5, 230, 60, 120, 0, 330, Every(30), Val201),
    Falling("Boss6FiveWayFan1", 6, 220, 110, 130, 0, 330, Every(30), Val201),
    Falling("Boss6FiveWayFan2", 6, 170, 60, 120, 0, 860, Every(80), FanSheet(ImgFanStage6)),
    Falling("Boss6FiveWayFan3", 6, 250, 60, 120, 0, 860, Every(80), FanSheet(ImgFanStage6)),
    Falling("Boss6FiveWayFan4", 6, 90, 60, 120, 0, 860, Every(80), FanSheet(ImgFanStage6)),
    Falling("Boss6FiveWayFan5", 6, 330, 60, 120, 0, 860, Every(80), FanSheet(ImgFanStage6)),
    Falling("Boss7FiveWayFan1", 7, 240, 110, 130, 0, 230, Every(20), Val201),
    Falling("Boss7FiveWayFan2", 7, 200, 60, 120, 0, 860, Every(80), FanSheet(ImgFanStage5)),
    Falling("Boss7FiveWayFan3", 7, 260, 60, 120, 0, 860, Every(80), FanSheet(ImgFanStage5)),
    Falling("Boss7FiveWayFan4", 7, 110, 60, 120, 0, 260, Stage7Keys, FanSheet(ImgFanStage5)),
    Falling("Boss7FiveWayFan5", 7, 350, 60, 120, 0, 260, Stage7Keys, FanSheet(ImgFanStage5)),
    Falling("Boss8FiveWayFan1", 8, 230, 110, 130, 0, 230, Every(20), DropShot),
    Falling("Boss8FiveWayFan2", 8, 180, 60, 120, 0, 660, Every(60), FanSheet(ImgFanStage8)),
    Falling("Boss8FiveWayFan3", 8, 260, 60, 120, 0, 660, Every(60), FanSheet(ImgFanStage8)),
    Falling("Boss8FiveWayFan4", 8, 100, 60, 120, 0, 660, Every(60), FanSheet(ImgFanStage8)),
    Falling("Boss8FiveWayFan5", 8, 340, 60, 120, 0, 660, Every(60), FanSheet(ImgFanStage8)),
};
// clang-format on

using Pool = std::span<LineShot>;
void Tick(const Kind& k, Pool pool);
void Fire(const Kind& k, Pool pool, int slot, int first);
void Move(const Kind& k, Pool pool);
void Draw(const Kind& k, Pool pool);

// One kind of a fan table: its pool and its four routines.
template <const auto& Table, int I>
struct Member {
    static constexpr const Kind& K = Table[I];
    static inline std::array<LineShot, std::size_t(K.count)> Slots{};
    static void Tick(int) { FiveWayFan::Tick(K, Slots); }
    static void Fire(int slot, int first) { FiveWayFan::Fire(K, Slots, slot, first); }
    static void Move(int) { FiveWayFan::Move(K, Slots); }
    static void Draw(int) { FiveWayFan::Draw(K, Slots); }
    static void Reset() { EnemyReset::Shots(Slots, K.phases); }
    static std::span<const Pools::View> Views() { return AttackPools::ViewsOf<Member>(); }
};

}  // namespace FiveWayFan

#define FIVE_WAY_FAN(Name) using Name = FiveWayFan::Member<FiveWayFan::Kinds, AttackPools::Find<FiveWayFan::Kinds>(#Name)>;
FIVE_WAY_FAN(Boss1FiveWayFan1)
FIVE_WAY_FAN(Boss1FiveWayFan2)
FIVE_WAY_FAN(Boss2FiveWayFan1)
FIVE_WAY_FAN(Boss2FiveWayFan2)
FIVE_WAY_FAN(Boss2FiveWayFan3)
FIVE_WAY_FAN(Boss2FiveWayFan4)
FIVE_WAY_FAN(Boss2FiveWayFan5)
FIVE_WAY_FAN(Boss3FiveWayFan1)
FIVE_WAY_FAN(Boss3FiveWayFan2)
FIVE_WAY_FAN(Boss3FiveWayFan3)
FIVE_WAY_FAN(Boss3FiveWayFan4)
FIVE_WAY_FAN(Boss3FiveWayFan5)
FIVE_WAY_FAN(Boss4FiveWayFan1)
FIVE_WAY_FAN(Boss4FiveWayFan2)
FIVE_WAY_FAN(Boss4FiveWayFan3)
FIVE_WAY_FAN(Boss4FiveWayFan4)
FIVE_WAY_FAN(Boss4FiveWayFan5)
FIVE_WAY_FAN(Boss4FiveWayFan6)
FIVE_WAY_FAN(Boss4FiveWayFan7)
FIVE_WAY_FAN(Boss5FiveWayFan1)
FIVE_WAY_FAN(Boss5FiveWayFan2)
FIVE_WAY_FAN(Boss5FiveWayFan3)
FIVE_WAY_FAN(Boss5FiveWayFan4)
FIVE_WAY_FAN(Boss5FiveWayFan5)
FIVE_WAY_FAN(Boss5FiveWayFan6)
FIVE_WAY_FAN(Boss5FiveWayFan7)
FIVE_WAY_FAN(Boss6FiveWayFan1)
FIVE_WAY_FAN(Boss6FiveWayFan2)
FIVE_WAY_FAN(Boss6FiveWayFan3)
FIVE_WAY_FAN(Boss6FiveWayFan4)
FIVE_WAY_FAN(Boss6FiveWayFan5)
FIVE_WAY_FAN(Boss7FiveWayFan1)
FIVE_WAY_FAN(Boss7FiveWayFan2)
FIVE_WAY_FAN(Boss7FiveWayFan3)
FIVE_WAY_FAN(Boss7FiveWayFan4)
FIVE_WAY_FAN(Boss7FiveWayFan5)
FIVE_WAY_FAN(Boss8FiveWayFan1)
FIVE_WAY_FAN(Boss8FiveWayFan2)
FIVE_WAY_FAN(Boss8FiveWayFan3)
FIVE_WAY_FAN(Boss8FiveWayFan4)
FIVE_WAY_FAN(Boss8FiveWayFan5)
