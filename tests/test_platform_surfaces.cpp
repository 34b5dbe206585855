// Surfaces: validated copies, stretches and fills, colour keys, colour conversion, fault
// injection, and BMP decoding and writing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <climits>

#include <filesystem>
#include <iostream>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"
#include "platform/pfInternal.h"
#include "platform/pfSystem.h"
#include "temp_folder.h"

namespace {

using namespace pf;

// Lets a unique_ptr own a Surface and free it through destroySurface, so surfaces are released
// even when an ASSERT leaves a test early.
struct SurfaceDeleter {
    void operator()(Surface* s) const { destroySurface(s); }
};
using SurfacePtr = std::unique_ptr<Surface, SurfaceDeleter>;

// Holds null when createSurface refuses the size, as the creation test expects for a zero or
// negative side or one past 16384.
SurfacePtr make(int w, int h) { return SurfacePtr(createSurface(w, h)); }

// Plain pixel access for checks; honours the pitch.
std::vector<uint16_t> pixels(Surface* s)
{
    // Copies `width` pixels from each row through `row(y)`, leaving out the padding between the
    // row's end and the pitch. The result is `width*height` packed pixels that can be compared
    // whatever the pitch. EXPECT is used rather than ASSERT because gtest's ASSERT macros only
    // work in functions that return void.
    PixelView v;
    EXPECT_EQ(lockSurface(s, v), Status::Ok);
    std::vector<uint16_t> out;
    for (int y = 0; y < v.height; ++y) out.insert(out.end(), v.row(y), v.row(y) + v.width);
    unlockSurface(s);
    return out;
}

// Gives each pixel `base + y*100 + x`. With base 7, pixel (2,1) is 7+100+2 = 109. A copy that
// lands one place off therefore shows up as a wrong value.
void paint(Surface* s, uint16_t base)
{
    PixelView v;
    ASSERT_EQ(lockSurface(s, v), Status::Ok);
    for (int y = 0; y < v.height; ++y)
        for (int x = 0; x < v.width; ++x) v.row(y)[x] = uint16_t(base + y * 100 + x);
    unlockSurface(s);
}

// The cases expect the pitch to be the row's bytes rounded up to a multiple of 4. Width 1 gives 2
// bytes and a pitch of 4, width 3 gives 6 and 8, width 16384 gives 32768. A side of zero, a
// negative side, or a side above 16384 is refused.
TEST(Surfaces, CreationLimitsPitchAndZeroFill)
{
    struct Case {
        int w, h;
        bool made;
        int pitch;
    } cases[] = {{1, 1, true, 4},     {3, 2, true, 8},      {4, 1, true, 8},      {16384, 1, true, 32768},
                 {0, 5, false, 0},    {5, 0, false, 0},     {-1, 5, false, 0},    {16385, 1, false, 0},
                 {1, 16385, false, 0}};
    for (const Case& c : cases) {
        SurfacePtr s = make(c.w, c.h);
        ASSERT_EQ(s != nullptr, c.made) << c.w << "x" << c.h;
        // A refused size has no surface to inspect, so the case ends after its null check.
        if (!s) continue;
        PixelView v;
        ASSERT_EQ(lockSurface(s.get(), v), Status::Ok);
        EXPECT_EQ(v.pitchBytes, c.pitch);
        EXPECT_EQ(v.width, c.w);
        // Every byte up to the pitch is checked, padding included, so the padding must be zeroed
        // as well as the pixels.
        for (int y = 0; y < v.height; ++y)
            for (int x = 0; x < v.pitchBytes; ++x) ASSERT_EQ(v.bits[y * v.pitchBytes + x], 0);
        unlockSurface(s.get());
    }
}

// The expected result of a copy, pixel by pixel.
std::vector<uint16_t> modelCopy(std::vector<uint16_t> dst, int dw, const std::vector<uint16_t>& src, int sw,
                                Rect r, int x, int y, std::optional<uint16_t> key)
{
    // Reference copy used to build the expected picture. It moves `r` from `src` (row width `sw`)
    // to (x,y) in `dst`, skipping pixels equal to `key` when a key is given. It takes `dst` by
    // value and returns the changed copy. An empty or inverted rect makes the loops run zero
    // times. It does no bounds checks, so it is only called for copies the code under test
    // accepts.
    for (int j = 0; j < r.bottom - r.top; ++j)
        for (int i = 0; i < r.right - r.left; ++i) {
            uint16_t p = src[(r.top + j) * sw + r.left + i];
            if (!key || p != *key) dst[(y + j) * dw + x + i] = p;
        }
    return dst;
}

TEST(Surfaces, CopyRectValidatesAndCopies)
{
    // Source 19 wide so rows take both the 8-pixel and the single-pixel path.
    constexpr int SW = 19, SH = 5, DW = 24, DH = 9;
    struct Case {
        const char* name;
        Rect r;
        int x, y;
        bool keyed;
        Status status;
    } cases[] = {
        {"whole source", {0, 0, SW, SH}, 2, 1, false, Status::Ok},
        {"whole source keyed", {0, 0, SW, SH}, 2, 1, true, Status::Ok},
        {"inner part keyed", {3, 1, 17, 4}, 0, 0, true, Status::Ok},
        {"to bottom-right corner", {0, 0, SW, SH}, DW - SW, DH - SH, true, Status::Ok},
        {"one pixel", {18, 4, 19, 5}, 23, 8, false, Status::Ok},
        {"empty width", {4, 1, 4, 3}, 0, 0, false, Status::Ok},
        {"inverted", {5, 3, 2, 1}, 0, 0, false, Status::Ok},
        {"source past right", {1, 0, SW + 1, SH}, 0, 0, false, Status::InvalidRect},
        {"source past bottom", {0, 1, 4, SH + 1}, 0, 0, false, Status::InvalidRect},
        {"source negative", {-1, 0, 4, 2}, 0, 0, true, Status::InvalidRect},
        {"destination past right", {0, 0, 4, 2}, DW - 3, 0, false, Status::InvalidRect},
        {"destination past bottom", {0, 0, 4, 2}, 0, DH - 1, false, Status::InvalidRect},
        {"destination negative", {0, 0, 4, 2}, -1, 3, true, Status::InvalidRect},
        {"destination far off", {0, 0, 4, 2}, 2147483647, 0, false, Status::InvalidRect},
    };
    // Each case starts from fresh surfaces, so an earlier case's copy cannot leak into the next
    // one's expected picture.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SurfacePtr src = make(SW, SH), dst = make(DW, DH);
        paint(src.get(), 7);
        paint(dst.get(), 5000);
        // Every third source pixel is the key colour.
        PixelView v;
        ASSERT_EQ(lockSurface(src.get(), v), Status::Ok);
        // Starts each row at x = y % 3 and steps by 3. Row 0 keys x 0,3,6…, row 1 keys 1,4,7…, so
        // the key pixels run diagonally and land at a different position in each row.
        for (int y = 0; y < SH; ++y)
            for (int x = (y % 3); x < SW; x += 3) v.row(y)[x] = 0x1234;
        unlockSurface(src.get());
        // The key is set on the source. `copyRect` only honours it when its `keyed` argument is
        // true.
        setSourceKey(src.get(), uint16_t(0x1234));

        auto before = pixels(dst.get());
        EXPECT_EQ(copyRect(dst.get(), c.x, c.y, src.get(), c.r, c.keyed), c.status);
        auto expected = before;
        // Empty and inverted rects return Ok but draw nothing. Refused copies must leave the
        // destination as it was. In both cases the expected picture stays `before`.
        bool drawn = c.status == Status::Ok && c.r.right > c.r.left && c.r.bottom > c.r.top;
        if (drawn)
            expected = modelCopy(before, DW, pixels(src.get()), SW, c.r, c.x, c.y,
                                 c.keyed ? std::optional<uint16_t>(0x1234) : std::nullopt);
        EXPECT_EQ(pixels(dst.get()), expected);
    }
}

