// The lockable crossers. One set of rules; each kind is a row of numbers, each shot pool a row
// of the shared stream and line-shot mechanisms.
#include "enemies/EnemyCrossers.h"

#include <numbers>

#include "enemies/AimedShotPool.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "enemies/LineShotPool.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "kzDraw.h"

namespace {

using LineShotPool::Speed;

struct Crosser {
    float entryX;
    int heightSpread;  // entry y rand()%heightSpread, drawn first
    Speed vx;          // drawn second
    Speed vy;          // drawn last; n and base 0: a level crosser, which never dives
    float dir;         // x += dir·vx·FrameTime
    const int* body;
    int bodyW, bodyH;
};

// clang-format off
//                      x    y    vx          vy         dir  body         w   h
constexpr Crosser K10{10,  100, {100, 30}, {100, 30}, 1,  &ImgK10Body, 80, 80};
constexpr Crosser K11{540, 100, {100, 30}, {100, 30}, -1, &ImgK10Body, 80, 80};
constexpr Crosser K13{10,  200, {50, 50},  {0, 0},    1,  &ImgK13Body, 80, 60};
constexpr Crosser K14{540, 200, {50, 50},  {0, 0},    -1, &ImgK13Body, 80, 60};
// clang-format on

bool Dives(const Crosser& c) { return c.vy.n > 0 || c.vy.base > 0; }

// The explosion frame of each member layout.
int& BlastFrameOf(EnemySlot& m) { return m.blastFrame2; }
int& BlastFrameOf(EnemySlotK10& m) { return m.blastFrame; }
int& BlastFrameOf(EnemySlotK11& m) { return m.blastFrame; }

// A spawn leaves the marker as it is.
template <class Rec, std::size_t N>
void Spawn(std::array<Rec, N>& pool, const Crosser& c)
{
    for (Rec& m : pool) {
        if (m.active == 1) continue;
        m.x = c.entryX;
        m.y = float(GameRandom::Below(c.heightSpread));
        m.vx = LineShotPool::Draw(c.vx);
        if (Dives(c)) m.vy = LineShotPool::Draw(c.vy);
        m.active = 1;
        m.exploding = 0;
        if constexpr (requires { m.spareCleared; }) {
            m.blastFrame = 0;
            m.spareCleared = 0;
        } else {
            m.blastFrame = m.blastFrame2 = 0;
        }
    }
}

template <class Rec, std::size_t N>
void Move(std::array<Rec, N>& pool, std::array<LockMarker, N>& markers, const Crosser& c)
{
    for (std::size_t i = 0; i < N; ++i) {
        Rec& m = pool[i];
        if (m.active == 1) {
            m.x = m.x + c.dir * m.vx * FrameTime;
            if (Dives(c)) m.y = m.y + m.vy * FrameTime;
        }
        if (Dives(c) && m.y > 480.0f) EnemyShared::Park(m);
        // A parked member meets this on every frame: its marker goes unless it lies in 30..540.
        if (m.x < 10.0f || m.x > 540.0f) {
            EnemyShared::Park(m);
            if (markers[i].x < 30 || markers[i].x > 540) EnemyShared::ClearMarker(markers[i]);
        }
    }
}

template <class Rec, std::size_t N>
void Draw(std::array<Rec, N>& pool, std::array<LockMarker, N>& markers, const Crosser& c)
{
    const EnemyShared::Blast blast{ImgZBAK2B, 7, 3};
    for (std::size_t i = 0; i < N; ++i) {
        Rec& m = pool[i];
        if (m.exploding > 0 && m.active != 0) {
            if (EnemyShared::ExplosionFrame(m, BlastFrameOf(m), blast))
                EnemyShared::ClearMarker(markers[i]);
            continue;
        }
        if (m.active == 0) continue;
        kzDraw::BltClip(int(m.x), int(m.y), *c.body, 0, 0, c.bodyW, c.bodyH);
        EnemyShared::FollowMarker(markers[i], m.x, m.y, 10, 10);
    }
}

// The streams: every free slot leaves one member at once, slot j at 120 + 40j px/s, aimed at
// the ship; retired past 540 or 480 in every build.
using AimedShotPool::RightEdge;
constexpr EnemyShared::ContactBox StreamContact{10, 30, 20, 30};
constexpr EnemyShared::ContactBox DropContact{14, 30, 24, 30};
// clang-format off
//                                            ox  oy  from spread base step size right              contact        image       cells every bottom
constexpr AimedShotPool::Pool K10Stream1{30, 50, 0,   0,     120, 40,  20,  RightEdge::Narrow, StreamContact, &ImgVAL201, 7,    true, 480};
constexpr AimedShotPool::Pool K10Stream2{30, 50, 1,   0,     120, 40,  20,  RightEdge::Narrow, StreamContact, &ImgVAL201, 7,    true, 480};
constexpr AimedShotPool::Pool K13Stream1{30, 40, 0,   0,     120, 40,  20,  RightEdge::Narrow, StreamContact, &ImgVAL201, 7,    true, 480};
constexpr AimedShotPool::Pool K13Stream2{30, 40, 1,   0,     120, 40,  20,  RightEdge::Narrow, StreamContact, &ImgVAL201, 7,    true, 480};

// Drops: straight down, down-left, down-right, from (32, 50).
//                                     ox  oy  vx       vy          step sx  sy left   top   field  bomb  contact      image      side cells every
constexpr LineShotPool::Pool K10Drop3{32, 50, {0, 0},  {50, 100}, 0,   0,  1, false, true, false, true, DropContact, &ImgVAL12, 16,  0,    false};
constexpr LineShotPool::Pool K10Drop4{32, 50, {0, 30}, {50, 100}, 0,   -1, 1, false, true, false, true, DropContact, &ImgVAL12, 16,  0,    false};
constexpr LineShotPool::Pool K10Drop5{32, 50, {0, 30}, {50, 100}, 0,   1,  1, false, true, false, true, DropContact, &ImgVAL12, 16,  0,    false};
constexpr LineShotPool::Pool K13Drop3{32, 50, {0, 0},  {30, 100}, 0,   0,  1, false, true, false, true, DropContact, &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool K13Drop4{32, 50, {0, 30}, {30, 100}, 0,   -1, 1, false, true, false, true, DropContact, &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool K13Drop5{32, 50, {0, 30}, {30, 100}, 0,   1,  1, false, true, false, true, DropContact, &ImgVAL13, 16,  0,    false};
// clang-format on

// The fan burst: 25 slots in five groups of five, every slot's timer counting the calls
// 0..249 together; group g leaves member 0 on count 40(g + 1) as a five-way fan 12 degrees
// apart around the aim at the ship.
constexpr int FanCycle = 250, FanGroupEvery = 40, FanSpeed = 180;
constexpr double FanStep = 2.0 * std::numbers::pi / 30.0;

template <class Rec, std::size_t M>
void FanFire(std::array<FanBurstShot, 25>& shots, const std::array<Rec, M>& members)
{
    for (FanBurstShot& s : shots)
        if (++s.timer >= FanCycle) s.timer = 0;
    const Rec& from = members[0];
    for (int slot = 0; slot < 25; ++slot) {
        FanBurstShot& s = shots[std::size_t(slot)];
        const int group = slot / 5, place = slot - 5 * group;
        if (s.timer != FanGroupEvery * (group + 1) || s.active != 0) continue;
        s.active = 1;
        s.x = from.x + 32.0f;
        s.y = from.y + 40.0f;
        s.x0 = s.x;
        s.y0 = s.y;
        s.speed = float(FanSpeed);
        s.dx = PlayerX + 20.0f - s.x;
        s.dy = PlayerY + 20.0f - s.y;
        s.angle = float(EnemyShared::AimAngle(s.dx, s.dy) + (place - 2) * FanStep);
    }
}

void FanMove(std::array<FanBurstShot, 25>& shots)
{
    for (FanBurstShot& s : shots) {
        if (s.active == 0) continue;
        EnemyShared::MoveAlong(s);
        const bool beyond = s.x > 640.0f || s.x < -16.0f || s.y > 480.0f || s.y < -16.0f;
        EnemyShared::RetireAndTouch(s, beyond, true, DropContact);
    }
}

void FanDraw(std::array<FanBurstShot, 25>& shots)
{
    EnemyShared::DrawShots(shots, ImgVAL1, 16, 16, true);
}

}  // namespace

// clang-format off
namespace EnemyK10 {
void Spawn(int) { ::Spawn(Members, K10); }
void Move(int) { ::Move(Members, Markers, K10); }
void Draw(int) { ::Draw(Members, Markers, K10); }
}
namespace EnemyK11 {
void Spawn(int) { ::Spawn(Members, K11); }
void Move(int) { ::Move(Members, Markers, K11); }
void Draw(int) { ::Draw(Members, Markers, K11); }
}
namespace EnemyK13 {
void Spawn(int) { ::Spawn(Members, K13); }
void Move(int) { ::Move(Members, Markers, K13); }
void Draw(int) { ::Draw(Members, Markers, K13); }
}
namespace EnemyK14 {
void Spawn(int) { ::Spawn(Members, K14); }
void Move(int) { ::Move(Members, Markers, K14); }
void Draw(int) { ::Draw(Members, Markers, K14); }
}

#define FAN(Pool, Kind)                                                           \
    namespace Pool {                                                              \
    void Fire(int) { FanFire(Slots, Kind::Members); }                             \
    void Move(int) { FanMove(Slots); }                                            \
    void Draw(int) { FanDraw(Slots); }                                            \
    }

AIMED_SHOT_POOL(EnemyK10Shot1, EnemyK10, K10Stream1)
AIMED_SHOT_POOL(EnemyK10Shot2, EnemyK10, K10Stream2)
LINE_SHOT_POOL(EnemyK10Shot3, EnemyK10, K10Drop3)
LINE_SHOT_POOL(EnemyK10Shot4, EnemyK10, K10Drop4)
LINE_SHOT_POOL(EnemyK10Shot5, EnemyK10, K10Drop5)
FAN(EnemyK10Shot6, EnemyK10)
AIMED_SHOT_POOL(EnemyK11Shot1, EnemyK11, K10Stream1)
AIMED_SHOT_POOL(EnemyK11Shot2, EnemyK11, K10Stream2)
LINE_SHOT_POOL(EnemyK11Shot3, EnemyK11, K10Drop3)
LINE_SHOT_POOL(EnemyK11Shot4, EnemyK11, K10Drop4)
LINE_SHOT_POOL(EnemyK11Shot5, EnemyK11, K10Drop5)
FAN(EnemyK11Shot6, EnemyK11)
AIMED_SHOT_POOL(EnemyK13Shot1, EnemyK13, K13Stream1)
AIMED_SHOT_POOL(EnemyK13Shot2, EnemyK13, K13Stream2)
LINE_SHOT_POOL(EnemyK13Shot3, EnemyK13, K13Drop3)
LINE_SHOT_POOL(EnemyK13Shot4, EnemyK13, K13Drop4)
LINE_SHOT_POOL(EnemyK13Shot5, EnemyK13, K13Drop5)
AIMED_SHOT_POOL(EnemyK14Shot1, EnemyK14, K13Stream1)
AIMED_SHOT_POOL(EnemyK14Shot2, EnemyK14, K13Stream2)
LINE_SHOT_POOL(EnemyK14Shot3, EnemyK14, K13Drop3)
LINE_SHOT_POOL(EnemyK14Shot4, EnemyK14, K13Drop4)
LINE_SHOT_POOL(EnemyK14Shot5, EnemyK14, K13Drop5)
// clang-format on
