// Edge-extending, displacement and glow blits.
#include "kzDrawGlow.h"

#include <algorithm>
#include <cstdint>

#include "kzDraw.h"
#include "kzDrawLocked.h"

namespace kzDraw {
namespace {

using detail::Span;
using detail::SpreadMask;
using detail::SpreadOnes;

// The position is shared by every BltGlow call, so the same source gets different grain each time.
int glowPosition = 0;  // in RandomTable; wraps from the last entry to 0

// Spread components summed, each kept to 31 (each sum at most 62).
inline uint32_t Saturate(uint32_t s)
{
    // Bit 5 of each summed component marks overflow, and multiplying by 31 sets that component's
    // low five bits. Example: 20 + 25 = 45; its bit 5 is set, and 45 | 31 = 63, whose low five
    // bits are 31.
    const uint32_t over = (s >> 5) & SpreadOnes;
    return (s | over * 31) & SpreadMask;
}

}  // namespace

// Source pixels of 0 are skipped, and one edge is repeated outward. Mode 0 repeats column e
// rightwards and mode 2 repeats row e downwards. Mode 1 repeats column e leftwards, including the
// screen left of the block, and mode 3 repeats row e upwards, including the screen above it.
int BltEdgeStretch(int x, int y, int mode, int edge, int slot, int srcLeft, int srcTop,
                   int srcRight, int srcBottom)
{
    pf::Surface* picture = SlotSurface(slot);
    pf::Surface* back = BackBuffer;
    if (!picture || !back) return 0;
    // Modes 0 and 2 stretch the block to the screen's width or height.
    const int64_t right = mode == 0 ? int64_t(ScreenWidth) - srcLeft : srcRight;
    const int64_t bottom = mode == 2 ? int64_t(ScreenHeight) - srcTop : srcBottom;
    if (right > INT32_MAX || right < INT32_MIN || bottom > INT32_MAX || bottom < INT32_MIN) return 1;
    Span s;
    if (!detail::ClipBlit(x, y, srcLeft, srcTop, int(right), int(bottom), back, s)) return 1;
    // A bad mode or a source origin clipped below 0 draws nothing yet reports success.
    if (mode < 0 || mode > 3 || s.sx < 0 || s.sy < 0) return 1;
    // What the mode reads must lie in the source rectangle and the picture: the edge is kept
    // to the last column (row) there. Modes 1 and 3 read only their own block.
    const int pw = pf::surfaceWidth(picture), ph = pf::surfaceHeight(picture);
    int64_t last = 0;
    if (mode == 0) {
        if (s.sy + s.h > ph) return 1;
        // This is the span-relative index of the last column inside both the source rectangle and
        // the picture. Example: srcRight 100, picture width 80 and s.sx 10 give 69.
        last = std::min<int64_t>(srcRight, pw) - 1 - s.sx;
    } else if (mode == 2) {
        if (s.sx + s.w > pw) return 1;
        last = std::min<int64_t>(srcBottom, ph) - 1 - s.sy;
    } else {
        if (!detail::InsidePicture(s, picture)) return 1;
        last = mode == 1 ? s.w - 1 : s.h - 1;
    }
    if (last < 0) return 1;
    // Casting to uint16_t turns a negative edge into a large value, which is then capped at last.
    // Example: -1 becomes 65535, then last.
    const int e = int(std::min<int64_t>(uint16_t(edge), last));
    const bool ok = detail::WithLocks(picture, back, [&](const pf::PixelView& src, const pf::PixelView& dst) {
        if (mode == 3) {
            // Screen rows above the block take row edge, transparent or not, clip or not.
            const uint16_t* sp = src.row(s.sy + e) + s.sx;
            // Rows 0 to s.dy - 1 receive row e opaquely, zero pixels included.
            for (int row = 0; row < s.dy; ++row) std::copy(sp, sp + s.w, dst.row(row) + s.dx);
        }
        for (int r = 0; r < s.h; ++r) {
            const int sourceRow = mode == 2 ? std::min(r, e) : mode == 3 ? std::max(r, e) : r;
            const uint16_t* sp = src.row(s.sy + sourceRow) + s.sx;
            uint16_t* dp = dst.row(s.dy + r);
            // Mode 1 fills columns 0 to s.dx - 1 with sp[e], even when it is 0.
            if (mode == 1) std::fill(dp, dp + s.dx, sp[e]);  // screen columns left of the block
            dp += s.dx;
            for (int c = 0; c < s.w; ++c) {
                const int column = mode == 0 ? std::min(c, e) : mode == 1 ? std::max(c, e) : c;
                const uint16_t p = sp[column];
                if (p != 0) dp[c] = p;
            }
        }
    });
    // The result is 0 only when a lock failed.
    return ok ? 1 : 0;
}

int BltDisplace(int x, int y, float level, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom)
{
    // level 1 gives lift 0. level 0 gives lift 31, so no 5-bit red exceeds it and nothing moves.
    const int lift = detail::TruncClamped(31.0f - level * 31.0f);
    const detail::Five five = detail::FiveBits();
    return detail::LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
            for (int r = 0; r < s.h; ++r) {
                const uint16_t* sp = src.row(s.sy + r) + s.sx;
                uint16_t* dp = dst.row(s.dy + r) + s.dx;
                const int reach = s.h - r;  // a shift must stay inside the block
                for (int c = 0; c < s.w; ++c) {
                    if (sp[c] == 0) continue;
                    const int64_t d = int64_t(five.R(sp[c])) - lift;
                    // Shifts from 1 to reach - 1 are used, so the read row stays inside the block.
                    if (d < 1 || d >= reach) continue;
                    // The copy comes from d rows lower on the screen. Rows run top to bottom, so
                    // that row has not yet been rewritten in this pass.
                    dp[c] = dst.row(s.dy + r + int(d))[s.dx + c];
                }
            }
        });
}