// Keyed rows of every width class at every destination alignment, the source ending at
// its surface's edge: runs of the key colour long and short, wholly keyed steps among them.
TEST(Surfaces, KeyedCopyOfEveryWidthAndAlignment)
{
    // Keys a pixel when (x/37 + y) % 3 == 0, which gives runs of 37 key pixels (row 0: x 0–36,
    // 111–147, 222–258), or when x % 7 == 0, which gives lone key pixels. The other values are at
    // most 299+200+1 = 500, so none can equal 0x1234 (4660) by chance.
    constexpr int SW = 300, DW = 340, H = 3;
    SurfacePtr src = make(SW, H);
    PixelView v;
    ASSERT_EQ(lockSurface(src.get(), v), Status::Ok);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < SW; ++x) v.row(y)[x] = (x / 37 + y) % 3 == 0 || x % 7 == 0 ? 0x1234 : uint16_t(x + 100 * y + 1);
    unlockSurface(src.get());
    setSourceKey(src.get(), uint16_t(0x1234));
    SurfacePtr dst = make(DW, H);
    // The widths sit on and either side of 16, 32, 64 and 128, and run up to the whole 300-pixel
    // row.
    for (int w : {1, 2, 15, 16, 17, 31, 32, 33, 63, 64, 65, 127, 128, 129, 200, 299, 300})
        for (int x = 0; x <= 33 && x + w <= DW; ++x) {
            SCOPED_TRACE(testing::Message() << "width " << w << " at " << x);
            // Repainted each pass, because the previous copy changed the destination.
            paint(dst.get(), 5000);
            // Takes the last `w` columns, so the source always ends at the surface's right edge.
            const Rect r{SW - w, 0, SW, H};
            const auto expected = modelCopy(pixels(dst.get()), DW, pixels(src.get()), SW, r, x, 0, uint16_t(0x1234));
            // ASSERT stops at the first failing width and position instead of reporting hundreds
            // of them.
            ASSERT_EQ(copyRect(dst.get(), x, 0, src.get(), r, true), Status::Ok);
            ASSERT_EQ(pixels(dst.get()), expected);
        }
}

