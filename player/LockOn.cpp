// The lock-on weapon. One sight, one scan rule with a row per lockable kind, one boss scan with
// a row per boss, and one laser mechanism with a row per family: the 3-slot families drift
// sideways at launch and draw a bent bolt, the 5-slot and boss families fly straight.
#include "player/LockOn.h"

#include <cstdint>
#include <string_view>
#include <vector>

#include "enemies/BossLockPoints.h"
#include "enemies/BossRecords.h"
#include "enemies/CraftDamage.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "kzDraw.h"

// --- The sight and the scans -----------------------------------------------------------------

namespace {

// The sight's box around a member's truncated corner: locked when
// sx - left <= ex <= sx + right and sy - top <= ey <= sy + bottom.
struct ScanBox {
    // Each bound is measured outward from the sight's corner (sx, sy). E.g. RiserBox with the
    // sight at (100, 50) locks members whose truncated corner lies in x 40..380 and y -10..250.
    int left, right, top, bottom;
};

// Walks only the first `slots` members, capped by the pool's size, and skips guarded members and
// those above y -30. Every member in the box is locked on each call, so one that stays in view is
// locked again on every scan. The lock routines only set flags, so a repeat leaves the state as it
// was.
template <auto& Members>
void ScanPool(int slots, const ScanBox& box, void (*lock)(int))
{
    const int sx = LockSightPos.x, sy = LockSightPos.y;
    for (int i = 0; i < slots && i < int(std::size(Members)); ++i) {
        const auto& m = Members[std::size_t(i)];
        if (m.hitGuard != 0 || m.y < -30.0f) continue;
        const int ex = int(m.x), ey = int(m.y);
        if (sx - box.left <= ex && ex <= sx + box.right && sy - box.top <= ey &&
            ey <= sy + box.bottom)
            lock(i);
    }
}

// A kind's scan is a ScanPool instance already bound to its pool, so a row only adds the slot
// count, the box and the kind's lock routine.
struct ScanRow {
    void (*scan)(int, const ScanBox&, void (*)(int));
    int slots;
    ScanBox box;
    void (*lock)(int);
};

// clang-format off
constexpr ScanBox RiserBox{60, 280, 60, 200}, K03Box{60, 260, 60, 180}, K10Box{60, 280, 60, 220},
                  K13Box{60, 280, 60, 240}, DiverBox{60, 270, 60, 210}, MBox{80, 260, 80, 200};
// In scan order.
constexpr ScanRow ScanRows[] = {
    {ScanPool<EnemyK02::Members>, 3, RiserBox, LockLaserK02::Lock},
    {ScanPool<EnemyK03::Members>, 3, K03Box,   LockLaserK03::Lock},
    {ScanPool<EnemyK10::Members>, 3, K10Box,   LockLaserK10::Lock},
    {ScanPool<EnemyK11::Members>, 3, K10Box,   LockLaserK11::Lock},
    {ScanPool<EnemyK13::Members>, 3, K13Box,   LockLaserK13::Lock},
    {ScanPool<EnemyK14::Members>, 3, K13Box,   LockLaserK14::Lock},
    {ScanPool<EnemyK19::Members>, 3, DiverBox, LockLaserK19::Lock},
    {ScanPool<EnemyW1::Members>,  3, DiverBox, LockLaserW1::Lock},
    {ScanPool<EnemyM1::Members>,  5, MBox,     LockLaserM1::Lock},
    {ScanPool<EnemyM2::Members>,  5, MBox,     LockLaserM2::Lock},
    {ScanPool<EnemyM3::Members>,  5, MBox,     LockLaserM3::Lock},
    {ScanPool<EnemyM4::Members>,  5, MBox,     LockLaserM4::Lock},
};

// The bosses: the lowest y they can be locked at, the far corner of their box and the places
// of their lock points from the boss's corner (pool B of boss 6 differs at point 8).
struct Offset {
    int x, y;
};
struct BossScan {
    // The boss can be scanned only while its y is at least this.
    float top;
    // The far corner of the boss's lockable box, measured from its corner; ScanBosses fixes the
    // near corner at (40, 40).
    int right, bottom;
    std::array<Offset, 9> points;  // boss 1 writes only the point it locks, at points[0]
    Offset lastB;                  // point 8 of pool B
    // Both are called for every index a scan locks; pool A's lasers are drawn and pool B's are
    // not.
    void (*lockA)(int);
    void (*lockB)(int);
};
// Indexed by stage - 1. Offsets past a boss's listed ones are zero, so any point LockPoint places
// there lands on the boss's corner.
const BossScan BossScans[8] = {
    {-10, 400, 320, {{{190, 150}}}, {}, BossLockLaser1A::Lock, BossLockLaser1B::Lock},
    {-10, 400, 340, {{{190, 160}, {120, 120}, {260, 120}}}, {}, BossLockLaser2A::Lock, BossLockLaser2B::Lock},
    {-10, 420, 340, {{{200, 160}, {130, 90}, {270, 90}, {80, 10}, {320, 10}}}, {}, BossLockLaser3A::Lock, BossLockLaser3B::Lock},
    {-10, 340, 340, {{{190, 160}, {120, 100}, {260, 100}}}, {}, BossLockLaser4A::Lock, BossLockLaser4B::Lock},
    {-10, 340, 340, {{{160, 120}, {110, 80}, {210, 80}, {40, 130}, {280, 130}}}, {}, BossLockLaser5A::Lock, BossLockLaser5B::Lock},
    {0,   400, 340, {{{190, 170}, {100, 170}, {280, 170}, {20, 10}, {360, 10}, {110, 120}, {270, 120}, {70, 70}, {310, -40}}}, {310, 70}, BossLockLaser6A::Lock, BossLockLaser6B::Lock},
    {0,   460, 340, {{{220, 120}, {150, 210}, {290, 210}, {80, 70}, {360, 70}}}, {}, BossLockLaser7A::Lock, BossLockLaser7B::Lock},
    {0,   440, 340, {{{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}}}, {}, BossLockLaser8A::Lock, BossLockLaser8B::Lock},
};
// clang-format on

// Locks point `slot` of a boss's pool: boss 1 places that point alone, the others move every
// point of the pool to the boss as it stands now.
void LockPoint(int stage, bool poolB, int slot)
{
    // A null boss or a slot outside the chosen pool leaves everything unchanged.
    const std::span<LockMarker> pool = poolB ? BossLockPoints::B(stage) : BossLockPoints::A(stage);
    const Bosses::Boss* boss = Bosses::OfStage(stage);
    if (!boss || slot < 0 || slot >= int(pool.size())) return;
    LockMarker& point = pool[std::size_t(slot)];
    // An already-locked point returns at once, so a sight that stays on the boss doesn't keep
    // moving the pool's points.
    if (point.locked != 0) return;
    point.locked = 1;
    const BossScan& scan = BossScans[stage - 1];
    const int bx = int(boss->state.x), by = int(boss->state.y);
    // Boss 1: only the point just locked moves, and it always goes to the first offset, whatever
    // its slot.
    if (stage == 1) {
        point.x = bx + scan.points[0].x;
        point.y = by + scan.points[0].y;
        return;
    }
    // Other bosses: each point of the pool, locked or not, moves to the boss's current corner plus
    // its offset, and index 8 of pool B takes lastB. E.g. boss 6 at (100, 0) puts pool A's point 8
    // at (410, -40) but pool B's at (410, 70).
    for (std::size_t k = 0; k < pool.size(); ++k) {
        const Offset o = poolB && k == 8 ? scan.lastB : scan.points[k];
        pool[k].x = bx + o.x;
        pool[k].y = by + o.y;
    }
}

// Sets only the flag; a slot outside the markers is ignored.
void LockMarkerOf(std::span<LockMarker> markers, int slot)
{
    if (slot >= 0 && slot < int(markers.size())) markers[std::size_t(slot)].locked = 1;
}

}  // namespace

