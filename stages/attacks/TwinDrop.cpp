/*
 * Implements the twin-drop pools. Tick gives the shared group timer this pool with a pair size of
 * 2, and the timer calls Fire with the launched slot and its pair's first slot. Fire sets the
 * across positions of both shots of the pair, but marks and sets the along position of only the
 * launched slot. Move applies the kind's spread and advances active shots along their axis. It
 * then hands each one to RetireAndTouch with its bound test.
 */
#include "stages/attacks/TwinDrop.h"

#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace TwinDrop {

void Tick(const Kind& k, Pool& pool)
{
    AttackPools::TickGroups(std::span<LineShot>(pool), k.cycle, k.keys, 2,
                            [&](int slot, int first) { Fire(k, pool, slot, first); });
}

void Fire(const Kind& k, Pool& pool, int slot, int pairFirst)
{
    // Rejects a slot or pair outside 0..19; pairFirst 19 fails too, because its partner would be
    // slot 20.
    if (slot < 0 || slot >= Slots || pairFirst < 0 || pairFirst + 1 >= Slots) return;
    LineShot& s = pool[std::size_t(slot)];
    if (s.active) return;
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    s.active = 1;
    LineShot& left = pool[std::size_t(pairFirst)];
    LineShot& right = pool[std::size_t(pairFirst + 1)];
    if (k.fliesLeft) {  // one above the other, ahead of the boss
        left.y = boss.y + k.l;
        right.y = boss.y + k.r;
        s.x = boss.x + k.h;
    } else {  // side by side below the boss
        left.x = boss.x + k.l;
        right.x = boss.x + k.r;
        s.y = boss.y + k.h;
    }
}

void Move(const Kind& k, Pool& pool)
{
    // The spread runs on parked slots too, without effect: Fire places them anew.
    const float step = k.spreadRate * FrameTime;
    if (k.spread == Spread::Parity)
        for (int i = 0; i < Slots; ++i) pool[std::size_t(i)].x += i % 2 == 0 ? -step : step;
    if (k.spread == Spread::Pair)
        for (int p = 0; p < Slots / 2; ++p)
            for (int twice = 0; twice < 2; ++twice) {
                pool[std::size_t(2 * p)].x -= step;
                pool[std::size_t(2 * p + 1)].x += step;
            }
    for (LineShot& s : pool) {
        if (s.active == 0) continue;
        if (k.fliesLeft) {
            s.vx = -k.speed;
            s.x += s.vx * FrameTime;
        } else {
            s.vy = k.speed;
            s.y += s.vy * FrameTime;
        }
        // Falling kinds retire only below y 480; flying-left kinds also retire past x -40.
        const bool beyond = s.y > 480.0f || (k.fliesLeft && s.x < -40.0f);
        EnemyShared::RetireAndTouch(s, beyond, true, k.box);  // a hit flies on
    }
}

void Draw(const Kind& k, Pool& pool)
{
    for (int i = 0; i < Slots; ++i) {
        const LineShot& s = pool[std::size_t(i)];
        const Rect& r = i % 2 == 0 ? k.even : k.odd;
        kzDraw::BltClip(int(s.x), int(s.y), *k.image, r.left, r.top, r.right, r.bottom);
    }
}

}  // namespace TwinDrop