TEST(Surfaces, KeyedCopyWithoutKeyCopiesEverything)
{
    // No `setSourceKey` is called here. A keyed copy must still copy every pixel, including the 0
    // at (0,0).
    SurfacePtr src = make(10, 2), dst = make(10, 2);
    paint(src.get(), 0);  // pixel (0,0) is 0, the usual transparent value
    EXPECT_EQ(copyRect(dst.get(), 0, 0, src.get(), {0, 0, 10, 2}, true), Status::Ok);
    EXPECT_EQ(pixels(dst.get()), pixels(src.get()));
}

TEST(Surfaces, OverlappingCopiesWithinOneSurface)
{
    struct Case {
        int dx, dy;
        bool keyed;
    } cases[] = {{3, 0, false}, {-3, 0, false}, {0, 2, false}, {0, -2, false}, {5, 1, true},
                 {3, 0, true},  {-3, 0, true},  {2, -1, true}, {-9, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.keyed ? " keyed" : ""));
        constexpr int W = 25, H = 7;
        SurfacePtr s = make(W, H);
        paint(s.get(), 1);
        // 206 is what `paint` with base 1 gives pixel (5,2): 1 + 200 + 5.
        setSourceKey(s.get(), uint16_t(1 + 205));  // one pixel of the pattern
        Rect r{9, 2, 19, 5};
        auto before = pixels(s.get());
        // The model reads from the `before` snapshot. The copy must therefore act as though the
        // whole source were read before any pixel is written, in every direction of overlap.
        auto expected = modelCopy(before, W, before, W, r, r.left + c.dx, r.top + c.dy,
                                  c.keyed ? std::optional<uint16_t>(206) : std::nullopt);
        EXPECT_EQ(copyRect(s.get(), r.left + c.dx, r.top + c.dy, s.get(), r, c.keyed), Status::Ok);
        EXPECT_EQ(pixels(s.get()), expected);
    }
}

// On the zero-filled 7x5 surface, counting 0xBEEF gives the number of filled pixels. The full rect
// fills 35 and {2,1,5,4} fills 3x3 = 9. Empty and inverted rects return Ok with nothing filled. A
// right edge of 8, a negative left, or a bottom of 6 is refused and fills nothing.
TEST(Surfaces, FillRectValidates)
{
    struct Case {
        Rect r;
        Status status;
        int filled;
    } cases[] = {{{0, 0, 7, 5}, Status::Ok, 35},        {{2, 1, 5, 4}, Status::Ok, 9},
                 {{3, 3, 3, 4}, Status::Ok, 0},         {{6, 4, 2, 2}, Status::Ok, 0},
                 {{0, 0, 8, 5}, Status::InvalidRect, 0}, {{-1, 0, 3, 3}, Status::InvalidRect, 0},
                 {{0, 4, 3, 6}, Status::InvalidRect, 0}};
    for (const Case& c : cases) {
        SurfacePtr s = make(7, 5);
        EXPECT_EQ(fillRect(s.get(), c.r, 0xBEEF), c.status);
        int filled = 0;
        for (uint16_t p : pixels(s.get())) filled += p == 0xBEEF;
        EXPECT_EQ(filled, c.filled) << c.r.left << "," << c.r.top << "," << c.r.right << "," << c.r.bottom;
    }
}

