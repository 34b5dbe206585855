// Scanline effects: where each source row lands, worked out by hand or from the formulas.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzDrawScan.h"

namespace {

constexpr uint16_t Ground = 0x0101;

class Scan : public KzDisplay {
protected:
    Scan() : KzDisplay(200, 120) {}
    void SetUp() override
    {
        KzDisplay::SetUp();
        kzDraw::detail::ResetScanEffects();
        FrameTime = 0.0f;
        FillBack(Ground);
    }
    // A picture whose pixel (x, y) is Mark(x, y), nothing transparent.
    int Picture(int w, int h) { return Sprite(w, h, [](int x, int y) { return Mark(x, y); }); }

    // Source row r of a w-wide picture shows at (x, y), as far as it lies on the screen.
    static bool RowAt(int r, int w, int x, int y)
    {
        for (int c = 0; c < w; ++c)
            if (x + c >= 0 && x + c < 200 && y >= 0 && y < 120 && Back(x + c, y) != Mark(c, r)) return false;
        return true;
    }
    // The screen row y holds nothing but the ground.
    static bool Empty(int y)
    {
        for (int x = 0; x < 200; ++x)
            if (Back(x, y) != Ground) return false;
        return true;
    }
};

int Offset(int k, int amplitude) { return int(std::cos(k * 2.0 * std::numbers::pi / 360.0) * amplitude); }

}  // namespace

TEST_F(Scan, WaveShiftsRowsByTheCosine)
{
    const int slot = Picture(4, 100);
    struct Case {
        int amplitude, divisor;
    };
    for (const Case c : {Case{0, 0}, Case{20, 0}, Case{20, 4}, Case{7, -3}}) {
        FillBack(Ground);
        kzDraw::BltWave(30, 10, c.amplitude, c.divisor, 0.0f, slot, 0, 0, 4, 100, 0);
        for (int r = 0; r < 100; ++r) {
            const int k = c.divisor ? r / c.divisor : r;
            ASSERT_TRUE(RowAt(r, 4, 30 + Offset(k, c.amplitude), 10 + r)) << c.amplitude << "/" << c.divisor << " row " << r;
        }
    }
    // Divisor 0, phase 0: row 0 shifted by the whole amplitude, row 90 not at all.
    FillBack(Ground);
    kzDraw::BltWave(30, 10, 20, 0, 0.0f, slot, 0, 0, 4, 100, 0);
    EXPECT_TRUE(RowAt(0, 4, 50, 10));
    EXPECT_TRUE(RowAt(90, 4, 30, 100));
}

TEST_F(Scan, WavePhaseAndAlternationCarryOver)
{
    const int slot = Picture(4, 5);
    // Five rows: the first call starts with +1, the second with -1.
    kzDraw::BltWave(50, 10, 10, 0, 0.0f, slot, 0, 0, 4, 5, 1);
    EXPECT_TRUE(RowAt(0, 4, 60, 10));
    EXPECT_TRUE(RowAt(1, 4, 50 - Offset(1, 10), 11));
    FillBack(Ground);
    kzDraw::BltWave(50, 10, 10, 0, 0.0f, slot, 0, 0, 4, 5, 1);
    EXPECT_TRUE(RowAt(0, 4, 40, 10));
    // The phase moves by FrameTime x speed after drawing: 0.5 s at 120 degrees a second.
    FrameTime = 0.5f;
    kzDraw::BltWave(50, 10, 10, 0, 120.0f, slot, 0, 0, 4, 5, 0);
    FillBack(Ground);
    FrameTime = 0.0f;
    kzDraw::BltWave(50, 10, 10, 0, 0.0f, slot, 0, 0, 4, 5, 0);
    EXPECT_TRUE(RowAt(0, 4, 50 + Offset(60, 10), 10));
}

