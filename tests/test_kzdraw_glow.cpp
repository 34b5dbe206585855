// Edge-extending, displacement and glow blits against hand-worked pictures and a slow
// reference of the glow's rays.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzDrawGlow.h"

namespace {

constexpr uint16_t Ground = 0x0841;  // components 1, 1, 1
int Five(uint16_t p, int c) { return c == 0 ? p >> 11 : c == 1 ? (p >> 6) & 31 : p & 31; }
uint16_t PackFive(int r, int g, int b) { return uint16_t(r << 11 | g << 6 | b); }

class Glow : public KzDisplay {
protected:
    Glow() : KzDisplay(64, 48) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        kzDraw::detail::ResetGlowState();
        FillBack(Ground);
    }
};

}  // namespace

TEST_F(Glow, EdgeStretchModes)
{
    // 12 x 8 picture with a transparent column 3.
    const int slot = Sprite(12, 8, [](int x, int y) { return x == 3 ? uint16_t(0) : Mark(x, y); });
    // Mode 0, edge 9 at x 0: columns 0..9, then column 9 to the clip's right edge.
    ASSERT_EQ(kzDraw::BltEdgeStretch(0, 5, 0, 9, slot, 0, 0, 12, 8), 1);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(Back(x, 5 + y), x == 3 ? Ground : Mark(std::min(x, 9), y)) << x << "," << y;
    // An edge past the picture is kept to its last column (a 16-bit edge: 65536 + 2 is 2).
    FillBack(Ground);
    ASSERT_EQ(kzDraw::BltEdgeStretch(0, 5, 0, 1000, slot, 0, 0, 12, 8), 1);
    EXPECT_EQ(Back(40, 6), Mark(11, 1));
    FillBack(Ground);
    ASSERT_EQ(kzDraw::BltEdgeStretch(0, 5, 0, 65536 + 2, slot, 0, 0, 12, 8), 1);
    EXPECT_EQ(Back(40, 6), Mark(2, 1));
    // Mode 1, edge 4 at x 20: columns 0..4 show column 4, the rest itself; screen columns
    // 0..19 of the block's rows take column 4 whatever the clip rectangle.
    FillBack(Ground);
    kzDraw::SetClip(10, 0, 64, 48);
    ASSERT_EQ(kzDraw::BltEdgeStretch(20, 5, 1, 4, slot, 0, 0, 12, 8), 1);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 20; ++x) ASSERT_EQ(Back(x, 5 + y), Mark(4, y));
        for (int c = 0; c < 12; ++c) ASSERT_EQ(Back(20 + c, 5 + y), Mark(std::max(c, 4), y));
    }
    kzDraw::SetClip(0, 0, 64, 48);
    // Mode 2, edge 2: rows 0..2, then row 2 down to the screen's bottom.
    FillBack(Ground);
    ASSERT_EQ(kzDraw::BltEdgeStretch(30, 0, 2, 2, slot, 0, 0, 12, 8), 1);
    for (int y = 0; y < 48; ++y) ASSERT_EQ(Back(30, y), Mark(0, std::min(y, 2))) << y;
    // Mode 3, edge 0 at y 20: the top row fills the picture's columns from row 0 to 19,
    // transparent pixels included.
    FillBack(Ground);
    ASSERT_EQ(kzDraw::BltEdgeStretch(30, 20, 3, 0, slot, 0, 0, 12, 8), 1);
    for (int y = 0; y < 28; ++y)
        for (int c = 0; c < 12; ++c)
            ASSERT_EQ(Back(30 + c, y), y < 20 ? (c == 3 ? uint16_t(0) : Mark(c, 0)) : c == 3 ? Ground : Mark(c, y - 20))
                << c << "," << y;
    // Modes 0 and 2 take the screen's width or height less the source's own left or top as
    // the source's far edge: from source column 2 at x 0 the block is 64 - 2 - 2 = 60 wide,
    // from source row 2 at y 0 it is 48 - 2 - 2 = 44 tall.
    struct Stretch {
        int mode, x, y, edge, srcLeft, srcTop;
    };
    for (const Stretch st : {Stretch{0, 0, 5, 3, 2, 0}, Stretch{2, 30, 0, 1, 0, 2}}) {
        FillBack(Ground);
        ASSERT_EQ(kzDraw::BltEdgeStretch(st.x, st.y, st.mode, st.edge, slot, st.srcLeft, st.srcTop, 12, 8), 1);
        if (st.mode == 0) {
            for (int x = 0; x < 64; ++x) {
                const int sx = st.srcLeft + std::min(x, st.edge);
                ASSERT_EQ(Back(x, 6), x >= 60 || sx == 3 ? Ground : Mark(sx, 1)) << "mode 0 at " << x;
            }
        } else {
            for (int y = 0; y < 48; ++y)
                ASSERT_EQ(Back(30, y), y >= 44 ? Ground : Mark(0, st.srcTop + std::min(y, st.edge))) << "mode 2 at " << y;
        }
    }
    // Other modes draw nothing.
    FillBack(Ground);
    EXPECT_EQ(kzDraw::BltEdgeStretch(0, 0, 4, 0, slot, 0, 0, 12, 8), 1);
    EXPECT_EQ(Back(0, 0), Ground);
}

