/*
 * Integer-pixel bolts of the bosses in three families, each with Fire, Move and Draw over 13-slot
 * BoltShot pools: three-way streams sharing a slot index, zigzags that follow a phase, and
 * straight bolts. Fire fills a slot only when it is free. Move steps bolts mostly leftward,
 * retires them at x -60 or less and tests them against the ship with Touch, which downs the ship
 * and deducts 2000 points.
 */
#include "stages/attacks/BoltStream.h"

#include "enemies/BossRecords.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace BoltStream {
namespace {

constexpr int LeftBound = -60;  // a bolt retires once its x is at or left of it
bool Classic() { return Build().kind == BuildKind::Classic; }

struct IntPoint {
    int x, y;
};
// The boss position is truncated to whole pixels; with no boss, this gives the parked point.
IntPoint BossAt(int stage)
{
    const AttackPools::BossPoint b = AttackPools::BossOf(stage);
    return {int(b.x), int(b.y)};
}

// Leaves `phase` as it was; the zigzag Fire clears it itself.
void Launch(BoltShot& b, int x, int y, int dx, int dy)
{
    b.active = 1;
    b.x = x;
    b.y = y;
    b.dx = dx;
    b.dy = dy;
}

}  // namespace

// P, Q and Z test the bolt's corner against a window around the ship: for P with the ship at (100,
// 200), x must be 110 to 140 and y 140 to 250. R instead asks whether the ship's point (px+30,
// py+30) lies inside the bolt's 60-by-60 square.
bool Touch(int x, int y, Box box)
{
    if (PlayerAlive == 0) return false;
    const int px = int(PlayerX), py = int(PlayerY);
    bool in = false;
    switch (box) {
    case Box::P: in = px + 10 <= x && x <= px + 40 && py - 60 <= y && y <= py + 50; break;
    case Box::Q: in = px + 10 <= x && x <= px + 37 && py - 24 <= y && y <= py + 44; break;
    case Box::R: in = x <= px + 30 && px + 30 <= x + 60 && y <= py + 30 && py + 30 <= y + 60; break;
    case Box::Z: in = px + 10 <= x && x <= px + 37 && py - 44 <= y && y <= py + 44; break;
    }
    if (!in) return false;
    PlayerAlive = 0;
    AddScore(-2000);
    return true;
}

// --- Three-way bolts -------------------------------------------------------------------

void Fire(const TriKind& k, TriStreams& s, int slot)
{
    if (slot < 0 || slot >= BoltSlots) return;
    const IntPoint boss = BossAt(k.stage);
    int dx = 20, slope = Classic() ? k.classicSlope : k.slope;
    // On kinds flagged slowBefore650, a Boss2 attack cycle below 650 halves the step to 10 px and
    // uses slope 3.
    if (k.slowBefore650 && Boss2::Record.attackCycle < 650) {
        dx = 10;
        slope = 3;
    }
    for (int n = 0; n < 3; ++n) {
        BoltShot& b = s[std::size_t(n)][std::size_t(slot)];
        if (b.active) continue;
        // All three streams fire at x boss+170 in the same slot, each only if free. Stream 0 keeps
        // its old dy, since Move never changes its y.
        Launch(b, boss.x + 170, boss.y + k.offsets[std::size_t(n)], dx, n == 0 ? b.dy : slope);
    }
}

void Move(const TriKind& k, TriStreams& s)
{
    const Box box = Classic() ? k.classicBox : k.box;
    // Stream 2 and stream 3 slant opposite ways.
    const int second = k.secondFalls ? 1 : -1;
    for (int slot = 0; slot < BoltSlots; ++slot)
        for (int n = 0; n < 3; ++n) {
            BoltShot& b = s[std::size_t(n)][std::size_t(slot)];
            if (b.active == 0) continue;
            b.x -= b.dx;
            // With secondFalls, stream 1 moves down by dy and stream 2 up; otherwise the reverse.
            if (n == 1) b.y += second * b.dy;
            if (n == 2) b.y -= second * b.dy;
            if (b.x <= LeftBound) b.active = 0;
            Touch(b.x, b.y, box);
        }
}

void Draw(const TriKind& k, TriStreams& s)
{
    constexpr int Order[] = {1, 2, 0};  // the slanted streams under the straight one
    for (int slot = 0; slot < BoltSlots; ++slot)
        for (int n : Order) {
            const BoltShot& b = s[std::size_t(n)][std::size_t(slot)];
            if (b.active) kzDraw::BltClip(b.x, b.y, *k.images[std::size_t(n)], 0, 0, 60, k.height);
        }
}

// --- Zigzag bolts ----------------------------------------------------------------------

void Fire(const ZigzagKind& k, BoltPool& s, int slot)
{
    if (slot < 0 || slot >= BoltSlots) return;
    BoltShot& b = s[std::size_t(slot)];
    if (b.active) return;
    const IntPoint boss = BossAt(1);
    Launch(b, boss.x + 130, boss.y + k.offset, 10, b.dy);
    b.phase = 0.0f;
}

void Move(const ZigzagKind& k, BoltPool& s)
{
    // Bands of the phase (inclusive): x and y steps of an up-first bolt; a phase between two
    // bands moves nothing.
    struct Band {
        float low, high;
        int xSteps;  // in units of dx
        int y;       // pixels; dySteps when `byStep`
        bool byStep;
    };
    constexpr Band Bands[]{
        {0, 10, 1, -1, true}, {11, 20, 0, -19, false}, {21, 30, -1, -1, true},
        {31, 40, -1, 0, false}, {41, 50, -1, 10, false}, {51, 251, -1, 10, false},
    };
    const int flip = k.downFirst ? -1 : 1;
    for (BoltShot& b : s) {
        if (b.active == 0) continue;
        // The bands do not overlap, so at most one applies per frame. For example, at phase 5 an
        // up-first bolt moves 10 px right and 10 px up, and at phase 15 it moves only 19 px up.
        b.phase += 110.0f * FrameTime;
        for (const Band& band : Bands) {
            if (b.phase < band.low || b.phase > band.high) continue;
            b.x += band.xSteps * b.dx;
            b.y += flip * (band.byStep ? band.y * b.dx : band.y);
        }
        if (b.phase >= 251.0f) b.phase = 0.0f;
        if (b.x <= LeftBound) b.active = 0;
        Touch(b.x, b.y, Box::Z);
    }
}

void Draw(const ZigzagKind&, BoltPool& s)
{
    for (const BoltShot& b : s)
        if (b.active) kzDraw::BltClip(b.x, b.y, ImgBLZS10, 0, 0, 60, 60);
}

// --- Straight bolts --------------------------------------------------------------------

void Fire(const StraightKind& k, BoltPool& s, int slot)
{
    if (slot < 0 || slot >= BoltSlots) return;
    BoltShot& b = s[std::size_t(slot)];
    if (b.active) return;
    const IntPoint boss = BossAt(2);
    // Straight bolts always step 20 px left a frame, with the kind's fixed dy.
    Launch(b, boss.x + 170, boss.y + k.offset, 20, k.dy);
}

void Move(const StraightKind&, BoltPool& s)
{
    for (BoltShot& b : s) {
        if (b.active == 0) continue;
        b.x -= b.dx;
        b.y += b.dy;
        if (b.x <= LeftBound) b.active = 0;
        Touch(b.x, b.y, Box::P);
    }
}

void Draw(const StraightKind& k, BoltPool& s)
{
    for (const BoltShot& b : s)
        if (b.active) kzDraw::BltClip(b.x, b.y, ImgBSLZ2, 0, 0, 60, k.height);
}

}  // namespace BoltStream
