// The lock-on weapon: the sight above the ship and its scans, which lock the markers of the
// lockable kinds and the bosses' lock points, and the homing lasers that fly at locked
// targets, hit them and score. Every stage frame draws and moves the lasers; nothing in the
// game draws the sight, scans or fires, so the weapon stays idle in play.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "enemies/EnemyRecords.h"
#include "game/CommonObjectsRegistry.h"

// Top-left corner of the sight, written by LockSight::Draw, read by the scans.
struct LockSightCorner {
    int x = -500, y = 500;
    int spare1 = 0, spare2 = 0;
};
inline LockSightCorner LockSightPos{};

// One homing laser; float position, never drawn itself.
struct LockLaser {
    float x = -500.0f, y = 0.0f;
    int active = 0;
    float dx = 0.0f, dy = 0.0f;    // current aim at the target + (20, 20)
    float dx0 = 0.0f, dy0 = 0.0f;  // the aim at launch: shapes the drawn bolt
    float angle = 0.0f;            // heading, radians
    float speed = 0.0f;
    float launchTimer = 0.0f;      // the launch drift runs while it is 30 or less
};

namespace LockSight {
// While the ship is up: the sight from 120 px left of its corner and 270 px above it.
void Draw();
// Locks the marker of every lockable member inside the sight.
void Scan();
// Locks both lock-point pools of every boss whose box holds the sight's centre.
void ScanBosses();
// The sight's corner back at (-500, 500) (every object reset).
void Reset();
std::span<const Pools::View> PoolViews();
}  // namespace LockSight

// The lasers' drawn bolt: seven segments from the ship's nose (x0, y0) shaped by the launch
// aim (dx0, dy0), the last one ending at the target's point (tx, ty).
struct BoltPoints {
    std::array<int, 8> x, y;
};
BoltPoints Bolt(int x0, int y0, float dx0, float dy0, int tx, int ty);

// The laser families. Every routine takes one int that it ignores, but Lock (the marker or
// point to lock; an index outside the pool locks nothing).
#define LOCK_LASER_FAMILY(Family)            \
    namespace Family {                       \
    void Draw(int);                          \
    void Fire(int);                          \
    void Move(int);                          \
    void Lock(int slot);                     \
    }
LOCK_LASER_FAMILY(LockLaserK02)
LOCK_LASER_FAMILY(LockLaserK03)
LOCK_LASER_FAMILY(LockLaserK10)
LOCK_LASER_FAMILY(LockLaserK11)
LOCK_LASER_FAMILY(LockLaserK13)
LOCK_LASER_FAMILY(LockLaserK14)
LOCK_LASER_FAMILY(LockLaserK19)
LOCK_LASER_FAMILY(LockLaserW1)
LOCK_LASER_FAMILY(LockLaserM1)
LOCK_LASER_FAMILY(LockLaserM2)
LOCK_LASER_FAMILY(LockLaserM3)
LOCK_LASER_FAMILY(LockLaserM4)
LOCK_LASER_FAMILY(BossLockLaser1A)
LOCK_LASER_FAMILY(BossLockLaser1B)
LOCK_LASER_FAMILY(BossLockLaser2A)
LOCK_LASER_FAMILY(BossLockLaser2B)
LOCK_LASER_FAMILY(BossLockLaser3A)
LOCK_LASER_FAMILY(BossLockLaser3B)
LOCK_LASER_FAMILY(BossLockLaser4A)
LOCK_LASER_FAMILY(BossLockLaser4B)
LOCK_LASER_FAMILY(BossLockLaser5A)
LOCK_LASER_FAMILY(BossLockLaser5B)
LOCK_LASER_FAMILY(BossLockLaser6A)
LOCK_LASER_FAMILY(BossLockLaser6B)
LOCK_LASER_FAMILY(BossLockLaser7A)
LOCK_LASER_FAMILY(BossLockLaser7B)
LOCK_LASER_FAMILY(BossLockLaser8A)
LOCK_LASER_FAMILY(BossLockLaser8B)
#undef LOCK_LASER_FAMILY

// Two spare marker pools with a Lock each; nothing else uses them.
namespace LockLaserSpare1 {
inline std::array<LockMarker, 3> Markers{};
void Lock(int slot);
}
namespace LockLaserSpare2 {
inline std::array<LockMarker, 3> Markers{};
void Lock(int slot);
}

namespace LockLasers {
// The laser pool of a family by its name ("LockLaserK10", "BossLockLaser6B"); empty if none.
std::span<LockLaser> Pool(std::string_view family);
// The bosses' lock points, then every laser pool, back to idle (every object reset).
void ResetPointsAndLasers();
std::span<const Pools::View> PoolViews();
}  // namespace LockLasers