TEST(Surfaces, StretchRectNearestNeighbourAndValidation)
{
    SurfacePtr src = make(4, 2);
    // Row 0 is 0..3 and row 1 is 100..103. The key 101 only matters for the keyed stretches.
    paint(src.get(), 0);  // rows 0..3 and 100..103
    setSourceKey(src.get(), uint16_t(101));

    SurfacePtr dst = make(8, 4);
    // A 4x2 source onto 8x4 gives each source pixel a 2x2 block, as `doubled` lists row by row.
    ASSERT_EQ(stretchRect(dst.get(), {0, 0, 8, 4}, src.get(), {0, 0, 4, 2}, false), Status::Ok);
    std::vector<uint16_t> doubled = {0,   0,   1,   1,   2,   2,   3,   3,   0,   0,   1,
                                     1,   2,   2,   3,   3,   100, 100, 101, 101, 102, 102,
                                     103, 103, 100, 100, 101, 101, 102, 102, 103, 103};
    EXPECT_EQ(pixels(dst.get()), doubled);

    SurfacePtr small = make(2, 1);
    fillRect(small.get(), {0, 0, 2, 1}, 9);
    // Four source columns onto two destination columns picks every second one, x 0 and 2, giving
    // 100 and 102.
    ASSERT_EQ(stretchRect(small.get(), {0, 0, 2, 1}, src.get(), {0, 1, 4, 2}, true), Status::Ok);
    EXPECT_EQ(pixels(small.get()), (std::vector<uint16_t>{100, 102}));  // picks x 0 and 2
    // Columns 1–2 onto two pixels picks x 1 and 2. The first is 101, the key, so the destination
    // keeps the 100 already there.
    ASSERT_EQ(stretchRect(small.get(), {0, 0, 2, 1}, src.get(), {1, 1, 3, 2}, true), Status::Ok);
    EXPECT_EQ(pixels(small.get()), (std::vector<uint16_t>{100, 102}));  // 101 is the key: kept

    // The two refused stretches and the zero-width one must all leave `dst` exactly as it was.
    auto before = pixels(dst.get());
    EXPECT_EQ(stretchRect(dst.get(), {0, 0, 9, 4}, src.get(), {0, 0, 4, 2}, false), Status::InvalidRect);
    EXPECT_EQ(stretchRect(dst.get(), {0, 0, 8, 4}, src.get(), {0, 0, 4, 3}, false), Status::InvalidRect);
    EXPECT_EQ(stretchRect(dst.get(), {0, 0, 0, 4}, src.get(), {0, 0, 4, 2}, false), Status::Ok);
    EXPECT_EQ(pixels(dst.get()), before);
}

// A null surface on either side of a call returns NoSurface instead of being dereferenced.
TEST(Surfaces, MissingSurfacesAreRefused)
{
    SurfacePtr s = make(4, 4);
    PixelView v;
    EXPECT_EQ(lockSurface(nullptr, v), Status::NoSurface);
    EXPECT_EQ(copyRect(nullptr, 0, 0, s.get(), {0, 0, 1, 1}, false), Status::NoSurface);
    EXPECT_EQ(copyRect(s.get(), 0, 0, nullptr, {0, 0, 1, 1}, false), Status::NoSurface);
    EXPECT_EQ(fillRect(nullptr, {0, 0, 1, 1}, 1), Status::NoSurface);
    EXPECT_EQ(present(nullptr, false), Status::NoSurface);
}

TEST(Surfaces, ColourConversionRoundTripsAndTruncates)
{
    // Checks all 65536 values. Widening then narrowing must give back the same pixel, so the bits
    // that widening adds are exactly the ones truncation removes.
    for (uint32_t p = 0; p < 65536; ++p) ASSERT_EQ(toPixel(Format565, toRgb(Format565, uint16_t(p))), p) << p;
    struct Case {
        Rgb rgb;
        uint16_t pixel;
    } cases[] = {{makeRgb(255, 255, 255), 0xFFFF}, {makeRgb(7, 3, 7), 0x0000}, {makeRgb(8, 4, 8), 0x0821},
                 {makeRgb(255, 0, 0), 0xF800},     {makeRgb(0, 255, 0), 0x07E0}, {makeRgb(0, 0, 255), 0x001F}};
    for (const Case& c : cases) EXPECT_EQ(toPixel(Format565, c.rgb), c.pixel) << std::hex << c.rgb;
    // Widened as a 16-bit display shows it: the top bits repeat, so white stays white.
    EXPECT_EQ(toRgb(Format565, 0xFFFF), makeRgb(255, 255, 255));
    // 0x8410 has red 16, green 32 and blue 16. Red widens to 16<<3 | 16>>2 = 132 and green to
    // 32<<2 | 32>>4 = 130.
    EXPECT_EQ(toRgb(Format565, 0x8410), makeRgb(132, 130, 132));
    EXPECT_EQ(toRgb(Format565, 0x0821), makeRgb(8, 4, 8));
    // A 5-5-5 format goes through the same rules.
    PixelFormat f555{0x7C00, 0x03E0, 0x001F, 16};
    EXPECT_EQ(toPixel(f555, makeRgb(255, 255, 255)), 0x7FFF);
    EXPECT_EQ(toRgb(f555, 0x03E0), makeRgb(0, 255, 0));
}

