// The large craft L1 to L3: they cross the field leftwards at a random speed and die at their
// first hit. Their weapon pools turn volley clocks that launch fans of five about the aim, a
// ring of twelve, or twin drops, each from a fixed offset of the craft's current position,
// whatever the craft's own state.
#include <array>
#include <numbers>
#include <span>

#include "enemies/Craft.h"
#include "enemies/CraftShared.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace {

// ---- The craft --------------------------------------------------------------------------

struct LargeKind {
    EnemySlot* craft;
    const int* body;
    int width, height;
    float topBase;  // entry height: PlayFieldTop + topBase + rand() % topRandom
    int topRandom;
    float speed;    // leftward speed: speed + rand() % speedRandom
    int speedRandom;
    float leftBound;
    std::span<const CraftShared::Piece> pieces;
};

using namespace CraftShared;
// clang-format off
//                     craft              body       w    h    top  rand speed rand left  pieces
const LargeKind L1{&CraftL1::Record, &ImgZAK50, 200, 160, 30,  80,  160,  60,  -200, EightPieces};
const LargeKind L2{&CraftL2::Record, &ImgZAK50, 200, 160, 240, 50,  180,  70,  -200, EightPiecesL2};
const LargeKind L3{&CraftL3::Record, &ImgZAK51, 270, 190, 30,  80,  90,   90,  -270, EightPieces};
// clang-format on

void Spawn(const LargeKind& k)
{
    EnemySlot& c = *k.craft;
    if (c.active != 0) return;
    c.x = float(Build().fieldRight);
    c.y = float(Build().fieldTop) + k.topBase + float(GameRandom::Below(k.topRandom));
    c.vx = k.speed + float(GameRandom::Below(k.speedRandom));
    c.active = 1;
    c.exploding = 0;
    c.blastFrame2 = 0;
    c.blastFrame = 0;
}

// An exploding craft keeps flying left.
void Move(const LargeKind& k)
{
    EnemySlot& c = *k.craft;
    if (c.active != 0) c.x -= c.vx * FrameTime;
    if (c.y > float(Build().fieldBottom)) EnemyShared::Park(c);
    if (c.x < k.leftBound) EnemyShared::Park(c);
}

// The explosion runs to its end even when Move has parked the craft meanwhile.
void Draw(const LargeKind& k)
{
    EnemySlot& c = *k.craft;
    if (c.exploding == 0) {
        kzDraw::BltClip(int(c.x), int(c.y), *k.body, 0, 0, k.width, k.height);
        return;
    }
    CraftShared::DrawPieces(k.pieces, int(c.x), int(c.y), c.blastFrame2);
    if (!CraftShared::AdvanceBlast(c.blastFrame2, c.blastCycle)) return;
    c.hitGuard = c.exploding = c.blastFrame2 = c.blastCycle = 0;
    EnemyShared::Park(c);
}

// ---- Volley clocks ----------------------------------------------------------------------

// Every slot's timer counts 0 .. period-1; they are only ever advanced together, so a group
// leaves once a period, at its key.
void AdvanceTimers(std::span<AimedShot> slots, int period)
{
    for (AimedShot& s : slots)
        if (++s.timer == period) s.timer = 0;
}

// ---- Fans and rings ---------------------------------------------------------------------

struct VolleyKind {
    std::span<AimedShot> slots;
    const EnemySlot* craft;
    int groupSize;  // 5: fan; 12: ring
    int period;
    std::span<const int> keys;  // one per group, in group order
    float offsetX, offsetY;
    float speed;
    const int* picture;
    int cells;
};

constexpr int L1Keys[] = {15, 30, 45, 60, 75};
constexpr int L2Keys[] = {15, 30, 45, 60, 65};
constexpr int SideKeys[] = {60, 120, 180, 240, 300};
constexpr int L3Keys[] = {70, 140, 210, 280, 350};
constexpr int RingKeys[] = {60, 120, 180, 240, 300, 360, 420, 480, 540, 600};

// clang-format off
//                          slots                          craft              group period keys      offset      speed picture      cells
const VolleyKind L1Fan {CraftL1AimedVolley1::Slots, &CraftL1::Record, 5,  80,  L1Keys,   92,  70, 280, &ImgVAL1624, 24};
const VolleyKind L2Fan {CraftL2AimedVolley1::Slots, &CraftL2::Record, 5,  80,  L2Keys,   92,  70, 280, &ImgVAL1624, 24};
const VolleyKind L2Left{CraftL2AimedVolley2::Slots, &CraftL2::Record, 5,  370, SideKeys, 2,   70, 160, &ImgVAL3,    16};
const VolleyKind L2Right{CraftL2AimedVolley3::Slots,&CraftL2::Record, 5,  370, SideKeys, 222, 70, 160, &ImgVAL3,    16};
const VolleyKind L3Fan {CraftL3AimedVolley1::Slots, &CraftL3::Record, 5,  430, L3Keys,   92,  70, 130, &ImgVAL3,    16};
const VolleyKind L3Ring{CraftL3AimedVolley2::Slots, &CraftL3::Record, 12, 660, RingKeys, 92,  32, 150, &ImgVAL3,    16};
// clang-format on

