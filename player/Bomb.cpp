#include "player/Bomb.h"

#include <cmath>
#include <numbers>

#include "enemies/BossRecords.h"
#include "enemies/CraftDamage.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/HitBox.h"
#include "game/ScoreRule.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace Bomb {

std::array<BombFragment, FragmentCount> Fragments{};

namespace {

// Contact box relative to a target's truncated top-left corner, all bounds inclusive: the
// same test as the shot pass's.
using Box = HitBoxes::HitBox;

bool Touches(float tx, float ty, int fx, int fy, Box b)
{
    return HitBoxes::InBox(tx, ty, fx, fy, b);
}

// Every member of a pool in index order, skipped while guarded or above its entry line.
// Active and exploding members alike are hit: an explosion is hit again.
template <class Rec, std::size_t N>
void HitPool(std::array<Rec, N>& pool, void (*hit)(int), int fx, int fy, float minY, Box box,
             int score)
{
    for (int i = 0; i < int(N); ++i) {
        const Rec& m = pool[std::size_t(i)];
        if (m.hitGuard != 0 || !(m.y >= minY)) continue;
        if (!Touches(m.x, m.y, fx, fy, box)) continue;
        hit(i);
        AddScore(score);
    }
}

// A craft that dies at its first contact.
template <class Rec>
void HitCraft(const Rec& c, void (*hit)(), bool tested, int fx, int fy, Box box, int score)
{
    if (c.hitGuard != 0 || !tested || !Touches(c.x, c.y, fx, fy, box)) return;
    CraftDamage::Apply(CraftDamage::Kill(score), nullptr, hit);
}

// A craft with hit points: drained per frame of contact, hit once they run out, scored on
// every contact.
void DrainCraft(CraftSlot& c, void (*hit)(), bool tested, int fx, int fy, Box box, float rate)
{
    if (c.hitGuard != 0 || !tested || !Touches(c.x, c.y, fx, fy, box)) return;
    // Fragments are not used up, whatever the rule says of shots.
    CraftDamage::Apply(CraftDamage::Drain(rate), &c.hitPoints, hit);
}

// A stage boss, from y 0 down while its noHit is 0: Hit, the award, then the drain.
struct BossRow {
    int stage;
    void (*hit)();
    Box box;
    int points;
    float rate;
};
// clang-format off
constexpr BossRow BossRows[]{
    {1, &Boss1::Hit, {60, 400, 60, 240}, 50, 50}, {2, &Boss2::Hit, {60, 400, 60, 240}, 50, 50},
    {3, &Boss3::Hit, {60, 400, 60, 240}, 50, 50}, {4, &Boss4::Hit, {80, 300, 10, 200}, 50, 40},
    {5, &Boss5::Hit, {50, 270, 10, 200}, 50, 40}, {6, &Boss6::Hit, {50, 330, 10, 200}, 50, 35},
    {7, &Boss7::Hit, {50, 390, 10, 200}, 60, 35}, {8, &Boss8::Hit, {50, 370, 10, 200}, 50, 40},
};
// clang-format on

void HitBosses(int fx, int fy)
{
    for (const BossRow& r : BossRows) {
        BossState& b = Bosses::OfStage(r.stage)->state;
        if (b.noHit != 0 || b.y < 0.0f || !Touches(b.x, b.y, fx, fy, r.box)) continue;
        CraftDamage::Apply(CraftDamage::Boss(r.points, r.rate), &b.hitPoints, r.hit);
    }
}

void HitTargets(int fx, int fy)
{
    constexpr Box k01{-60, 60, -60, 50}, k02{-40, 60, -60, 60}, k03{-40, 80, -60, 60};
    constexpr Box wide{-60, 80, -60, 50}, k15{-60, 60, -60, 50}, k16{-60, 100, -60, 50};
    constexpr Box k17{0, 140, -60, 50}, narrow{0, 30, -60, 50}, z{0, 40, -60, 50};
    constexpr Box s{0, 80, -40, 80}, m{-60, 90, -60, 70};

    HitPool(EnemyK01::Members, &EnemyK01::Hit, fx, fy, -45, k01, 50);
    HitPool(EnemyK02::Members, &EnemyK02::Hit, fx, fy, -30, k02, 250);
    HitPool(EnemyK03::Members, &EnemyK03::Hit, fx, fy, -30, k03, 250);
    HitPool(EnemyK04::Members, &EnemyK04::Hit, fx, fy, -50, k01, 50);
    HitPool(EnemyK05::Members, &EnemyK05::Hit, fx, fy, -50, k01, 50);
    HitPool(EnemyK06::Members, &EnemyK06::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK07::Members, &EnemyK07::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK08::Members, &EnemyK08::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK09::Members, &EnemyK09::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK10::Members, &EnemyK10::Hit, fx, fy, -60, wide, 50);
    HitPool(EnemyK11::Members, &EnemyK11::Hit, fx, fy, -60, wide, 50);
    HitPool(EnemyK12::Members, &EnemyK12::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK13::Members, &EnemyK13::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK14::Members, &EnemyK14::Hit, fx, fy, -30, wide, 50);
    HitPool(EnemyK15::Members, &EnemyK15::Hit, fx, fy, -30, k15, 50);
    HitPool(EnemyK16::Members, &EnemyK16::Hit, fx, fy, -30, k16, 50);
    HitPool(EnemyK17::Members, &EnemyK17::Hit, fx, fy, -30, k17, 50);
    HitPool(EnemyK18::Members, &EnemyK18::Hit, fx, fy, -30, k17, 50);
    HitPool(EnemyK19::Members, &EnemyK19::Hit, fx, fy, -30, narrow, 50);
    HitPool(EnemyK20::Members, &EnemyK20::Hit, fx, fy, -30, narrow, 50);
    HitPool(EnemyK21::Members, &EnemyK21::Hit, fx, fy, -30, narrow, 50);
    HitPool(EnemyW1::Members, &EnemyW1::Hit, fx, fy, -30, narrow, 50);
    HitPool(EnemyW2::Members, &EnemyW2::Hit, fx, fy, -30, narrow, 50);
    HitPool(EnemyW3::Members, &EnemyW3::Hit, fx, fy, -30, narrow, 50);
    HitPool(EnemyZ1::Members, &EnemyZ1::Hit, fx, fy, -30, z, 50);
    HitPool(EnemyZ2::Members, &EnemyZ2::Hit, fx, fy, -30, z, 50);
    HitPool(EnemyZ3::Members, &EnemyZ3::Hit, fx, fy, -30, z, 50);
    HitPool(EnemyZ4::Members, &EnemyZ4::Hit, fx, fy, -30, z, 50);
    HitPool(EnemyS1::Members, &EnemyS1::Hit, fx, fy, -30, s, 50);
    HitPool(EnemyS2::Members, &EnemyS2::Hit, fx, fy, -30, s, 50);
    HitPool(EnemyS3::Members, &EnemyS3::Hit, fx, fy, -32, s, 50);
    HitPool(EnemyS4::Members, &EnemyS4::Hit, fx, fy, -30, s, 50);
    HitPool(EnemyM1::Members, &EnemyM1::Hit, fx, fy, -30, m, 250);
    HitPool(EnemyM2::Members, &EnemyM2::Hit, fx, fy, -30, m, 250);
    HitPool(EnemyM3::Members, &EnemyM3::Hit, fx, fy, -30, m, 250);
    HitPool(EnemyM4::Members, &EnemyM4::Hit, fx, fy, -30, m, 250);

    // The craft are tested only once they have come in far enough from the right edge.
    const float r = float(Build().fieldRight);
    HitCraft(CraftL1::Record, &CraftL1::Hit, CraftL1::Record.x <= r - 200, fx, fy,
             {60, 140, 60, 100}, 50);
    HitCraft(CraftL2::Record, &CraftL2::Hit, CraftL2::Record.x <= r - 200, fx, fy,
             {60, 140, 60, 100}, 50);
    HitCraft(CraftL3::Record, &CraftL3::Hit, CraftL3::Record.x <= r - 270, fx, fy,
             {60, 140, -60, 130}, 50);
    HitCraft(CraftL4::Record, &CraftL4::Hit, CraftL4::Record.x <= r - 270, fx, fy,
             {60, 140, -60, 130}, 300);
    DrainCraft(CraftL5::Record, &CraftL5::Hit, CraftL5::Record.x <= r - 260, fx, fy,
               {60, 200, 0, 140}, 110);
    DrainCraft(CraftL6::Record, &CraftL6::Hit, CraftL6::Record.x <= r - 200, fx, fy,
               {60, 140, 0, 90}, 50);
    DrainCraft(CraftL7::Record, &CraftL7::Hit, CraftL7::Record.x <= r - 200, fx, fy,
               {60, 140, 0, 90}, 50);
    DrainCraft(CraftL8::Record, &CraftL8::Hit, CraftL8::Record.x <= r - 200, fx, fy,
               {60, 140, 0, 90}, 50);
    HitCraft(CraftL9::Record, &CraftL9::Hit, CraftL9::Record.y >= -30, fx, fy,
             {60, 140, -60, 50}, 300);
    DrainCraft(CraftB1::Record, &CraftB1::Hit, CraftB1::Record.x <= r - 240, fx, fy,
               {60, 200, -20, 140}, 97);
    DrainCraft(CraftB2::Record, &CraftB2::Hit, CraftB2::Record.x <= r - 240, fx, fy,
               {61, 200, -20, 139}, 185);
    DrainCraft(CraftB3::Record, &CraftB3::Hit, CraftB3::Record.x <= r - 240, fx, fy,
               {62, 200, -20, 138}, 185);
    HitBosses(fx, fy);
}

}  // namespace

