// Recolouring and filter blits.
#include "kzDrawColor.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "kzDraw.h"
#include "kzDrawLocked.h"

namespace kzDraw {
namespace {

using detail::Full;
using detail::LockedBlit;
using detail::LockedFrame;
using detail::Span;

// Blur column sums, one per channel and drawn column (the widest drawn block is the widest
// back buffer a surface may have).
constexpr int MaxBlurWidth = 16384;
// Three 64-bit rows of per-column sums, one per channel, shared by every BltBlur call. Spans wider
// than a row are left undrawn.
std::array<int64_t, 3 * MaxBlurWidth> blurColumns;

}  // namespace

int BltChannels(int x, int y, int red, int green, int blue, int slot, int srcLeft, int srcTop,
                int srcRight, int srcBottom)
{
    // Keeps only the chosen channels' bits of each source pixel. The destination is ignored, so
    // red alone draws the picture's red part over whatever is below.
    const uint16_t mask = uint16_t((red ? PixelFormat.redMask : 0) | (green ? PixelFormat.greenMask : 0) |
                                   (blue ? PixelFormat.blueMask : 0));
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t) -> uint16_t { return s & mask; });
}

int BltLevel(int x, int y, float level, int slot, int srcLeft, int srcTop, int srcRight,
             int srcBottom)
{
    return BltScaleRgb(x, y, level, level, level, slot, srcLeft, srcTop, srcRight, srcBottom);
}

int BltScaleRgb(int x, int y, float scaleR, float scaleG, float scaleB, int slot, int srcLeft,
                int srcTop, int srcRight, int srcBottom)
{
    const Full f = detail::FullBits();
    if (!f.Fits()) return 1;
    // trunc(component x factor) for every component, shifted into place; the product of a
    // small int and a float is exact in double.
    std::array<uint16_t, 3 * 64> t{};
    const float scales[3] = {scaleR, scaleG, scaleB};
    for (int c = 0; c < 3; ++c)
        for (uint32_t v = 0; v <= f.max[c]; ++v)
            t[size_t(c * 64) + v] = uint16_t(uint32_t(detail::TruncClamped(v * double(scales[c]))) << f.shift[c]);
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [&](uint16_t s, uint16_t) -> uint16_t {
                          return t[f.Get(s, 0)] | t[64 + f.Get(s, 1)] | t[128 + f.Get(s, 2)];
                      });
}

int BltSubLevel(int x, int y, int level, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom)
{
    return BltSubRgb(x, y, level, level, level, slot, srcLeft, srcTop, srcRight, srcBottom);
}

int BltSubRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int srcLeft,
              int srcTop, int srcRight, int srcBottom)
{
    const detail::Five five = detail::FiveBits();
    // SubTable[c * 1024 + a * 32 + b] = max(a - b, 0) in place, with b = 31 - level.
    const uint16_t* red = SubTable.data() + (31 - detail::Level31(levelR));
    const uint16_t* green = SubTable.data() + 1024 + (31 - detail::Level31(levelG));
    const uint16_t* blue = SubTable.data() + 2048 + (31 - detail::Level31(levelB));
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t) -> uint16_t {
                          return red[five.R(s) * 32] | green[five.G(s) * 32] | blue[five.B(s) * 32];
                      });
}

int BltGrey(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const detail::Five five = detail::FiveBits();
    // Grey levels already packed into all three channels.
    std::array<uint16_t, GreyTableSize> grey{};
    for (int i = 0; i < GreyTableSize; ++i) {
        const int g = GreyTable[size_t(i)];
        grey[size_t(i)] = five.Pack(g, g, g);
    }
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [&](uint16_t s, uint16_t) -> uint16_t {
                          return grey[size_t(five.R(s) + five.G(s) + five.B(s))];
                      });
}

