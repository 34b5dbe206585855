// Screen-area filters over the back buffer, in place. The blurs work on components spread
// 10 bits apart, so four neighbours are summed, halved twice and faded in a few operations.
#include "kzDrawFilter.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "kzDraw.h"
#include "kzDrawLocked.h"
#include "platform/pfSystem.h"

namespace kzDraw {
namespace {

using detail::SpreadMask;
using detail::SpreadOnes;

// A position in RandomTable: one that has just used the last entry goes on at a random
// entry among the first thousand.
struct TablePosition {
    int at = 0;
    int Take()
    {
        const int value = RandomTable[size_t(at)];
        at = at + 1 < RandomTableSize ? at + 1 : pf::random15() % 1000;
        return value;
    }
};

struct RiseState {
    int counter = 0;
    TablePosition position;
};
RiseState rise, riseFade;
TablePosition noise, noiseRgb;

// Spread rows of the widest back buffer a surface may have.
constexpr int MaxRow = 16384;
std::array<uint32_t, MaxRow> rowA, rowB, rowC;

// An area cut to [0, width) x [0, height); false when nothing is left.
struct Area {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};
bool Cut(int left, int top, int64_t width, int64_t height, int surfaceWidth, int surfaceHeight,
         Area& out)
{
    const int64_t l = std::max<int64_t>(left, 0), t = std::max<int64_t>(top, 0);
    const int64_t r = std::min<int64_t>(int64_t(left) + width, surfaceWidth);
    const int64_t b = std::min<int64_t>(int64_t(top) + height, surfaceHeight);
    if (r <= l || b <= t) return false;
    out = Area{int(l), int(t), int(r), int(b)};
    return true;
}

// Runs body(view) with the back buffer locked; 0 when the lock fails.
template <class Body>
int WithBack(Body body)
{
    pf::Surface* back = BackBuffer;
    if (!back) return 0;
    pf::PixelView view;
    if (pf::lockSurface(back, view) != pf::Status::Ok) return 0;
    body(view);
    pf::unlockSurface(back);
    return 1;
}

// The channels to fade, as 1 in each flagged channel's spread place.
uint32_t FadeFlags(int red, int green, int blue)
{
    return (red ? 1u << 20 : 0) | (green ? 1u << 10 : 0) | (blue ? 1u : 0);
}

// One step darker in the flagged channels that are not 0 (values spread, 0..31 each).
inline uint32_t Fade(uint32_t s, uint32_t flags)
{
    return s - (((s + SpreadMask) >> 5) & flags);
}

void SpreadRow(const detail::Five& five, const uint16_t* row, int width, uint32_t* out)
{
    for (int c = 0; c < width; ++c) out[c] = five.Spread(row[c]);
}

int Rise(RiseState& state, uint32_t fade, int left, int top, int width, int height)
{
    if (!BackBuffer) return 0;
    // The row below the area is read too: the area and that row must lie in the back buffer.
    Area a;
    if (!Cut(left, top, int64_t(width), int64_t(height) + 1, pf::surfaceWidth(BackBuffer),
             pf::surfaceHeight(BackBuffer), a))
        return WithBack([](const pf::PixelView&) {});
    const int w = a.Width(), h = a.Height() - 1;
    const detail::Five five = detail::FiveBits();
    return WithBack([&](const pf::PixelView& v) {
        if (w < 3 || h < 3 || w > MaxRow) return;
        // Spread copies of the written row (own), the row below it and the one below that,
        // all still as they were before the call.
        uint32_t *own = rowA.data(), *below = rowB.data(), *below2 = rowC.data();
        SpreadRow(five, v.row(a.top + 1) + a.left, w, own);
        SpreadRow(five, v.row(a.top + 2) + a.left, w, below);
        int counter = state.counter;
        for (int r = 1; r <= h - 2; ++r) {
            SpreadRow(five, v.row(a.top + r + 2) + a.left, w, below2);
            uint16_t* out = v.row(a.top + r) + a.left;
            const uint16_t* from = v.row(a.top + r + 1) + a.left;
            for (int c = 1; c <= w - 2; ++c) {
                if (++counter < RandomTable[size_t(state.position.at)]) {
                    const uint32_t sum = below[c - 1] + below[c + 1] + own[c] + below2[c];
                    out[c] = five.Gather(Fade((sum >> 2) & SpreadMask, fade));
                } else {
                    out[c] = from[c];
                    counter = 0;
                    state.position.Take();
                }
            }
            std::swap(own, below);
            std::swap(below, below2);
        }
        state.counter = counter;
    });
}

int Blur(uint32_t fade, int left, int top, int width, int height)
{
    if (!BackBuffer) return 0;
    Area a;
    if (!Cut(left, top, width, height, pf::surfaceWidth(BackBuffer), pf::surfaceHeight(BackBuffer), a))
        return WithBack([](const pf::PixelView&) {});
    const int w = a.Width(), h = a.Height();
    const detail::Five five = detail::FiveBits();
    return WithBack([&](const pf::PixelView& v) {
        if (w < 3 || h < 3 || w > MaxRow) return;
        uint32_t* partial = rowA.data();
        for (int r = 1; r <= h - 2; ++r) {
            uint16_t* row = v.row(a.top + r) + a.left;
            const uint16_t* above = v.row(a.top + r - 1) + a.left;  // already blurred
            const uint16_t* below = v.row(a.top + r + 1) + a.left;
            // Everything but the left neighbour is known before the row: the row above is
            // done, the right and lower neighbours are still unblurred.
            for (int c = 1; c <= w - 2; ++c)
                partial[c] = five.Spread(above[c]) + five.Spread(row[c + 1]) + five.Spread(below[c]);
            uint32_t left = five.Spread(row[0]);
            for (int c = 1; c <= w - 2; ++c) {
                left = Fade(((partial[c] + left) >> 2) & SpreadMask, fade);
                row[c] = five.Gather(left);
            }
        }
    });
}

int Zoom(int factor, int x, int y, int width, int height, int sparse)
{
    pf::Surface* back = BackBuffer;
    pf::Surface* work = SlotSurface(0);
    if (!back || !work || work == back) return 0;
    Area a;
    const bool any = Cut(x, y, width, height, pf::surfaceWidth(back), pf::surfaceHeight(back), a);
    // The zoomed area must also fit the work buffer.
    const int w = any ? std::min(a.Width(), pf::surfaceWidth(work) / factor) : 0;
    const int h = any ? std::min(a.Height(), pf::surfaceHeight(work) / factor) : 0;
    const int block = sparse ? factor / 2 : factor;  // sparse: only the top-left 1 x 1 or 2 x 2
    const bool ok = detail::WithLocks(work, back, [&](const pf::PixelView& dst, const pf::PixelView& src) {
        for (int r = 0; r < h; ++r) {
            const uint16_t* sp = src.row(a.top + r) + a.left;
            for (int j = 0; j < block; ++j) {
                uint16_t* dp = dst.row(r * factor + j);
                for (int c = 0; c < w; ++c)
                    for (int i = 0; i < block; ++i) dp[c * factor + i] = sp[c];
            }
        }
    });
    if (!ok) return 0;
    if (w > 0 && h > 0) BltClipOpaque(a.left, a.top, 0, 0, 0, factor * w, factor * h);
    return 1;
}

int Noise(TablePosition& position, uint32_t channels, int shift, int x, int y, int width,
          int height)
{
    if (!BackBuffer) return 0;
    Area a;
    const bool any = Cut(x, y, width, height, pf::surfaceWidth(BackBuffer), pf::surfaceHeight(BackBuffer), a);
    // Beyond 5 every non-zero grain saturates anyway; a negative shift adds the plain grain.
    shift = std::clamp(shift, 0, 5);
    const detail::Five five = detail::FiveBits();
    // For each grain value (0, 1, 2) and 5-bit component, the saturated sum in place.
    std::array<std::array<uint16_t, 96>, 3> add{};
    for (int n = 0; n < 3; ++n)
        for (int v = 0; v < 32; ++v) {
            const int grain = n << shift;
            const auto sum = [&](uint32_t flag) { return flag ? std::min(v + grain, 31) : v; };
            add[size_t(n)][size_t(v)] = five.Pack(sum(channels & 1u << 20), 0, 0);
            add[size_t(n)][size_t(32 + v)] = five.Pack(0, sum(channels & 1u << 10), 0);
            add[size_t(n)][size_t(64 + v)] = five.Pack(0, 0, sum(channels & 1u));
        }
    return WithBack([&](const pf::PixelView& v) {
        if (!any) return;
        for (int r = a.top; r < a.bottom; ++r) {
            uint16_t* row = v.row(r);
            for (int c = a.left; c < a.right; ++c) {
                const uint16_t* t = add[size_t(position.Take())].data();
                const uint16_t p = row[c];
                row[c] = t[five.R(p)] | t[32 + five.G(p)] | t[64 + five.B(p)];
            }
        }
    });
}

}  // namespace

int RiseArea(int left, int top, int width, int height)
{
    return Rise(rise, 0, left, top, width, height);
}

int RiseAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int left, int top, int width,
                 int height)
{
    return Rise(riseFade, FadeFlags(fadeRed, fadeGreen, fadeBlue), left, top, width, height);
}

