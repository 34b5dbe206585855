// The large craft of the shared record: one Spawn, Draw and explosion for all nine, with a
// row of values per craft; and the flights of the craft without hold points (L4, L6 to L9).
// The hold-path craft (L5, B1 to B3) fly in CraftPath.cpp.
#include <array>
#include <span>

#include "enemies/Craft.h"
#include "enemies/CraftShared.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace {

using CraftShared::Piece;

// Where a craft's entry height starts before its random part.
enum class Top {
    Field,   // PlayFieldTop + base
    Fixed,   // base in every build
    CraftB2  // a height of its own per build
};
// The random part of the entry height: none, r1, or r1 - r2 (r = rand() % 20, in that order).
enum class Spread { None, R1, R1MinusR2 };
// What the end of the explosion clears besides `active`: L5 and the mid-boss craft keep
// `exploding`, which holds their stage's windows shut until the next Spawn.
enum class BlastEnd { ClearsGuardAndExploding, ClearsExploding, KeepsExploding };

struct FrameKind {
    CraftSlot* craft;
    const int* body;
    int width, height;
    bool fromRightEdge;  // entry x PlayFieldRight, else 540 in every build
    Top top;
    float topBase;
    Spread spread;
    float speedX;
    int speedXRandom;  // rand() % n added, 0 for none
    float speedY;
    int speedYRandom;
    bool resetsPhase;
    std::span<const Piece> pieces;
    BlastEnd end;
};

using namespace CraftShared;
// clang-format off
//                         craft               body        w    h    right  top           base   spread               speedX rX  speedY rY  phase  pieces              end
const FrameKind L4{&CraftL4::Record, &ImgZAK51, 270, 190, true,  Top::Field,   240, Spread::R1,        80,  80, 60,  30, false, EightPieces,        BlastEnd::ClearsGuardAndExploding};
const FrameKind L5{&CraftL5::Record, &ImgZAK52, 260, 200, true,  Top::Field,   150, Spread::R1,        220, 0,  280, 0,  true,  FourteenPieces,     BlastEnd::KeepsExploding};
const FrameKind L6{&CraftL6::Record, &ImgZAK54, 200, 150, true,  Top::Field,   165, Spread::R1MinusR2, 220, 0,  280, 0,  true,  EightPieces,        BlastEnd::ClearsExploding};
const FrameKind L7{&CraftL7::Record, &ImgZAK54, 200, 150, true,  Top::Field,   25,  Spread::R1MinusR2, 220, 0,  280, 0,  true,  EightPieces,        BlastEnd::ClearsExploding};
const FrameKind L8{&CraftL8::Record, &ImgZAK54, 200, 150, true,  Top::Field,   325, Spread::R1MinusR2, 220, 0,  280, 0,  true,  EightPieces,        BlastEnd::ClearsExploding};
const FrameKind L9{&CraftL9::Record, &ImgZAK50, 200, 160, false, Top::Fixed,   -150, Spread::None,     200, 0,  280, 0,  true,  EightPiecesShifted, BlastEnd::ClearsExploding};
const FrameKind B1{&CraftB1::Record, &ImgZAK60, 240, 180, true,  Top::Field,   150, Spread::R1,        220, 0,  280, 0,  true,  FourteenPieces,     BlastEnd::KeepsExploding};
const FrameKind B2{&CraftB2::Record, &ImgZAK60, 240, 180, true,  Top::CraftB2, 0,   Spread::R1,        220, 0,  280, 0,  true,  FourteenPieces,     BlastEnd::KeepsExploding};
const FrameKind B3{&CraftB3::Record, &ImgZAK60, 240, 180, true,  Top::Field,   160, Spread::R1,        220, 0,  280, 0,  true,  FourteenPieces,     BlastEnd::KeepsExploding};
// clang-format on

// Enters an idle craft; a craft in play (flying or exploding) is left alone. The hit points,
// blastCycle, hitGuard and the counters are not touched: a craft destroyed earlier in the
// stage comes back with what it was left with.
void Spawn(const FrameKind& k)
{
    CraftSlot& c = *k.craft;
    if (c.active != 0) return;
    c.x = k.fromRightEdge ? float(Build().fieldRight) : 540.0f;
    float y = k.topBase;
    if (k.top == Top::Field) y += float(Build().fieldTop);
    if (k.top == Top::CraftB2) y = Build().craftB2EntryY;
    if (k.spread != Spread::None) y += float(GameRandom::Below(20));
    if (k.spread == Spread::R1MinusR2) y -= float(GameRandom::Below(20));
    c.y = y;
    c.speedX = k.speedX;
    if (k.speedXRandom > 0) c.speedX += float(GameRandom::Below(k.speedXRandom));
    c.speedY = k.speedY;
    if (k.speedYRandom > 0) c.speedY += float(GameRandom::Below(k.speedYRandom));
    c.active = 1;
    c.exploding = 0;
    c.blastFrame = 0;
    c.spare = 0;
    if (k.resetsPhase) c.phase = 0.0f;
}

