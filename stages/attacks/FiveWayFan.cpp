#include "stages/attacks/FiveWayFan.h"

#include "BuildSettings.h"
#include "app/Assets.h"
#include "app/GameValues.h"
#include "enemies/EnemyShared.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace FiveWayFan {
namespace {

float& Coord(LineShot& s, Axis a) { return a == Axis::X ? s.x : s.y; }
float BossCoord(const AttackPools::BossPoint& b, Axis a) { return a == Axis::X ? b.x : b.y; }
Axis Other(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

}  // namespace

void Tick(const Kind& k, Pool& pool)
{
    for (LineShot& s : pool)
        if (++s.timer >= k.cycle) s.timer = 0;
    for (int g = 0; g < Slots / VolleySize; ++g)
        for (int i = g * VolleySize; i < (g + 1) * VolleySize; ++i)
            if (pool[std::size_t(i)].timer == k.keys[std::size_t(g)]) Fire(k, pool, i, g * VolleySize);
}

void Fire(const Kind& k, Pool& pool, int slot, int first)
{
    if (slot < 0 || slot >= Slots || first < 0 || first + VolleySize > Slots) return;
    LineShot& s = pool[std::size_t(slot)];
    if (s.active) return;
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    s.active = 1;
    Coord(s, k.launchAxis) = BossCoord(boss, k.launchAxis) + k.launch;
    // Every launch rewrites the volley coordinate of the whole volley, flying shots too.
    const Axis volley = Other(k.launchAxis);
    for (int p = 0; p < VolleySize; ++p)
        Coord(pool[std::size_t(first + p)], volley) = BossCoord(boss, volley) + k.offsets[std::size_t(p)];
}

void Move(const Kind& k, Pool& pool)
{
    constexpr int Spread[] = {0, 1, 3, 4};  // the middle shot keeps its line
    for (int first = 0; first < Slots; first += VolleySize)
        for (int pass = 0; pass < VolleySize; ++pass)
            for (int r = 0; r < 4; ++r)
                Coord(pool[std::size_t(first + Spread[r])], k.spreadAxis) += FrameTime * k.rates[std::size_t(r)];
    for (LineShot& s : pool) {
        if (s.active == 0) continue;
        s.vx = k.vx;
        s.vy = k.vy;
        s.y += s.vy * FrameTime;
        s.x += s.vx * FrameTime;
        const bool beyond = k.retire == Retire::BelowField ? s.y > 480.0f : s.x < -20.0f;
        if (beyond || BombRunning == 1) EnemyShared::Park(s);
        AttackPools::TouchesShip(s.x, s.y);  // the shot flies on
    }
}

void Draw(const Kind& k, Pool& pool)
{
    for (LineShot& s : pool) {
        if (k.animated) {
            if (s.active == 0) continue;
            kzDraw::BltClip(int(s.x), int(s.y), ImgVAL2024, 20 * s.frame, 0, 20 * s.frame + 20, 20);
            s.frame = EnemyShared::NextCell(s.frame, 24);
        } else {
            // Every slot: parked ones lie outside the clip.
            kzDraw::BltClip(int(s.x), int(s.y), ImgDropShot, 0, 0, 20, 20);
        }
    }
}

}  // namespace FiveWayFan
