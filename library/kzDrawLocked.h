// The locked-blit frame shared by the software effect blits (library-internal): clip a blit
// to ClipRect and the back buffer, lock the picture and the back buffer, run the effect over
// raw rows, unlock. Also the 5-bit component helpers every effect uses.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "kzDraw.h"

namespace kzDraw::detail {

// The part of a blit that survives clipping: w x h pixels from (sx, sy) of the picture to
// (dx, dy) of the back buffer.
struct Span {
    int dx, dy, sx, sy, w, h;
};

// Cuts a blit to ClipRect in the order BltClip uses (right and bottom first, from the
// unshifted position), then to the back buffer. false: nothing to draw.
bool ClipBlit(int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom,
              const pf::Surface* back, Span& out);
// The clipped source block lies inside the picture (nothing is ever read outside it).
bool InsidePicture(const Span& s, const pf::Surface* picture);
// A source rectangle that is not empty and lies inside the picture.
bool SourceInside(const pf::Surface* picture, int srcLeft, int srcTop, int srcRight,
                  int srcBottom);

// Locks the picture, then the back buffer (once when they are the same surface), runs
// body(src, dst) and unlocks both. false when a lock failed (nothing ran).
template <class Body>
bool WithLocks(pf::Surface* picture, pf::Surface* back, Body body)
{
    pf::PixelView src, dst;
    if (pf::lockSurface(picture, src) != pf::Status::Ok) return false;
    if (picture == back) {
        dst = src;
    } else if (pf::lockSurface(back, dst) != pf::Status::Ok) {
        pf::unlockSurface(picture);
        return false;
    }
    body(src, dst);
    pf::unlockSurface(picture);
    if (picture != back) pf::unlockSurface(back);
    return true;
}

// The frame of every locked blit placed at (x, y): body(src, dst, span) with the clipped
// block. 1 when drawn, clipped away or when the block would read outside the picture;
// 0 when there is no picture or a lock failed.
template <class Body>
int LockedFrame(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom,
                Body body)
{
    pf::Surface* picture = SlotSurface(slot);
    pf::Surface* back = BackBuffer;
    if (!picture || !back) return 0;
    Span s;
    if (!ClipBlit(x, y, srcLeft, srcTop, srcRight, srcBottom, back, s)) return 1;
    if (!InsidePicture(s, picture)) return 1;
    return WithLocks(picture, back, [&](const pf::PixelView& src, const pf::PixelView& dst) {
               body(src, dst, s);
           })
               ? 1
               : 0;
}

// The plain per-pixel frame: blend(s, d) gives the new destination pixel for every
// non-zero source pixel s over destination pixel d.
template <class Blend>
int LockedBlit(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom,
               Blend blend)
{
    return LockedFrame(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                       [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
                           for (int row = 0; row < s.h; ++row) {
                               const uint16_t* sp = src.row(s.sy + row) + s.sx;
                               uint16_t* dp = dst.row(s.dy + row) + s.dx;
                               for (int col = 0; col < s.w; ++col) {
                                   const uint16_t p = sp[col];
                                   if (p != 0) dp[col] = blend(p, dp[col]);
                               }
                           }
                       });
}

// 5-bit components of a pixel and back, by the display's 5-bit shifts (a 6-bit green is
// taken at its top five bits), the same values PixelRgbTable holds. The shifts come from the
// pixel format at run time (Five) or, for the 5-6-5 layout of every surface here, are known
// to the compiler (Five565), which the hottest loops use through WithFive.
struct RuntimeShifts {
    int r, g, b;  // red5Shift, green5Shift, blue5Shift
};
struct Shifts565 {
    static constexpr int r = 11, g = 6, b = 0;
};
template <class Shifts>
struct FiveOf : Shifts {
    int R(uint32_t p) const { return int(p >> this->r) & 31; }
    int G(uint32_t p) const { return int(p >> this->g) & 31; }
    int B(uint32_t p) const { return int(p >> this->b) & 31; }
    uint16_t Pack(int red, int green, int blue) const
    {
        return uint16_t((uint32_t(red) << this->r) | (uint32_t(green) << this->g) |
                        (uint32_t(blue) << this->b));
    }
    // The three components spread 10 bits apart (red at 20, green at 10, blue at 0), so sums
    // of a few pixels and per-channel steps work on all three at once.
    uint32_t Spread(uint32_t p) const
    {
        return uint32_t(R(p)) << 20 | uint32_t(G(p)) << 10 | uint32_t(B(p));
    }
    uint16_t Gather(uint32_t s) const { return Pack(int(s >> 20) & 31, int(s >> 10) & 31, int(s) & 31); }
};
using Five = FiveOf<RuntimeShifts>;
using Five565 = FiveOf<Shifts565>;

inline Five FiveBits()
{
    return Five{{PixelFormat.red5Shift, PixelFormat.green5Shift, PixelFormat.blue5Shift}};
}
// body(five) with the compile-time 5-6-5 shifts when the display has them.
template <class Body>
void WithFive(Body body)
{
    const Five five = FiveBits();
    if (five.r == Shifts565::r && five.g == Shifts565::g && five.b == Shifts565::b)
        body(Five565{});
    else
        body(five);
}

// Full-precision components of a pixel (0..31, or 0..63 for a 6-bit channel) by the
// display's channel shifts and sizes; channel 0 red, 1 green, 2 blue.
struct Full {
    int shift[3];
    uint32_t max[3];
    uint32_t Get(uint32_t p, int c) const { return (p >> shift[c]) & max[c]; }
    // Component tables below hold 64 entries per channel.
    bool Fits() const { return max[0] < 64 && max[1] < 64 && max[2] < 64; }
};
inline Full FullBits()
{
    const PixelFormatRecord& f = PixelFormat;
    return Full{{f.redShift, f.greenShift, f.blueShift}, {f.redMax, f.greenMax, f.blueMax}};
}

// A level kept to the 32 levels of the colour tables.
inline int Level31(int level) { return std::clamp(level, 0, 31); }

inline constexpr uint32_t SpreadOnes = 1u << 20 | 1u << 10 | 1u;  // 1 in every channel
inline constexpr uint32_t SpreadMask = 31u * SpreadOnes;             // 31 in every channel

// A float result truncated toward zero, kept inside the int range (nan gives 0), so a wild
// factor can never make the conversion undefined.
inline int TruncClamped(double v)
{
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483648.0) return -2147483647 - 1;
    return int(v);
}

// Reduces an angle in whole degrees into 0..359, as the sine table needs.
inline int ReduceAngle(int angle)
{
    const int a = angle % 360;
    return a < 0 ? a + 360 : a;
}

// x mod d for a fixed d > 0 by two multiplications (exact for every 32-bit x).
struct FastMod {
    uint64_t m = 0;
    uint32_t d = 1;
    explicit FastMod(uint32_t divisor) : m(~uint64_t(0) / divisor + 1), d(divisor) {}
    uint32_t operator()(uint32_t x) const
    {
        const uint64_t low = m * x;
        return uint32_t((static_cast<unsigned __int128>(low) * d) >> 64);
    }
};

}  // namespace kzDraw::detail