namespace LockSight {

void Draw()
{
    // While the ship is down nothing is drawn and the stored corner stays where it was, so the
    // scans keep using the last one.
    if (PlayerAlive == 0) return;
    // The 300 x 240 sight sits 120 left of and 270 above the ship's corner. The scans read the
    // corner stored by the latest Draw, so they follow the ship only as closely as that call does.
    const int x = int(PlayerX) - 120, y = int(PlayerY) - 270;
    kzDraw::BltClip(x, y, ImgLockSight, 0, 0, 300, 240);
    LockSightPos.x = x;
    LockSightPos.y = y;
}

void Scan()
{
    for (const ScanRow& row : ScanRows) row.scan(row.slots, row.box, row.lock);
}

void ScanBosses()
{
    // Bosses are tested against the sight's centre point, 150 and 120 into its picture, not
    // against its box. The centre must lie between the boss's corner plus 40 and the boss's corner
    // plus (right, bottom). E.g. boss 4 at (100, 0) needs the centre in x 140..440 and y 40..340.
    const int cx = LockSightPos.x + 150, cy = LockSightPos.y + 120;
    for (int stage = 1; stage <= 8; ++stage) {
        const BossState& boss = Bosses::OfStage(stage)->state;
        const BossScan& scan = BossScans[stage - 1];
        // Neither test depends on i, so once they pass, every index up to the stage's size is
        // locked in both pools in the same frame. A nonzero noHit, or a y above scan.top, locks
        // none.
        for (int i = 0; i < BossLockPoints::Sizes[std::size_t(stage - 1)]; ++i) {
            if (boss.noHit != 0 || boss.y < scan.top) continue;
            const int bx = int(boss.x), by = int(boss.y);
            if (bx + 40 <= cx && cx <= bx + scan.right && by + 40 <= cy && cy <= by + scan.bottom) {
                scan.lockA(i);
                scan.lockB(i);
            }
        }
    }
}

void Reset() { LockSightPos = LockSightCorner{}; }

// A single static view of LockSightPos, built on the first call; the returned span refers to that
// static array.
std::span<const Pools::View> PoolViews()
{
    static const std::array views{
        Pools::Describe("LockSightPos", LockSightPos, Pools::Park::Integer, Pools::Role::Other)};
    return views;
}

}  // namespace LockSight