int BlurArea(int left, int top, int width, int height) { return Blur(0, left, top, width, height); }

int BlurAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int left, int top, int width,
                 int height)
{
    return Blur(FadeFlags(fadeRed, fadeGreen, fadeBlue), left, top, width, height);
}

int ZoomArea2(int x, int y, int width, int height, int sparse)
{
    return Zoom(2, x, y, width, height, sparse);
}

int ZoomArea4(int x, int y, int width, int height, int sparse)
{
    return Zoom(4, x, y, width, height, sparse);
}

int MosaicCircle(int x, int y, int radius, int cell)
{
    if (cell < 1) return 1;
    pf::Surface* back = BackBuffer;
    if (!back) return 0;
    const int64_t sw = pf::surfaceWidth(back), sh = pf::surfaceHeight(back);
    // Offsets from the centre, cut to the back buffer.
    const int64_t x0 = std::max<int64_t>(-int64_t(radius), -int64_t(x));
    const int64_t y0 = std::max<int64_t>(-int64_t(radius), -int64_t(y));
    const int64_t x1 = std::min<int64_t>(radius, sw - x), y1 = std::min<int64_t>(radius, sh - y);
    const int64_t r2 = int64_t(radius) * radius;
    return WithBack([&](const pf::PixelView& v) {
        for (int64_t dy = y0; dy < y1; dy += cell) {
            const int64_t ch = std::min<int64_t>(cell, sh - (y + dy));
            for (int64_t dx = x0; dx < x1; dx += cell) {
                const int64_t cw = std::min<int64_t>(cell, sw - (x + dx));
                const uint16_t colour = v.row(int(y + dy))[x + dx];
                for (int64_t k = 0; k < ch; ++k) {
                    const int64_t j = dy + k;
                    uint16_t* row = v.row(int(y + j));
                    // trunc(sqrt(i^2 + j^2)) < radius, in whole numbers.
                    for (int64_t i = dx; i < dx + cw; ++i)
                        if (i * i + j * j < r2) row[x + i] = colour;
                }
            }
        }
    });
}

int NoiseArea(int shift, int x, int y, int width, int height)
{
    return Noise(noise, SpreadOnes, shift, x, y, width, height);
}

int NoiseAreaRgb(int noiseRed, int noiseGreen, int noiseBlue, int shift, int x, int y, int width,
                 int height)
{
    return Noise(noiseRgb, FadeFlags(noiseRed, noiseGreen, noiseBlue), shift, x, y, width, height);
}

namespace detail {
void ResetFilterState()
{
    rise = RiseState{};
    riseFade = RiseState{};
    noise = TablePosition{};
    noiseRgb = TablePosition{};
}
}  // namespace detail

}  // namespace kzDraw
