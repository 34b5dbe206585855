// The integer bolt streams of CraftL5 and the mid-boss craft: tri-bolt streams (straight,
// rising and falling pools of 13) and L5's two zigzag streams. Bolts step whole pixels once a
// frame, are launched one slot every four ticks of a volley clock, ignore the bomb, and cost
// 2000 points when they down the ship.
#include <array>
#include <span>

#include "enemies/Craft.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace {

constexpr int BoltSlots = 13;
constexpr int FastFrom = 650;  // window counter from which the streams fly at their fast step

// The volley clock of every stream: advanced before the test and back to 0 at 48, so it is
// never 0 at the test; slots 1 to 12 leave at 4, 8 .. 48 and slot 0 never flies.
template <class Fire>
void VolleyClock(int& clock, Fire fire)
{
    ++clock;
    for (int k = 0; k < BoltSlots; ++k)
        if (clock == 4 * k) fire(k);
    if (clock == 48) clock = 0;
}

// A bolt inside the ship's rows downs it, once: the next bolt finds the ship already down.
void TouchShip(int x, int y, int top)
{
    if (PlayerAlive == 0) return;
    const int px = int(PlayerX), py = int(PlayerY);
    if (px + 10 <= x && x <= px + 37 && py + top <= y && y <= py + 44) {
        PlayerAlive = 0;
        AddScore(-2000);
    }
}

// ---- Tri-bolt streams -------------------------------------------------------------------

enum Pool { Straight, Rising, Falling };
constexpr std::array<int, 3> DrawOrder{Rising, Falling, Straight};

struct TriBoltKind {
    CraftSlot* craft;
    int clock;  // which of the craft's counters
    std::array<std::array<MissileShot, BoltSlots>, 3>* streams;
    std::array<const int*, 3> pictures;  // straight, rising, falling
    int width, height;
    int straightSlow, straightFast;  // dx of the straight pool
    int slantSlow, slantFast;        // dx of the rising and falling pools
    int climbSlow, climbFast;        // their dy
    int leftBound;                   // retired at x <= this
};
// Launch points from the craft's truncated corner: straight, rising, falling.
constexpr std::array<int, 3> LaunchY{60, 30, 90};
constexpr int LaunchX = 100;

// clang-format off
//                             craft              clock                          streams                      straight     rising       falling      w    h   str     slant   climb  left
const TriBoltKind L5Tri{&CraftL5::Record, CraftCounter::TriBoltClock,   &CraftL5TriBolt1::Streams, {&ImgBLZS1,   &ImgBLZS2,   &ImgBLZS3},   60,  40, 10, 20, 10, 20, 3, 5, -60};
const TriBoltKind B1Tri{&CraftB1::Record, CraftCounter::B1TriBoltClock, &CraftB1TriBolt1::Streams, {&ImgBLZS2_1, &ImgBLZS2_2, &ImgBLZS2_3}, 140, 40, 12, 12, 5,  10, 2, 5, -140};
const TriBoltKind B2Tri{&CraftB2::Record, CraftCounter::B2TriBoltClock, &CraftB2TriBolt1::Streams, {&ImgBLZS2_1, &ImgBLZS2_2, &ImgBLZS2_3}, 140, 40, 12, 12, 5,  10, 2, 5, -140};
const TriBoltKind B3Tri{&CraftB3::Record, CraftCounter::B3TriBoltClock, &CraftB3TriBolt1::Streams, {&ImgBLZS2_1, &ImgBLZS2_2, &ImgBLZS2_3}, 140, 40, 12, 12, 5,  10, 2, 5, -140};
// clang-format on

void TriFire(const TriBoltKind& k, int slot)
{
    if (slot < 0 || slot >= BoltSlots) return;
    const CraftSlot& c = *k.craft;
    // A bolt keeps the step it left with for its whole flight.
    const bool fast = c.counters[CraftCounter::Window] >= FastFrom;
    for (int p : {Straight, Rising, Falling}) {
        MissileShot& b = (*k.streams)[std::size_t(p)][std::size_t(slot)];
        if (b.active != 0) continue;
        b.active = 1;
        b.x = int(c.x) + LaunchX;
        b.y = int(c.y) + LaunchY[std::size_t(p)];
        if (p == Straight) {
            b.dx = fast ? k.straightFast : k.straightSlow;
        } else {
            b.dx = fast ? k.slantFast : k.slantSlow;
            b.dy = fast ? k.climbFast : k.climbSlow;
        }
    }
}

void TriTick(const TriBoltKind& k)
{
    VolleyClock(k.craft->counters[std::size_t(k.clock)], [&k](int slot) { TriFire(k, slot); });
}

// The bolts have no top or bottom bound; a retired bolt stays where it stopped.
void TriMove(const TriBoltKind& k)
{
    for (int slot = 0; slot < BoltSlots; ++slot)
        for (int p : {Straight, Rising, Falling}) {
            MissileShot& b = (*k.streams)[std::size_t(p)][std::size_t(slot)];
            if (b.active == 0) continue;
            b.x -= b.dx;
            if (p == Rising) b.y -= b.dy;
            if (p == Falling) b.y += b.dy;
            if (b.x <= k.leftBound) b.active = 0;
            TouchShip(b.x, b.y, -24);
        }
}