// --- The lasers -------------------------------------------------------------------------------

BoltPoints Bolt(int x0, int y0, float dx0, float dy0, int tx, int ty)
{
    // Splits the launch aim into ninths with truncating integer division. E.g. DX 90, DY 90 gives
    // a=20, b=30, c=10, d=10, e=20. From (0, 0) the points are then (50,0), (80,10), (90,20),
    // (90,40), (80,60) and (80,80), and the last segment jumps to (tx, ty).
    const int DX = int(dx0), DY = int(dy0);
    const int a = (2 * DX) / 9, b = (3 * DX) / 9, c = DX / 9, d = DY / 9, e = (2 * DY) / 9;
    BoltPoints p{};
    p.x[0] = x0;
    p.y[0] = y0;
    p.x[1] = x0 + a + b;
    p.y[1] = y0;
    p.x[2] = p.x[1] + b;
    p.y[2] = y0 + d;
    p.x[3] = p.x[2] + c;
    p.y[3] = p.y[2] + d;
    p.x[4] = p.x[3];
    p.y[4] = p.y[3] + e;
    p.x[5] = p.x[2];
    p.y[5] = p.y[4] + e;
    p.x[6] = p.x[2];
    p.y[6] = p.y[5] + e;
    p.x[7] = tx;
    p.y[7] = ty;
    return p;
}

