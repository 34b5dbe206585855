#include "stages/attacks/DropCluster.h"

#include "enemies/BossRecords.h"
#include "enemies/EnemyShared.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace DropCluster {
namespace {

constexpr EnemyShared::ContactBox Box{14, 30, 24, 30};

// The drift of slot i per pass: -a, +a (two); -a, 0, +a (three); -a, +a, -b, +b (four).
float Drift(const Kind& k, int i)
{
    if (k.count == 3) return i == 0 ? -k.a : i == 2 ? k.a : 0.0f;
    const float v = i < 2 ? k.a : k.b;
    return i % 2 == 0 ? -v : v;
}

}  // namespace

void Fire(const Kind& k, Pool pool)
{
    const AttackPools::BossPoint boss = AttackPools::BossOf(k.stage);
    for (LineShot& s : pool) {
        if (s.active) continue;
        s.active = 1;
        s.x = boss.x + k.dx;
        s.y = boss.y + k.dy;
    }
}

void Move(const Kind& k, Pool pool)
{
    const int n = int(pool.size());
    for (int i = 0; i < n; ++i) {
        // Every pass drifts the whole cluster, parked slots too (Fire places them anew).
        for (int d = 0; d < n; ++d) pool[std::size_t(d)].x += Drift(k, d) * FrameTime;
        LineShot& s = pool[std::size_t(i)];
        if (s.active == 0) continue;
        s.vy = k.fall;
        s.y += s.vy * FrameTime;
        EnemyShared::RetireAndTouch(s, s.y > 480.0f, true, Box);  // a hit falls on
    }
}

void Draw(const Kind& k, Pool pool)
{
    for (LineShot& s : pool) {
        const int f = k.animated ? AttackPools::Cell(s.frame, 16) : 0;
        kzDraw::BltClip(int(s.x), int(s.y), *k.image, 16 * f, 0, 16 * f + 16, 16);
        if (k.animated) s.frame = EnemyShared::NextCell(s.frame, 16);
    }
}

namespace {

// Kinds 1 to 9 in order; the script calls kind 8 twice in a row (the second call finds every
// slot of it flying and changes nothing).
template <int... N>
void FireNine(std::integer_sequence<int, N...>)
{
    constexpr int first = AttackPools::Find<Kinds>("Boss4DropCluster1");
    ((Member<first + N>::Fire(0), N == 7 ? Member<first + N>::Fire(0) : void()), ...);
}

template <class T>
bool Within(T v, T lo, T hi)
{
    return lo <= v && v <= hi;
}

}  // namespace

void ReleaseStage4()
{
    if (DifficultyLevel == 1) return;
    const float hp = Boss4::Record.hitPoints;
    if (!Within(hp, 740.0f, 770.0f) && !Within(hp, 460.0f, 490.0f) && !Within(hp, 60.0f, 90.0f)) return;
    FireNine(std::make_integer_sequence<int, 9>());
}

}  // namespace DropCluster