void Draw(int)
{
    // Every fragment, flying or parked: parked ones lie outside the clip.
    for (const BombFragment& f : Fragments) kzDraw::BltClip(f.x, f.y, ImgFBOM1, 0, 0, 80, 80);
}

void Spawn(int i)
{
    if (i < 0 || i >= FragmentCount) return;
    BombFragment& f = Fragments[i];
    if (f.active) return;
    f.active = 1;
    f.x = int(PlayerX) - 10;
    f.y = int(PlayerY) - 10;
    // The earlier build's fragments fly twice as fast.
    f.speed = Build().kind == BuildKind::Classic ? 40 : 20;
    f.dx = 0.0f;
    f.dy = 0.0f;
    // Ten directions 36 degrees apart, the group's first at 112.5 degrees.
    f.angle = float(i * std::numbers::pi / 5 + 5 * std::numbers::pi / 8);
}

void Tick(int)
{
    ++BombFrame;
    // Groups 1..7 leave at frames 3..21 and again 24 frames later; group 0 once, at 24.
    if (BombFrame % 3 == 0 && BombFrame >= 3 && BombFrame <= 45) {
        const int group = (BombFrame / 3) % 8;
        for (int i = group * GroupSize; i < (group + 1) * GroupSize; ++i) Spawn(i);
    }
    if (BombFrame == Frames) {
        BombFrame = 0;
        BombRunning = 0;
        MainShotReady = 1;
        SubShotReady = 1;
        --BombStock;
    }
    // An empty stock ends the bomb at once.
    if (BombStock <= 0) {
        BombRunning = 0;
        MainShotReady = 1;
        SubShotReady = 1;
    }
}

void Move(int)
{
    const int right = Build().fieldRight;
    const int bottom = Build().fieldBottom;
    for (BombFragment& f : Fragments) {
        if (f.active) {
            f.y += int(std::sin(double(f.angle)) * f.speed);
            f.x += int(std::cos(double(f.angle)) * f.speed);
            if (f.x > right || f.x < -80 || f.y > bottom || f.y < -20) EnemyShared::Park(f);
        }
        if (f.active) HitTargets(f.x, f.y);
    }
}

}  // namespace Bomb
