/*
 * Drives the stage-1 boss's aimed bursts: Tick counts every slot through the 630-frame cycle and
 * launches a group's free slots at that group's key, Move flies and parks the shots, and Draw
 * animates the active ones.
 */
#include "stages/attacks/AimedBurst.h"

#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace Boss1AimedBurst1 {

// Slots g*4 to g*4+3 form group g; for example, group 3 (slots 12 to 15) launches when their
// timers reach 440. A slot still flying at its key is skipped and waits for the next cycle.
void Tick(int)
{
    for (BurstShot& s : Slots)
        if (++s.timer >= Cycle) s.timer = 0;
    for (int g = 0; g < int(Keys.size()); ++g) {
        const int first = g * GroupSize;
        for (int i = first; i < first + GroupSize; ++i) {
            BurstShot& s = Slots[std::size_t(i)];
            if (s.timer != Keys[std::size_t(g)] || s.active) continue;
            const AttackPools::BossPoint boss = AttackPools::BossOf(1);
            s.active = 1;
            // The whole group back at its muzzles, flying shots too.
            for (int p = 0; p < GroupSize; ++p) {
                BurstShot& m = Slots[std::size_t(first + p)];
                m.x = boss.x + Muzzles[std::size_t(p)].x;
                m.y = boss.y + Muzzles[std::size_t(p)].y;
            }
            // Shot i starts from muzzle i-first, because the loop above has just placed every slot
            // of the group on its own muzzle; the aim point is 20 px right of and below the ship's
            // corner.
            s.x0 = s.x;
            s.y0 = s.y;
            s.speed = float(GameRandom::Below(30) + 180);
            s.dx = PlayerX + 20.0f - s.x;
            s.dy = PlayerY + 20.0f - s.y;
            s.angle = float(EnemyShared::AimAngle(s.dx, s.dy));
        }
    }
}

// Parking runs on every slot, active or not, and a shot that downs the ship is parked at once.
void Move(int)
{
    const float bottom = float(Build().fieldBottom), right = float(Build().fieldRight);
    for (BurstShot& s : Slots) {
        if (s.active) EnemyShared::MoveAlong(s);
        if (s.x > right || s.x < -20.0f || s.y < -20.0f || s.y > bottom || BombRunning == 1)
            EnemyShared::Park(s);
        if (AttackPools::TouchesShip(s.x, s.y)) EnemyShared::Park(s);
    }
}

void Draw(int)
{
    for (BurstShot& s : Slots) {
        if (s.active == 0) continue;
        kzDraw::BltClip(int(s.x), int(s.y), ImgVAL2024, 20 * s.frame, 0, 20 * s.frame + 20, 20);
        s.frame = EnemyShared::NextCell(s.frame, 24);
    }
}

// Seven random animation phases, all within the 24 cells Draw cycles through.
void Reset() { AttackPools::Reset(Slots, 7); }

std::span<const Pools::View> Views()
{
    static const std::array v{AttackPools::ViewOf("Boss1AimedBurst1", Slots)};
    return v;
}

}  // namespace Boss1AimedBurst1