int BltBlur(int x, int y, int n, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    // A block size below 1 draws nothing but still reports 1.
    if (n < 1) return 1;
    const detail::Five five = detail::FiveBits();
    return LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
            if (s.w > MaxBlurWidth) return;
            // The block, shrunk to the drawn rectangle, starts at the pixel and is pulled back
            // to end inside it. Column sums over the block's rows slide down with the rows.
            const int bw = std::min(n, s.w), bh = std::min(n, s.h);
            const int64_t area = int64_t(bw) * bh;
            int64_t* sums[3] = {blurColumns.data(), blurColumns.data() + MaxBlurWidth,
                                blurColumns.data() + 2 * MaxBlurWidth};
            const auto addRow = [&](int row, int sign) {
                const uint16_t* sp = src.row(s.sy + row) + s.sx;
                for (int col = 0; col < s.w; ++col) {
                    sums[0][col] += sign * five.R(sp[col]);
                    sums[1][col] += sign * five.G(sp[col]);
                    sums[2][col] += sign * five.B(sp[col]);
                }
            };
            // Only the first s.w sums are cleared and used.
            for (auto* sum : sums) std::fill(sum, sum + s.w, 0);
            for (int row = 0; row < bh; ++row) addRow(row, 1);
            int blockTop = 0;
            for (int row = 0; row < s.h; ++row) {
                const int top = std::min(row, s.h - bh);
                // Slides the block down by dropping its top row and adding the row below its
                // bottom.
                for (; blockTop < top; ++blockTop) {
                    addRow(blockTop, -1);
                    addRow(blockTop + bh, 1);
                }
                const uint16_t* sp = src.row(s.sy + row) + s.sx;
                uint16_t* dp = dst.row(s.dy + row) + s.dx;
                // Sliding sum over the block's columns.
                int64_t r = 0, g = 0, b = 0;
                for (int col = 0; col < bw; ++col) {
                    r += sums[0][col];
                    g += sums[1][col];
                    b += sums[2][col];
                }
                int blockLeft = 0;
                for (int col = 0; col < s.w; ++col) {
                    const int left = std::min(col, s.w - bw);
                    // Slides the horizontal sum right one column at a time, which keeps each
                    // pixel's cost constant whatever n is.
                    for (; blockLeft < left; ++blockLeft) {
                        r += sums[0][blockLeft + bw] - sums[0][blockLeft];
                        g += sums[1][blockLeft + bw] - sums[1][blockLeft];
                        b += sums[2][blockLeft + bw] - sums[2][blockLeft];
                    }
                    // Transparent source pixels are left undrawn but still count in the sums as
                    // zero components, so blocks that overlap them come out darker. The division
                    // truncates.
                    if (sp[col] != 0) dp[col] = five.Pack(int(r / area), int(g / area), int(b / area));
                }
            }
        });
}

int BltSmoothEdge(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const detail::Five five = detail::FiveBits();
    return LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
            for (int row = 0; row < s.h; ++row) {
                const uint16_t* sp = src.row(s.sy + row) + s.sx;
                uint16_t* dp = dst.row(s.dy + row) + s.dx;
                // At the span's first and last rows the missing neighbour is null, and pixels on
                // the drawn rectangle's border look only inward.
                const uint16_t* above = row > 0 ? src.row(s.sy + row - 1) + s.sx : nullptr;
                const uint16_t* below = row < s.h - 1 ? src.row(s.sy + row + 1) + s.sx : nullptr;
                const uint16_t* dAbove = row > 0 ? dst.row(s.dy + row - 1) + s.dx : nullptr;
                const uint16_t* dBelow = row < s.h - 1 ? dst.row(s.dy + row + 1) + s.dx : nullptr;
                for (int col = 0; col < s.w; ++col) {
                    const uint16_t p = sp[col];
                    if (p == 0) continue;
                    int r = five.R(p), g = five.G(p), b = five.B(p), count = 1;
                    // A transparent neighbour lets the background behind it in.
                    const auto take = [&](uint16_t neighbour, uint16_t behind) {
                        // Only transparent neighbours count. Their destination pixels were skipped
                        // by this same pass, so the colour added is the untouched background.
                        if (neighbour != 0) return;
                        r += five.R(behind);
                        g += five.G(behind);
                        b += five.B(behind);
                        ++count;
                    };
                    if (col > 0) take(sp[col - 1], dp[col - 1]);
                    if (col < s.w - 1) take(sp[col + 1], dp[col + 1]);
                    if (above) take(above[col], dAbove[col]);
                    if (below) take(below[col], dBelow[col]);
                    // For example, a pixel of red 31 with two transparent neighbours over black
                    // gives count 3 and red 31 / 3 = 10. A pixel with no transparent neighbour is
                    // copied unchanged.
                    dp[col] = count > 1 ? five.Pack(r / count, g / count, b / count) : p;
                }
            }
        });
}

}  // namespace kzDraw
