#include "stages/attacks/RadialRing.h"

#include <cmath>
#include <numbers>

#include "enemies/EnemyShared.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzDrawRotate.h"
#include "kzGlobals.h"

namespace RadialRing {
namespace {

constexpr EnemyShared::ContactBox Box{-30, 30, -20, 30};
constexpr double Step = 2 * std::numbers::pi / RingSize;

}  // namespace

void Tick(const Kind& k, Pool pool, int& step)
{
    const int n = int(pool.size());
    if (k.counter == Counter::Stream) {
        if (++step >= 72) step = 0;
        // Slot 71's key is 72, where the counter restarts: it never leaves.
        for (int i = 0; i < n - 1; ++i)
            if (step == i + 1) Fire(k, pool, i, i % RingSize);
        return;
    }
    // At 360 the counter restarts at 10, so element 0 is due in the same call. Element 35's
    // key is 360 itself, which the counter never holds: it never leaves.
    if (++step >= 360) step = 10;
    for (int j = 0; j < RingSize - 1; ++j)
        if (step == 10 * (j + 1))
            for (int s = j; s < n; s += RingSize) Fire(k, pool, s, j);
}

void Fire(const Kind& k, Pool pool, int slot, int element)
{
    if (slot < 0 || slot >= int(pool.size())) return;
    VolleyShot& s = pool[std::size_t(slot)];
    if (s.active) return;
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    s.active = 1;
    s.x = boss.x + 170.0f;
    s.y = boss.y + 120.0f;
    s.speed = k.speeds[std::size_t(slot / RingSize)];
    s.angle = float(-element * Step);
}

void Move(const Kind&, Pool pool)
{
    const float bottom = float(Build().fieldBottom);
    for (VolleyShot& s : pool) {
        if (s.active == 0) continue;
        // Away from the heading: element 0 flies left, element 9 down.
        s.y = float(s.y - std::sin(double(s.angle)) * s.speed * FrameTime);
        s.x = float(s.x - std::cos(double(s.angle)) * s.speed * FrameTime);
        const bool beyond = s.x > 800.0f || s.x < -60.0f || s.y > bottom || s.y < -60.0f;
        EnemyShared::RetireAndTouch(s, beyond, true, Box);  // a hit flies on
    }
}

int Rotation(float angle, int& drawnAngle)
{
    drawnAngle = int(double(angle) * 180.0 / std::numbers::pi);
    const int r = -drawnAngle % 360;
    return r < 0 ? r + 360 : r;
}

void Draw(const Kind& k, Pool pool)
{
    if (AttackPools::ClassicBuild()) return;  // that build has no rings
    for (VolleyShot& s : pool) {
        const int rotation = Rotation(s.angle, s.drawnAngle);
        const int x = int(s.x), y = int(s.y);
        kzDraw::BltRotate(x, y, x + 59, y + 59, rotation, *k.image, 0, 0, 59, 59);
    }
}

}  // namespace RadialRing
