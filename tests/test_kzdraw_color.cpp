// Recolouring and filter blits against hand-worked values and slow per-pixel references.
#include <algorithm>
#include <cstdint>
#include <functional>

#include "kzdraw_fixture.h"
#include "library/kzDrawColor.h"

namespace {

uint16_t Scatter(int x, int y) { return uint16_t((x * 7919 + y * 104729 + x * y * 31) & 0xFFFF); }
uint16_t Under(int x, int y) { return Scatter(y + 3, x + 5); }
int Comp(uint16_t p, int c) { return c == 0 ? p >> 11 : c == 1 ? (p >> 5) & 63 : p & 31; }
int Five(uint16_t p, int c) { return c == 0 ? p >> 11 : c == 1 ? (p >> 6) & 31 : p & 31; }
uint16_t PackFive(int r, int g, int b) { return uint16_t(r << 11 | g << 6 | b); }

class Color : public KzDisplay {
protected:
    // Draws the Scatter picture with `blit` at (0, 0) over Under; every opaque pixel must be
    // want(s), every transparent one keeps the background.
    void Check(const std::function<int(int)>& blit, const std::function<uint16_t(uint16_t)>& want)
    {
        const int slot = Sprite(W, H, Scatter);
        Paint(kzDraw::BackBuffer, Under);
        ASSERT_EQ(blit(slot), 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t s = Scatter(x, y);
                ASSERT_EQ(Back(x, y), s == 0 ? Under(x, y) : want(s)) << x << "," << y;
            }
        kzDraw::ReleaseObject(slot);
    }
};

}  // namespace

TEST_F(Color, ChannelsLevelsSubtractionAndGrey)
{
    for (int flags = 0; flags < 8; ++flags) {
        const uint16_t mask = uint16_t((flags & 1 ? 0xF800 : 0) | (flags & 2 ? 0x07E0 : 0) | (flags & 4 ? 0x001F : 0));
        Check([&](int slot) { return kzDraw::BltChannels(0, 0, flags & 1, flags & 2, flags & 4, slot, 0, 0, W, H); },
              [&](uint16_t s) { return uint16_t(s & mask); });
    }
    struct Scale {
        float r, g, b;
    };
    for (const Scale sc : {Scale{1, 1, 1}, Scale{0.5f, 0.5f, 0.5f}, Scale{0, 0.3f, 0.9f}, Scale{0.1f, 1, 0.7f}}) {
        const auto want = [&](uint16_t s) {
            const float f[3] = {sc.r, sc.g, sc.b};
            int out[3];
            for (int c = 0; c < 3; ++c) out[c] = int((long double)Comp(s, c) * f[c]);
            return uint16_t(out[0] << 11 | out[1] << 5 | out[2]);
        };
        Check([&](int slot) { return kzDraw::BltScaleRgb(0, 0, sc.r, sc.g, sc.b, slot, 0, 0, W, H); }, want);
        if (sc.r == sc.g && sc.g == sc.b)
            Check([&](int slot) { return kzDraw::BltLevel(0, 0, sc.r, slot, 0, 0, W, H); }, want);
    }
    struct Levels {
        int r, g, b;
    };
    // Levels outside 0..31 act as the nearest end.
    for (const Levels l : {Levels{31, 31, 31}, Levels{21, 21, 21}, Levels{0, 0, 0}, Levels{3, 17, 29},
                           Levels{-9, 45, 31}, Levels{INT32_MAX, INT32_MIN, 8}}) {
        const int L[3] = {std::clamp(l.r, 0, 31), std::clamp(l.g, 0, 31), std::clamp(l.b, 0, 31)};
        const auto want = [&](uint16_t s) {
            int out[3];
            for (int c = 0; c < 3; ++c) out[c] = std::max(Five(s, c) - (31 - L[c]), 0);
            return PackFive(out[0], out[1], out[2]);
        };
        Check([&](int slot) { return kzDraw::BltSubRgb(0, 0, l.r, l.g, l.b, slot, 0, 0, W, H); }, want);
        if (l.r == l.g && l.g == l.b)
            Check([&](int slot) { return kzDraw::BltSubLevel(0, 0, l.r, slot, 0, 0, W, H); }, want);
    }
    Check([&](int slot) { return kzDraw::BltGrey(0, 0, slot, 0, 0, W, H); },
          [](uint16_t s) {
              const int g = (Five(s, 0) + Five(s, 1) + Five(s, 2)) / 3;
              return PackFive(g, g, g);
          });
}