// The body, or while exploding the explosion, which goes on flying with the craft.
void Draw(const FrameKind& k)
{
    CraftSlot& c = *k.craft;
    if (c.exploding <= 0) {
        kzDraw::BltClip(int(c.x), int(c.y), *k.body, 0, 0, k.width, k.height);
        return;
    }
    CraftShared::DrawPieces(k.pieces, int(c.x), int(c.y), c.blastFrame);
    if (!CraftShared::AdvanceBlast(c.blastFrame, c.blastCycle)) return;
    c.blastFrame = 0;
    c.blastCycle = 0;
    if (k.end == BlastEnd::ClearsGuardAndExploding) c.hitGuard = 0;
    if (k.end != BlastEnd::KeepsExploding) c.exploding = 0;
    EnemyShared::Park(c);
}

bool Within(float phase, float from, float to) { return from <= phase && phase <= to; }

// L6 to L8: advance, stop and fire both lasers, advance again; from the second pass on
// they stand during 0..50, since their speed stays 0 after the first stop.
void StopAndLaser(CraftSlot& c, void (*laser1)(), void (*laser2)())
{
    if (c.active != 0) {
        c.phase += 45.0f * FrameTime;
        if (Within(c.phase, 0, 50)) c.x -= c.speedX * FrameTime;
        if (Within(c.phase, 51, 70)) {
            c.speedX = 0.0f;
            laser1();
            laser2();
        }
        if (Within(c.phase, 71, 120)) c.x -= 250.0f * FrameTime;
        if (c.phase >= 121.0f) c.phase = 0.0f;
    }
    const float right = float(Build().fieldRight + 10);
    if (c.x < -200.0f || c.x > right || c.y < -150.0f || c.y > float(Build().fieldBottom))
        EnemyShared::Park(c);
}

}  // namespace

namespace CraftL4 {
void Spawn() { ::Spawn(L4); }
void Draw() { ::Draw(L4); }
void Move()
{
    CraftSlot& c = Record;
    if (c.active != 0) c.x -= c.speedX * FrameTime;
    if (c.y > float(Build().fieldBottom) || c.x < -270.0f) EnemyShared::Park(c);
}
}  // namespace CraftL4

namespace CraftL5 {
void Spawn() { ::Spawn(L5); }
void Draw() { ::Draw(L5); }
}  // namespace CraftL5

namespace CraftL6 {
void Spawn() { ::Spawn(L6); }
void Draw() { ::Draw(L6); }
void Move() { StopAndLaser(Record, &CraftL6Laser1::Fire, &CraftL6Laser2::Fire); }
}  // namespace CraftL6
namespace CraftL7 {
void Spawn() { ::Spawn(L7); }
void Draw() { ::Draw(L7); }
void Move() { StopAndLaser(Record, &CraftL7Laser1::Fire, &CraftL7Laser2::Fire); }
}  // namespace CraftL7
namespace CraftL8 {
void Spawn() { ::Spawn(L8); }
void Draw() { ::Draw(L8); }
void Move() { StopAndLaser(Record, &CraftL8Laser1::Fire, &CraftL8Laser2::Fire); }
}  // namespace CraftL8

namespace CraftL9 {
void Spawn() { ::Spawn(L9); }
void Draw() { ::Draw(L9); }
// Comes down from above, stops to drop its formation, then dives down and left. Its bounds
// are the same in every build.
void Move()
{
    CraftSlot& c = Record;
    if (c.active != 0) {
        c.phase += 40.0f * FrameTime;
        if (Within(c.phase, 0, 40)) {
            c.x -= c.speedX * FrameTime;
            c.y += 170.0f * FrameTime;
        }
        if (Within(c.phase, 41, 70)) {
            c.speedX = 0.0f;
            CraftL9Shot1::Fire(0);
        }
        if (Within(c.phase, 71, 120)) {
            c.y += c.speedY * FrameTime;
            c.x -= 150.0f * FrameTime;
        }
        if (c.phase >= 121.0f) c.phase = 0.0f;
    }
    if (c.x < -100.0f || c.x > 540.0f || c.y < -160.0f || c.y > 480.0f) EnemyShared::Park(c);
}
}  // namespace CraftL9

namespace CraftB1 {
void Spawn() { ::Spawn(B1); }
void Draw() { ::Draw(B1); }
}  // namespace CraftB1
namespace CraftB2 {
void Spawn() { ::Spawn(B2); }
void Draw() { ::Draw(B2); }
}  // namespace CraftB2
namespace CraftB3 {
void Spawn() { ::Spawn(B3); }
void Draw() { ::Draw(B3); }
}  // namespace CraftB3
