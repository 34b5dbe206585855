// The fighters entering at the right edge. One set of rules; each kind is a row of numbers.
#include "enemies/EnemyFighters.h"

#include <limits>

#include "enemies/AimedShotPool.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "enemies/LineShotPool.h"
#include "game/Assets.h"
#include "game/GameRandom.h"
#include "kzDraw.h"

namespace {

using EnemyShared::BlastPiece;
using EnemyShared::BlitWay;

constexpr float None = std::numeric_limits<float>::infinity();

// rand()%n + base; n 0: the speed is not set at spawn.
struct RandomSpeed {
    int n, base;
};

struct Fighter {
    float (*entryY)();    // the first random draw where the height is random
    RandomSpeed vy;       // drawn second
    RandomSpeed vx;       // drawn last; a leftward speed
    bool drifts;          // Move adds vy
    bool flies;           // Move subtracts vx
    float steer;          // turns vy toward the ship's height at this speed; 0: no steering
    float left, bottom;   // retired when x < left or y > bottom
    const int* body;
    int bodyW, bodyH;
    const int* blast;
    int lastFrame, cycleLimit;
    std::span<const BlastPiece> pieces;
};

float RandomHeight() { return float(GameRandom::Below(410) + 20 + Build().fieldTop); }
float K04Height() { return float(Build().k04EntryY); }
float K05Height() { return 370.0f; }
// The gunship may start up to 100 rows above the field.
float K09Height() { return float(GameRandom::Below(420) - 100 + Build().fieldTop); }

// clang-format off
// The straight fighter's cluster: four more cells of its strip around the first.
constexpr BlastPiece K01Cluster[] = {
    {&ImgZBAK3B, 80, -6, -6, BlitWay::Half}, {&ImgZBAK3B, 80, 6, 2, BlitWay::Add},
    {&ImgZBAK3B, 80, -6, 6, BlitWay::Clip},  {&ImgZBAK3B, 80, 1, -6, BlitWay::Add}};
// Flames of the steering fighters.
constexpr BlastPiece K06Flames[] = {
    {&ImgZBAK6B, 40, -5, -5}, {&ImgZBAK6B, 40, 6, 6}, {&ImgZBAK6B, 40, -6, 4}};
constexpr BlastPiece K07Flames[] = {
    {&ImgZBAK6B, 40, -4, -6}, {&ImgZBAK6B, 40, 6, 5}, {&ImgZBAK6B, 40, -6, 3},
    {&ImgZBAK6B, 40, 6, -6},  {&ImgZBAK6B, 40, 5, -5}};

//                     entry y       vy          vx          drifts flies  steer  left  bottom body        w   h   blast       last limit cluster
constexpr Fighter K01{RandomHeight, {0, 0},     {70, 90},   false, true,  0,     -60,  None,  &ImgZAK1, 60, 50, &ImgZBAK3B, 9, 2, K01Cluster};
constexpr Fighter K04{K04Height,    {20, -10},  {200, 60},  true,  true,  0,     -80,  None,  &ImgZAK7, 80, 60, &ImgZBAK2B, 7, 4, {}};
constexpr Fighter K05{K05Height,    {20, -10},  {200, 60},  true,  true,  0,     -80,  None,  &ImgZAK7, 80, 60, &ImgZBAK2B, 7, 4, {}};
constexpr Fighter K06{RandomHeight, {10, 0},    {60, 180},  true,  true,  50,    -60,  None,  &ImgZAK1, 60, 50, &ImgZBAK2B, 7, 2, K06Flames};
constexpr Fighter K07{RandomHeight, {10, 0},    {80, 200},  true,  true,  55,    -60,  None,  &ImgZAK2, 60, 50, &ImgZBAK2B, 7, 2, K07Flames};
constexpr Fighter K08{RandomHeight, {10, 0},    {0, 0},     true,  false, 0,     -None, 480, &ImgZAK3, 60, 50, &ImgZBAK2B, 7, 3, {}};
constexpr Fighter K09{K09Height,    {0, 0},     {60, 50},   false, true,  0,     -90,  None,  &ImgZAK8, 90, 60, &ImgZBAK2B, 7, 3, {}};

// Aimed shots at (PlayerX + 22, PlayerY + 22), rand()%100 + 100 px/s, 16 x 16 frames of
// VAL1624 in 24 cells, contact box (14, 30, 24, 30).
constexpr EnemyShared::ContactBox ShotContact{14, 30, 24, 30};
//                                       ox  oy  from spread base step size right                               contact      image         cells every
constexpr AimedShotPool::Pool K04Shot{32, 22, -1, 100, 100, 0, 16, AimedShotPool::RightEdge::Field, ShotContact, &ImgVAL1624, 24, false};
constexpr AimedShotPool::Pool K06Shot{20, 17, -1, 100, 100, 0, 16, AimedShotPool::RightEdge::Field, ShotContact, &ImgVAL1624, 24, false};

// The gunship's three ways: straight left, left and down, left and up, from (22, 30).
constexpr EnemyShared::ContactBox K09Contact{14, 30, 24, 30};
//                                      ox  oy  vx          vy       step sx  sy  left  top    field bomb  contact     image      side cells every
constexpr LineShotPool::Pool K09Shot1{22, 30, {70, 140}, {0, 0},  0,   -1, 0,  true, false, true, true, K09Contact, &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool K09Shot2{22, 30, {0, 150},  {0, 20}, 0,   -1, 1,  true, false, true, true, K09Contact, &ImgVAL13, 16,  0,    false};
constexpr LineShotPool::Pool K09Shot3{22, 30, {0, 150},  {0, 20}, 0,   -1, -1, true, false, true, true, K09Contact, &ImgVAL13, 16,  0,    false};
// clang-format on

float Speed(RandomSpeed r) { return float(GameRandom::Below(r.n) + r.base); }

template <std::size_t N>
void Spawn(std::array<EnemySlot, N>& pool, const Fighter& f)
{
    for (EnemySlot& m : pool) {
        if (m.active == 1) continue;
        m.y = f.entryY();
        if (f.vy.n > 0) m.vy = Speed(f.vy);
        if (f.vx.n > 0) m.vx = Speed(f.vx);
        m.x = float(Build().fieldRight);
        m.active = 1;
        m.exploding = 0;
        m.blastFrame = m.blastFrame2 = 0;
    }
}

template <std::size_t N>
void Move(std::array<EnemySlot, N>& pool, const Fighter& f)
{
    for (EnemySlot& m : pool) {
        if (m.active == 1) {
            if (f.drifts) m.y = m.y + m.vy * FrameTime;
            if (f.flies) m.x = m.x - m.vx * FrameTime;
            // Toward the ship's height, from the next frame on; level with it, no change.
            if (f.steer != 0.0f) {
                if (m.y > PlayerY) m.vy = -f.steer;
                if (m.y < PlayerY) m.vy = f.steer;
            }
        }
        if (m.x < f.left || m.y > f.bottom) EnemyShared::Park(m);
    }
}

template <std::size_t N>
void Draw(std::array<EnemySlot, N>& pool, const Fighter& f)
{
    const EnemyShared::Blast blast{*f.blast, f.lastFrame, f.cycleLimit, true, true, f.pieces};
    for (EnemySlot& m : pool) {
        if (m.exploding > 0)
            EnemyShared::ExplosionFrame(m, m.blastFrame, blast);
        else
            kzDraw::BltClip(int(m.x), int(m.y), *f.body, 0, 0, f.bodyW, f.bodyH);
    }
}

}  // namespace

// clang-format off
namespace EnemyK01 {
void Spawn(int) { ::Spawn(Members, K01); }
void Move(int) { ::Move(Members, K01); }
void Draw(int) { ::Draw(Members, K01); }
}
namespace EnemyK04 {
void Spawn(int) { ::Spawn(Members, K04); }
void Move(int) { ::Move(Members, K04); }
void Draw(int) { ::Draw(Members, K04); }
}
namespace EnemyK05 {
void Spawn(int) { ::Spawn(Members, K05); }
void Move(int) { ::Move(Members, K05); }
void Draw(int) { ::Draw(Members, K05); }
}
namespace EnemyK06 {
void Spawn(int) { ::Spawn(Members, K06); }
void Move(int) { ::Move(Members, K06); }
void Draw(int) { ::Draw(Members, K06); }
}
namespace EnemyK07 {
void Spawn(int) { ::Spawn(Members, K07); }
void Move(int) { ::Move(Members, K07); }
void Draw(int) { ::Draw(Members, K07); }
}
namespace EnemyK08 {
void Spawn(int) { ::Spawn(Members, K08); }
void Move(int) { ::Move(Members, K08); }
void Draw(int) { ::Draw(Members, K08); }
}
namespace EnemyK09 {
void Spawn(int) { ::Spawn(Members, K09); }
void Move(int) { ::Move(Members, K09); }
void Draw(int) { ::Draw(Members, K09); }
}

namespace EnemyK04Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyK04::Members, K04Shot); }
void Move(int) { AimedShotPool::Move(Slots, K04Shot); }
void Draw(int) { AimedShotPool::Draw(Slots, K04Shot); }
}
namespace EnemyK05Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyK05::Members, K04Shot); }
void Move(int) { AimedShotPool::Move(Slots, K04Shot); }
void Draw(int) { AimedShotPool::Draw(Slots, K04Shot); }
}
namespace EnemyK06Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyK06::Members, K06Shot); }
void Move(int) { AimedShotPool::Move(Slots, K06Shot); }
void Draw(int) { AimedShotPool::Draw(Slots, K06Shot); }
}
namespace EnemyK07Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyK07::Members, K06Shot); }
void Move(int) { AimedShotPool::Move(Slots, K06Shot); }
void Draw(int) { AimedShotPool::Draw(Slots, K06Shot); }
}
namespace EnemyK08Shot1 {
void Fire(int) { AimedShotPool::Fire(Slots, EnemyK08::Members, K06Shot); }
void Move(int) { AimedShotPool::Move(Slots, K06Shot); }
void Draw(int) { AimedShotPool::Draw(Slots, K06Shot); }
}
LINE_SHOT_POOL(EnemyK09Shot1, EnemyK09, K09Shot1)
LINE_SHOT_POOL(EnemyK09Shot2, EnemyK09, K09Shot2)
LINE_SHOT_POOL(EnemyK09Shot3, EnemyK09, K09Shot3)
// clang-format on