TEST_F(Color, HandWorkedRecolouring)
{
    const int white = Sprite(1, 1, [](int, int) { return uint16_t(0xFFFF); });
    const int red = Sprite(1, 1, [](int, int) { return uint16_t(0xF800); });
    FillBack(0);
    kzDraw::BltChannels(0, 0, 1, 0, 0, white, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0xF800);
    kzDraw::BltLevel(0, 0, 0.5f, white, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0x7BEF);
    kzDraw::BltLevel(0, 0, 1.0f, white, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0xFFFF);
    kzDraw::BltSubLevel(0, 0, 31, white, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0xFFDF);
    kzDraw::BltSubLevel(0, 0, 21, white, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), PackFive(21, 21, 21));
    kzDraw::BltGrey(0, 0, red, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), PackFive(10, 10, 10));
    kzDraw::BltChannels(0, 0, 0, 0, 0, white, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0);
}

// The box blur against a brute-force mean, for block sizes up to and past the drawn
// rectangle (shrunk to it) and a clipped placement; n < 1 draws nothing.
TEST_F(Color, BlurMatchesTheBlockMean)
{
    const int sw = 17, sh = 12;
    const int slot = Sprite(sw, sh, [](int x, int y) { return (x * y) % 5 == 1 ? uint16_t(0) : Scatter(x, y); });
    for (int n : {1, 2, 3, 5, 12, 13, 17, 40}) {
        for (int x0 : {4, -3}) {
            Paint(kzDraw::BackBuffer, Under);
            ASSERT_EQ(kzDraw::BltBlur(x0, 6, n, slot, 0, 0, sw, sh), 1);
            const int skip = x0 < 0 ? -x0 : 0;  // source columns clipped away
            const int w = sw - skip, h = sh;
            const int bw = std::min(n, w), bh = std::min(n, h);
            for (int row = 0; row < h; ++row)
                for (int col = 0; col < w; ++col) {
                    const int dx = x0 + skip + col, dy = 6 + row;
                    const uint16_t s = Pixel(kzDraw::SlotSurface(slot), skip + col, row);
                    uint16_t want = Under(dx, dy);
                    if (s != 0) {
                        const int left = std::min(col, w - bw), top = std::min(row, h - bh);
                        int sum[3] = {0, 0, 0};
                        for (int j = top; j < top + bh; ++j)
                            for (int i = left; i < left + bw; ++i)
                                for (int c = 0; c < 3; ++c)
                                    sum[c] += Five(Pixel(kzDraw::SlotSurface(slot), skip + i, j), c);
                        want = PackFive(sum[0] / (bw * bh), sum[1] / (bw * bh), sum[2] / (bw * bh));
                    }
                    ASSERT_EQ(Back(dx, dy), want) << "n " << n << " x0 " << x0 << " at " << col << "," << row;
                }
        }
    }
    FillBack(0x0101);
    EXPECT_EQ(kzDraw::BltBlur(0, 0, 0, slot, 0, 0, sw, sh), 1);
    EXPECT_EQ(kzDraw::BltBlur(0, 0, -4, slot, 0, 0, sw, sh), 1);
    EXPECT_EQ(Back(1, 1), 0x0101);
}

TEST_F(Color, SmoothEdgeAveragesTheOutline)
{
    // An opaque 3 x 3 square in a 5 x 5 source, drawn over a grey background.
    const uint16_t colour = PackFive(30, 12, 6), grey = PackFive(4, 8, 16);
    const int slot = Sprite(5, 5, [&](int x, int y) {
        return x >= 1 && x <= 3 && y >= 1 && y <= 3 ? colour : uint16_t(0);
    });
    FillBack(grey);
    ASSERT_EQ(kzDraw::BltSmoothEdge(10, 10, slot, 0, 0, 5, 5), 1);
    const auto mean = [&](int n) {  // the colour with n background pixels
        return PackFive((30 + 4 * n) / (n + 1), (12 + 8 * n) / (n + 1), (6 + 16 * n) / (n + 1));
    };
    EXPECT_EQ(Back(11, 11), mean(2));  // a corner
    EXPECT_EQ(Back(12, 11), mean(1));  // an edge middle
    EXPECT_EQ(Back(12, 12), colour);   // the centre, copied
    EXPECT_EQ(Back(10, 10), grey);
    // The square alone: neighbours outside the drawn rectangle never count.
    FillBack(grey);
    ASSERT_EQ(kzDraw::BltSmoothEdge(10, 10, slot, 1, 1, 4, 4), 1);
    for (int y = 10; y < 13; ++y)
        for (int x = 10; x < 13; ++x) EXPECT_EQ(Back(x, y), colour);
}