constexpr double Degrees12 = 2 * std::numbers::pi / 30;
constexpr double Degrees30 = 2 * std::numbers::pi / 12;

// Slot `slot` leaves from the craft at the aim on (PlayerX + 20, PlayerY + 20), turned by
// `turn`: a fan's five leave at -24, -12, 0, +12, +24 degrees, a ring's slot s at s x 30.
void Launch(const VolleyKind& k, int slot, double turn)
{
    AimedShot& s = k.slots[std::size_t(slot)];
    if (s.active != 0) return;
    s.active = 1;
    s.x = k.craft->x + k.offsetX;
    s.y = k.craft->y + k.offsetY;
    EnemyShared::Aim(s, 20.0f, 20.0f, k.speed);
    s.angle = float(EnemyShared::AimAngle(s.dx, s.dy) + turn);
}

void FanFire(const VolleyKind& k, int slot, int first)
{
    if (slot < 0 || slot >= int(k.slots.size()) || first < 0 || first > slot) return;
    Launch(k, slot, (slot - first) * Degrees12 - 2 * Degrees12);
}

void RingFire(const VolleyKind& k, int slot)
{
    if (slot < 0 || slot >= int(k.slots.size())) return;
    Launch(k, slot, slot * Degrees30);
}

template <class Fire>
void VolleyTick(const VolleyKind& k, Fire fire)
{
    AdvanceTimers(k.slots, k.period);
    for (std::size_t g = 0; g < k.keys.size(); ++g) {
        const int first = int(g) * k.groupSize;
        for (int s = first; s < first + k.groupSize && s < int(k.slots.size()); ++s)
            if (k.slots[std::size_t(s)].timer == k.keys[g]) fire(s, first);
    }
}

void VolleyMove(const VolleyKind& k)
{
    constexpr EnemyShared::ContactBox box{14, 30, 24, 30};
    const float right = float(Build().fieldRight), bottom = float(Build().fieldBottom);
    for (AimedShot& s : k.slots) {
        if (s.active != 0) EnemyShared::MoveAlong(s);
        const bool beyond = s.x > right || s.x < -16.0f || s.y > bottom || s.y < -16.0f;
        EnemyShared::RetireAndTouch(s, beyond, true, box);
    }
}

void VolleyDraw(const VolleyKind& k)
{
    EnemyShared::DrawShots(k.slots, *k.picture, 16, k.cells, true);
}

// ---- Twin drops -------------------------------------------------------------------------

struct Cell {
    int left, right;  // of the 40 x 40 cell in the bomb sheet
};
struct TwinDropKind {
    std::span<AimedShot> slots;
    const EnemySlot* craft;
    float firstX, secondX;  // offsets of the pair's two bombs
    float fallSpeed;
    float drift;            // the first bomb drifts left, the second right; 0 for none
    Cell firstCell, secondCell;
};

constexpr int TwinPeriod = 150;
// Pairs 8 and 9 carry keys 150 and 160, which a clock of period 150 never shows: they are
// sized, moved and drawn, but never launched.
constexpr std::array<int, 10> TwinKeys{10, 20, 30, 70, 80, 90, 130, 140, 150, 160};

// clang-format off
//                         slots                       craft              first second fall drift first cell   second cell
const TwinDropKind L2Twin1{CraftL2TwinDrop1::Slots, &CraftL2::Record, 60, 140, 280, 0,   {120, 160}, {120, 160}};
const TwinDropKind L2Twin2{CraftL2TwinDrop2::Slots, &CraftL2::Record, 60, 140, 250, 120, {80, 120},  {160, 200}};
const TwinDropKind L3Twin1{CraftL3TwinDrop1::Slots, &CraftL3::Record, 40, 120, 280, 0,   {120, 160}, {120, 160}};
const TwinDropKind L3Twin2{CraftL3TwinDrop2::Slots, &CraftL3::Record, 40, 120, 250, 120, {80, 120},  {160, 200}};
// clang-format on

