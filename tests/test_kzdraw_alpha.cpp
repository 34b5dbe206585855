// Alpha, cross-fade and ramp blits against hand-worked values and a slow reference that
// evaluates each pixel from its formula (alphas in extended precision, as the blend is defined).
#include <cmath>
#include <cstdint>
#include <functional>

#include "kzdraw_fixture.h"
#include "library/kzDrawAlpha.h"

namespace {

uint16_t Scatter(int x, int y) { return uint16_t((x * 7919 + y * 104729 + x * y * 31) & 0xFFFF); }
uint16_t Under(int x, int y) { return Scatter(y + 3, x + 5); }

int Comp(uint16_t p, int c) { return c == 0 ? p >> 11 : c == 1 ? (p >> 5) & 63 : p & 31; }
int Five(uint16_t p, int c) { return c == 0 ? p >> 11 : c == 1 ? (p >> 6) & 31 : p & 31; }
uint16_t PackFull(int r, int g, int b) { return uint16_t(r << 11 | g << 5 | b); }
uint16_t PackFive(int r, int g, int b) { return uint16_t(r << 11 | g << 6 | b); }

uint16_t AlphaReference(uint16_t s, uint16_t d, const float alpha[3])
{
    int out[3];
    for (int c = 0; c < 3; ++c) {
        const float rest = 1.0f - alpha[c];
        out[c] = int((long double)Comp(s, c) * alpha[c] + (long double)Comp(d, c) * rest);
    }
    return uint16_t((out[0] << 11) + (out[1] << 5) + out[2]);
}

// FadeTable's mix at table level L: max(a - L, 0) + max(b + L - 31, 0).
int FadeMix(int a, int b, int L) { return std::max(a - L, 0) + std::max(b + L - 31, 0); }

class Alpha : public KzDisplay {
protected:
    // Draws with `blit` at (0, 0) over Under and checks every pixel against want(s, d, x, y).
    void Check(const std::function<int(int)>& blit, const std::function<uint16_t(uint16_t, uint16_t, int, int)>& want)
    {
        const int slot = Sprite(W, H, Scatter);
        Paint(kzDraw::BackBuffer, Under);
        ASSERT_EQ(blit(slot), 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t s = Scatter(x, y), d = Under(x, y);
                ASSERT_EQ(Back(x, y), s == 0 ? d : want(s, d, x, y)) << x << "," << y;
            }
        kzDraw::ReleaseObject(slot);
    }
};

}  // namespace

TEST_F(Alpha, AlphaMatchesTheExtendedPrecisionBlend)
{
    struct Alphas {
        float r, g, b;
    };
    for (const Alphas a : {Alphas{0, 0, 0}, Alphas{1, 1, 1}, Alphas{0.5f, 0.5f, 0.5f}, Alphas{0.3f, 0.3f, 0.3f},
                           Alphas{0.1f, 0.7f, 0.9f}, Alphas{1e-7f, 0.99999994f, 0.33333334f},
                           Alphas{0.25f, 0.75f, 0.125f}}) {
        const float alpha[3] = {a.r, a.g, a.b};
        if (a.r == a.g && a.g == a.b)
            Check([&](int slot) { return kzDraw::BltAlpha(0, 0, a.r, slot, 0, 0, W, H); },
                  [&](uint16_t s, uint16_t d, int, int) { return AlphaReference(s, d, alpha); });
        Check([&](int slot) { return kzDraw::BltAlphaRgb(0, 0, a.r, a.g, a.b, slot, 0, 0, W, H); },
              [&](uint16_t s, uint16_t d, int, int) { return AlphaReference(s, d, alpha); });
    }
}