// Over a background that differs at every pixel, each outline pixel takes the mean of its own
// colour and the background behind exactly those of its left, right, upper and lower
// neighbours that are transparent and inside the drawn rectangle, after clipping; the
// background behind any other pixel never counts.
TEST_F(Color, SmoothEdgeTakesTheBackgroundBehindEachTransparentNeighbour)
{
    const int sw = 24, sh = 18;
    const auto source = [](int x, int y) -> uint16_t {
        return (x * 5 + y * 3 + x * y) % 4 == 0 ? uint16_t(0) : uint16_t(Scatter(x, y) | 0x0821);
    };
    const int slot = Sprite(sw, sh, source);
    struct Case {
        int x, y, left, top, right, bottom;
    };
    // Inside the screen from an inner source rectangle; clipped at the left and top; clipped at
    // the right and bottom (the screen is 40 x 30).
    const Case cases[] = {{4, 3, 1, 2, 21, 16}, {-3, -2, 0, 0, sw, sh}, {30, 20, 0, 0, sw, sh}};
    for (const Case& c : cases) {
        Paint(kzDraw::BackBuffer, Under);
        ASSERT_EQ(kzDraw::BltSmoothEdge(c.x, c.y, slot, c.left, c.top, c.right, c.bottom), 1);
        // The drawn rectangle: screen columns x0..x1-1, rows y0..y1-1; source (sx, sy) at x0, y0.
        const int x0 = std::max(c.x, 0), y0 = std::max(c.y, 0);
        const int x1 = std::min(c.x + c.right - c.left, W), y1 = std::min(c.y + c.bottom - c.top, H);
        const auto src = [&](int x, int y) { return source(c.left + x - c.x, c.top + y - c.y); };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint16_t want = Under(x, y);
                if (x >= x0 && x < x1 && y >= y0 && y < y1 && src(x, y) != 0) {
                    const uint16_t s = src(x, y);
                    int sum[3] = {Five(s, 0), Five(s, 1), Five(s, 2)}, count = 1;
                    const int nx[] = {x - 1, x + 1, x, x}, ny[] = {y, y, y - 1, y + 1};
                    for (int k = 0; k < 4; ++k) {
                        if (nx[k] < x0 || nx[k] >= x1 || ny[k] < y0 || ny[k] >= y1 || src(nx[k], ny[k]) != 0)
                            continue;
                        for (int ch = 0; ch < 3; ++ch) sum[ch] += Five(Under(nx[k], ny[k]), ch);
                        ++count;
                    }
                    want = count > 1 ? PackFive(sum[0] / count, sum[1] / count, sum[2] / count) : s;
                }
                ASSERT_EQ(Back(x, y), want) << "drawn at " << c.x << "," << c.y << ": " << x << "," << y;
            }
    }
    kzDraw::ReleaseObject(slot);
}

// A picture of nothing but value 0 changes nothing in any of the eight.
TEST_F(Color, TransparentPictureChangesNothing)
{
    const int slot = Sprite(8, 8, [](int, int) { return uint16_t(0); });
    Paint(kzDraw::BackBuffer, Under);
    kzDraw::BltChannels(0, 0, 1, 1, 1, slot, 0, 0, 8, 8);
    kzDraw::BltLevel(0, 0, 0.5f, slot, 0, 0, 8, 8);
    kzDraw::BltScaleRgb(0, 0, 0.5f, 1, 0, slot, 0, 0, 8, 8);
    kzDraw::BltSubLevel(0, 0, 3, slot, 0, 0, 8, 8);
    kzDraw::BltSubRgb(0, 0, 3, 4, 5, slot, 0, 0, 8, 8);
    kzDraw::BltGrey(0, 0, slot, 0, 0, 8, 8);
    kzDraw::BltBlur(0, 0, 3, slot, 0, 0, 8, 8);
    kzDraw::BltSmoothEdge(0, 0, slot, 0, 0, 8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(Back(x, y), Under(x, y));
}