TEST(Surfaces, TheWindowShowsEveryPixelAsTheConversionWidensIt)
{
    // Every 5-6-5 value, in one row, through the window's conversion to XRGB8888; a few odd
    // lengths so that the end of a row is converted as its middle is.
    std::vector<uint16_t> row(65536);
    for (uint32_t p = 0; p < 65536; ++p) row[p] = uint16_t(p);
    // One slot more than the row, holding a marker that must survive the conversion.
    std::vector<uint32_t> out(65536 + 1, 0xDEADBEEF);
    detail::expand565Row(row.data(), out.data(), 65536);
    for (uint32_t p = 0; p < 65536; ++p) {
        const Rgb c = toRgb(Format565, uint16_t(p));
        // XRGB8888 with the top byte zero, built from the same widening that `toRgb` does.
        const uint32_t want = (uint32_t(rgbRed(c)) << 16) | (uint32_t(rgbGreen(c)) << 8) | uint32_t(rgbBlue(c));
        ASSERT_EQ(out[p], want) << std::hex << p;
    }
    EXPECT_EQ(out[65536], 0xDEADBEEFu);  // nothing past the row
    EXPECT_EQ(out[0xFFFF], 0x00FFFFFFu);  // white stays white
    EXPECT_EQ(out[0x8410], 0x00848284u);  // (132, 130, 132)
    // Short runs taken from the middle of the table. Each must end with the same value the full
    // run gave and must not touch the zero after it.
    for (int count : {1, 3, 7, 17}) {
        std::vector<uint32_t> part(size_t(count) + 1, 0);
        detail::expand565Row(row.data() + 0x8000, part.data(), count);
        EXPECT_EQ(part[size_t(count) - 1], out[0x8000 + count - 1]) << count;
        EXPECT_EQ(part[size_t(count)], 0u) << count;
    }
}

// Going by the cases, beats fall at `lastBeat + k*Refresh` with k at least 1. A present within 3
// ms after a beat goes out at once, and any other present waits for the next beat. At last+21 ms,
// the first beat (16.67 ms) plus 3 ms is already past, so it waits for 33.33 ms. A `lastBeat` of 0
// sends the present out at `now`.
TEST(Surfaces, TheWindowsVerticalBlankFollowsThePresents)
{
    // Counter readings in nanoseconds; a refresh is 1/60 s, truncated, and a present up to
    // 3 ms after a step of the beat still goes out at once.
    constexpr uint64_t Refresh = 16'666'666, Ms = 1'000'000, Last = 5'000 * Ms;
    struct Case {
        const char* name;
        uint64_t lastBeat, now, goesOut;
    } cases[] = {
        {"the first present goes out at once", 0, 7 * Ms, 7 * Ms},
        {"sooner than a refresh: held to a refresh after the last", Last, Last + 4 * Ms, Last + Refresh},
        {"just before the step", Last, Last + Refresh - 1, Last + Refresh},
        {"on the step", Last, Last + Refresh, Last + Refresh},
        {"a paced frame a little late goes at once", Last, Last + Refresh + 2 * Ms, Last + Refresh + 2 * Ms},
        {"just inside the blank", Last, Last + Refresh + 3 * Ms - 1, Last + Refresh + 3 * Ms - 1},
        {"past the blank: the next step", Last, Last + Refresh + 3 * Ms, Last + 2 * Refresh},
        {"a menu that slept 20 ms: the second step, 30 a second", Last, Last + 21 * Ms, Last + 2 * Refresh},
        {"long after: the beat goes on from the last", Last, Last + 10 * Refresh + 5 * Ms, Last + 11 * Refresh},
        {"long after, inside a blank", Last, Last + 10 * Refresh + 1 * Ms, Last + 10 * Refresh + 1 * Ms},
    };
    // The case name is streamed in because SCOPED_TRACE is not used here.
    for (const Case& c : cases) EXPECT_EQ(detail::nextBeat(c.lastBeat, c.now), c.goesOut) << c.name;
}