TEST_F(Scan, TileScrollCoversTheScreen)
{
    const int slot = Picture(30, 25);
    FrameTime = 1.0f;
    for (int call = 0; call < 5; ++call) {
        kzDraw::BltTileScroll(-10.0f, 7.0f, slot, 0, 0, 30, 25);
        // The offsets after `call` + 1 seconds: x -10 a second, y +7, each kept in -tile..0.
        FillBack(Ground);
        FrameTime = 0.0f;
        kzDraw::BltTileScroll(0, 0, slot, 0, 0, 30, 25);
        FrameTime = 1.0f;
        float ox = 0, oy = 0;
        for (int i = 0; i <= call; ++i) {
            ox -= 10;
            oy += 7;
            if (ox < -30) ox += 30;
            if (ox > 0) ox -= 30;
            if (oy < -25) oy += 25;
            if (oy > 0) oy -= 25;
        }
        for (int y = 0; y < 120; y += 7)
            for (int x = 0; x < 200; x += 3) {
                const int tx = (x - int(ox)) % 30, ty = (y - int(oy)) % 25;
                ASSERT_EQ(Back(x, y), Mark(tx, ty)) << call << ": " << x << "," << y;
            }
    }
    // A zero-size tile draws nothing.
    FillBack(Ground);
    kzDraw::BltTileScroll(-10.0f, 0, slot, 0, 0, 0, 25);
    kzDraw::BltTileScroll(-10.0f, 0, slot, 4, 5, 30, 5);
    EXPECT_TRUE(Empty(0));
}

TEST_F(Scan, WaveScrollWrapsTheBand)
{
    const int slot = Picture(4, 100);
    FrameTime = 1.0f;
    kzDraw::BltWaveScroll(20, 5, 0, 0, 0.0f, -3.5f, slot, 0, 0, 4, 100);  // scroll now 3.5
    FillBack(Ground);
    FrameTime = 0.0f;
    kzDraw::BltWaveScroll(20, 5, 0, 0, 0.0f, 0.0f, slot, 0, 0, 4, 100);
    EXPECT_TRUE(RowAt(3, 4, 20, 5));
    EXPECT_TRUE(RowAt(0, 4, 20, 5 + 97));
    EXPECT_TRUE(RowAt(99, 4, 20, 5 + 96));
}

// After one second the scroll and the phase have moved by their speeds (the scroll wrapped
// once into the band's rows); every row r of the band then lands at y + r, showing the row
// the scroll brings there, shifted by the wave.
TEST_F(Scan, WaveScrollMovesTheBandAndItsWave)
{
    const int slot = Picture(4, 100);
    struct Case {
        int srcTop, srcBottom, amplitude;
        float waveSpeed, scrollSpeed;
        int phase, scroll;  // after the first second, whole
    } cases[] = {
        {20, 60, 0, 0.0f, -3.5f, 0, 3},     // up by 3.5 rows
        {20, 60, 0, 0.0f, 5.0f, 0, 35},     // down by 5: -5 wraps to 35
        {20, 60, 0, 0.0f, -45.0f, 0, 5},    // up by 45: wraps back to 5
        {0, 40, 12, 90.0f, 0.0f, 90, 0},    // the wave a quarter turn on
        {10, 50, 12, 30.0f, 2.0f, 30, 38},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rows " << c.srcTop << ".." << c.srcBottom << " speeds " << c.waveSpeed << ", "
                                        << c.scrollSpeed);
        kzDraw::detail::ResetScanEffects();
        FrameTime = 1.0f;
        kzDraw::BltWaveScroll(30, 5, c.amplitude, 0, c.waveSpeed, c.scrollSpeed, slot, 0, c.srcTop, 4, c.srcBottom);
        FillBack(Ground);
        FrameTime = 0.0f;
        kzDraw::BltWaveScroll(30, 5, c.amplitude, 0, 0.0f, 0.0f, slot, 0, c.srcTop, 4, c.srcBottom);
        for (int r = c.srcTop; r < c.srcBottom; ++r) {
            int q = c.scroll + r;
            if (q >= c.srcBottom) q = c.srcTop + (q - c.srcBottom);
            ASSERT_TRUE(RowAt(q, 4, 30 + Offset(r + c.phase, c.amplitude), 5 + r)) << "row " << r;
        }
        for (int y = 0; y < 5 + c.srcTop; ++y) ASSERT_TRUE(Empty(y)) << y;
        ASSERT_TRUE(Empty(5 + c.srcBottom));
    }
}