namespace {

enum class Drift { None, Left, Right };

// One laser family: its pool, its targets and how its lasers fly.
struct Family {
    std::string_view name;
    std::span<LockLaser> (*lasers)();
    std::span<LockMarker> (*targets)();
    void (*hit)(int);     // the kind's Hit; nullptr for a boss pool
    void (*bossHit)();    // a boss pool's boss
    // The boss's hit points that a hit drains; nullptr for a kind's pool.
    float* bossHitPoints;
    float rate;           // a boss pool: hit points a second of FrameTime per hit
    // Copied into each laser when it fires.
    float speed;
    float startX, startY;  // from the ship's corner
    std::array<Drift, 3> drift;  // the 3-slot families' launch drift, slot by slot
    bool bentBolt;         // Fire takes the launch aim and starts the drift clock
    int xLimit;            // on the field while 0 < x < limit; cleared past it
    int hitTop;            // hit window rows from the target's y
    bool drawn;            // pool B of the bosses flies unseen
};

// The target must lie strictly inside 0..xLimit by 0..480. Fire launches only at an on-field
// target, and Move re-aims only while its target is on the field.
bool OnField(const LockMarker& m, int xLimit) { return 0 < m.x && m.x < xLimit && 0 < m.y && m.y < 480; }

void DrawFamily(const Family& f)
{
    if (!f.drawn) return;
    const std::span<LockLaser> lasers = f.lasers();
    const std::span<LockMarker> targets = f.targets();
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        const LockLaser& l = lasers[i];
        if (l.active == 0) continue;
        // Each active laser is rebuilt every frame from fresh draws, so the bolt flickers. The
        // difference of two draws jitters the muzzle's x, and c1 and c2 set the colours.
        const int plus = GameRandom::Below(5), minus = GameRandom::Below(5);
        const int x0 = int(PlayerX) + 27 + plus - minus, y0 = int(PlayerY) + 40;
        const int c1 = GameRandom::Below(100), c2 = GameRandom::Below(100);
        const LockMarker& t = targets[i];
        // targets[i] pairs each laser with the marker of its own index. Straight families never
        // set dx0 and dy0, so once ResetPointsAndLasers has zeroed them, the first seven points
        // coincide at the muzzle. The last segment is then a straight line to the target.
        const BoltPoints p = Bolt(x0, y0, l.dx0, l.dy0, t.x + 29, t.y + 29);
        // Bits 16..23 are 0xFF for the first segment and 255 - c2 for the rest, and all segments
        // share 155 - c1 in bits 8..15. E.g. c1 = 55 and c2 = 5 give 0xFF6400, then 0xFA6400.
        const uint32_t green = uint32_t(155 - c1) << 8;
        const uint32_t first = 0xFF0000u | green, rest = (uint32_t(255 - c2) << 16) | green;
        static constexpr int Widths[] = {7, 6, 5, 4, 3, 2, 2};
        for (int s = 0; s < 7; ++s)
            kzDraw::Line(p.x[s], p.y[s], p.x[s + 1], p.y[s + 1], s == 0 ? first : rest, Widths[s]);
    }
}

void FireFamily(const Family& f)
{
    const std::span<LockLaser> lasers = f.lasers();
    const std::span<LockMarker> targets = f.targets();
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        LockLaser& l = lasers[i];
        const LockMarker& t = targets[i];
        // Fires only an idle laser at a locked, on-field target. The lock flag isn't cleared here,
        // so a target that stays locked gets a new laser as soon as its slot's laser parks.
        if (!OnField(t, f.xLimit) || l.active != 0 || t.locked == 0) continue;
        l.active = 1;
        // Start offsets are from the ship's corner; e.g. a boss's pool A starts 20 left of it and
        // pool B 60 right of it.
        l.x = PlayerX + f.startX;
        l.y = PlayerY + f.startY;
        l.speed = f.speed;
        // Bent families record the aim at the target's corner plus 20 and restart their drift
        // clock; straight ones leave dx0 and dy0 as they stand.
        if (f.bentBolt) {
            l.launchTimer = 0.0f;
            l.dx0 = float(t.x + 20) - l.x;
            l.dy0 = float(t.y + 20) - l.y;
        }
    }
}

