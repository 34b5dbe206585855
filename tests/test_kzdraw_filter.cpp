// Screen-area filters against slow references that follow the written rule pixel by pixel,
// in place and in reading order, over a copy of the screen.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzDrawFilter.h"
#include "platform/pfSystem.h"

namespace {

uint16_t Scatter(int x, int y) { return uint16_t((x * 7919 + y * 104729 + x * y * 31) & 0xFFFF); }
int Five(uint16_t p, int c) { return c == 0 ? p >> 11 : c == 1 ? (p >> 6) & 31 : p & 31; }
uint16_t PackFive(int r, int g, int b) { return uint16_t(r << 11 | g << 6 | b); }

// A copy of the screen to work the reference on.
struct Copy {
    int w, h;
    std::vector<uint16_t> p;
    uint16_t& at(int x, int y) { return p[size_t(y * w + x)]; }
};

class Filter : public KzDisplay {
protected:
    Filter() : KzDisplay(64, 48) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        kzDraw::detail::ResetFilterState();
        Paint(kzDraw::BackBuffer, Scatter);
    }
    Copy Screen() const
    {
        Copy c{W, H, {}};
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) c.p.push_back(Back(x, y));
        return c;
    }
    void Expect(const Copy& want, const char* what)
    {
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) ASSERT_EQ(Back(x, y), want.p[size_t(y * W + x)]) << what << " at " << x << "," << y;
    }
};

// The four-neighbour mean of (x, y) in `s` (the one above given apart), faded in the flagged
// channels.
uint16_t Mean(Copy& s, int x, int y, const int fade[3], uint16_t above)
{
    int out[3];
    for (int c = 0; c < 3; ++c) {
        out[c] = (Five(s.at(x - 1, y), c) + Five(s.at(x + 1, y), c) + Five(above, c) + Five(s.at(x, y + 1), c)) >> 2;
        if (fade[c] && out[c] > 0) --out[c];
    }
    return PackFive(out[0], out[1], out[2]);
}

}  // namespace

TEST_F(Filter, BlurMatchesTheInPlaceRule)
{
    struct Case {
        int fade[3];
        int left, top, width, height;
    };
    for (const Case& c : {Case{{0, 0, 0}, 5, 4, 30, 20}, Case{{1, 1, 1}, 0, 0, 64, 48}, Case{{1, 0, 1}, 50, 40, 30, 30},
                          Case{{0, 1, 0}, -10, -7, 30, 20}, Case{{0, 0, 0}, 3, 3, 2, 9}, Case{{0, 0, 0}, 7, 9, 3, 3}}) {
        Paint(kzDraw::BackBuffer, Scatter);
        Copy want = Screen();
        // The area cut to the screen; inside it rows and columns 1 .. size - 2.
        const int l = std::max(c.left, 0), t = std::max(c.top, 0);
        const int r = std::min(c.left + c.width, W), b = std::min(c.top + c.height, H);
        for (int y = t + 1; y <= b - 2; ++y)
            for (int x = l + 1; x <= r - 2; ++x) want.at(x, y) = Mean(want, x, y, c.fade, want.at(x, y - 1));
        if (c.fade[0] || c.fade[1] || c.fade[2])
            ASSERT_EQ(kzDraw::BlurAreaFade(c.fade[0], c.fade[1], c.fade[2], c.left, c.top, c.width, c.height), 1);
        else
            ASSERT_EQ(kzDraw::BlurArea(c.left, c.top, c.width, c.height), 1);
        Expect(want, "blur");
    }
}