TEST_F(Scan, WaveTileFillsTheBand)
{
    const int slot = Picture(16, 10);
    FrameTime = 1.0f;
    kzDraw::BltWaveTile(20, 50, 6, 2, 30.0f, -4.0f, slot, 0, 0, 16, 10);  // phase 30, scroll 4
    FillBack(Ground);
    FrameTime = 0.0f;
    kzDraw::BltWaveTile(20, 50, 6, 2, 0.0f, 0.0f, slot, 0, 0, 16, 10);
    for (int i = 0; i < 30; ++i) {
        int row = i % 10 + 4;
        if (row > 9) row -= 10;
        const int o = Offset(i / 2 + 30, 6);
        for (int x = 0; x < 200; ++x) {
            const int c = ((x - o + 6) % 16 + 16) % 16;
            ASSERT_EQ(Back(x, 20 + i), Mark(c, row)) << x << "," << i;
        }
    }
    EXPECT_TRUE(Empty(19));
    EXPECT_TRUE(Empty(50));
    // A zero-size tile draws nothing.
    FillBack(Ground);
    kzDraw::BltWaveTile(20, 50, 6, 2, 0.0f, 0.0f, slot, 0, 0, 16, 0);
    kzDraw::BltWaveTile(20, 50, 6, 2, 0.0f, 0.0f, slot, 3, 0, 3, 10);
    EXPECT_TRUE(Empty(20));
}