// Places the pair (first slot `first`) on the craft and drops slot `slot` from under it.
void TwinFire(const TwinDropKind& k, int slot, int first)
{
    const int n = int(k.slots.size());
    if (slot < 0 || slot >= n || first < 0 || first + 1 >= n) return;
    AimedShot& s = k.slots[std::size_t(slot)];
    if (s.active != 0) return;
    s.active = 1;
    k.slots[std::size_t(first)].x = k.craft->x + k.firstX;
    k.slots[std::size_t(first + 1)].x = k.craft->x + k.secondX;
    s.y = k.craft->y + 130.0f;
}

void TwinTick(const TwinDropKind& k, void (*fire)(int, int))
{
    AdvanceTimers(k.slots, TwinPeriod);
    for (int pair = 0; pair < int(TwinKeys.size()); ++pair) {
        const int first = 2 * pair;
        for (int s = first; s <= first + 1; ++s)
            if (k.slots[std::size_t(s)].timer == TwinKeys[std::size_t(pair)]) fire(s, first);
    }
}

void TwinMove(const TwinDropKind& k)
{
    constexpr EnemyShared::ContactBox box{0, 20, 0, 20};
    // Drifting pools move every slot sideways, parked ones too; a launch sets x afresh.
    if (k.drift != 0.0f)
        for (std::size_t i = 0; i < k.slots.size(); ++i)
            k.slots[i].x += (i % 2 == 0 ? -k.drift : k.drift) * FrameTime;
    for (AimedShot& s : k.slots) {
        if (s.active != 0) {
            s.vy = k.fallSpeed;
            s.y += s.vy * FrameTime;
        }
        EnemyShared::RetireAndTouch(s, s.y > float(Build().fieldBottom), true, box);
    }
}

void TwinDraw(const TwinDropKind& k)
{
    for (std::size_t i = 0; i < k.slots.size(); ++i) {
        const AimedShot& s = k.slots[i];
        const Cell& c = i % 2 == 0 ? k.firstCell : k.secondCell;
        kzDraw::BltClip(int(s.x), int(s.y), ImgBombPair, c.left, 0, c.right, 40);
    }
}

}  // namespace

namespace CraftL1 {
void Spawn() { ::Spawn(L1); }
void Move() { ::Move(L1); }
void Draw() { ::Draw(L1); }
}  // namespace CraftL1
namespace CraftL2 {
void Spawn() { ::Spawn(L2); }
void Move() { ::Move(L2); }
void Draw() { ::Draw(L2); }
}  // namespace CraftL2
namespace CraftL3 {
void Spawn() { ::Spawn(L3); }
void Move() { ::Move(L3); }
void Draw() { ::Draw(L3); }
}  // namespace CraftL3

#define CRAFT_FAN_POOL(Name, Kind)                                                            \
    namespace Name {                                                                          \
    void Fire(int slot, int first) { FanFire(Kind, slot, first); }                            \
    void Tick(int) { VolleyTick(Kind, &Fire); }                                               \
    void Move(int) { VolleyMove(Kind); }                                                      \
    void Draw(int) { VolleyDraw(Kind); }                                                      \
    }
CRAFT_FAN_POOL(CraftL1AimedVolley1, L1Fan)
CRAFT_FAN_POOL(CraftL2AimedVolley1, L2Fan)
CRAFT_FAN_POOL(CraftL2AimedVolley2, L2Left)
CRAFT_FAN_POOL(CraftL2AimedVolley3, L2Right)
CRAFT_FAN_POOL(CraftL3AimedVolley1, L3Fan)
#undef CRAFT_FAN_POOL

namespace CraftL3AimedVolley2 {
void Fire(int slot) { RingFire(L3Ring, slot); }
void Tick(int) { VolleyTick(L3Ring, [](int slot, int) { Fire(slot); }); }
void Move(int) { VolleyMove(L3Ring); }
void Draw(int) { VolleyDraw(L3Ring); }
}  // namespace CraftL3AimedVolley2

#define CRAFT_TWIN_DROPS(Name, Kind)                                                          \
    namespace Name {                                                                          \
    void Fire(int slot, int first) { TwinFire(Kind, slot, first); }                           \
    void Tick(int) { TwinTick(Kind, &Fire); }                                                 \
    void Move(int) { TwinMove(Kind); }                                                        \
    void Draw(int) { TwinDraw(Kind); }                                                        \
    }
CRAFT_TWIN_DROPS(CraftL2TwinDrop1, L2Twin1)
CRAFT_TWIN_DROPS(CraftL2TwinDrop2, L2Twin2)
CRAFT_TWIN_DROPS(CraftL3TwinDrop1, L3Twin1)
CRAFT_TWIN_DROPS(CraftL3TwinDrop2, L3Twin2)
#undef CRAFT_TWIN_DROPS
