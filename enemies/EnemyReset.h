// The idle state of each record layout, written by the game reset and usable by any owner of
// pools of these layouts (the stage kinds reuse LineShot and AimedShot). Float records are
// parked at x -500 and the given y; integer records at (-500, 500).
#pragma once
#include <span>

#include "enemies/EnemyRecords.h"

namespace EnemyReset {

enum class TimerRule { Clear, Keep };

void Members(std::span<EnemySlot> pool, float y);
void Members(std::span<EnemySlotK10> pool, float y);
void Members(std::span<EnemySlotK11> pool, float y);
void Members(std::span<TimedEnemySlot> pool, float y, TimerRule timers);
void Markers(std::span<LockMarker> pool);
// frame = random 0..phases-1 per slot, drawn in slot order; phases 0 starts every slot at 0.
void Shots(std::span<LineShot> pool, int phases);
void Shots(std::span<AimedShot> pool, int phases);
void Shots(std::span<FanBurstShot> pool);
void Bolts(std::span<MissileShot> pool);
void Bolts(std::span<ZigzagBolt> pool);
void Laser(EnemyLaser& laser);
void Craft(CraftSlot& craft, float hitPoints);

}  // namespace EnemyReset
