// Craft lasers (a horizontal beam that grows four pixels a draw and flies left) and the
// craft's bullet formations (placed over the craft, then falling or, for L5, flying level).
#include <array>
#include <span>

#include "enemies/Craft.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace {

// ---- Lasers -----------------------------------------------------------------------------

struct LaserKind {
    EnemyLaser* laser;
    const float* craftX;  // the craft's corner, truncated at the launch
    const float* craftY;
    const int* picture;
    int offsetX, offsetY;
    int fullLength;
    float speed;
    int leftBound;
    float contactTop;  // rows of the beam's y - PlayerY that hit, from here down to 54
};

// clang-format off
//                      laser                    craft x / y                                          picture      offset    full speed left  top
const LaserKind L3L1{&CraftL3Laser1::Record, &CraftL3::Record.x, &CraftL3::Record.y, &ImgLZ1,     85, 95,  240, 520, -270, -14};
const LaserKind L4L1{&CraftL4Laser1::Record, &CraftL4::Record.x, &CraftL4::Record.y, &ImgLZ1,     85, 95,  240, 520, -270, -14};
const LaserKind L6L1{&CraftL6Laser1::Record, &CraftL6::Record.x, &CraftL6::Record.y, &ImgBLZS12,  100, 40, 200, 420, -200, -24};
const LaserKind L6L2{&CraftL6Laser2::Record, &CraftL6::Record.x, &CraftL6::Record.y, &ImgBLZS12,  120, 95, 200, 420, -200, -24};
const LaserKind L7L1{&CraftL7Laser1::Record, &CraftL7::Record.x, &CraftL7::Record.y, &ImgBLZS12,  100, 40, 200, 420, -200, -24};
const LaserKind L7L2{&CraftL7Laser2::Record, &CraftL7::Record.x, &CraftL7::Record.y, &ImgBLZS12,  120, 95, 200, 420, -200, -24};
const LaserKind L8L1{&CraftL8Laser1::Record, &CraftL8::Record.x, &CraftL8::Record.y, &ImgBLZS12,  100, 40, 200, 420, -200, -24};
const LaserKind L8L2{&CraftL8Laser2::Record, &CraftL8::Record.x, &CraftL8::Record.y, &ImgBLZS12,  120, 95, 200, 420, -200, -24};
// clang-format on

// Launches once while free: called on every frame of a window, it fires again only after
// the laser has been retired.
void LaserFire(const LaserKind& k)
{
    EnemyLaser& l = *k.laser;
    if (l.active != 0) return;
    l.active = 1;
    l.x = int(*k.craftX) + k.offsetX;
    l.y = int(*k.craftY) + k.offsetY;
    l.length = 0;
    l.speed = k.speed;
}

// The beam is revealed from its left end; the ship is hit from 60 pixels left of the beam's
// start to 30 pixels short of its current end.
void LaserDraw(const LaserKind& k)
{
    EnemyLaser& l = *k.laser;
    l.length += 4;
    if (l.length >= k.fullLength) l.length = k.fullLength;
    kzDraw::BltClip(l.x, l.y, *k.picture, 0, 0, l.length, 20);
    if (PlayerAlive == 0) return;
    const float d = float(l.x) - PlayerX, e = float(l.y) - PlayerY;
    if (30.0f - float(l.length) <= d && d <= 60.0f && k.contactTop <= e && e <= 54.0f)
        PlayerAlive = 0;
}

// Whole pixels a call: the product is cut toward zero each time.
void LaserMove(const LaserKind& k)
{
    EnemyLaser& l = *k.laser;
    if (l.active != 0) l.x -= int(FrameTime * l.speed);
    if (l.y > Build().fieldBottom) EnemyShared::Park(l);
    if (l.x < k.leftBound) EnemyShared::Park(l);
}

// ---- Bullet formations ------------------------------------------------------------------

struct Offset {
    float x, y;
};
struct Drift {
    int slot;
    float speed;  // px/s, added once for every active slot processed
};

struct FormationKind {
    std::span<LineShot> slots;
    const float* craftX;  // the craft's float corner, not truncated
    const float* craftY;
    std::span<const Offset> places;  // slot 0, 1, ...
    const int* picture;
    int cells;          // animation frames of 20 x 20
    float fallSpeed;    // vy, written each move; 0 for a level formation
    float levelSpeed;   // vx to the left, written each move (L5's bullets)
    std::span<const Drift> drifts;
};

