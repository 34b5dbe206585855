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
std::array<uint32_t, MaxRow> rowA, rowB, rowC, rowD;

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

template <class Five>
void SpreadRow(const Five& five, const uint16_t* row, int width, uint32_t* out)
{
    for (int c = 0; c < width; ++c) out[c] = five.Spread(row[c]);
}

// One row of the rising filter: pixel out[c] for c in 1..w-2 becomes the (faded) mean around
// the pixel below it or that pixel itself. own, below, below2: spread copies of this row and
// the two below it, as they were before the call.
//
// The counter restarts at 0 after every copy and the table holds 0, 1 or 2, so the choices
// follow the table alone: an entry of 2 gives one mean and then a copy, any other entry one
// copy; each copy moves the position on. A counter of 1 carries a pending copy into the row.
template <class Five>
void RiseRow(const Five& five, uint32_t fade, RiseState& state, uint16_t* out, const uint16_t* from,
             const uint32_t* own, const uint32_t* below, const uint32_t* below2, int w)
{
    const auto mean = [&](int c) {
        return five.Gather(Fade(((below[c - 1] + below[c + 1] + own[c] + below2[c]) >> 2) & SpreadMask, fade));
    };
    int c = 1;
    if (state.counter == 1 && c <= w - 2) {
        out[c] = from[c];
        ++c;
        state.counter = 0;
        state.position.Take();
    }
    // Two pixels may be written per entry: the second is always the copy, which the next
    // entry overwrites when this entry gave only a copy.
    while (c + 1 <= w - 2) {
        const bool twice = RandomTable[size_t(state.position.at)] == 2;
        const uint16_t blurred = mean(c);  // worked out either way: no branch to mispredict
        out[c] = twice ? blurred : from[c];
        out[c + 1] = from[c + 1];
        c += twice ? 2 : 1;
        state.position.Take();
    }
    // The last column: a mean leaves the entry's copy for the next row.
    if (c == w - 2) {
        if (RandomTable[size_t(state.position.at)] == 2) {
            out[c] = mean(c);
            state.counter = 1;
        } else {
            out[c] = from[c];
            state.position.Take();
        }
    }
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
    return WithBack([&](const pf::PixelView& v) {
        if (w < 3 || h < 3 || w > MaxRow) return;
        detail::WithFive([&](const auto& five) {
            // Spread copies of the written row (own), the row below it and the one below that,
            // all still as they were before the call.
            uint32_t *own = rowA.data(), *below = rowB.data(), *below2 = rowC.data();
            SpreadRow(five, v.row(a.top + 1) + a.left, w, own);
            SpreadRow(five, v.row(a.top + 2) + a.left, w, below);
            for (int r = 1; r <= h - 2; ++r) {
                SpreadRow(five, v.row(a.top + r + 2) + a.left, w, below2);
                RiseRow(five, fade, state, v.row(a.top + r) + a.left, v.row(a.top + r + 1) + a.left, own, below,
                        below2, w);
                std::swap(own, below);
                std::swap(below, below2);
            }
        });
    });
}

// The blur in place, row by row: each pixel takes the mean of its left and upper neighbours
// (already blurred) and its right and lower ones (not yet). The rows are kept spread: the
// row above as blurred, the others as they were. Every pixel waits for its left neighbour,
// so two rows run side by side, the lower one a pixel behind (its upper neighbour is then
// done), which gives the processor two independent chains.
template <bool Fading, class Five>
void BlurRows(const Five& five, uint32_t fade, const pf::PixelView& v, const Area& a)
{
    const int w = a.Width(), h = a.Height();
    const auto mean = [fade](uint32_t sum) {
        const uint32_t m = (sum >> 2) & SpreadMask;
        if constexpr (Fading) return Fade(m, fade);
        (void)fade;  // read only by the fading blur
        return m;
    };
    uint32_t *above = rowA.data(), *own = rowB.data(), *lower = rowC.data(), *next = rowD.data();
    SpreadRow(five, v.row(a.top) + a.left, w, above);
    SpreadRow(five, v.row(a.top + 1) + a.left, w, own);
    int r = 1;
    for (; r + 1 <= h - 2; r += 2) {
        // Rows r (own) and r + 1 (lower); next is row r + 2.
        SpreadRow(five, v.row(a.top + r + 1) + a.left, w, lower);
        SpreadRow(five, v.row(a.top + r + 2) + a.left, w, next);
        uint32_t left = own[0], leftLower = lower[0];
        left = mean(left + above[1] + own[2] + lower[1]);
        own[1] = left;
        for (int c = 2; c <= w - 2; ++c) {
            left = mean(left + above[c] + own[c + 1] + lower[c]);
            own[c] = left;
            leftLower = mean(leftLower + own[c - 1] + lower[c] + next[c - 1]);
            lower[c - 1] = leftLower;
        }
        lower[w - 2] = mean(leftLower + own[w - 2] + lower[w - 1] + next[w - 2]);
        uint16_t* row = v.row(a.top + r) + a.left;
        uint16_t* rowBelow = v.row(a.top + r + 1) + a.left;
        for (int c = 1; c <= w - 2; ++c) row[c] = five.Gather(own[c]);
        for (int c = 1; c <= w - 2; ++c) rowBelow[c] = five.Gather(lower[c]);
        // lower (blurred) is the next pair's row above, next its first row.
        std::swap(above, lower);
        std::swap(own, next);
    }
    if (r == h - 2) {
        SpreadRow(five, v.row(a.top + r + 1) + a.left, w, next);
        uint32_t left = own[0];
        for (int c = 1; c <= w - 2; ++c) {
            left = mean(left + above[c] + own[c + 1] + next[c]);
            own[c] = left;
        }
        uint16_t* row = v.row(a.top + r) + a.left;
        for (int c = 1; c <= w - 2; ++c) row[c] = five.Gather(own[c]);
    }
}

int Blur(uint32_t fade, int left, int top, int width, int height)
{
    if (!BackBuffer) return 0;
    Area a;
    if (!Cut(left, top, width, height, pf::surfaceWidth(BackBuffer), pf::surfaceHeight(BackBuffer), a))
        return WithBack([](const pf::PixelView&) {});
    return WithBack([&](const pf::PixelView& v) {
        if (a.Width() < 3 || a.Height() < 3 || a.Width() > MaxRow) return;
        detail::WithFive([&](const auto& five) {
            if (fade)
                BlurRows<true>(five, fade, v, a);
            else
                BlurRows<false>(five, fade, v, a);
        });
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
