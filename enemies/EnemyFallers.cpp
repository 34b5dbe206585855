// The falling craft. One set of rules; each kind is a row of numbers, its explosion a listed
// cluster, each shot pool a row of the line-shot mechanism.
#include "enemies/EnemyFallers.h"

#include <limits>
#include <span>

#include "enemies/EnemyPools.h"
#include "enemies/EnemyShared.h"
#include "enemies/LineShotPool.h"
#include "game/Assets.h"
#include "kzDraw.h"

namespace {

using EnemyShared::BlitWay;
using EnemyShared::ClusterCell;
using LineShotPool::Speed;

constexpr float None = std::numeric_limits<float>::infinity();

struct Faller {
    Speed x;        // entry x, drawn first
    Speed vx;       // drawn next where n or base is set; never moves the craft
    Speed vy;       // falling speed, drawn last
    float entryY;
    int slide;      // x += slide·vy·FrameTime after the fall (the diagonal craft)
    float left;     // retired when x < left
    const int* body;
    int bodyW, bodyH;
    // The explosion: frames 0..7 of this strip, cycles up to the limit; a listed cluster
    // where the kind has one.
    const int* blast;
    int cycleLimit;
    bool halts, clearsGuard;
    std::span<const ClusterCell> cluster;
};

// clang-format off
// The bomber's cluster spreads from its centre as the frames go on.
constexpr ClusterCell K12Cluster[] = {
    {&ImgZBAK2B, 20, 20, 6, -1, BlitWay::Clip}, {&ImgZBAK2B, 20, 20, 6, 6, BlitWay::Half},
    {&ImgZBAK2B, 20, 20, -6, 4, BlitWay::Add},  {&ImgZBAK2B, 20, 20, 2, -6, BlitWay::Half},
    {&ImgZBAK2B, 0, 0, 0, 0, BlitWay::Add},     {&ImgZBAK2B, 20, 20, -6, -6, BlitWay::Add}};
constexpr ClusterCell K16Cluster[] = {
    {&ImgZBAK3B, 20, 20, -6, 4, BlitWay::Clip}, {&ImgZBAK3B, 20, 20, 9, -2, BlitWay::Clip},
    {&ImgZBAK3B, 0, 0, 0, 0, BlitWay::Add},     {&ImgZBAK3B, 20, 20, -6, -6, BlitWay::Add},
    {&ImgZBAK3B, 20, 20, 6, 8, BlitWay::Add}};
// The large craft's ring of eight stays in place around the craft, always plain copies.
constexpr ClusterCell K17Ring[] = {
    {&ImgZBAK2B, -25, 35, 0, 0, BlitWay::Clip}, {&ImgZBAK3B, 135, 35, 0, 0, BlitWay::Clip},
    {&ImgZBAK2B, 55, -45, 0, 0, BlitWay::Clip}, {&ImgZBAK2B, 55, 115, 0, 0, BlitWay::Clip},
    {&ImgZBAK2B, -2, -22, 0, 0, BlitWay::Clip}, {&ImgZBAK2B, 112, -22, 0, 0, BlitWay::Clip},
    {&ImgZBAK3B, -2, 92, 0, 0, BlitWay::Clip},  {&ImgZBAK3B, 112, 92, 0, 0, BlitWay::Clip}};
constexpr ClusterCell K18Ring[] = {
    {&ImgZBAK2B, -25, 35, 0, 0, BlitWay::Clip}, {&ImgZBAK3B, 135, 35, 0, 0, BlitWay::Clip},
    {&ImgZBAK2B, 55, -45, 0, 0, BlitWay::Clip}, {&ImgZBAK2B, 55, 115, 0, 0, BlitWay::Clip},
    {&ImgZBAK2B, -2, -22, 0, 0, BlitWay::Clip}, {&ImgZBAK2B, 112, -22, 0, 0, BlitWay::Clip},
    {&ImgZBAK2B, -2, 92, 0, 0, BlitWay::Clip},  {&ImgZBAK3B, 112, 92, 0, 0, BlitWay::Clip}};

//                     x            vx          vy          y     slide left   body         w    h    blast       limit halts  guard  cluster
constexpr Faller K12{{400, 80},  {50, 50},  {68, 52},  -100, 0,  20,    &ImgZAK9,    90,  60,  &ImgZBAK2B, 2,    true,  true,  K12Cluster};
constexpr Faller K15{{380, 100}, {0, 0},    {70, 50},  -80,  0,  -None, &ImgK15Body, 60,  80,  &ImgZBAK2B, 3,    true,  true,  {}};
constexpr Faller K16{{340, 100}, {0, 0},    {70, 52},  -60,  0,  -None, &ImgK16Body, 100, 60,  &ImgZBAK3B, 2,    true,  true,  K16Cluster};
constexpr Faller K17{{0, -100},  {0, 0},    {80, 80},  -160, 1,  -None, &ImgZAK51,   200, 160, &ImgZBAK2B, 2,    false, false, K17Ring};
constexpr Faller K18{{0, 540},   {0, 0},    {80, 80},  -160, -1, -None, &ImgZAK51,   200, 160, &ImgZBAK2B, 2,    false, false, K18Ring};
// clang-format on

template <std::size_t N>
void Spawn(std::array<EnemySlot, N>& pool, const Faller& f)
{
    for (EnemySlot& m : pool) {
        if (m.active == 1) continue;
        m.x = LineShotPool::Draw(f.x);
        if (f.vx.n > 0 || f.vx.base > 0) m.vx = LineShotPool::Draw(f.vx);
        m.vy = LineShotPool::Draw(f.vy);
        m.y = f.entryY;
        m.active = 1;
        m.exploding = 0;
        m.blastFrame = m.blastFrame2 = 0;
    }
}

template <std::size_t N>
void Move(std::array<EnemySlot, N>& pool, const Faller& f)
{
    for (EnemySlot& m : pool) {
        if (m.active == 1) {
            m.y = m.y + m.vy * FrameTime;
            if (f.slide != 0) m.x = m.x + float(f.slide) * m.vy * FrameTime;
        }
        if (m.y > 480.0f) EnemyShared::Park(m);
        // Never true in flight: it moves members parked above the field by the reset below it.
        if (m.x < f.left) EnemyShared::Park(m);
    }
}

// A retired member goes on exploding where it was parked, out of sight, until its explosion
// ends; bodies are blitted whatever the state (parked ones lie outside the clip).
template <std::size_t N>
void Draw(std::array<EnemySlot, N>& pool, const Faller& f)
{
    const EnemyShared::Blast blast{*f.blast, 7, f.cycleLimit, f.halts, f.clearsGuard, {}, f.cluster};
    for (EnemySlot& m : pool) {
        if (m.exploding > 0)
            EnemyShared::ExplosionFrame(m, m.blastFrame2, blast);
        else
            kzDraw::BltClip(int(m.x), int(m.y), *f.body, 0, 0, f.bodyW, f.bodyH);
    }
}

constexpr EnemyShared::ContactBox DropContact{14, 30, 24, 30};
constexpr EnemyShared::ContactBox SpreadContact{10, 30, 20, 30};
// clang-format off
// Drops fall from the member (slot k from member k); the bomber's are animated, K16's animate
// even while parked, the large craft's fly on under the bomb.
//                                      ox   oy  vx       vy          step sx  sy left   top   field  bomb   contact        image         side cells every
constexpr LineShotPool::Pool K12Drop1{32,  20, {0, 0},  {50, 100}, 0,   0,  1, false, true, false, true,  DropContact,   &ImgVAL2,     16,  16,   false};
constexpr LineShotPool::Pool K12Drop2{32,  20, {0, 30}, {50, 100}, 0,   -1, 1, false, true, false, true,  DropContact,   &ImgVAL2,     16,  16,   false};
constexpr LineShotPool::Pool K12Drop3{32,  20, {0, 30}, {50, 100}, 0,   1,  1, false, true, false, true,  DropContact,   &ImgVAL2,     16,  16,   false};
constexpr LineShotPool::Pool K12Drop4{32,  20, {0, 46}, {50, 100}, 0,   -1, 1, false, true, false, true,  DropContact,   &ImgVAL2,     16,  16,   false};
constexpr LineShotPool::Pool K12Drop5{32,  20, {0, 46}, {50, 100}, 0,   1,  1, false, true, false, true,  DropContact,   &ImgVAL2,     16,  16,   false};
// Spread columns: bullet j of group k falls from member k at 140 + 20j px/s.
constexpr LineShotPool::Pool K12Spread6{30,  70, {0, 0},   {0, 140}, 20, 0,  1, false, true, false, true,  SpreadContact, &ImgDropShot, 20,  0,    false};
constexpr LineShotPool::Pool K12Spread7{30,  67, {0, -8},  {0, 140}, 20, 1,  1, false, true, false, true,  SpreadContact, &ImgDropShot, 20,  0,    false};
constexpr LineShotPool::Pool K12Spread8{30,  67, {0, 8},   {0, 140}, 20, 1,  1, false, true, false, true,  SpreadContact, &ImgDropShot, 20,  0,    false};
constexpr LineShotPool::Pool K12Spread9{30,  63, {0, -17}, {0, 140}, 20, 1,  1, false, true, false, true,  SpreadContact, &ImgDropShot, 20,  0,    false};
constexpr LineShotPool::Pool K12Spread10{30, 63, {0, 17},  {0, 140}, 20, 1,  1, false, true, false, true,  SpreadContact, &ImgDropShot, 20,  0,    false};
constexpr LineShotPool::Pool K15Drop1{22,  50, {0, 0},  {0, 100},  0,   0,  1, false, true, false, true,  DropContact,   &ImgVAL13,    16,  0,    false};
constexpr LineShotPool::Pool K15Drop2{22,  50, {0, 20}, {0, 90},   0,   -1, 1, false, true, false, true,  DropContact,   &ImgVAL13,    16,  0,    false};
constexpr LineShotPool::Pool K15Drop3{22,  50, {0, 20}, {0, 90},   0,   1,  1, false, true, false, true,  DropContact,   &ImgVAL13,    16,  0,    false};
constexpr LineShotPool::Pool K16Drop1{42,  50, {0, 0},  {0, 110},  0,   0,  1, false, true, false, true,  DropContact,   &ImgVAL1,     16,  16,   true};
constexpr LineShotPool::Pool K16Drop2{42,  50, {0, 10}, {0, 105},  0,   -1, 1, false, true, false, true,  DropContact,   &ImgVAL1,     16,  16,   true};
constexpr LineShotPool::Pool K16Drop3{42,  50, {0, 10}, {0, 105},  0,   1,  1, false, true, false, true,  DropContact,   &ImgVAL1,     16,  16,   true};
constexpr LineShotPool::Pool K16Drop4{42,  50, {0, 20}, {0, 96},   0,   -1, 1, false, true, false, true,  DropContact,   &ImgVAL1,     16,  16,   true};
constexpr LineShotPool::Pool K16Drop5{42,  50, {0, 20}, {0, 96},   0,   1,  1, false, true, false, true,  DropContact,   &ImgVAL1,     16,  16,   true};
constexpr LineShotPool::Pool K17Drop1{112, 50, {0, 0},  {0, 110},  0,   0,  1, false, true, false, false, DropContact,   &ImgVAL11,    16,  0,    false};
constexpr LineShotPool::Pool K17Drop2{112, 50, {0, 10}, {0, 105},  0,   -1, 1, false, true, false, false, DropContact,   &ImgVAL11,    16,  0,    false};
constexpr LineShotPool::Pool K17Drop3{112, 50, {0, 10}, {0, 105},  0,   1,  1, false, true, false, false, DropContact,   &ImgVAL11,    16,  0,    false};
constexpr LineShotPool::Pool K17Drop4{112, 50, {0, 20}, {0, 96},   0,   -1, 1, false, true, false, false, DropContact,   &ImgVAL11,    16,  0,    false};
constexpr LineShotPool::Pool K17Drop5{112, 50, {0, 20}, {0, 96},   0,   1,  1, false, true, false, false, DropContact,   &ImgVAL11,    16,  0,    false};
// clang-format on

using SpreadGroups = std::array<std::array<LineShot, 5>, 3>;

void SpreadFire(SpreadGroups& groups, const LineShotPool::Pool& p)
{
    for (std::size_t k = 0; k < groups.size(); ++k)
        LineShotPool::FireFrom(groups[k], EnemyK12::Members[k], p);
}
void SpreadMove(SpreadGroups& groups, const LineShotPool::Pool& p)
{
    for (auto& g : groups) LineShotPool::Move(g, p);
}
void SpreadDraw(SpreadGroups& groups, const LineShotPool::Pool& p)
{
    for (auto& g : groups) LineShotPool::Draw(g, p);
}

}  // namespace