TEST(Surfaces, InjectedFaults)
{
    SurfacePtr a = make(4, 4), b = make(4, 4);
    // Marks every surface that exists, so both `a` and `b` fail until each has been restored.
    detail::markAllSurfacesLost();
    EXPECT_TRUE(isLost(a.get()));
    EXPECT_EQ(copyRect(a.get(), 0, 0, b.get(), {0, 0, 2, 2}, false), Status::SurfaceLost);
    EXPECT_EQ(fillRect(b.get(), {0, 0, 2, 2}, 1), Status::SurfaceLost);
    PixelView v;
    EXPECT_EQ(lockSurface(a.get(), v), Status::SurfaceLost);
    EXPECT_EQ(restoreSurface(a.get()), Status::Ok);
    // `b` is restored too, because the copy below reads from it and would otherwise still report
    // SurfaceLost.
    EXPECT_EQ(restoreSurface(b.get()), Status::Ok);
    EXPECT_FALSE(isLost(a.get()));
    EXPECT_EQ(copyRect(a.get(), 0, 0, b.get(), {0, 0, 2, 2}, false), Status::Ok);

    // Only the next creation fails. The `make` after it must succeed.
    detail::failNextSurfaceCreation();
    EXPECT_EQ(createSurface(2, 2), nullptr);
    SurfacePtr c = make(2, 2);
    EXPECT_NE(c, nullptr);

    // The injected failure hits only one lock, leaves `v.bits` null, and the following lock
    // succeeds.
    detail::failNextLock();
    EXPECT_EQ(lockSurface(a.get(), v), Status::SurfaceLost);
    EXPECT_EQ(v.bits, nullptr);
    EXPECT_EQ(lockSurface(a.get(), v), Status::Ok);
}

// ---- BMP files ----

std::vector<uint8_t> fileBytes(const std::string& path)
{
    // A missing file is recorded as a failure, and the caller gets empty bytes so it can carry on.
    auto bytes = readFile(path);
    EXPECT_TRUE(bytes.has_value()) << path;
    return bytes.value_or(std::vector<uint8_t>{});
}

// A binary PPM as 5-6-5 pixels, each channel truncated.
std::vector<uint16_t> ppm565(const std::string& path, int& w, int& h)
{
    // Reads the text header (magic, width, height, maximum value) and then one separator byte.
    // After that come `w*h` RGB triples, each truncated to 5-6-5 like the decoder's output.
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    in >> magic >> w >> h >> maxValue;
    in.get();
    std::vector<uint16_t> out;
    for (int i = 0; i < w * h; ++i) {
        unsigned char rgb[3];
        in.read(reinterpret_cast<char*>(rgb), 3);
        out.push_back(toPixel(Format565, makeRgb(rgb[0], rgb[1], rgb[2])));
    }
    return out;
}

// Several encodings share one reference picture. The RLE, OS/2, top-down, V5 and 32-bit forms must
// decode to the same pixels as their plain counterparts.
TEST(Bmp, GoodFilesDecodeToTheirPictures)
{
    struct Case {
        const char* file;
        const char* ref;
    } cases[] = {{"pal1", "pal1"},         {"pal1wb", "pal1"},         {"pal4", "pal4"},
                 {"pal4rle", "pal4"},      {"pal8", "pal8"},           {"pal8os2", "pal8"},
                 {"pal8rle", "pal8"},      {"pal8topdown", "pal8"},    {"pal8v5", "pal8"},
                 {"pal8w125", "pal8w125"}, {"pal8nonsquare", "pal8nonsquare-e"},
                 {"rgb16-565", "rgb16-565"}, {"rgb16", "rgb16"},       {"rgb24", "rgb24"},
                 {"rgb32", "rgb24"},       {"rgb32bfdef", "rgb24"}};
    const std::string dir = std::string(TEST_DATA_DIR) + "/bmpsuite/";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        auto bytes = fileBytes(dir + "good/" + c.file + ".bmp");
        SurfacePtr s(decodeBmp(bytes));
        ASSERT_NE(s, nullptr);
        int w = 0, h = 0;
        auto expected = ppm565(dir + "ref/" + c.ref + ".ppm", w, h);
        ASSERT_EQ(surfaceWidth(s.get()), w);
        ASSERT_EQ(surfaceHeight(s.get()), h);
        EXPECT_EQ(pixels(s.get()), expected);
    }
}

