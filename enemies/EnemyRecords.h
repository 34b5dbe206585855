// Record layouts of the enemy pools and their shot pools. Every pool is a fixed global
// array of one of these; an idle record is parked off the play field (see Park*), because
// several draws and hit scans walk every record without looking at `active`.
#pragma once
#include <array>

// Member of most pooled kinds and the single craft L1 to L3.
struct EnemySlot {
    int blastCycle = 0;
    int blastFrame = 0;   // explosion frame of K01..K09
    int blastFrame2 = 0;  // explosion frame of K12..K20, W1, W2, L1..L3
    float x = -500.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int hitGuard = 0;
    int active = 0;
    int exploding = 0;
};

struct EnemySlotK10 {
    int blastCycle = 0;
    int spareKept = 0;     // nothing touches it
    int spareCleared = 0;  // Spawn zeroes it
    int blastFrame = 0;
    float x = -500.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int hitGuard = 0;
    int active = 0;
    int exploding = 0;
};

struct EnemySlotK11 {
    int blastCycle = 0;
    int spareCleared = 0;  // Spawn zeroes it
    int spareKept = 0;     // nothing touches it
    float x = -500.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int hitGuard = 0;
    int active = 0;
    int exploding = 0;
    int blastFrame = 0;
};

// Member of the timer-spawned kinds (K21, W3, Z, S and M kinds).
struct TimedEnemySlot {
    int blastCycle = 0;
    int blastFrame = 0;
    int spawnTimer = 0;
    int spare = 0;
    float phase = 0.0f;
    float x = -500.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int hitGuard = 0;
    int active = 0;
    int exploding = 0;
};

// A shot at a fixed velocity.
struct LineShot {
    int frame = 0;
    int timer = 0;
    float x = -500.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    int spare = 0;
    int active = 0;
};

// A shot along an angle: one record for the enemies', the large craft's and the bosses' volley
// pools alike, since nothing reads where in the record its fields lie.
struct AimedShot {
    int frame = 0;
    int timer = 0;
    float x = -500.0f, y = 0.0f;
    float vx = 0.0f, vy = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    float x0 = 0.0f, y0 = 0.0f;
    float angle = 0.0f;  // radians
    float speed = 0.0f;
    int spare = 0;
    int active = 0;
};

// The 25-slot fan burst of K10 and K11.
struct FanBurstShot {
    int frame = 0;
    float x = -500.0f, y = 0.0f;
    std::array<int, 3> spare{};
    int timer = 0;
    int active = 0;
    float dx = 0.0f, dy = 0.0f;
    float x0 = 0.0f, y0 = 0.0f;
    float angle = 0.0f;
    float speed = 0.0f;
};

// Lock-on marker of a lockable member (same index); integer position.
struct LockMarker {
    int x = -500, y = 500;
    int locked = 0;
    int spare = 0;
};

// Integer bolt of the tri-bolt streams; whole pixels a frame.
struct MissileShot {
    int x = -500, y = 500;
    int dx = 0, dy = 0;
    int active = 0;
};

// Integer bolt of the zigzag streams, steered by its own phase clock.
struct ZigzagBolt {
    float phase = 0.0f;
    int x = -500, y = 500;
    int step = 0;
    int active = 0;
};

// Horizontal laser of a large craft.
struct EnemyLaser {
    int length = 0;
    int x = -500, y = 500;
    float speed = 0.0f;
    int spare = 0;
    int active = 0;
};

// The record of the large craft L4 to L9 and B1 to B3.
struct CraftSlot {
    int blastCycle = 0;
    int spare = 0;
    int blastFrame = 0;
    std::array<int, 8> counters{};  // volley clocks; [1] is the window counter of L5, B1..B3
    float x = -500.0f, y = 0.0f;
    float speedX = 0.0f, speedY = 0.0f;
    float phase = 0.0f;
    float hitPoints = 0.0f;
    int hitGuard = 0;
    int active = 0;
    int exploding = 0;
};

// Heading of an idle aimed record: minus 3 degrees, worked out in double, kept as float.
inline constexpr float IdleAngle = float(-3.0 * 3.141592653589793 / 180.0);