TEST_F(Alpha, HandWorkedAlphaAndFade)
{
    const int slot = Sprite(1, 1, [](int, int) { return uint16_t(0xFFFF); });
    FillBack(0);
    kzDraw::BltAlpha(0, 0, 0.5f, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0x7BEF);  // components 15, 31, 15
    FillBack(0);
    kzDraw::BltAlpha(0, 0, 1.0f, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0xFFFF);  // the 6-bit green kept
    FillBack(0);
    kzDraw::BltFade(0, 0, 31, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0xFFDF);  // the source in 5-bit components
    FillBack(0xFFFF);
    kzDraw::BltFade(0, 0, 16, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0xFFDF);  // 16 + 15 = 31 in each channel
    const int ten = Sprite(1, 1, [](int, int) { return PackFive(10, 10, 10); });
    FillBack(PackFive(10, 10, 10));
    kzDraw::BltFade(0, 0, 16, ten, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0);
}

// Levels are kept to 0..31: below 0 acts as 0, above 31 as 31.
TEST_F(Alpha, FadeMatchesTheTableWithLevelsKeptInRange)
{
    struct Levels {
        int r, g, b;
    };
    for (const Levels l : {Levels{31, 31, 31}, Levels{0, 0, 0}, Levels{16, 16, 16}, Levels{31, 0, 0},
                           Levels{5, 20, 27}, Levels{-40, 99, 1000}, Levels{INT32_MIN, INT32_MAX, 12}}) {
        const int L[3] = {31 - std::clamp(l.r, 0, 31), 31 - std::clamp(l.g, 0, 31), 31 - std::clamp(l.b, 0, 31)};
        const auto want = [&](uint16_t s, uint16_t d, int, int) {
            return PackFive(FadeMix(Five(s, 0), Five(d, 0), L[0]), FadeMix(Five(s, 1), Five(d, 1), L[1]),
                            FadeMix(Five(s, 2), Five(d, 2), L[2]));
        };
        Check([&](int slot) { return kzDraw::BltFadeRgb(0, 0, l.r, l.g, l.b, slot, 0, 0, W, H); }, want);
        if (l.r == l.g && l.g == l.b)
            Check([&](int slot) { return kzDraw::BltFade(0, 0, l.r, slot, 0, 0, W, H); }, want);
    }
}

// The ramps against a step-by-step reference over both directions, starts and steps.
TEST_F(Alpha, RampsMatchTheStepRule)
{
    struct Ramp {
        int direction, start, step;
    };
    for (const Ramp r : {Ramp{0, 0, 1}, Ramp{0, 5, 3}, Ramp{1, 9, 2}, Ramp{1, 0, 1}, Ramp{2, 3, 4}, Ramp{0, -1, 1},
                         Ramp{1, 65536 + 2, 1}, Ramp{0, 2, 0}, Ramp{1, 2, -3}}) {
        // The reference: position p's ramp steps so far, for a row (direction 0: column) p.
        const auto steps = [&](int p) {
            const unsigned start = uint16_t(r.start);
            int counter = 0, n = 0;
            for (int i = 0; i <= p; ++i)
                if (unsigned(i) > start && ++counter >= r.step) {
                    counter = 0;
                    ++n;
                }
            return n;
        };
        const float alpha[3] = {0.0f, 0.5f, 0.25f};
        Check([&](int slot) {
                  return kzDraw::BltAlphaRamp(0, 0, alpha[0], alpha[1], alpha[2], r.direction, r.start, r.step, slot, 0,
                                              0, W, H);
              },
              [&](uint16_t s, uint16_t d, int x, int y) {
                  const int n = steps(r.direction == 0 ? x : y);
                  int out[3];
                  for (int c = 0; c < 3; ++c) {
                      float w = 1.0f - alpha[c];
                      for (int i = 0; i < n; ++i) w = std::max(w - 0.03125f, 0.0f);
                      out[c] = int((long double)Comp(s, c) * (1.0f - w) + (long double)Comp(d, c) * w);
                  }
                  return PackFull(out[0], out[1], out[2]);
              });
        const int level[3] = {0, 10, 31};
        Check([&](int slot) {
                  return kzDraw::BltFadeRamp(0, 0, level[0], level[1], level[2], r.direction, r.start, r.step, slot, 0, 0,
                                             W, H);
              },
              [&](uint16_t s, uint16_t d, int x, int y) {
                  const int n = steps(r.direction == 0 ? x : y);
                  int out[3];
                  for (int c = 0; c < 3; ++c) out[c] = FadeMix(Five(s, c), Five(d, c), std::max(31 - level[c] - n, 0));
                  return PackFive(out[0], out[1], out[2]);
              });
    }
}