// Pictures go through SDL's own conversion to 5-6-5 where it gives our values: every file
// of the BMP suite and of the generated set decodes bit for bit as the per-pixel reading
// of its colours, truncated channel by channel, does.
TEST(Bmp, LibraryConversionGivesOurValuesBitForBit)
{
    std::vector<std::filesystem::path> files;
    for (const char* dir : {"/bmpsuite/good", "/bmpsuite/bad"})
        for (const auto& e : std::filesystem::directory_iterator(std::string(TEST_DATA_DIR) + dir))
            files.push_back(e.path());
    size_t generated = 0;
    // The error_code overload makes a missing folder yield no entries instead of throwing. Only
    // upper-case ".BMP" names are counted.
    for (const std::string& dir : {std::string(GAME_DIR) + "/IMAGE", std::string(GAME_DIR), std::string(CLASSIC_DIR)}) {
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir, ec))
            if (e.path().extension() == ".BMP") {
                files.push_back(e.path());
                ++generated;
            }
    }
    size_t decoded = 0;
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        auto bytes = fileBytes(path.string());
        SurfacePtr s(decodeBmp(bytes));
        auto colors = decodeBmpColors(bytes);
        // The surface decoder and the colour decoder must refuse the same files.
        ASSERT_EQ(s != nullptr, colors.has_value());
        if (!s) continue;
        ++decoded;
        ASSERT_EQ(surfaceWidth(s.get()), colors->width);
        ASSERT_EQ(surfaceHeight(s.get()), colors->height);
        std::vector<uint16_t> expected;
        for (Rgb c : colors->pixels) expected.push_back(toPixel(Format565, c));
        ASSERT_EQ(pixels(s.get()), expected);
    }
    // Guards against the test passing because the directories were empty.
    EXPECT_GE(decoded, 16u);
    if (generated == 0) std::cout << "[          ] the generated set is not built: BMP suite only\n";
}

TEST(Bmp, BadFilesAreRefusedOrHarmless)
{
    const std::string dir = std::string(TEST_DATA_DIR) + "/bmpsuite/bad/";
    // These files must always be refused. Other bad files only have limits on what they may decode
    // to.
    const std::vector<std::string> refused = {"badbitcount", "badwidth",  "pal8badindex",
                                              "reallybig",   "rgb16-880", "shortfile"};
    for (const std::string& name : refused) {
        auto bytes = fileBytes(dir + name + ".bmp");
        EXPECT_EQ(decodeBmp(bytes), nullptr) << name;
    }
    // The rest may decode, but only to a picture of the size the header states.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        auto bytes = fileBytes(entry.path().string());
        SurfacePtr s(decodeBmp(bytes));
        if (s) {
            EXPECT_EQ(surfaceWidth(s.get()), 127) << entry.path();
            EXPECT_EQ(surfaceHeight(s.get()), 64) << entry.path();
        }
        // Every cut of the file is refused or decodes without harm.
        for (size_t cut : {size_t(0), size_t(2), size_t(14), size_t(54), bytes.size() / 2}) {
            // The fixed cut points can be larger than a tiny file. Half the size never is.
            if (cut > bytes.size()) continue;
            SurfacePtr part(decodeBmp(std::span<const uint8_t>(bytes.data(), cut)));
            if (cut < 54) {
                EXPECT_EQ(part, nullptr) << entry.path() << " cut " << cut;
            }
        }
    }
}

// SDL's allocations, counted while a test decodes: the largest single request.
size_t largestRequest = 0;
// SDL's own allocators, saved so the counting wrappers can forward to them and the test can put
// them back afterwards.
SDL_malloc_func realMalloc;
SDL_calloc_func realCalloc;
SDL_realloc_func realRealloc;
SDL_free_func realFree;
void* countMalloc(size_t n)
{
    largestRequest = std::max(largestRequest, n);
    return realMalloc(n);
}
void* countCalloc(size_t n, size_t size)
{
    // `calloc` is counted by the total bytes it is asked for, not by the element count.
    largestRequest = std::max(largestRequest, n * size);
    return realCalloc(n, size);
}
void* countRealloc(void* p, size_t n)
{
    largestRequest = std::max(largestRequest, n);
    return realRealloc(p, n);
}

