// Alpha, cross-fade and ramp blits.
#include "kzDrawAlpha.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "kzDraw.h"
#include "kzDrawLocked.h"

namespace kzDraw {
namespace {

using detail::Full;
using detail::LockedBlit;
using detail::LockedFrame;
using detail::Span;

// One mix of source component s and destination component d per channel, already shifted
// into place: entry c * 4096 + s * 64 + d. Built for one set of alphas and kept while the
// next call asks for the same ones (a fade usually draws many pictures at one alpha).
struct MixTable {
    // Each channel gets a 4096-entry block in which row s holds 64 destination entries, so the
    // index s * 64 + d works for channel maxima up to 63.
    std::array<uint16_t, 3 * 4096> entries{};
    // The alphas and format that produced the entries. They are compared byte for byte, so 0.0f
    // and -0.0f count as different alphas and force a rebuild.
    float alphas[3] = {0, 0, 0};
    Full format{};
    bool valid = false;
};
// One cache shared by every caller. A rebuild overwrites the entries that earlier returned
// pointers still point at.
MixTable mix;

// Returns the cached entries when the alphas and the format both match. Otherwise it refills each
// channel for every s and d from 0 to that channel's maximum. For example, alpha 0.5 with s 31 and
// d 0 gives trunc(15.5) = 15, shifted into the channel's place.
const uint16_t* MixEntries(const Full& f, const float alpha[3])
{
    if (mix.valid && std::memcmp(mix.alphas, alpha, sizeof mix.alphas) == 0 &&
        std::memcmp(&mix.format, &f, sizeof f) == 0)
        return mix.entries.data();
    for (int c = 0; c < 3; ++c) {
        // 1 - alpha in single precision; both products and their sum are exact in double,
        // so the truncation sees the exact value.
        const double a = alpha[c], b = 1.0f - alpha[c];
        uint16_t* t = mix.entries.data() + c * 4096;
        // Only components up to f.max[c] are filled (31 for a 5-bit channel, 63 for a 6-bit one).
        // Entries beyond that keep whatever an earlier build left there.
        for (uint32_t s = 0; s <= f.max[c]; ++s)
            for (uint32_t d = 0; d <= f.max[c]; ++d)
                t[s * 64 + d] = uint16_t(uint32_t(detail::TruncClamped(s * a + d * b)) << f.shift[c]);
    }
    // The key is recorded only after the whole table is rebuilt, so a later call never matches a
    // half-built table.
    std::memcpy(mix.alphas, alpha, sizeof mix.alphas);
    mix.format = f;
    mix.valid = true;
    return mix.entries.data();
}

// The fade table's entries of one table level per channel: [a * 32 + b] is the mix of source
// component a and destination component b.
struct FadeLevels {
    // Each pointer selects one 1024-entry block of FadeTable, so level[c] must lie in 0..31.
    const uint16_t* ch[3];
    explicit FadeLevels(const int level[3])
    {
        for (int c = 0; c < 3; ++c) ch[c] = FadeTable.data() + c * 32768 + level[c] * 1024;
    }
};

// One ramp: weights or levels that step toward the picture.
struct Ramp {
    // Only the low 16 bits of the start position are kept, so a start of -1 becomes 65535 and the
    // ramp never steps.
    unsigned start;
    int step, counter = 0;
    Ramp(int start, int step) : start(uint16_t(start)), step(step) {}
    // Advances at position n (a column or a row); true when a ramp step is due.
    bool Advance(int n)
    {
        // Positions at or before start never step. After that, a step comes every `step` calls:
        // with start 10 and step 4, steps fall at 14, 18, 22 and so on. A step of 1 or less steps
        // at every position past start.
        if (unsigned(n) <= start) return false;
        if (++counter < step) return false;
        counter = 0;
        return true;
    }
};

}  // namespace

int BltAlpha(int x, int y, float alpha, int slot, int srcLeft, int srcTop, int srcRight,
             int srcBottom)
{
    return BltAlphaRgb(x, y, alpha, alpha, alpha, slot, srcLeft, srcTop, srcRight, srcBottom);
}

int BltAlphaRgb(int x, int y, float alphaR, float alphaG, float alphaB, int slot, int srcLeft,
                int srcTop, int srcRight, int srcBottom)
{
    const Full f = detail::FullBits();
    // Returns 1, meaning drawn, without touching the back buffer.
    if (!f.Fits()) return 1;  // not a 16-bit display: nothing meaningful to draw
    const float alphas[3] = {alphaR, alphaG, alphaB};
    const uint16_t* t = MixEntries(f, alphas);
    const uint16_t* red = t;
    const uint16_t* green = t + 4096;
    const uint16_t* blue = t + 8192;
    // The three looked-up entries are already shifted into their channels, so OR-ing them
    // assembles the pixel. The destination pixel d supplies the background component of each
    // lookup.
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t d) -> uint16_t {
                          return red[f.Get(s, 0) << 6 | f.Get(d, 0)] |
                                 green[f.Get(s, 1) << 6 | f.Get(d, 1)] |
                                 blue[f.Get(s, 2) << 6 | f.Get(d, 2)];
                      });
}