TEST_F(Glow, DisplacePullsTheBackgroundUp)
{
    const auto ground = [](int x, int y) { return uint16_t(0x0800 + x + y * 64); };
    // Column 0: red 31; column 1: red 5; column 2 transparent.
    const int slot = Sprite(3, 40, [](int x, int) { return x == 0 ? PackFive(31, 0, 0) : x == 1 ? PackFive(5, 3, 3) : 0; });
    Paint(kzDraw::BackBuffer, ground);
    ASSERT_EQ(kzDraw::BltDisplace(10, 2, 0.0f, slot, 0, 0, 3, 40), 1);  // level 0: d below 1
    for (int y = 0; y < 48; ++y) ASSERT_EQ(Back(10, y), ground(10, y));
    ASSERT_EQ(kzDraw::BltDisplace(10, 2, 1.0f, slot, 0, 0, 3, 40), 1);
    for (int r = 0; r < 40; ++r) {
        // d = 31 (column 0) or 5 (column 1), 0 where it would reach past the block's last row.
        EXPECT_EQ(Back(10, 2 + r), r + 31 < 40 ? ground(10, 2 + r + 31) : ground(10, 2 + r)) << r;
        EXPECT_EQ(Back(11, 2 + r), r + 5 < 40 ? ground(11, 2 + r + 5) : ground(11, 2 + r)) << r;
        EXPECT_EQ(Back(12, 2 + r), ground(12, 2 + r));
    }
}

