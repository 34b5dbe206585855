// Clip-rectangle wipes: the edges of ClipRect move a little every frame, so whatever a
// scene draws appears through a growing window (or vanishes through a shrinking one).
#include <cmath>

#include "kzDraw.h"
#include "kzGlobals.h"
#include "platform/pfSystem.h"

namespace kzDraw {

WipeRecord Wipe{};

namespace {

int centreX() { return (Wipe.saved.right - Wipe.saved.left) / 2 + Wipe.saved.left; }
int centreY() { return (Wipe.saved.bottom - Wipe.saved.top) / 2 + Wipe.saved.top; }

// Pixels each moving edge travels this frame: at least one. The product is cut down
// before it becomes an int, so a huge speed or a stalled frame cannot overflow it.
int stepPixels()
{
    const float d = FrameTime * Wipe.speed;
    if (!(d > 0.0f)) return 1;  // also NaN and negative speeds
    return int(std::fmin(d, 1.0e6f)) + 1;
}

// The two edges of one axis moving out by step; both snap to the saved pair as soon as
// either reaches its own. true once they stand on the saved edges.
bool openPair(int& low, int& high, int savedLow, int savedHigh, int step)
{
    low -= step;
    high += step;
    if (low <= savedLow || high >= savedHigh) {
        low = savedLow;
        high = savedHigh;
    }
    return low == savedLow && high == savedHigh;
}

// Kinds 8 and 9: the first pair opens fully, then the second. true when both stand open.
bool openBand(int& low, int& high, int savedLow, int savedHigh, int& low2, int& high2, int savedLow2,
              int savedHigh2, int step)
{
    if (low != savedLow || high != savedHigh)
        openPair(low, high, savedLow, savedHigh, step);
    else
        openPair(low2, high2, savedLow2, savedHigh2, step);
    return low == savedLow && high == savedHigh && low2 == savedLow2 && high2 == savedHigh2;
}

void stepOpening(int step)
{
    pf::Rect& c = ClipRect;
    const pf::Rect& s = Wipe.saved;
    bool done = false;
    switch (Wipe.kind) {
    case 1:
        c.top -= step;
        if (c.top <= s.top) c.top = s.top, done = true;
        break;
    case 2:
        c.bottom += step;
        if (c.bottom >= s.bottom) c.bottom = s.bottom, done = true;
        break;
    case 3:
        c.left -= step;
        if (c.left <= s.left) c.left = s.left, done = true;
        break;
    case 4:
        c.right += step;
        if (c.right >= s.right) c.right = s.right, done = true;
        break;
    case 5: done = openPair(c.top, c.bottom, s.top, s.bottom, step); break;
    case 6: done = openPair(c.left, c.right, s.left, s.right, step); break;
    case 7: {
        const bool across = openPair(c.left, c.right, s.left, s.right, step);
        const bool down = openPair(c.top, c.bottom, s.top, s.bottom, step);
        done = across && down;
        break;
    }
    case 8: done = openBand(c.top, c.bottom, s.top, s.bottom, c.left, c.right, s.left, s.right, step); break;
    case 9: done = openBand(c.left, c.right, s.left, s.right, c.top, c.bottom, s.top, s.bottom, step); break;
    default: return;  // an unknown kind moves nothing and never ends
    }
    if (done) {
        ClipRect = Wipe.saved;
        Wipe.state = 0;
    }
}

// The two edges of one axis moving in by step; once they meet or cross both become
// `meet`. true when they have met.
bool closePair(int& low, int& high, int meet, int step)
{
    low += step;
    high -= step;
    if (low >= high) low = high = meet;
    return low == high;
}

// Kinds 8 and 9: the first pair closes to the band (both set to it once either reaches),
// then the second pair moves in until it meets or crosses.
bool closeBand(int& low, int& high, int bandLow, int bandHigh, int& low2, int& high2, int step)
{
    if (low != bandLow && high != bandHigh) {
        low += step;
        high -= step;
        if (low >= bandLow || high <= bandHigh) low = bandLow, high = bandHigh;
        return false;
    }
    low2 += step;
    high2 -= step;
    return low2 >= high2;
}

void stepClosing(int step)
{
    pf::Rect& c = ClipRect;
    const pf::Rect& s = Wipe.saved;
    const int cx = centreX(), cy = centreY(), half = Wipe.band / 2;
    bool done = false;
    // Kinds 1 to 6 do not stop a moving edge at the opposite one: the rectangle may end
    // inverted, which every clipped blit treats as empty.
    switch (Wipe.kind) {
    case 1: done = (c.top += step) >= s.bottom; break;
    case 2: done = (c.bottom -= step) <= s.top; break;
    case 3: done = (c.left += step) >= s.right; break;
    case 4: done = (c.right -= step) <= s.left; break;
    case 5:
        c.top += step;
        c.bottom -= step;
        done = c.top >= c.bottom;
        break;
    case 6:
        c.left += step;
        c.right -= step;
        done = c.left >= c.right;
        break;
    case 7: {
        const bool across = closePair(c.left, c.right, cx, step);
        const bool down = closePair(c.top, c.bottom, cy, step);
        done = across && down;
        break;
    }
    case 8: done = closeBand(c.left, c.right, cx - half, cx + half, c.top, c.bottom, step); break;
    case 9: done = closeBand(c.top, c.bottom, cy - half, cy + half, c.left, c.right, step); break;
    default: return;
    }
    if (done) Wipe.state = -1;  // stays collapsed until the next start
}

}  // namespace

void ResetWipe()
{
    // Closed or mid-wipe, the clip rectangle is the wipe's own: the full one is the saved.
    if (Wipe.state != 0) ClipRect = Wipe.saved;
    Wipe.saved = ClipRect;
    ClipRect.right = ClipRect.left;
    ClipRect.bottom = ClipRect.top;
    Wipe.state = -1;
}

int StartWipe(int close, int kind, float speed, int band)
{
    if (Wipe.state == 1 || Wipe.state == 2) return 0;
    if (Wipe.state == -1) ClipRect = Wipe.saved;
    Wipe.saved = ClipRect;
    if (kind == 0) kind = pf::random15() % 9 + 1;
    Wipe.close = close;
    Wipe.kind = kind;
    Wipe.speed = speed;
    Wipe.band = band;
    if (close) {
        Wipe.state = 2;
        return 1;
    }
    Wipe.state = 1;
    pf::Rect& c = ClipRect;
    const pf::Rect& s = Wipe.saved;
    const int cx = centreX(), cy = centreY(), half = band / 2;
    switch (kind) {
    case 1: c.top = s.bottom; break;
    case 2: c.bottom = s.top; break;
    case 3: c.left = s.right; break;
    case 4: c.right = s.left; break;
    case 5: c.top = c.bottom = cy; break;
    case 6: c.left = c.right = cx; break;
    case 7:
        c.left = c.right = cx;
        c.top = c.bottom = cy;
        break;
    case 8:
        c.left = cx - half;
        c.right = cx + half;
        c.top = c.bottom = cy;
        break;
    case 9:
        c.top = cy - half;
        c.bottom = cy + half;
        c.left = c.right = cx;
        break;
    default: break;
    }
    return 1;
}

int StepWipe()
{
    if (Wipe.state != 1 && Wipe.state != 2) return 0;
    const int step = stepPixels();
    if (Wipe.state == 1)
        stepOpening(step);
    else
        stepClosing(step);
    return 1;
}

void CancelWipe()
{
    if (Wipe.state != 1 && Wipe.state != 2) return;
    ClipRect = Wipe.saved;
    Wipe.state = 0;
}

}  // namespace kzDraw