constexpr Offset Box4[] = {{120, 90}, {120, 120}, {60, 120}, {60, 90}};
constexpr Offset Box6[] = {{120, 60}, {120, 105}, {120, 120}, {60, 120}, {60, 105}, {60, 60}};
constexpr Offset L5Box[] = {{130, 40}, {90, 40}, {90, 140}, {130, 140}};
constexpr Drift Spread4[] = {{0, 20}, {3, -20}};
constexpr Drift Spread6[] = {{0, 28}, {1, 14}, {4, -14}, {5, -28}};

// clang-format off
const FormationKind L4Drops{CraftL4Shot1::Slots, &CraftL4::Record.x, &CraftL4::Record.y, Box4,  &ImgVAL201,  7,  140, 0,   {}};
const FormationKind L5Drops{CraftL5Shot1::Slots, &CraftL5::Record.x, &CraftL5::Record.y, L5Box, &ImgVAL2024, 24, 0,   170, {}};
const FormationKind L6Drops{CraftL6Shot1::Slots, &CraftL6::Record.x, &CraftL6::Record.y, Box4,  &ImgVAL201,  7,  150, 0,   Spread4};
const FormationKind L7Drops{CraftL7Shot1::Slots, &CraftL7::Record.x, &CraftL7::Record.y, Box4,  &ImgVAL201,  7,  140, 0,   Spread4};
const FormationKind L8Drops{CraftL8Shot1::Slots, &CraftL8::Record.x, &CraftL8::Record.y, Box6,  &ImgVAL201,  7,  150, 0,   Spread6};
const FormationKind L9Drops{CraftL9Shot1::Slots, &CraftL9::Record.x, &CraftL9::Record.y, Box6,  &ImgVAL201,  7,  150, 0,   Spread6};
// clang-format on

// Every free slot is activated, and the whole formation (flying slots too) is placed on the
// craft: called every frame of a window, it keeps snapping the formation back while a slot
// is free.
void FormationFire(const FormationKind& k)
{
    for (LineShot& s : k.slots) {
        if (s.active != 0) continue;
        s.active = 1;
        for (std::size_t j = 0; j < k.slots.size(); ++j) {
            k.slots[j].x = *k.craftX + k.places[j].x;
            k.slots[j].y = *k.craftY + k.places[j].y;
        }
    }
}

void FormationDraw(const FormationKind& k)
{
    EnemyShared::DrawShots(k.slots, *k.picture, 20, k.cells, true);
}

void FormationMove(const FormationKind& k)
{
    constexpr EnemyShared::ContactBox box{10, 30, 20, 30};
    for (LineShot& s : k.slots) {
        if (s.active == 0) continue;
        bool beyond;
        if (k.levelSpeed > 0.0f) {
            s.vx = k.levelSpeed;
            s.x -= s.vx * FrameTime;
            beyond = s.x < -20.0f;
        } else {
            s.vy = k.fallSpeed;
            // The outer slots drift once for every active slot, whatever their own state.
            for (const Drift& d : k.drifts) k.slots[std::size_t(d.slot)].x += d.speed * FrameTime;
            s.y += s.vy * FrameTime;
            beyond = s.y > float(Build().fieldBottom);
        }
        EnemyShared::RetireAndTouch(s, beyond, true, box);
    }
}

}  // namespace

#define CRAFT_LASER(Name, Kind)                                                               \
    namespace Name {                                                                          \
    void Fire() { LaserFire(Kind); }                                                          \
    void Draw() { LaserDraw(Kind); }                                                          \
    void Move() { LaserMove(Kind); }                                                          \
    }
CRAFT_LASER(CraftL3Laser1, L3L1)
CRAFT_LASER(CraftL4Laser1, L4L1)
CRAFT_LASER(CraftL6Laser1, L6L1)
CRAFT_LASER(CraftL6Laser2, L6L2)
CRAFT_LASER(CraftL7Laser1, L7L1)
CRAFT_LASER(CraftL7Laser2, L7L2)
CRAFT_LASER(CraftL8Laser1, L8L1)
CRAFT_LASER(CraftL8Laser2, L8L2)
#undef CRAFT_LASER

#define CRAFT_DROPS(Name, Kind)                                                               \
    namespace Name {                                                                          \
    void Fire(int) { FormationFire(Kind); }                                                   \
    void Draw(int) { FormationDraw(Kind); }                                                   \
    void Move(int) { FormationMove(Kind); }                                                   \
    }
CRAFT_DROPS(CraftL4Shot1, L4Drops)
CRAFT_DROPS(CraftL5Shot1, L5Drops)
CRAFT_DROPS(CraftL6Shot1, L6Drops)
CRAFT_DROPS(CraftL7Shot1, L7Drops)
CRAFT_DROPS(CraftL8Shot1, L8Drops)
CRAFT_DROPS(CraftL9Shot1, L9Drops)
#undef CRAFT_DROPS
