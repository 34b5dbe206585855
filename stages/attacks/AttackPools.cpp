/*
 * Bodies of the shared boss-attack helpers: the pool resets, the ship contact test and the boss's
 * position.
 */
#include "stages/attacks/AttackPools.h"

#include "enemies/BossRecords.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"

namespace AttackPools {

void Reset(std::span<VolleyShot> pool, int phases)
{
    for (VolleyShot& s : pool) {
        // Zero or negative phases give frame 0 rather than calling Below with them. The record is
        // rebuilt whole, so its timer, speed and active flag return to their defaults.
        const int frame = phases > 0 ? GameRandom::Below(phases) : 0;
        s = VolleyShot{.frame = frame, .x = -500.0f, .y = Build().parkY, .angle = IdleAngle};
    }
}

void Reset(std::span<BoltShot> pool)
{
    for (BoltShot& b : pool) {
        b.phase = 0.0f;
        b.x = -500;
        b.y = 500;
        b.active = 0;
    }
}

bool ClassicBuild() { return Build().kind == BuildKind::Classic; }

bool TouchesShip(float x, float y)
{
    if (PlayerAlive == 0) return false;
    // For example, with the ship at (100, 200) and a shot corner at (115, 225), dx is 15 and dy is
    // 25, which is a hit.
    const float dx = x - PlayerX, dy = y - PlayerY;
    if (10.0f <= dx && dx <= 30.0f && 20.0f <= dy && dy <= 30.0f) {
        PlayerAlive = 0;
        return true;
    }
    return false;
}

BossPoint BossOf(int stage)
{
    const Bosses::Boss* b = Bosses::OfStage(stage);
    return b ? BossPoint{b->state.x, b->state.y} : BossPoint{-500.0f, Build().parkY};
}

}  // namespace AttackPools