void MoveFamily(const Family& f)
{
    const std::span<LockLaser> lasers = f.lasers();
    const std::span<LockMarker> targets = f.targets();
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        LockLaser& l = lasers[i];
        LockMarker& t = targets[i];
        // Re-aims only while the target is on the field. Otherwise an active laser keeps moving
        // through MoveAlong, without re-aiming, until it leaves the bounds below.
        if (l.active != 0 && OnField(t, f.xLimit)) {
            if (f.bentBolt) {
                // The drift clock runs at 260 per unit of FrameTime. The loop below moves slots
                // 0..2 whose clock is at most 30, by speed/2 × FrameTime sideways and speed/10 ×
                // FrameTime down. At speed 700 that is 350 and 70 × FrameTime.
                l.launchTimer += 260.0f * FrameTime;
                // Every young laser of the pool drifts once in the pass of each homing laser.
                for (std::size_t j = 0; j < lasers.size() && j < f.drift.size(); ++j) {
                    LockLaser& young = lasers[j];
                    if (young.launchTimer > 30.0f) continue;
                    const float step = FrameTime * young.speed / 2.0f;
                    if (f.drift[j] == Drift::Left) young.x -= step;
                    if (f.drift[j] == Drift::Right) young.x += step;
                    young.y += FrameTime * young.speed / 10.0f;
                }
                // Jumping to 300 keeps this laser out of the young set until Fire resets its
                // clock.
                if (l.launchTimer > 30.0f) l.launchTimer = 300.0f;
            }
            // Aimed at the target's corner plus 20, recomputed every frame, so the laser follows a
            // moving target.
            l.dx = float(t.x + 20) - l.x;
            l.dy = float(t.y + 20) - l.y;
            l.angle = float(EnemyShared::AimAngle(l.dx, l.dy));
            EnemyShared::MoveAlong(l);
        } else if (l.active != 0) {
            EnemyShared::MoveAlong(l);
        }
        // A laser parks at x below 80, x past xLimit, y below -20 or y past 480. Every laser also
        // parks while the bomb runs.
        if (l.x + 20.0f < 100.0f || l.x > float(f.xLimit) || l.y + 20.0f < 0.0f || l.y > 480.0f ||
            BombRunning == 1)
            EnemyShared::Park(l);
        if (l.active == 0) continue;
        const float ox = l.x - float(t.x), oy = l.y - float(t.y);
        // Hit window relative to the target's corner, inclusive: x 10..30 and y hitTop..30. E.g. a
        // hitTop of 20 gives 11 rows, and M4's 23 gives only 8.
        if (ox < 10.0f || ox > 30.0f || oy < float(f.hitTop) || oy > 30.0f) continue;
        EnemyShared::Park(l);
        EnemyShared::ClearMarker(t);
        // A boss pool scores through Boss(300, rate) against the boss's hit points; a kind gets
        // its Hit with the slot index, plus 300 points.
        if (f.bossHit) {
            CraftDamage::Apply(CraftDamage::Boss(300, f.rate), f.bossHitPoints, f.bossHit);
        } else {
            f.hit(int(i));
            AddScore(300);
        }
    }
}

// clang-format off
// The laser pools.
#define LASER_POOL(Family, N) \
    namespace Family##Pool { std::array<LockLaser, N> Slots{}; std::span<LockLaser> All() { return Slots; } }
// Each expansion defines a namespace named after the family plus Pool. It holds the slots and an
// All accessor that returns them as a span; boss pools hold 3, 5 or 9 slots.
LASER_POOL(LockLaserK02, 3) LASER_POOL(LockLaserK03, 3) LASER_POOL(LockLaserK10, 3)
LASER_POOL(LockLaserK11, 3) LASER_POOL(LockLaserK13, 3) LASER_POOL(LockLaserK14, 3)
LASER_POOL(LockLaserK19, 3) LASER_POOL(LockLaserW1, 3)  LASER_POOL(LockLaserM1, 5)
LASER_POOL(LockLaserM2, 5)  LASER_POOL(LockLaserM3, 5)  LASER_POOL(LockLaserM4, 5)
LASER_POOL(BossLockLaser1A, 3) LASER_POOL(BossLockLaser1B, 3) LASER_POOL(BossLockLaser2A, 3)
LASER_POOL(BossLockLaser2B, 3) LASER_POOL(BossLockLaser3A, 5) LASER_POOL(BossLockLaser3B, 5)
LASER_POOL(BossLockLaser4A, 3) LASER_POOL(BossLockLaser4B, 3) LASER_POOL(BossLockLaser5A, 5)
LASER_POOL(BossLockLaser5B, 5) LASER_POOL(BossLockLaser6A, 9) LASER_POOL(BossLockLaser6B, 9)
LASER_POOL(BossLockLaser7A, 5) LASER_POOL(BossLockLaser7B, 5) LASER_POOL(BossLockLaser8A, 5)
LASER_POOL(BossLockLaser8B, 5)
#undef LASER_POOL

template <auto& Markers> std::span<LockMarker> MarkersOf() { return Markers; }
// These wrappers give each stage's pools the argument-free form that the table's targets field
// takes.
template <int Stage> std::span<LockMarker> PointsA() { return BossLockPoints::A(Stage); }
template <int Stage> std::span<LockMarker> PointsB() { return BossLockPoints::B(Stage); }

// Short names for the drift columns of the table.
constexpr auto L = Drift::Left, R = Drift::Right, N = Drift::None;
using Three = std::array<Drift, 3>;