// clang-format off
#define FALLER(Kind, Row)                           \
    namespace Kind {                                \
    void Spawn(int) { ::Spawn(Members, Row); }      \
    void Move(int) { ::Move(Members, Row); }        \
    void Draw(int) { ::Draw(Members, Row); }        \
    }
#define SPREAD(Pool, Row)                                                         \
    namespace Pool {                                                              \
    void Fire(int, int) { SpreadFire(Groups, Row); }                              \
    void Move(int, int) { SpreadMove(Groups, Row); }                              \
    void Draw(int, int) { SpreadDraw(Groups, Row); }                              \
    }

FALLER(EnemyK12, K12)
FALLER(EnemyK15, K15)
FALLER(EnemyK16, K16)
FALLER(EnemyK17, K17)
FALLER(EnemyK18, K18)

LINE_SHOT_POOL(EnemyK12Shot1, EnemyK12, K12Drop1)
LINE_SHOT_POOL(EnemyK12Shot2, EnemyK12, K12Drop2)
LINE_SHOT_POOL(EnemyK12Shot3, EnemyK12, K12Drop3)
LINE_SHOT_POOL(EnemyK12Shot4, EnemyK12, K12Drop4)
LINE_SHOT_POOL(EnemyK12Shot5, EnemyK12, K12Drop5)
SPREAD(EnemyK12Shot6, K12Spread6)
SPREAD(EnemyK12Shot7, K12Spread7)
SPREAD(EnemyK12Shot8, K12Spread8)
SPREAD(EnemyK12Shot9, K12Spread9)
SPREAD(EnemyK12Shot10, K12Spread10)
LINE_SHOT_POOL(EnemyK15Shot1, EnemyK15, K15Drop1)
LINE_SHOT_POOL(EnemyK15Shot2, EnemyK15, K15Drop2)
LINE_SHOT_POOL(EnemyK15Shot3, EnemyK15, K15Drop3)
LINE_SHOT_POOL(EnemyK16Shot1, EnemyK16, K16Drop1)
LINE_SHOT_POOL(EnemyK16Shot2, EnemyK16, K16Drop2)
LINE_SHOT_POOL(EnemyK16Shot3, EnemyK16, K16Drop3)
LINE_SHOT_POOL(EnemyK16Shot4, EnemyK16, K16Drop4)
LINE_SHOT_POOL(EnemyK16Shot5, EnemyK16, K16Drop5)
LINE_SHOT_POOL(EnemyK17Shot1, EnemyK17, K17Drop1)
LINE_SHOT_POOL(EnemyK17Shot2, EnemyK17, K17Drop2)
LINE_SHOT_POOL(EnemyK17Shot3, EnemyK17, K17Drop3)
LINE_SHOT_POOL(EnemyK17Shot4, EnemyK17, K17Drop4)
LINE_SHOT_POOL(EnemyK17Shot5, EnemyK17, K17Drop5)
LINE_SHOT_POOL(EnemyK18Shot1, EnemyK18, K17Drop1)
LINE_SHOT_POOL(EnemyK18Shot2, EnemyK18, K17Drop2)
LINE_SHOT_POOL(EnemyK18Shot3, EnemyK18, K17Drop3)
LINE_SHOT_POOL(EnemyK18Shot4, EnemyK18, K17Drop4)
LINE_SHOT_POOL(EnemyK18Shot5, EnemyK18, K17Drop5)
// clang-format on
