// Rotated, zoomed and tiled blits (inverse mapping in units of 1/360 pixel), the mirror and
// the ripple.
#include "kzDrawRotate.h"

#include <array>
#include <cmath>
#include <cstdint>

#include "kzDraw.h"
#include "kzDrawLocked.h"

namespace kzDraw {
namespace {

using detail::FastMod;

// The visible part of a destination rectangle, columns c0..c1-1 and rows r0..r1-1 counted
// from (left, top), cut to ClipRect and the back buffer.
struct Window {
    int64_t left, top, W, H;
    int c0, c1, r0, r1;
};

bool VisibleWindow(int left, int top, int right, int bottom, const pf::Surface* back, Window& w)
{
    const int64_t clipLeft = std::max<int64_t>(ClipRect.left, 0);
    const int64_t clipTop = std::max<int64_t>(ClipRect.top, 0);
    const int64_t clipRight = std::min<int64_t>(ClipRect.right, pf::surfaceWidth(back));
    const int64_t clipBottom = std::min<int64_t>(ClipRect.bottom, pf::surfaceHeight(back));
    w.left = left;
    w.top = top;
    w.W = int64_t(right) - left;
    w.H = int64_t(bottom) - top;
    int64_t c1 = w.W, r1 = w.H, c0 = 0, r0 = 0;
    if (w.left + w.W > clipRight) c1 = clipRight - w.left;
    if (w.top + w.H > clipBottom) r1 = clipBottom - w.top;
    if (w.left < clipLeft) c0 = clipLeft - w.left;
    if (w.top < clipTop) r0 = clipTop - w.top;
    if (c1 <= c0 || r1 <= r0) return false;
    // Both ranges now lie inside the back buffer, so they fit in an int.
    w.c0 = int(c0);
    w.c1 = int(c1);
    w.r0 = int(r0);
    w.r1 = int(r1);
    return true;
}

// Cuts [from, to) to the columns where lo <= (base + col step) / 360 - offset <= hi, in real
// numbers, with a column to spare at each end: a superset of the columns whose position can
// fall inside the picture.
void Narrow(int64_t base, int64_t step, int64_t offset, double lo, double hi, int& from, int& to)
{
    if (step == 0) {
        const double at = double(base) / 360.0 - double(offset);
        if (at < lo || at > hi) to = from;
        return;
    }
    double first = ((lo + double(offset)) * 360.0 - double(base)) / double(step);
    double last = ((hi + double(offset)) * 360.0 - double(base)) / double(step);
    if (first > last) std::swap(first, last);
    if (first - 1.0 > double(from)) from = first - 1.0 >= double(to) ? to : int(first) - 1;
    if (last + 2.0 < double(to)) to = last + 2.0 <= double(from) ? from : int(last) + 2;
}

// The shared walk of the rotated blits. For every visible destination pixel it forms
// a = u / 360 - ox and b = v / 360 - oy (the pixel turned about the rectangle's centre,
// relative to the centred picture of size fitW x fitH) and asks the sampler for the source
// pixel; 0 leaves the destination alone, anything else is written as its low 16 bits. The sampler's Row(row) may skip a row.
template <class Sampler>
int RotateWalk(int left, int top, int right, int bottom, int angle, int slot, int srcLeft,
               int srcTop, int srcRight, int srcBottom, int64_t fitW, int64_t fitH,
               Sampler& sampler)
{
    pf::Surface* picture = SlotSurface(slot);
    pf::Surface* back = BackBuffer;
    if (!picture || !back) return 0;
    Window w;
    if (!VisibleWindow(left, top, right, bottom, back, w)) return 1;
    if (!detail::SourceInside(picture, srcLeft, srcTop, srcRight, srcBottom)) return 1;

    angle = detail::ReduceAngle(angle);
    const int64_t S = SineTable[size_t(angle)], C = SineTable[size_t(angle + 90)];
    const int64_t hw = w.W >> 1, hh = w.H >> 1;
    const int64_t ox = (w.W - fitW) >> 1, oy = (w.H - fitH) >> 1;
    // The range of a and b over the visible window: they are linear in the column and row
    // before the truncating divisions, which keep the order, so the corners bound them.
    int64_t lo = INT64_MAX, hi = INT64_MIN;
    for (const int64_t col : {int64_t(w.c0), int64_t(w.c1 - 1)})
        for (const int64_t row : {int64_t(w.r0), int64_t(w.r1 - 1)}) {
            const int64_t a = (360 * hw + (col - hw) * C - (row - hh) * S) / 360 - ox;
            const int64_t b = (360 * hh + (col - hw) * S + (row - hh) * C) / 360 - oy;
            lo = std::min({lo, a, b});
            hi = std::max({hi, a, b});
        }
    sampler.Range(lo, hi);
    const bool ok = detail::WithLocks(picture, back, [&](const pf::PixelView& src,
                                                         const pf::PixelView& dst) {
        sampler.Begin(src, srcLeft, srcTop);
        double aLo = 0, aHi = 0, bLo = 0, bHi = 0;
        const bool bounded = sampler.Reach(aLo, aHi, bLo, bHi);
        for (int row = w.r0; row < w.r1; ++row) {
            if (!sampler.Row(row)) continue;
            // u = 360 hw + (col - hw) C - (row - hh) S, v = 360 hh + (col - hw) S + (row - hh) C
            const int64_t u0 = 360 * hw - hw * C - (row - hh) * S;
            const int64_t v0 = 360 * hh - hw * S + (row - hh) * C;
            int from = w.c0, to = w.c1;
            if (bounded) {
                // Only the columns whose position can hit the picture.
                Narrow(u0, C, ox, aLo, aHi, from, to);
                Narrow(v0, S, oy, bLo, bHi, from, to);
            }
            int64_t u = u0 + from * C, v = v0 + from * S;
            uint16_t* dp = dst.row(int(w.top + row));
            for (int col = from; col < to; ++col, u += C, v += S) {
                const uint32_t p = sampler.At(u / 360 - ox, v / 360 - oy);
                if (p != 0) dp[w.left + col] = uint16_t(p);
            }
        }
    });
    return ok ? 1 : 0;
}

// Source rows of the picture, from its (srcLeft, srcTop).
struct SourceRows {
    const uint8_t* bits = nullptr;
    int pitch = 0;
    void Range(int64_t, int64_t) {}
    // The range of a and b outside which no pixel of the picture is hit; false: everywhere.
    bool Reach(double&, double&, double&, double&) const { return false; }
    void Begin(const pf::PixelView& src, int srcLeft, int srcTop)
    {
        bits = src.bits + int64_t(srcTop) * src.pitchBytes + int64_t(srcLeft) * 2;
        pitch = src.pitchBytes;
    }
    uint16_t Get(int64_t x, int64_t y) const
    {
        return reinterpret_cast<const uint16_t*>(bits + y * pitch)[x];
    }
};

// The picture once, nothing outside it.
struct Bounded : SourceRows {
    uint64_t sw, sh;
    Bounded(int w, int h) : sw(uint64_t(w)), sh(uint64_t(h)) {}
    // 0 <= trunc(a / zoom) < sw: a lies in (-zoom, sw zoom); one more for the truncation
    // to 360ths and one to spare.
    double reachZoom = 1.0;
    bool Reach(double& aLo, double& aHi, double& bLo, double& bHi) const
    {
        aLo = bLo = -reachZoom - 2.0;
        aHi = double(sw) * reachZoom + 2.0;
        bHi = double(sh) * reachZoom + 2.0;
        return true;
    }
    bool Row(int) { return true; }
    uint16_t At(int64_t a, int64_t b) const
    {
        return uint64_t(a) < sw && uint64_t(b) < sh ? Get(a, b) : 0;
    }
};

// Folds a coordinate into 0..size-1: absolute value, then the remainder.
struct Fold {
    FastMod mod;
    explicit Fold(int size) : mod(uint32_t(size)) {}
    int64_t operator()(int64_t a) const
    {
        const uint64_t m = uint64_t(a < 0 ? -a : a);
        // Past 32 bits only absurd rectangles reach; fold those the slow way.
        return m <= 0xFFFFFFFFu ? int64_t(mod(uint32_t(m))) : int64_t(m % mod.d);
    }
};

// The picture repeated: |a| mod sw, |b| mod sh.
struct Tiled : SourceRows {
    Fold fx, fy;
    Tiled(int w, int h) : fx(w), fy(h) {}
    bool Row(int) { return true; }
    uint16_t At(int64_t a, int64_t b) const { return Get(fx(a), fy(b)); }
};

// trunc(a / zoom) for a whole range of a at once, for a zoom that holds for the whole call.
// The division is done in double precision, so each quotient is that of the exact values.
constexpr int64_t QuotientCapacity = 1 << 16;
std::array<int32_t, QuotientCapacity> quotients;

// trunc(a / zoom) for one axis: from the table when the call's range fits it, else divided
// here, keeping the last quotient (a changes by at most one pixel per step).
struct ZoomAxis {
    double zoom = 1.0;
    int64_t lastA = INT64_MIN, lastQ = 0;
    const int32_t* table = nullptr;
    int64_t lo = 0;
    uint64_t size = 0;
    void Set(float z)
    {
        zoom = double(z);
        lastA = INT64_MIN;
        table = nullptr;
    }
    // Fills the shared table for lo..hi; false when the range does not fit it.
    bool Fill(int64_t from, int64_t to)
    {
        if (to < from || to - from >= QuotientCapacity) return false;
        for (int64_t a = from; a <= to; ++a) quotients[size_t(a - from)] = detail::TruncClamped(double(a) / zoom);
        Use(from, to);
        return true;
    }
    void Use(int64_t from, int64_t to)
    {
        table = quotients.data();
        lo = from;
        size = uint64_t(to - from + 1);
    }
    int64_t operator()(int64_t a)
    {
        const uint64_t i = uint64_t(a - lo);
        if (table && i < size) return table[i];
        if (a != lastA) {
            lastA = a;
            lastQ = detail::TruncClamped(double(a) / zoom);
        }
        return lastQ;
    }
};

bool UsableZoom(float zoom) { return std::isfinite(zoom) && zoom > 0.0f; }

// The zoomed picture once: trunc(a / zoom) inside the picture.
struct ZoomedBounded : Bounded {
    ZoomAxis zx, zy;
    ZoomedBounded(int w, int h, float zoom) : Bounded(w, h)
    {
        reachZoom = zoom;
        zx.Set(zoom);
        zy.Set(zoom);
    }
    void Range(int64_t lo, int64_t hi)
    {
        if (zx.Fill(lo, hi)) zy.Use(lo, hi);
    }
    uint16_t At(int64_t a, int64_t b) { return Bounded::At(zx(a), zy(b)); }
};

// The zoomed picture repeated: |trunc(a / zoom)| mod sw. With per-row zoom steps and a
// recolouring table when `steps` is set.
struct ZoomedTiled : Tiled {
    ZoomAxis zx, zy;
    float zoomX, zoomXStep, zoomY, zoomYStep;
    int nextRow = 0;
    ZoomedTiled(int w, int h, float zoomX, float zoomXStep, float zoomY, float zoomYStep)
        : Tiled(w, h), zoomX(zoomX), zoomXStep(zoomXStep), zoomY(zoomY), zoomYStep(zoomYStep)
    {
    }
    // Without steps and with one zoom for both axes, one table serves every row.
    int64_t lo = 0, hi = -1;
    bool fixed = false, prepared = false, usable = false;
    void Range(int64_t from, int64_t to)
    {
        lo = from;
        hi = to;
        fixed = zoomXStep == 0.0f && zoomYStep == 0.0f && zoomX == zoomY;
    }
    bool Row(int row)
    {
        if (fixed) {
            if (!prepared) {
                prepared = true;
                usable = UsableZoom(zoomX);
                zx.Set(zoomX);
                zy.Set(zoomY);
                if (usable && zx.Fill(lo, hi)) zy.Use(lo, hi);
            }
            return usable;
        }
        // The zooms grow by their steps after every row, the rows above the clip included.
        for (; nextRow < row; ++nextRow) {
            zoomX += zoomXStep;
            zoomY += zoomYStep;
        }
        if (!UsableZoom(zoomX) || !UsableZoom(zoomY)) return false;
        zx.Set(zoomX);
        zy.Set(zoomY);
        return true;
    }
    uint16_t At(int64_t a, int64_t b) { return Tiled::At(zx(a), zy(b)); }
};

struct Recoloured : ZoomedTiled {
    std::array<uint16_t, 32> red{}, green{}, blue{};
    detail::Five five = detail::FiveBits();
    using ZoomedTiled::ZoomedTiled;
    void Scales(float r, float g, float b)
    {
        // The products are not clamped: bits above 31 spill into the next channel.
        for (int c = 0; c < 32; ++c) {
            red[size_t(c)] = uint16_t(uint32_t(detail::TruncClamped(c * double(r))) << five.r);
            green[size_t(c)] = uint16_t(uint32_t(detail::TruncClamped(c * double(g))) << five.g);
            blue[size_t(c)] = uint16_t(uint32_t(detail::TruncClamped(c * double(b))) << five.b);
        }
    }
    // Every opaque source pixel is written, also one that recolours to black.
    uint32_t At(int64_t a, int64_t b)
    {
        const uint16_t p = ZoomedTiled::At(a, b);
        if (p == 0) return 0;
        return 0x10000u | red[size_t(five.R(p))] | green[size_t(five.G(p))] | blue[size_t(five.B(p))];
    }
};

}  // namespace

int BltRotate(int left, int top, int right, int bottom, int angle, int slot, int srcLeft,
              int srcTop, int srcRight, int srcBottom)
{
    Bounded sampler(srcRight - srcLeft, srcBottom - srcTop);
    return RotateWalk(left, top, right, bottom, angle, slot, srcLeft, srcTop, srcRight, srcBottom,
                      int64_t(srcRight) - srcLeft, int64_t(srcBottom) - srcTop, sampler);
}

int BltRotateTile(int left, int top, int right, int bottom, int angle, int slot, int srcLeft,
                  int srcTop, int srcRight, int srcBottom)
{
    if (srcRight <= srcLeft || srcBottom <= srcTop) return 1;  // a zero-size tile
    Tiled sampler(srcRight - srcLeft, srcBottom - srcTop);
    return RotateWalk(left, top, right, bottom, angle, slot, srcLeft, srcTop, srcRight, srcBottom,
                      int64_t(srcRight) - srcLeft, int64_t(srcBottom) - srcTop, sampler);
}

int BltRotateZoom(int left, int top, int right, int bottom, int angle, float zoom, int slot,
                  int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    if (!UsableZoom(zoom)) return 1;
    const int sw = srcRight - srcLeft, sh = srcBottom - srcTop;
    ZoomedBounded sampler(sw, sh, zoom);
    return RotateWalk(left, top, right, bottom, angle, slot, srcLeft, srcTop, srcRight, srcBottom,
                      detail::TruncClamped(double(sw) * zoom), detail::TruncClamped(double(sh) * zoom),
                      sampler);
}

int BltRotateTileZoom(int dstLeft, int dstTop, int dstRight, int dstBottom, int angle, float zoom,
                      int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    if (!UsableZoom(zoom) || srcRight <= srcLeft || srcBottom <= srcTop) return 1;
    ZoomedTiled sampler(srcRight - srcLeft, srcBottom - srcTop, zoom, 0.0f, zoom, 0.0f);
    return RotateWalk(dstLeft, dstTop, dstRight, dstBottom, angle, slot, srcLeft, srcTop, srcRight,
                      srcBottom, int64_t(srcRight) - srcLeft, int64_t(srcBottom) - srcTop, sampler);
}

int BltRotateTileZoomRgb(int dstLeft, int dstTop, int dstRight, int dstBottom, int angle,
                         float zoomX, float zoomXStep, float zoomY, float zoomYStep,
                         float redScale, float greenScale, float blueScale, int slot, int srcLeft,
                         int srcTop, int srcRight, int srcBottom)
{
    if (srcRight <= srcLeft || srcBottom <= srcTop) return 1;
    Recoloured sampler(srcRight - srcLeft, srcBottom - srcTop, zoomX, zoomXStep, zoomY, zoomYStep);
    sampler.Scales(redScale, greenScale, blueScale);
    return RotateWalk(dstLeft, dstTop, dstRight, dstBottom, angle, slot, srcLeft, srcTop, srcRight,
                      srcBottom, int64_t(srcRight) - srcLeft, int64_t(srcBottom) - srcTop, sampler);
}

int BltMirror(int x, int y, int mode, int slot, int srcLeft, int srcTop, int srcRight,
              int srcBottom)
{
    if (mode < 0 || mode > 3) return 1;
    // Mirrored reads reach the far side of the source rectangle: it must lie in the picture.
    if (!detail::SourceInside(SlotSurface(slot), srcLeft, srcTop, srcRight, srcBottom))
        return SlotSurface(slot) ? 1 : 0;
    const int W = srcRight - srcLeft, H = srcBottom - srcTop;
    const bool flipX = mode & 1, flipY = mode & 2;
    return detail::LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const detail::Span& s) {
            // k, j: the block's first pixel within the unclipped picture.
            const int k = s.sx - srcLeft, j = s.sy - srcTop;
            for (int row = 0; row < s.h; ++row) {
                const int sy = srcTop + (flipY ? H - 1 - (j + row) : j + row);
                uint16_t* dp = dst.row(s.dy + row) + s.dx;
                if (flipX) {
                    const uint16_t* sp = src.row(sy) + srcLeft + W - 1 - k;
                    for (int col = 0; col < s.w; ++col) {
                        const uint16_t p = sp[-col];
                        if (p != 0) dp[col] = p;
                    }
                } else {
                    const uint16_t* sp = src.row(sy) + srcLeft + k;
                    for (int col = 0; col < s.w; ++col) {
                        const uint16_t p = sp[col];
                        if (p != 0) dp[col] = p;
                    }
                }
            }
        });
}