TEST_F(Alpha, HandWorkedRamps)
{
    const int slot = Sprite(40, 30, [](int, int) { return uint16_t(0xFFFF); });
    // Alpha 0 across the columns from start 0 by step 1: column 0 the background, column 1
    // the picture at weight 1/32, opaque from column 32.
    FillBack(0);
    kzDraw::BltAlphaRamp(0, 0, 0, 0, 0, 0, 0, 1, slot, 0, 0, 40, 30);
    EXPECT_EQ(Back(0, 0), 0);
    EXPECT_EQ(Back(1, 0), PackFull(0, 1, 0));  // trunc(63 / 32) = 1 in green only
    EXPECT_EQ(Back(32, 0), 0xFFFF);
    EXPECT_EQ(Back(39, 29), 0xFFFF);
    // Level 0 down the rows from start 9 by step 2: rows 0 to 10 the background, 11 and 12
    // level 1, 13 and 14 level 2.
    FillBack(0);
    kzDraw::BltFadeRamp(0, 0, 0, 0, 0, 1, 9, 2, slot, 0, 0, 40, 30);
    EXPECT_EQ(Back(5, 10), 0);
    EXPECT_EQ(Back(5, 11), PackFive(1, 1, 1));
    EXPECT_EQ(Back(5, 12), PackFive(1, 1, 1));
    EXPECT_EQ(Back(5, 13), PackFive(2, 2, 2));
    // A start of -1 is 65535: the ramp never begins.
    FillBack(0);
    kzDraw::BltFadeRamp(0, 0, 0, 0, 0, 0, -1, 1, slot, 0, 0, 40, 30);
    EXPECT_EQ(Back(39, 29), 0);
}

// Ramp columns and rows count from the first one drawn after clipping, not from the
// picture's own edge.
TEST_F(Alpha, RampsCountFromTheFirstDrawnColumnOrRow)
{
    const int slot = Sprite(40, 30, [](int, int) { return uint16_t(0xFFFF); });
    struct Case {
        bool fade;      // BltFadeRamp with levels 0, else BltAlphaRamp with alphas 0
        int direction, x, y;
        int probeX, probeY;
        uint16_t want;
    } cases[] = {
        {true, 0, -10, 0, 0, 5, 0},                    // the first drawn column: the background
        {true, 0, -10, 0, 1, 5, PackFive(1, 1, 1)},    // one ramp step
        {true, 0, -10, 0, 29, 5, PackFive(29, 29, 29)},
        {true, 1, 0, -10, 5, 0, 0},                    // the first drawn row
        {true, 1, 0, -10, 5, 3, PackFive(3, 3, 3)},
        {false, 0, -10, 0, 0, 5, 0},
        {false, 0, -10, 0, 1, 5, PackFull(0, 1, 0)},   // weight 1/32: green 63 / 32
        {false, 1, 0, -12, 5, 2, PackFull(1, 3, 1)},   // weight 2/32
    };
    for (const Case& c : cases) {
        FillBack(0);
        if (c.fade)
            kzDraw::BltFadeRamp(c.x, c.y, 0, 0, 0, c.direction, 0, 1, slot, 0, 0, 40, 30);
        else
            kzDraw::BltAlphaRamp(c.x, c.y, 0, 0, 0, c.direction, 0, 1, slot, 0, 0, 40, 30);
        EXPECT_EQ(Back(c.probeX, c.probeY), c.want)
            << (c.fade ? "fade" : "alpha") << " direction " << c.direction << " at " << c.probeX << "," << c.probeY;
    }
}