void TriDraw(const TriBoltKind& k)
{
    for (int slot = 0; slot < BoltSlots; ++slot)
        for (int p : DrawOrder) {
            const MissileShot& b = (*k.streams)[std::size_t(p)][std::size_t(slot)];
            if (b.active != 0)
                kzDraw::BltClip(b.x, b.y, *k.pictures[std::size_t(p)], 0, 0, k.width, k.height);
        }
}

// ---- Zigzag streams ---------------------------------------------------------------------

// How far a band moves a zigzag bolt on one axis, in terms of its step s.
enum Amount { None, Step, Back, Half, BackHalf, Sink15, Climb19 };
int Pixels(Amount a, int s)
{
    switch (a) {
    case None: return 0;
    case Step: return s;
    case Back: return -s;
    case Half: return s / 2;
    case BackHalf: return -(s / 2);
    case Sink15: return 15;
    case Climb19: return -19;
    }
    return 0;
}

struct Band {
    float from, to;  // closed, on the bolt's phase
    Amount dx, dy;
};

// Climbs up and right, rises, turns left and dives down and left until it leaves the field.
constexpr Band Zigzag1Bands[] = {
    {0, 10, Step, Back},   {11, 20, None, Climb19}, {21, 30, Back, Back},
    {31, 40, Back, None},  {41, 50, Back, Sink15},  {51, 251, Back, Sink15},
};
// A closed loop that ends lower than it began: the bolt spirals down on the spot.
constexpr Band Zigzag2Bands[] = {
    {0, 10, None, BackHalf}, {11, 20, Back, Back}, {21, 30, Back, None},
    {31, 40, Back, Step},    {41, 50, None, Step}, {51, 60, Step, Step},
    {61, 70, Step, None},    {71, 80, Step, Back}, {81, 90, None, Half},
};

struct ZigzagKind {
    CraftSlot* craft;
    int clock;
    std::array<ZigzagBolt, BoltSlots>* slots;
    int launchX, launchY;
    int step;
    std::span<const Band> bands;
    float phaseEnd;  // the phase goes back to 0 at or past this
    bool boxed;      // retired at every edge, not only past the left one
};
// clang-format off
const ZigzagKind Zigzag1{&CraftL5::Record, CraftCounter::ZigzagClock1, &CraftL5ZigzagBolt1::Slots, 220, 10, 15, Zigzag1Bands, 251, false};
const ZigzagKind Zigzag2{&CraftL5::Record, CraftCounter::ZigzagClock2, &CraftL5ZigzagBolt2::Slots, 40,  50, 16, Zigzag2Bands, 90,  true};
// clang-format on

void ZigzagFire(const ZigzagKind& k, int slot)
{
    if (slot < 0 || slot >= BoltSlots) return;
    ZigzagBolt& b = (*k.slots)[std::size_t(slot)];
    if (b.active != 0) return;
    b.active = 1;
    b.phase = 0.0f;
    b.x = int(k.craft->x) + k.launchX;
    b.y = int(k.craft->y) + k.launchY;
    b.step = k.step;
}

void ZigzagTick(const ZigzagKind& k)
{
    VolleyClock(k.craft->counters[std::size_t(k.clock)], [&k](int slot) { ZigzagFire(k, slot); });
}

void ZigzagMove(const ZigzagKind& k)
{
    for (ZigzagBolt& b : *k.slots) {
        if (b.active == 0) continue;
        // The path runs on time while the steps are whole pixels a frame.
        b.phase += 110.0f * FrameTime;
        for (const Band& band : k.bands)
            if (band.from <= b.phase && b.phase <= band.to) {
                b.x += Pixels(band.dx, b.step);
                b.y += Pixels(band.dy, b.step);
                break;
            }
        if (b.phase >= k.phaseEnd) b.phase = 0.0f;
        if (b.x <= -60 || (k.boxed && (b.x >= 640 || b.y <= -60 || b.y >= 480))) b.active = 0;
        TouchShip(b.x, b.y, -44);
    }
}

void ZigzagDraw(const ZigzagKind& k)
{
    for (const ZigzagBolt& b : *k.slots)
        if (b.active != 0) kzDraw::BltClip(b.x, b.y, ImgBLZS10, 0, 0, 60, 60);
}

}  // namespace

#define CRAFT_BOLTS(Name, Kind, Family)                                                       \
    namespace Name {                                                                          \
    void Tick() { Family##Tick(Kind); }                                                       \
    void Fire(int slot) { Family##Fire(Kind, slot); }                                         \
    void Move() { Family##Move(Kind); }                                                       \
    void Draw(int) { Family##Draw(Kind); }                                                    \
    }
CRAFT_BOLTS(CraftL5TriBolt1, L5Tri, Tri)
CRAFT_BOLTS(CraftB1TriBolt1, B1Tri, Tri)
CRAFT_BOLTS(CraftB2TriBolt1, B2Tri, Tri)
CRAFT_BOLTS(CraftB3TriBolt1, B3Tri, Tri)
CRAFT_BOLTS(CraftL5ZigzagBolt1, Zigzag1, Zigzag)
CRAFT_BOLTS(CraftL5ZigzagBolt2, Zigzag2, Zigzag)
#undef CRAFT_BOLTS