int BltFade(int x, int y, int level, int slot, int srcLeft, int srcTop, int srcRight,
            int srcBottom)
{
    return BltFadeRgb(x, y, level, level, level, slot, srcLeft, srcTop, srcRight, srcBottom);
}

int BltFadeRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int srcLeft,
               int srcTop, int srcRight, int srcBottom)
{
    // The table's levels run opposite to the caller's: caller level 31 (the picture) selects table
    // level 0, and caller level 0 selects table level 31.
    const int levels[3] = {31 - detail::Level31(levelR), 31 - detail::Level31(levelG),
                           31 - detail::Level31(levelB)};
    const FadeLevels t(levels);
    const detail::Five five = detail::FiveBits();
    const uint16_t *red = t.ch[0], *green = t.ch[1], *blue = t.ch[2];
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t d) -> uint16_t {
                          // The lookups use 5-bit components, with the source as the high five
                          // index bits and the destination as the low five.
                          return red[five.R(s) << 5 | five.R(d)] | green[five.G(s) << 5 | five.G(d)] |
                                 blue[five.B(s) << 5 | five.B(d)];
                      });
}

int BltAlphaRamp(int x, int y, float alphaR, float alphaG, float alphaB, int direction, int start,
                 int step, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const Full f = detail::FullBits();
    // w holds the destination's weight (1 - alpha). Each ramp step lowers it by 1/32 and never
    // below 0, so the picture grows more opaque.
    const float first[3] = {1.0f - alphaR, 1.0f - alphaG, 1.0f - alphaB};
    return LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
            float w[3] = {first[0], first[1], first[2]};
            Ramp ramp(start, step);
            const auto stepWeights = [&] {
                for (float& weight : w) {
                    weight -= 0.03125f;
                    if (weight < 0.0f) weight = 0.0f;
                }
            };
            for (int row = 0; row < s.h; ++row) {
                // In direction 0 every row restarts the weights and the counter, so all rows ramp
                // the same way across the columns. In other directions the counter carries over
                // from row to row.
                if (direction == 0) {
                    std::memcpy(w, first, sizeof w);
                    ramp.counter = 0;
                } else if (ramp.Advance(row)) {
                    stepWeights();
                }
                const uint16_t* sp = src.row(s.sy + row) + s.sx;
                uint16_t* dp = dst.row(s.dy + row) + s.dx;
                for (int col = 0; col < s.w; ++col) {
                    // The ramp advances before the transparency test, so transparent columns still
                    // count toward the next step.
                    if (direction == 0 && ramp.Advance(col)) stepWeights();
                    const uint16_t p = sp[col];
                    if (p == 0) continue;
                    uint32_t out = 0;
                    for (int c = 0; c < 3; ++c) {
                        // The same float-then-double weights as MixEntries, so an unstepped ramp
                        // matches BltAlphaRgb at that alpha.
                        const double a = 1.0f - w[c], b = w[c];
                        out |= uint32_t(detail::TruncClamped(f.Get(p, c) * a + f.Get(dp[col], c) * b))
                               << f.shift[c];
                    }
                    dp[col] = uint16_t(out);
                }
            }
        });
}

int BltFadeRamp(int x, int y, int levelR, int levelG, int levelB, int direction, int start,
                int step, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    // Table levels count down to 0, which is the picture, so each ramp step moves one level toward
    // opacity and stops at 0 for each channel separately.
    const int first[3] = {31 - detail::Level31(levelR), 31 - detail::Level31(levelG),
                          31 - detail::Level31(levelB)};
    const detail::Five five = detail::FiveBits();
    return LockedFrame(
        x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
        [&](const pf::PixelView& src, const pf::PixelView& dst, const Span& s) {
            int level[3] = {first[0], first[1], first[2]};
            FadeLevels t(level);
            Ramp ramp(start, step);
            const auto stepLevels = [&] {
                for (int& l : level)
                    if (l != 0) --l;
                // The pointers are rebuilt after every step because FadeLevels copies its
                // addresses at construction.
                t = FadeLevels(level);
            };
            for (int row = 0; row < s.h; ++row) {
                if (direction == 0) {
                    std::memcpy(level, first, sizeof level);
                    t = FadeLevels(level);
                    ramp.counter = 0;
                } else if (ramp.Advance(row)) {
                    stepLevels();
                }
                const uint16_t* sp = src.row(s.sy + row) + s.sx;
                uint16_t* dp = dst.row(s.dy + row) + s.dx;
                for (int col = 0; col < s.w; ++col) {
                    if (direction == 0 && ramp.Advance(col)) stepLevels();
                    const uint16_t p = sp[col], d = dp[col];
                    if (p == 0) continue;
                    dp[col] = t.ch[0][five.R(p) << 5 | five.R(d)] | t.ch[1][five.G(p) << 5 | five.G(d)] |
                              t.ch[2][five.B(p) << 5 | five.B(d)];
                }
            }
        });
}

}  // namespace kzDraw