// The rays against a reference that follows the written steps, for every direction at once,
// several shifts and a clip rectangle that cuts the rays.
TEST_F(Glow, RaysMatchTheStepRule)
{
    const int slot = Sprite(6, 5, [](int x, int y) {
        return (x + y) % 3 == 0 ? uint16_t(0) : PackFive(31 - 3 * x, 20 + y, 31 - 5 * y);
    });
    struct Case {
        int shifts[3];
        int directions, drawSource, clip[4];
    };
    int position = 0;
    for (const Case& c : {Case{{0, 0, 0}, 0xFF, 1, {0, 0, 64, 48}}, Case{{1, 2, 0}, 0x5A, 0, {0, 0, 64, 48}},
                          Case{{0, 0, 0}, 0xA5, 1, {20, 15, 40, 30}}, Case{{5, 5, 5}, 0xFF, 0, {0, 0, 64, 48}}}) {
        kzDraw::SetClip(c.clip[0], c.clip[1], c.clip[2], c.clip[3]);
        FillBack(Ground);
        std::vector<uint16_t> want(size_t(W * H), Ground);
        const int x = 28, y = 20;
        const auto add = [&](int px, int py, const int v[3]) {
            uint16_t& p = want[size_t(py * W + px)];
            p = PackFive(std::min(Five(p, 0) + v[0], 31), std::min(Five(p, 1) + v[1], 31), std::min(Five(p, 2) + v[2], 31));
        };
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 6; ++col) {
                const uint16_t s = Pixel(kzDraw::SlotSurface(slot), col, r);
                const int px = x + col, py = y + r;
                if (s == 0 || px < c.clip[0] || px >= c.clip[2] || py < c.clip[1] || py >= c.clip[3]) continue;
                if (c.drawSource) want[size_t(py * W + px)] = s;
                int v[3];
                const int n = kzDraw::RandomTable[size_t(position++)];
                for (int ch = 0; ch < 3; ++ch) {
                    v[ch] = Five(s, ch) >> c.shifts[ch];
                    v[ch] = v[ch] < n ? 0 : v[ch] - n;
                }
                for (int k = 0; k <= 30; ++k) {
                    for (int& value : v)
                        if (value) --value;
                    if (!v[0] && !v[1] && !v[2]) break;
                    const bool leftIn = px - k >= c.clip[0], rightIn = px + k < c.clip[2];
                    if (py - k - 1 >= c.clip[1]) {
                        if (c.directions & 0x40) add(px, py - k - 1, v);
                        if ((c.directions & 0x20) && leftIn) add(px - k, py - k - 1, v);
                        if ((c.directions & 0x80) && rightIn) add(px + k, py - k - 1, v);
                    }
                    if (py + k + 1 < c.clip[3]) {
                        if (c.directions & 0x02) add(px, py + k + 1, v);
                        if ((c.directions & 0x01) && leftIn) add(px - k, py + k + 1, v);
                        if ((c.directions & 0x04) && rightIn) add(px + k, py + k + 1, v);
                    }
                    if ((c.directions & 0x08) && leftIn) add(px - k, py, v);
                    if ((c.directions & 0x10) && rightIn) add(px + k, py, v);
                }
            }
        ASSERT_EQ(kzDraw::BltGlow(x, y, c.shifts[0], c.shifts[1], c.shifts[2], c.directions, c.drawSource, slot, 0, 0, 6, 5), 1);
        for (int py = 0; py < H; ++py)
            for (int px = 0; px < W; ++px) ASSERT_EQ(Back(px, py), want[size_t(py * W + px)]) << px << "," << py;
    }
}

TEST_F(Glow, WhitePixelDrawsAFadingLineToTheRight)
{
    const int slot = Sprite(1, 1, [](int, int) { return uint16_t(0xFFFF); });
    FillBack(0);
    ASSERT_EQ(kzDraw::BltGlow(10, 10, 0, 0, 0, 0x10, 0, slot, 0, 0, 1, 1), 1);
    const int n = kzDraw::RandomTable[0];
    for (int k = 0; k < 40; ++k) {
        const int v = std::max(31 - n - 1 - k, 0);
        EXPECT_EQ(Back(10 + k, 10), PackFive(v, v, v)) << k;
    }
    EXPECT_EQ(Back(10, 9), 0);
}

// The glow's place in the random table moves on by one for every opaque pixel, carries over
// from call to call and after entry 9,999 starts again at entry 0.
TEST_F(Glow, TablePositionWrapsToTheFirstEntry)
{
    const int slot = Sprite(1, 1, [](int, int) { return uint16_t(0xFFFF); });
    kzDraw::RandomTable[9999] = 1;
    kzDraw::RandomTable[0] = 0;
    kzDraw::RandomTable[1] = 2;
    for (int i = 0; i < 9999; ++i) ASSERT_EQ(kzDraw::BltGlow(10, 10, 0, 0, 0, 0, 0, slot, 0, 0, 1, 1), 1);
    // The pixel's own ray step: 31 less the entry, less one.
    for (const int entry : {9999, 0, 1}) {
        FillBack(0);
        ASSERT_EQ(kzDraw::BltGlow(10, 10, 0, 0, 0, 0x10, 0, slot, 0, 0, 1, 1), 1);
        const int v = 30 - kzDraw::RandomTable[size_t(entry)];
        EXPECT_EQ(Back(10, 10), PackFive(v, v, v)) << entry;
    }
}