TEST_F(Scan, LineRepeatSkipAndJitter)
{
    const int slot = Picture(6, 10);
    // Count 4: rows 0, 4 and 8 four times each, 12 rows in all.
    kzDraw::BltLineRepeat(10, 10, 4, slot, 0, 0, 6, 10);
    for (int k = 0; k < 12; ++k) EXPECT_TRUE(RowAt(k / 4 * 4, 6, 10, 10 + k)) << k;
    EXPECT_TRUE(Empty(22));
    // A count below 1 never advances: nothing is drawn.
    FillBack(Ground);
    kzDraw::BltLineRepeat(10, 10, 0, slot, 0, 0, 6, 10);
    kzDraw::BltLineRepeat(10, 10, -2, slot, 0, 0, 6, 10);
    EXPECT_TRUE(Empty(10));
    // Skip 3: only rows 3, 6 and 9, each at its own place; 0 draws nothing.
    FillBack(Ground);
    kzDraw::BltLineSkip(10, 10, 3, slot, 0, 0, 6, 10);
    kzDraw::BltLineSkip(10, 10, 0, slot, 0, 0, 6, 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(r % 3 == 0 && r > 0 ? RowAt(r, 6, 10, 10 + r) : Empty(10 + r), true) << r;
    // Random skips: drawn rows sit at their own place, gaps of 1 to 3 rows.
    const int tall = Picture(6, 100);
    FillBack(Ground);
    kzDraw::BltLineSkip(10, 10, -3, tall, 0, 0, 6, 100);
    int last = 0;
    for (int r = 0; r < 100; ++r)
        if (!Empty(10 + r)) {
            EXPECT_TRUE(RowAt(r, 6, 10, 10 + r));
            EXPECT_LE(r - last, 3);
            EXPECT_GE(r - last, 1);
            last = r;
        }
    EXPECT_GE(last, 97);
    // Jitter 0: one plain copy; jitter 3: every row moved by -3..2.
    FillBack(Ground);
    kzDraw::BltLineJitter(10, 10, 0, slot, 0, 0, 6, 10);
    for (int r = 0; r < 10; ++r) EXPECT_TRUE(RowAt(r, 6, 10, 10 + r));
    FillBack(Ground);
    kzDraw::BltLineJitter(10, 10, 3, slot, 0, 0, 6, 10);
    for (int r = 0; r < 10; ++r) {
        int found = 0;
        for (int dx = -3; dx < 3; ++dx) found += RowAt(r, 6, 10 + dx, 10 + r);
        EXPECT_GE(found, 1) << r;
    }
}

TEST_F(Scan, WaveVStretchesAlongTheCosine)
{
    const int slot = Sprite(6, 10, [](int x, int y) { return x == 0 && y == 0 ? uint16_t(0) : Mark(x, y); });
    // Phase 0: row 0 fills rows 0..10, rows 1..5 draw nothing, rows 6..9 cover 1-2, 3-5,
    // 6-8 and 9-10; with no colour key.
    kzDraw::BltWaveV(10, 10, 0, 0.0f, slot, 0, 0, 6, 10);
    const int want[11] = {0, 6, 6, 7, 7, 7, 8, 8, 8, 9, 9};
    for (int r = 1; r < 11; ++r) EXPECT_TRUE(RowAt(want[r], 6, 10, 10 + r)) << r;
    EXPECT_EQ(Back(10, 10), 0);  // source row 0's black pixel is drawn
    EXPECT_EQ(Back(11, 10), Mark(1, 0));
    EXPECT_TRUE(Empty(21));
    // A band of one row (a zero period) draws nothing.
    FillBack(Ground);
    kzDraw::BltWaveV(10, 10, 0, 0.0f, slot, 0, 0, 6, 1);
    EXPECT_TRUE(Empty(10));
}

// The vertical wave's phase moves down by the speed with direction 0 and up with any other,
// wrapped once into the band's rows; drawn again, each source row covers the destination rows
// up to its cosine's end.
TEST_F(Scan, WaveVPhaseRunsByTheDirection)
{
    const int slot = Picture(6, 10);
    struct Case {
        int rows, direction;
        float speed, phase;  // the phase after one second
    } cases[] = {
        {10, 0, 0.0f, 0.0f}, {10, 0, 2.0f, 8.0f}, {10, 0, 12.0f, -2.0f}, {10, 1, 3.0f, 3.0f},
        {10, 1, 12.0f, 2.0f}, {10, 5, 4.5f, 4.5f}, {9, 0, 0.0f, 0.0f},  {9, 1, 2.0f, 2.0f},  // half of 9 is 4
    };
    for (const Case& c : cases) {
        kzDraw::detail::ResetScanEffects();
        FrameTime = 1.0f;
        kzDraw::BltWaveV(10, 10, c.direction, c.speed, slot, 0, 0, 6, c.rows);
        FillBack(Ground);
        FrameTime = 0.0f;
        kzDraw::BltWaveV(10, 10, c.direction, 0.0f, slot, 0, 0, 6, c.rows);
        std::vector<int> shows(12, -1);  // the source row each destination row ends with
        const int half = c.rows / 2;
        int next = 0;
        for (int line = 0; line < c.rows; ++line) {
            const int end = int(std::cos((line + double(c.phase)) * 2.0 * std::numbers::pi / (c.rows - 1)) * half + half);
            for (int r = next; r <= end; ++r) shows[size_t(r)] = line;
            next = end + 1;
        }
        for (int r = 0; r < 12; ++r) {
            if (shows[size_t(r)] < 0) {
                EXPECT_TRUE(Empty(10 + r)) << c.direction << " " << c.speed << " row " << r;
            } else {
                EXPECT_TRUE(RowAt(shows[size_t(r)], 6, 10, 10 + r)) << c.direction << " " << c.speed << " row " << r;
            }
        }
    }
}