int BltRipple(int x, int y, int amplitude, int frequency, int step, float scale, float shear,
              int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    if (step < 1) return 1;
    const pf::Surface* back = BackBuffer;
    return detail::LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const detail::Span& s) {
            const int64_t clipLeft = std::max(ClipRect.left, 0);
            const int64_t clipTop = std::max(ClipRect.top, 0);
            const int64_t clipRight = std::min(ClipRect.right, pf::surfaceWidth(back));
            const int64_t clipBottom = std::min(ClipRect.bottom, pf::surfaceHeight(back));
            // The source origin as moved by the clipping; the widths are measured from it.
            const float du = 2.0f / float(srcRight - s.sx);
            const float dv = 2.0f / float(srcBottom - s.sy);
            const float amp = float(amplitude), freq = float(frequency);
            for (int row = 0; row < s.h; row += step) {
                const float v = dv * float(row) - 1.0f;
                const uint16_t* sp = src.row(s.sy + row) + s.sx;
                for (int col = 0; col < s.w; col += step) {
                    const float u = du * float(col) - 1.0f;
                    const float e = std::exp(v * v - u * u);
                    const float c = std::cos(std::sqrt(u * u + v * v) * freq);
                    const float lift = (c * e + 1.0f) * amp / 2.0f + float(row);
                    const int64_t tx = s.dx + int64_t(detail::TruncClamped((float(col) + float(row) * shear) * scale));
                    const int64_t ty = s.dy + int64_t(detail::TruncClamped(lift * scale));
                    if (tx >= clipLeft && tx < clipRight && ty >= clipTop && ty < clipBottom)
                        dst.row(int(ty))[tx] = sp[col];
                }
            }
        });
}

}  // namespace kzDraw