int BltGlow(int x, int y, int redShift, int greenShift, int blueShift, int directions,
            int drawSource, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const detail::Five five = detail::FiveBits();
    // Shifts past 5 leave nothing of a 5-bit component.
    const int shifts[3] = {std::clamp(redShift, 0, 5), std::clamp(greenShift, 0, 5), std::clamp(blueShift, 0, 5)};
    const pf::Surface* back = BackBuffer;
    return detail::LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
            // Only the spread light is cut to ClipRect, itself cut to the back buffer.
            const int clipLeft = std::max(ClipRect.left, 0), clipTop = std::max(ClipRect.top, 0);
            const int clipRight = std::min(ClipRect.right, pf::surfaceWidth(back));
            const int clipBottom = std::min(ClipRect.bottom, pf::surfaceHeight(back));
            const auto add = [&](int px, int py, uint32_t light) {
                uint16_t& p = dst.row(py)[px];
                p = five.Gather(Saturate(five.Spread(p) + light));
            };
            for (int r = 0; r < s.h; ++r) {
                const uint16_t* sp = src.row(s.sy + r) + s.sx;
                const int py = s.dy + r;
                for (int c = 0; c < s.w; ++c) {
                    const uint16_t p = sp[c];
                    if (p == 0) continue;
                    const int px = s.dx + c;
                    if (drawSource) dst.row(py)[px] = p;
                    // Each component is shifted down by its clamped shift, then lowered by one
                    // table value per source pixel, stopping at 0.
                    int comp[3] = {five.R(p) >> shifts[0], five.G(p) >> shifts[1], five.B(p) >> shifts[2]};
                    const int n = RandomTable[size_t(glowPosition)];
                    glowPosition = glowPosition + 1 < RandomTableSize ? glowPosition + 1 : 0;
                    for (int& v : comp) v = v < n ? 0 : v - n;
                    // Each step outward lowers every component by 1. The loop stops when all three
                    // are 0, or after 31 steps.
                    for (int k = 0; k <= 30; ++k) {
                        for (int& v : comp)
                            if (v != 0) --v;
                        if ((comp[0] | comp[1] | comp[2]) == 0) break;
                        const uint32_t light = uint32_t(comp[0]) << 20 | uint32_t(comp[1]) << 10 | uint32_t(comp[2]);
                        const bool leftIn = px - k >= clipLeft, rightIn = px + k < clipRight;
                        // The bits mean: 0x20, 0x40, 0x80 for up-left, up, up-right; 0x01, 0x02,
                        // 0x04 for down-left, down, down-right; 0x08 for left and 0x10 for right.
                        // Diagonals move k sideways and k + 1 vertically.
                        if (py - k - 1 >= clipTop) {
                            if (directions & 0x40) add(px, py - k - 1, light);
                            if ((directions & 0x20) && leftIn) add(px - k, py - k - 1, light);
                            if ((directions & 0x80) && rightIn) add(px + k, py - k - 1, light);
                        }
                        if (py + k + 1 < clipBottom) {
                            if (directions & 0x02) add(px, py + k + 1, light);
                            if ((directions & 0x01) && leftIn) add(px - k, py + k + 1, light);
                            if ((directions & 0x04) && rightIn) add(px + k, py + k + 1, light);
                        }
                        // At k = 0 the left and right directions light the source pixel itself.
                        if ((directions & 0x08) && leftIn) add(px - k, py, light);
                        if ((directions & 0x10) && rightIn) add(px + k, py, light);
                    }
                }
            }
        });
}

namespace detail {
// The next BltGlow reads the random table from its first entry again.
void ResetGlowState() { glowPosition = 0; }
}  // namespace detail

}  // namespace kzDraw