// Two calls in a row: the counter and the table position carry over.
TEST_F(Filter, RiseMatchesTheInPlaceRule)
{
    int counter = 0, position = 0;
    const int fade[3] = {1, 0, 1}, none[3] = {0, 0, 0};
    struct Area {
        int l, t, w, h;
    };
    // The last call: an area 3 wide and tall, whose middle pixel alone is written.
    const Area areas[] = {{3, 2, 50, 40}, {3, 2, 50, 40}, {3, 2, 50, 40}, {3, 2, 50, 40}, {20, 30, 3, 3}};
    for (int call = 0; call < 5; ++call) {
        const bool faded = call >= 2;
        if (call == 2) counter = position = 0;  // the Fade variant keeps a state of its own
        Copy want = Screen();
        const auto [l, t, w, h] = areas[call];
        for (int r = 1; r <= h - 2; ++r)
            for (int c = 1; c <= w - 2; ++c) {
                const int x = l + c, y = t + r;
                if (++counter < kzDraw::RandomTable[size_t(position)]) {
                    want.at(x, y) = Mean(want, x, y + 1, faded ? fade : none, want.at(x, y));
                } else {
                    want.at(x, y) = want.at(x, y + 1);
                    counter = 0;
                    ++position;
                }
            }
        if (faded)
            ASSERT_EQ(kzDraw::RiseAreaFade(1, 0, 1, l, t, w, h), 1);
        else
            ASSERT_EQ(kzDraw::RiseArea(l, t, w, h), 1);
        Expect(want, faded ? "rise fade" : "rise");
    }
}

// The rising filter reads the row below its area: an area reaching the screen's last row is
// cut so that row stays inside.
TEST_F(Filter, AreasAreCutToTheScreen)
{
    Copy before = Screen();
    EXPECT_EQ(kzDraw::RiseArea(-20, 30, 200, 100), 1);
    EXPECT_EQ(kzDraw::BlurArea(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), 1);
    EXPECT_EQ(kzDraw::NoiseArea(1, 60, 40, 1000, 1000), 1);
    EXPECT_EQ(kzDraw::ZoomArea4(-30, -30, 1000, 1000, 0), 1);
    EXPECT_EQ(kzDraw::MosaicCircle(-10, 50, 1000, 7), 1);
    EXPECT_EQ(kzDraw::RiseArea(100, 100, 10, 10), 1);  // wholly outside
    // A mosaic cell below 1 draws nothing.
    Paint(kzDraw::BackBuffer, Scatter);
    EXPECT_EQ(kzDraw::MosaicCircle(30, 20, 10, 0), 1);
    EXPECT_EQ(kzDraw::MosaicCircle(30, 20, 10, -3), 1);
    Expect(before, "cell 0");
}

