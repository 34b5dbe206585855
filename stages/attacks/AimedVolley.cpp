/*
 * Shared code of every aimed-volley kind: each Member instantiates these templates with its row of
 * Kinds and its own Slots. Tick hands the group timing to AttackPools::TickGroups, which calls
 * Fire once per slot whose timer reaches its group's key. Fire aims that slot from the boss's
 * muzzle, Move flies and retires the shots, and Draw blits them from the kind's sheet.
 */
#include "stages/attacks/AimedVolley.h"

#include <cmath>

#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace AimedVolley {

template <class Rec>
void Tick(const Kind& k, std::span<Rec> pool)
{
    AttackPools::TickGroups(pool, k.cycle, k.keys, k.groupSize,
                            [&](int slot, int first) { Fire(k, pool, slot, first); });
}

template <class Rec>
void Fire(const Kind& k, std::span<Rec> pool, int slot, int groupFirst)
{
    // A slot out of range or still flying is left alone, so a group launches only its free slots.
    if (slot < 0 || slot >= int(pool.size())) return;
    Rec& s = pool[std::size_t(slot)];
    if (s.active) return;
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    s.active = 1;
    s.x = boss.x + k.mx;
    s.y = boss.y + k.my;
    s.x0 = s.x;
    s.y0 = s.y;
    s.speed = k.speed;
    s.dx = PlayerX + 20.0f - s.x;
    s.dy = PlayerY + 20.0f - s.y;
    // A fan lies evenly about the aim, clockwise in slot order; a ring's first shot is on it.
    const double offset = k.shape == Shape::Fan
                              ? (slot - groupFirst) * k.step - ((k.groupSize - 1) / 2) * k.step
                              : slot * k.step;
    // For a fan of 5 with 12-degree steps, the offsets are 0-2, 1-2 up to 4-2 steps: -24, -12, 0,
    // 12 and 24 degrees about the aim. For a ring of 12, slot 12 (group 1's first) gets 12 * 30
    // degrees, a full turn, so it lies on the aim.
    s.angle = float(EnemyShared::AimAngle(s.dx, s.dy) + offset);
}

template <class Rec>
void Move(const Kind& k, std::span<Rec> pool)
{
    // Stages 4 to 8 retire at x 640 and y 480 in every build.
    const bool late = k.stage >= 4;
    const float right = late ? 640.0f : float(Build().fieldRight);
    const float bottom = late ? 480.0f : float(Build().fieldBottom);
    for (Rec& s : pool) {
        if (s.active == 0) continue;
        EnemyShared::MoveAlong(s);
        if (s.x > right || s.x < -20.0f || s.y > bottom || s.y < -20.0f || BombRunning == 1)
            EnemyShared::Park(s);
        AttackPools::TouchesShip(s.x, s.y);  // the shot flies on
    }
}

template <class Rec>
void Draw(const Kind& k, std::span<Rec> pool)
{
    for (Rec& s : pool) {
        if (k.sheet == Sheet::DropShot) {  // every slot, one cell, no animation
            kzDraw::BltClip(int(s.x), int(s.y), ImgDropShot, 0, 0, 20, 20);
            continue;
        }
        // Volley records draw their active shots; aimed records every slot (parked ones lie
        // outside the clip).
        if (k.record == Record::Volley && s.active == 0) continue;
        const int image = k.sheet == Sheet::Val2024 ? ImgVAL2024 : ImgVAL201;
        const int cells = k.sheet == Sheet::Val2024 ? 24 : 7;
        const int f = AttackPools::Cell(s.frame, cells);
        kzDraw::BltClip(int(s.x), int(s.y), image, 20 * f, 0, 20 * f + 20, 20);
        s.frame = EnemyShared::NextCell(s.frame, cells);
    }
}

// The definitions live only in this file, so each record type's instantiations must be emitted
// here for the Member calls in the header to link.
template void Tick<VolleyShot>(const Kind&, std::span<VolleyShot>);
template void Tick<AimedShot>(const Kind&, std::span<AimedShot>);
template void Fire<VolleyShot>(const Kind&, std::span<VolleyShot>, int, int);
template void Fire<AimedShot>(const Kind&, std::span<AimedShot>, int, int);
template void Move<VolleyShot>(const Kind&, std::span<VolleyShot>);
template void Move<AimedShot>(const Kind&, std::span<AimedShot>);
template void Draw<VolleyShot>(const Kind&, std::span<VolleyShot>);
template void Draw<AimedShot>(const Kind&, std::span<AimedShot>);

}  // namespace AimedVolley