// A 24-bit BMP header (40-byte info block) claiming width x height, with `pixelBytes` of
// pixel data after it.
std::vector<uint8_t> bmpClaiming(int32_t width, int32_t height, size_t pixelBytes, uint16_t bits = 24,
                                 uint32_t compression = 0)
{
    // Filled with 0x40 so the pixel data is not all zero. `put` writes `n` bytes little-endian.
    // The fields written are: file size at 2, data offset 54 at 10, info size 40 at 14, width,
    // height, one plane, bit count, compression, and image size at 34.
    std::vector<uint8_t> b(54 + pixelBytes, 0x40);
    auto put = [&](size_t at, uint32_t v, int n) {
        for (int i = 0; i < n; ++i) b[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, uint32_t(b.size()), 4);
    put(6, 0, 4);
    put(10, 54, 4);
    put(14, 40, 4);
    put(18, uint32_t(width), 4);
    // A negative height survives the cast as its two's-complement bits, which BMP reads as a
    // top-down picture.
    put(22, uint32_t(height), 4);
    put(26, 1, 2);
    put(28, bits, 2);
    put(30, compression, 4);
    put(34, uint32_t(pixelBytes), 4);
    std::fill(b.begin() + 38, b.begin() + 54, 0);  // resolution and palette counts
    return b;
}

// The header is checked before anything is decoded: sizes beyond our surfaces, and pixel
// data the file does not hold, are refused without a large allocation.
TEST(Bmp, HeaderClaimsAreCheckedBeforeDecoding)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        bool decodes;
    };
    std::vector<Case> cases;
    cases.push_back({"the reproducer", fileBytes(std::string(TEST_DATA_DIR) + "/faults/tiny-file-huge-picture.bmp"), false});
    // A 3-pixel row of 24 bits is 9 bytes, padded to 12, so two rows need exactly 24 bytes. The
    // next case is one byte short of that.
    cases.push_back({"exactly its pixels", bmpClaiming(3, 2, 2 * 12), true});
    cases.push_back({"top-down, exactly its pixels", bmpClaiming(3, -2, 2 * 12), true});
    cases.push_back({"a byte short", bmpClaiming(3, 2, 2 * 12 - 1), false});
    cases.push_back({"wide beyond the limit", bmpClaiming(MaxSurfaceSide + 1, 1, 4 * (MaxSurfaceSide + 1)), false});
    cases.push_back({"huge both ways", bmpClaiming(100000, 100000, 64), false});
    // INT32_MIN has no positive counterpart in int32, so negating it to get a top-down height
    // cannot work.
    cases.push_back({"most negative height", bmpClaiming(4, INT32_MIN, 64), false});
    cases.push_back({"zero width", bmpClaiming(0, 4, 64), false});
    cases.push_back({"large run-length claim", bmpClaiming(16000, 16000, 64, 8, 1), false});
    cases.push_back({"unknown compression", bmpClaiming(2, 2, 64, 24, 4), false});

    SDL_GetMemoryFunctions(&realMalloc, &realCalloc, &realRealloc, &realFree);
    // Only allocation sizes are tracked, so freeing goes straight to SDL's own function.
    SDL_SetMemoryFunctions(countMalloc, countCalloc, countRealloc, realFree);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        largestRequest = 0;
        SurfacePtr s(decodeBmp(c.file));
        EXPECT_EQ(s != nullptr, c.decodes);
        // Each decode, whether it succeeds or not, may ask for less than 1 MiB in any single
        // request.
        EXPECT_LT(largestRequest, size_t(1) << 20);
    }
    // The loop uses only EXPECTs, so this restore is always reached.
    SDL_SetMemoryFunctions(realMalloc, realCalloc, realRealloc, realFree);
}

TEST(Bmp, WrittenScreenshotReadsBack)
{
    // Five pixels of 24 bits is 15 bytes, padded to 16, so the file should be 54 + 16*3 = 102
    // bytes.
    SurfacePtr s = make(5, 3);  // odd width: padded rows
    // 0x0841 is one step in each of the three channels: (1<<11)|(2<<5)|1.
    paint(s.get(), 0x0841);
    setSourceKey(s.get(), std::nullopt);
    // A folder of the test's own: another checkout's suite may be writing at the same time.
    const std::filesystem::path folder = temp_folder::Fresh("shooter-bmp");
    const std::string path = (folder / "shot.bmp").string();
    ASSERT_TRUE(writeBmp24(s.get(), path));
    auto bytes = fileBytes(path);
    EXPECT_EQ(bytes.size(), 54u + 16u * 3u);
    // Byte 28 is the low byte of the bit count.
    EXPECT_EQ(bytes[28], 24);
    SurfacePtr back(decodeBmp(bytes));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(pixels(back.get()), pixels(s.get()));
    // A screenshot shows full white as the display does, not as (248, 252, 248).
    ASSERT_EQ(fillRect(s.get(), {0, 0, 5, 3}, 0xFFFF), Status::Ok);
    ASSERT_TRUE(writeBmp24(s.get(), path));
    bytes = fileBytes(path);
    // The first pixel's bytes, at 54–56, must hold the widened 255, not the shifted 248 and 252.
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 54, bytes.begin() + 57), (std::vector<uint8_t>{255, 255, 255}));

    EXPECT_FALSE(writeBmp24(nullptr, path));
    // A path into a folder that does not exist must report failure, not throw.
    EXPECT_FALSE(writeBmp24(s.get(), (folder / "no/such/folder/shot.bmp").string()));
    std::filesystem::remove_all(folder);
}

}  // namespace