TEST_F(Filter, ZoomDoublesThroughTheWorkBuffer)
{
    const Copy source = Screen();
    ASSERT_EQ(kzDraw::ZoomArea2(2, 3, 10, 5, 0), 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(Back(2 + x, 3 + y), Scatter(2 + x / 2, 3 + y / 2)) << x << "," << y;
    // Sparse 4x: only the top-left 2 x 2 of each 4 x 4 block comes from the area; the rest
    // shows what the work buffer held (painted here).
    Paint(kzDraw::SlotSurface(0), [](int, int) { return uint16_t(0x0202); });
    Paint(kzDraw::BackBuffer, Scatter);
    ASSERT_EQ(kzDraw::ZoomArea4(4, 4, 5, 4, 1), 1);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(Back(4 + x, 4 + y), x % 4 < 2 && y % 4 < 2 ? Scatter(4 + x / 4, 4 + y / 4) : 0x0202) << x << "," << y;
    // Sparse 2x: only the top-left pixel of each 2 x 2 block.
    Paint(kzDraw::SlotSurface(0), [](int, int) { return uint16_t(0x0202); });
    Paint(kzDraw::BackBuffer, Scatter);
    ASSERT_EQ(kzDraw::ZoomArea2(4, 4, 5, 4, 1), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(Back(4 + x, 4 + y), x % 2 == 0 && y % 2 == 0 ? Scatter(4 + x / 2, 4 + y / 2) : 0x0202) << x << "," << y;
    // An area larger than the work buffer allows is cut: the whole screen zoomed 2x shows
    // the top-left quarter doubled.
    Paint(kzDraw::BackBuffer, Scatter);
    ASSERT_EQ(kzDraw::ZoomArea2(0, 0, W, H, 0), 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) ASSERT_EQ(Back(x, y), source.p[size_t((y / 2) * W + x / 2)]) << x << "," << y;
}

TEST_F(Filter, MosaicFillsCellsInsideTheCircle)
{
    struct Case {
        int x, y, radius, cell;
    };
    for (const Case c : {Case{30, 20, 15, 4}, Case{5, 40, 20, 6}, Case{60, 3, 9, 1}, Case{32, 24, 100, 7}}) {
        Paint(kzDraw::BackBuffer, Scatter);
        Copy want = Screen();
        const int x0 = c.x - c.radius < 0 ? -c.x : -c.radius, y0 = c.y - c.radius < 0 ? -c.y : -c.radius;
        const int x1 = c.x + c.radius >= W ? W - c.x : c.radius, y1 = c.y + c.radius >= H ? H - c.y : c.radius;
        for (int dy = y0; dy < y1; dy += c.cell)
            for (int dx = x0; dx < x1; dx += c.cell) {
                const uint16_t colour = want.at(c.x + dx, c.y + dy);
                for (int k = 0; k < c.cell && c.y + dy + k < H; ++k)
                    for (int i = dx; i < dx + c.cell && c.x + i < W; ++i)
                        if (int(std::sqrt(double(i * i + (dy + k) * (dy + k)))) < c.radius) want.at(c.x + i, c.y + dy + k) = colour;
            }
        ASSERT_EQ(kzDraw::MosaicCircle(c.x, c.y, c.radius, c.cell), 1);
        Expect(want, "mosaic");
    }
}

TEST_F(Filter, NoiseAddsTheTableGrain)
{
    struct Case {
        int flags[3];
        int shift;
        bool rgb;
    };
    int positions[2] = {0, 0};
    for (const Case c : {Case{{1, 1, 1}, 0, false}, Case{{1, 1, 1}, 2, false}, Case{{1, 0, 1}, 1, true},
                         Case{{0, 1, 0}, 9, true}, Case{{1, 1, 1}, -3, false}}) {
        Copy want = Screen();
        int& position = positions[c.rgb ? 1 : 0];
        for (int y = 5; y < 25; ++y)
            for (int x = 10; x < 40; ++x) {
                const int n = kzDraw::RandomTable[size_t(position++)] << std::clamp(c.shift, 0, 5);
                const uint16_t p = want.at(x, y);
                int out[3];
                for (int ch = 0; ch < 3; ++ch) out[ch] = c.flags[ch] ? std::min(Five(p, ch) + n, 31) : Five(p, ch);
                want.at(x, y) = PackFive(out[0], out[1], out[2]);
            }
        if (c.rgb)
            ASSERT_EQ(kzDraw::NoiseAreaRgb(c.flags[0], c.flags[1], c.flags[2], c.shift, 10, 5, 30, 20), 1);
        else
            ASSERT_EQ(kzDraw::NoiseArea(c.shift, 10, 5, 30, 20), 1);
        Expect(want, "noise");
    }
}

// After the table's last entry the grain goes on at an entry among the first thousand chosen
// by the random generator, not at the first.
TEST_F(Filter, NoiseGoesOnAtARandomEntryAfterTheLast)
{
    for (int call = 0; call < 4; ++call) ASSERT_EQ(kzDraw::NoiseArea(0, 0, 0, 50, 40), 1);  // entries 0..7999
    pf::seedRandom(7);
    const int next = pf::random15() % 1000;
    pf::seedRandom(7);
    ASSERT_EQ(kzDraw::NoiseArea(0, 0, 0, 50, 40), 1);  // 8000..9999, then the random entry
    bool differs = false;
    for (int i = 0; i < 64; ++i) differs |= kzDraw::RandomTable[size_t(next + i)] != kzDraw::RandomTable[size_t(i)];
    ASSERT_TRUE(differs);  // so that a restart at entry 0 would show
    FillBack(0);
    ASSERT_EQ(kzDraw::NoiseArea(0, 0, 0, 64, 1), 1);
    for (int i = 0; i < 64; ++i) {
        const int n = kzDraw::RandomTable[size_t(next + i)];
        ASSERT_EQ(Back(i, 0), PackFive(n, n, n)) << i;
    }
}
