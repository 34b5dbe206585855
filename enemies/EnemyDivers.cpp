// The corner divers. One set of rules; each kind is a row of numbers and the five straight
// shots are one row each, shared by the six kinds.
#include "enemies/EnemyDivers.h"

#include <array>
#include <span>

#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "enemies/LineShotPool.h"
#include "game/Assets.h"
#include "kzDraw.h"

namespace {

using LineShotPool::Speed;

struct Diver {
    float entryX, entryY;
    Speed vx, vy;   // drawn in this order where random
    float dir;      // x += dir·vx·FrameTime
    bool halts;     // the explosion stands still; otherwise it drifts on along the dive
    const int* body;
};

// clang-format off
//                     entry       vx          vy          dir  halts  body
constexpr Diver W3{540, 20,  {0, -200}, {0, 200},  1,  true,  &ImgW1Body};
constexpr Diver K21{10, 20,  {0, 200},  {0, 200},  1,  false, &ImgK19Body};
constexpr Diver K19{10, -90, {70, 60},  {70, 70},  1,  false, &ImgK19Body};
constexpr Diver K20{10, 60,  {80, 70},  {80, 80},  1,  false, &ImgK19Body};
constexpr Diver W1{540, -90, {70, 60},  {70, 70},  -1, false, &ImgW1Body};
constexpr Diver W2{540, 60,  {80, 70},  {80, 80},  -1, true,  &ImgW1Body};
// clang-format on

// The formations' spawn clock: 151 counts, member i released on count 30(i + 1).
constexpr int ClockPeriod = 151;
constexpr std::array<int, 5> ClockKeys{30, 60, 90, 120, 150};

int& BlastFrameOf(TimedEnemySlot& m) { return m.blastFrame; }
int& BlastFrameOf(EnemySlot& m) { return m.blastFrame2; }

template <class Rec>
void Enter(Rec& m, const Diver& d)
{
    m.x = d.entryX;
    m.y = d.entryY;
    m.vx = LineShotPool::Draw(d.vx);
    m.vy = LineShotPool::Draw(d.vy);
    m.active = 1;
    m.exploding = 0;
    m.blastFrame = 0;
    if constexpr (requires { m.spare; })
        m.spare = 0;
    else
        m.blastFrame2 = 0;
}

// A formation member released by its clock, if it is free.
void SpawnOne(std::span<TimedEnemySlot> pool, const Diver& d, int i)
{
    if (i < 0 || i >= int(pool.size()) || pool[std::size_t(i)].active != 0) return;
    Enter(pool[std::size_t(i)], d);
}

// Every free random-speed member enters, releasing its marker.
void SpawnFree(std::span<EnemySlot> pool, std::span<LockMarker> markers, const Diver& d)
{
    for (std::size_t k = 0; k < pool.size(); ++k) {
        if (pool[k].active != 0) continue;
        Enter(pool[k], d);
        EnemyShared::ClearMarker(markers[k]);
    }
}

bool Outside(float x, float y) { return x < 10.0f || x > 540.0f || y < -90.0f || y > 480.0f; }
bool MarkerOutside(const LockMarker& k) { return k.x < 70 || k.x > 540 || k.y < -70 || k.y > 480; }

// Markers, where the kind has them, are those of its own members' indexes.
template <class Rec>
void Move(std::span<Rec> pool, std::span<LockMarker> markers, const Diver& d)
{
    for (std::size_t k = 0; k < pool.size(); ++k) {
        Rec& m = pool[k];
        if (m.active != 0) {
            m.y = m.y + m.vy * FrameTime;
            m.x = m.x + d.dir * m.vx * FrameTime;
        }
        if (!Outside(m.x, m.y)) continue;
        EnemyShared::Park(m);
        if (!markers.empty() && MarkerOutside(markers[k])) EnemyShared::ClearMarker(markers[k]);
    }
}

template <class Rec>
void Draw(std::span<Rec> pool, std::span<LockMarker> markers, const Diver& d)
{
    const EnemyShared::Blast blast{ImgZBAK2B, 7, 3, d.halts, false};
    for (std::size_t k = 0; k < pool.size(); ++k) {
        Rec& m = pool[k];
        if (m.exploding > 0 && m.active != 0) {
            if (EnemyShared::ExplosionFrame(m, BlastFrameOf(m), blast) && !markers.empty())
                EnemyShared::ClearMarker(markers[k]);
            continue;
        }
        if (m.active == 0) continue;
        kzDraw::BltClip(int(m.x), int(m.y), *d.body, 0, 0, 90, 90);
        if (!markers.empty()) EnemyShared::FollowMarker(markers[k], m.x, m.y, 15, 15);
    }
}

// K19 has a third record that its own routines never use.
std::span<EnemySlot> K19Members() { return std::span(EnemyK19::Members).first(2); }

// The straight shots: 130 px/s down with a sideways drift; they fly on under the bomb.
constexpr EnemyShared::ContactBox Contact{14, 30, 24, 30}, Shot5Contact{14, 30, 20, 30};
// clang-format off
//                                        ox  oy  vx       vy        step sx  sy left   top   field  bomb   contact       image      side cells every
constexpr LineShotPool::Pool Straight1{37, 40, {0, 0},  {0, 130}, 0,   0,  1, false, true, false, false, Contact,      &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool Straight2{37, 44, {0, 20}, {0, 130}, 0,   -1, 1, false, true, false, false, Contact,      &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool Straight3{37, 44, {0, 20}, {0, 130}, 0,   1,  1, false, true, false, false, Contact,      &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool Straight4{37, 30, {0, 40}, {0, 130}, 0,   -1, 1, false, true, false, false, Contact,      &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool Straight5{42, 30, {0, 40}, {0, 130}, 0,   1,  1, false, true, false, false, Shot5Contact, &ImgVAL13, 16,  0,    false};
// clang-format on

}  // namespace

// clang-format off
namespace EnemyW3 {
void Spawn(int i) { SpawnOne(Members, W3, i); }
void Tick(int) { EnemyShared::SpawnClock(Members, ClockPeriod, ClockKeys, Spawn); }
void Move(int) { ::Move<TimedEnemySlot>(Members, {}, W3); }
void Draw(int) { ::Draw<TimedEnemySlot>(Members, {}, W3); }
}
namespace EnemyK21 {
void Spawn(int i) { SpawnOne(Members, K21, i); }
void Tick(int) { EnemyShared::SpawnClock(Members, ClockPeriod, ClockKeys, Spawn); }
void Move(int) { ::Move<TimedEnemySlot>(Members, {}, K21); }
void Draw(int) { ::Draw<TimedEnemySlot>(Members, {}, K21); }
}
namespace EnemyK19 {
void Spawn(int) { SpawnFree(K19Members(), Markers, K19); }
void Move(int) { ::Move(K19Members(), Markers, K19); }
void Draw(int) { ::Draw(K19Members(), Markers, K19); }
}
namespace EnemyK20 {
void Spawn(int) { SpawnFree(Members, EnemyK19::Markers, K20); }
void Move(int) { ::Move<EnemySlot>(Members, EnemyK19::Markers, K20); }
void Draw(int) { ::Draw<EnemySlot>(Members, EnemyK19::Markers, K20); }
}
namespace EnemyW1 {
void Spawn(int) { SpawnFree(Members, Markers, W1); }
void Move(int) { ::Move<EnemySlot>(Members, Markers, W1); }
void Draw(int) { ::Draw<EnemySlot>(Members, Markers, W1); }
}
namespace EnemyW2 {
void Spawn(int) { SpawnFree(Members, EnemyW1::Markers, W2); }
void Move(int) { ::Move<EnemySlot>(Members, EnemyW1::Markers, W2); }
void Draw(int) { ::Draw<EnemySlot>(Members, EnemyW1::Markers, W2); }
}

#define DIVER_SHOTS(Kind)                         \
    LINE_SHOT_POOL(Kind##Shot1, Kind, Straight1)        \
    LINE_SHOT_POOL(Kind##Shot2, Kind, Straight2)        \
    LINE_SHOT_POOL(Kind##Shot3, Kind, Straight3)        \
    LINE_SHOT_POOL(Kind##Shot4, Kind, Straight4)        \
    LINE_SHOT_POOL(Kind##Shot5, Kind, Straight5)
DIVER_SHOTS(EnemyW3)
DIVER_SHOTS(EnemyK21)
DIVER_SHOTS(EnemyK19)
DIVER_SHOTS(EnemyK20)
DIVER_SHOTS(EnemyW1)
DIVER_SHOTS(EnemyW2)
// clang-format on