// In the order of the common reset.
const Family Families[] = {
    //  name             lasers                    targets                          hit             boss  hp  rate speed  start    drift      bent  limit top drawn
    {"LockLaserK10", LockLaserK10Pool::All, MarkersOf<EnemyK10::Markers>, EnemyK10::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{L, L, R}, true, 540, 20, true},
    {"LockLaserK02", LockLaserK02Pool::All, MarkersOf<EnemyK02::Markers>, EnemyK02::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{L, L, R}, true, 540, 20, true},
    {"LockLaserK03", LockLaserK03Pool::All, MarkersOf<EnemyK03::Markers>, EnemyK03::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{R, R, L}, true, 540, 20, true},
    {"LockLaserK11", LockLaserK11Pool::All, MarkersOf<EnemyK11::Markers>, EnemyK11::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{R, R, L}, true, 540, 20, true},
    {"LockLaserK13", LockLaserK13Pool::All, MarkersOf<EnemyK13::Markers>, EnemyK13::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{L, L, R}, true, 540, 20, true},
    {"LockLaserK14", LockLaserK14Pool::All, MarkersOf<EnemyK14::Markers>, EnemyK14::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{R, R, L}, true, 540, 20, true},
    {"LockLaserK19", LockLaserK19Pool::All, MarkersOf<EnemyK19::Markers>, EnemyK19::Hit, nullptr, nullptr, 0, 700, 20, 10, Three{L, L, L}, true, 540, 20, true},
    {"LockLaserW1",  LockLaserW1Pool::All,  MarkersOf<EnemyW1::Markers>,  EnemyW1::Hit,  nullptr, nullptr, 0, 700, 20, 10, Three{R, R, R}, true, 540, 20, true},
    {"LockLaserM1",  LockLaserM1Pool::All,  MarkersOf<EnemyM1::Markers>,  EnemyM1::Hit,  nullptr, nullptr, 0, 750, 20, 10, Three{N, N, N}, false, 540, 20, true},
    {"LockLaserM2",  LockLaserM2Pool::All,  MarkersOf<EnemyM2::Markers>,  EnemyM2::Hit,  nullptr, nullptr, 0, 750, 20, 9,  Three{N, N, N}, false, 541, 21, true},
    {"LockLaserM3",  LockLaserM3Pool::All,  MarkersOf<EnemyM3::Markers>,  EnemyM3::Hit,  nullptr, nullptr, 0, 750, 20, 9,  Three{N, N, N}, false, 542, 22, true},
    {"LockLaserM4",  LockLaserM4Pool::All,  MarkersOf<EnemyM4::Markers>,  EnemyM4::Hit,  nullptr, nullptr, 0, 750, 20, 8,  Three{N, N, N}, false, 543, 23, true},
#define BOSS_PAIR(n, rate)                                                                                                              \
    {"BossLockLaser" #n "A", BossLockLaser##n##APool::All, PointsA<n>, nullptr, Boss##n::Hit, &Boss##n::Record.hitPoints, rate, 600, -20, 10, Three{N, N, N}, false, 540, 20, true},  \
    {"BossLockLaser" #n "B", BossLockLaser##n##BPool::All, PointsB<n>, nullptr, Boss##n::Hit, &Boss##n::Record.hitPoints, rate, 600, 60, 10,  Three{N, N, N}, false, 540, 20, false},
    BOSS_PAIR(1, 100) BOSS_PAIR(2, 150) BOSS_PAIR(3, 150) BOSS_PAIR(4, 150)
    BOSS_PAIR(5, 150) BOSS_PAIR(6, 150) BOSS_PAIR(7, 150) BOSS_PAIR(8, 150)
#undef BOSS_PAIR
};
// clang-format on

const Family& FamilyNamed(std::string_view name)
{
    // A linear search by name; an unknown name silently falls back to the first row, K10's.
    for (const Family& f : Families)
        if (f.name == name) return f;
    return Families[0];  // every caller below names a family of the table
}

}  // namespace

// clang-format off
// The row is looked up by name once, not on every frame's call.
#define LOCK_LASER_ROUTINES(Family, Targets)                                  \
    namespace Family {                                                        \
    const auto& Row() { static const auto& row = FamilyNamed(#Family); return row; } \
    void Draw(int) { DrawFamily(Row()); }                                     \
    void Fire(int) { FireFamily(Row()); }                                     \
    void Move(int) { MoveFamily(Row()); }                                     \
    void Lock(int slot) { Targets; }                                          \
    }
// Each line defines a family's Draw, Fire and Move, which run the shared routines on its row and
// ignore their int argument. It also defines a Lock that marks the kind's marker or, for bosses, a
// lock point.
LOCK_LASER_ROUTINES(LockLaserK02, LockMarkerOf(EnemyK02::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserK03, LockMarkerOf(EnemyK03::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserK10, LockMarkerOf(EnemyK10::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserK11, LockMarkerOf(EnemyK11::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserK13, LockMarkerOf(EnemyK13::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserK14, LockMarkerOf(EnemyK14::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserK19, LockMarkerOf(EnemyK19::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserW1, LockMarkerOf(EnemyW1::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserM1, LockMarkerOf(EnemyM1::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserM2, LockMarkerOf(EnemyM2::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserM3, LockMarkerOf(EnemyM3::Markers, slot))
LOCK_LASER_ROUTINES(LockLaserM4, LockMarkerOf(EnemyM4::Markers, slot))
#define BOSS_ROUTINES(n)                                          \
    LOCK_LASER_ROUTINES(BossLockLaser##n##A, LockPoint(n, false, slot)) \
    LOCK_LASER_ROUTINES(BossLockLaser##n##B, LockPoint(n, true, slot))
BOSS_ROUTINES(1) BOSS_ROUTINES(2) BOSS_ROUTINES(3) BOSS_ROUTINES(4)
BOSS_ROUTINES(5) BOSS_ROUTINES(6) BOSS_ROUTINES(7) BOSS_ROUTINES(8)
#undef BOSS_ROUTINES
#undef LOCK_LASER_ROUTINES
// clang-format on

namespace LockLaserSpare1 {
void Lock(int slot) { LockMarkerOf(Markers, slot); }
}
namespace LockLaserSpare2 {
void Lock(int slot) { LockMarkerOf(Markers, slot); }
}

namespace LockLasers {

// An unknown name gives an empty span, unlike FamilyNamed's fallback.
std::span<LockLaser> Pool(std::string_view family)
{
    for (const Family& f : Families)
        if (f.name == family) return f.lasers();
    return {};
}

void ResetPointsAndLasers()
{
    for (int stage = 1; stage <= 8; ++stage) {
        // Only the bosses' lock points are cleared here; the kinds' markers are left alone.
        for (LockMarker& m : BossLockPoints::A(stage)) EnemyShared::ClearMarker(m);
        for (LockMarker& m : BossLockPoints::B(stage)) EnemyShared::ClearMarker(m);
    }
    // The launch drift clock is left as it stands.
    for (const Family& f : Families) {
        // Every pool of the table parks, with its vectors and speed zeroed and its angle set to
        // IdleAngle.
        for (LockLaser& l : f.lasers()) {
            EnemyShared::Park(l);
            l.dx = l.dy = l.dx0 = l.dy0 = l.speed = 0.0f;
            l.angle = IdleAngle;
        }
    }
}

std::span<const Pools::View> PoolViews()
{
    // Built once: two views per boss in stage order, A then B, then one per family in table order,
    // 44 in all.
    static const auto views = [] {
        std::vector<Pools::View> v;
        static constexpr std::string_view Names[8][2] = {
            {"Boss1 lock points A", "Boss1 lock points B"}, {"Boss2 lock points A", "Boss2 lock points B"},
            {"Boss3 lock points A", "Boss3 lock points B"}, {"Boss4 lock points A", "Boss4 lock points B"},
            {"Boss5 lock points A", "Boss5 lock points B"}, {"Boss6 lock points A", "Boss6 lock points B"},
            {"Boss7 lock points A", "Boss7 lock points B"}, {"Boss8 lock points A", "Boss8 lock points B"}};
        for (int stage = 1; stage <= 8; ++stage) {
            const auto& name = Names[stage - 1];
            v.push_back(Pools::Describe(name[0], BossLockPoints::A(stage), Pools::Park::Integer, Pools::Role::Marker));
            v.push_back(Pools::Describe(name[1], BossLockPoints::B(stage), Pools::Park::Integer, Pools::Role::Marker));
        }
        for (const Family& f : Families)
            v.push_back(Pools::Describe(f.name, f.lasers(), Pools::Park::Float, Pools::Role::PlayerObject));
        return v;
    }();
    return views;
}

}  // namespace LockLasers
