// The rotated, zoomed, tiled, mirrored and rippled blits against hand-worked pictures and a
// slow reference that evaluates every destination pixel straight from its formula.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzDrawRotate.h"

namespace {

class Rotate : public KzDisplay {
protected:
    Rotate() : KzDisplay(48, 40) {}

    std::vector<uint16_t> Screen() const
    {
        std::vector<uint16_t> out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) out.push_back(Back(x, y));
        return out;
    }
    static uint16_t Ground(int x, int y) { return uint16_t(0x0800 + x * 3 + y * 97); }
};

enum class Kind { Rotate, Tile, Zoom, TileZoom };

struct Case {
    Kind kind;
    int left, top, right, bottom, angle;
    float zoom;
    int srcLeft, srcTop, srcRight, srcBottom;
};

int Floor2(int64_t v) { return int(v >= 0 ? v / 2 : -((-v + 1) / 2)); }  // v >> 1

// The source pixel (relative to the source rectangle) that destination pixel (col, row) of
// the rectangle shows, straight from the formulas; false for none.
bool Reference(const Case& c, int col, int row, int& sx, int& sy)
{
    const int W = c.right - c.left, H = c.bottom - c.top;
    const int sw = c.srcRight - c.srcLeft, sh = c.srcBottom - c.srcTop;
    const int angle = ((c.angle % 360) + 360) % 360;
    const int64_t S = kzDraw::SineTable[size_t(angle)], C = kzDraw::SineTable[size_t(angle + 90)];
    const int hw = Floor2(W), hh = Floor2(H);
    const bool zoomed = c.kind == Kind::Zoom;
    const int fitW = zoomed ? int(sw * double(c.zoom)) : sw, fitH = zoomed ? int(sh * double(c.zoom)) : sh;
    const int ox = Floor2(W - fitW), oy = Floor2(H - fitH);
    const int64_t u = int64_t(360) * hw + (col - hw) * C - (row - hh) * S;
    const int64_t v = int64_t(360) * hh + (col - hw) * S + (row - hh) * C;
    int64_t a = u / 360 - ox, b = v / 360 - oy;
    if (c.kind == Kind::Zoom || c.kind == Kind::TileZoom) {
        a = int64_t(std::trunc(double(a) / double(c.zoom)));
        b = int64_t(std::trunc(double(b) / double(c.zoom)));
    }
    if (c.kind == Kind::Tile || c.kind == Kind::TileZoom) {
        sx = int(std::llabs(a) % sw);
        sy = int(std::llabs(b) % sh);
        return true;
    }
    sx = int(a);
    sy = int(b);
    return a >= 0 && a < sw && b >= 0 && b < sh;
}

int Draw(const Case& c, int slot)
{
    switch (c.kind) {
    case Kind::Rotate:
        return kzDraw::BltRotate(c.left, c.top, c.right, c.bottom, c.angle, slot, c.srcLeft, c.srcTop,
                                 c.srcRight, c.srcBottom);
    case Kind::Tile:
        return kzDraw::BltRotateTile(c.left, c.top, c.right, c.bottom, c.angle, slot, c.srcLeft,
                                     c.srcTop, c.srcRight, c.srcBottom);
    case Kind::Zoom:
        return kzDraw::BltRotateZoom(c.left, c.top, c.right, c.bottom, c.angle, c.zoom, slot,
                                     c.srcLeft, c.srcTop, c.srcRight, c.srcBottom);
    case Kind::TileZoom:
        return kzDraw::BltRotateTileZoom(c.left, c.top, c.right, c.bottom, c.angle, c.zoom, slot,
                                         c.srcLeft, c.srcTop, c.srcRight, c.srcBottom);
    }
    return -1;
}

}  // namespace

// Every family member over a spread of angles, sizes, zooms and clipped placements, with
// transparent pixels in the picture, pixel for pixel against the reference.
TEST_F(Rotate, FamilyMatchesTheFormulas)
{
    // 20 x 16 picture; every seventh pixel transparent.
    const int slot = Sprite(20, 16, [](int x, int y) { return (x + y) % 7 == 3 ? uint16_t(0) : Mark(x, y); });
    const Case cases[] = {
        {Kind::Rotate, 5, 5, 25, 21, 0, 1, 0, 0, 20, 16},
        {Kind::Rotate, 5, 5, 25, 21, 90, 1, 0, 0, 20, 16},
        {Kind::Rotate, 3, 2, 33, 32, 45, 1, 0, 0, 20, 16},
        {Kind::Rotate, 3, 2, 33, 32, 200, 1, 2, 3, 17, 14},
        {Kind::Rotate, 10, 10, 20, 16, 300, 1, 0, 0, 20, 16},   // smaller than the picture
        {Kind::Rotate, 10, 10, 21, 17, 300, 1, 0, 0, 20, 16},   // smaller by an odd amount: floor of the half
        {Kind::Zoom, 10, 10, 21, 17, 20, 0.9f, 0, 0, 20, 16},
        {Kind::Rotate, -7, -5, 23, 25, 137, 1, 0, 0, 20, 16},   // clipped left and top
        {Kind::Rotate, 30, 25, 60, 55, 359, 1, 0, 0, 20, 16},   // clipped right and bottom
        {Kind::Tile, 0, 0, 48, 40, 30, 1, 0, 0, 20, 16},
        {Kind::Tile, -3, 4, 41, 31, 271, 1, 4, 2, 15, 12},
        {Kind::Zoom, 4, 4, 44, 36, 0, 2.0f, 0, 0, 20, 16},
        {Kind::Zoom, 4, 4, 44, 36, 33, 1.7f, 0, 0, 20, 16},
        {Kind::Zoom, 4, 4, 44, 36, 333, 0.6f, 0, 0, 20, 16},
        {Kind::TileZoom, 0, 0, 48, 40, 10, 1.5f, 0, 0, 20, 16},
        {Kind::TileZoom, 2, 1, 37, 39, 190, 0.75f, 3, 3, 13, 9},
        // Narrower and lower than the picture by odd amounts: ox = -11 >> 1 = -6, oy = -9 >> 1 = -5.
        {Kind::TileZoom, 10, 10, 19, 17, 0, 1, 0, 0, 20, 16},
    };
    for (const Case& c : cases) {
        FillBack(0);
        Paint(kzDraw::BackBuffer, Ground);
        const std::vector<uint16_t> before = Screen();
        ASSERT_EQ(Draw(c, slot), 1);
        const std::vector<uint16_t> after = Screen();
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                uint16_t want = before[size_t(y * W + x)];
                const int col = x - c.left, row = y - c.top;
                int sx = 0, sy = 0;
                if (col >= 0 && row >= 0 && x < c.right && y < c.bottom && Reference(c, col, row, sx, sy)) {
                    const uint16_t p = Pixel(kzDraw::SlotSurface(slot), c.srcLeft + sx, c.srcTop + sy);
                    if (p != 0) want = p;
                }
                ASSERT_EQ(after[size_t(y * W + x)], want)
                    << "kind " << int(c.kind) << " angle " << c.angle << " at " << x << "," << y;
            }
    }
}

TEST_F(Rotate, HandWorkedTurns)
{
    const int slot = Sprite(9, 9, [](int x, int y) { return Mark(x, y); });
    // Angle 0, same size: a plain copy.
    FillBack(0);
    ASSERT_EQ(kzDraw::BltRotate(10, 10, 19, 19, 0, slot, 0, 0, 9, 9), 1);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(Back(10 + x, 10 + y), Mark(x, y));
    // A quarter turn of an odd square: (col, row) shows (8 - row, col); the same for any
    // angle that reduces to 90.
    for (int angle : {90, 450, -270, 360 * 5 + 90}) {
        FillBack(0);
        ASSERT_EQ(kzDraw::BltRotate(10, 10, 19, 19, angle, slot, 0, 0, 9, 9), 1);
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 9; ++col)
                ASSERT_EQ(Back(10 + col, 10 + row), Mark(8 - row, col)) << angle;
    }
    // Zoom 2 at angle 0: every source pixel a 2 x 2 block.
    FillBack(0);
    ASSERT_EQ(kzDraw::BltRotateZoom(0, 0, 18, 18, 0, 2.0f, slot, 0, 0, 9, 9), 1);
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 18; ++x) ASSERT_EQ(Back(x, y), Mark(x / 2, y / 2));
    // Tile at angle 0 in a rectangle twice as wide: centred, mirrored copy on the left, a
    // repeat on the right.
    FillBack(0);
    ASSERT_EQ(kzDraw::BltRotateTile(0, 0, 18, 9, 0, slot, 0, 0, 9, 9), 1);
    for (int x = 0; x < 18; ++x) {
        const int a = x - 4;  // ox = (18 - 9) >> 1
        ASSERT_EQ(Back(x, 0), Mark(std::abs(a) % 9, 0)) << x;
    }
}

// Zooms that are not a finite number above 0, empty or outside source rectangles and zero-size
// tiles draw nothing (and return 1); a parked rectangle far outside returns 1.
TEST_F(Rotate, RefusedArgumentsDrawNothing)
{
    const int slot = Sprite(8, 8, [](int x, int y) { return Mark(x, y); });
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    FillBack(0x1234);
    const std::vector<uint16_t> before = Screen();
    for (float zoom : {0.0f, -1.0f, nan, inf, -inf}) {
        EXPECT_EQ(kzDraw::BltRotateZoom(0, 0, 20, 20, 10, zoom, slot, 0, 0, 8, 8), 1);
        EXPECT_EQ(kzDraw::BltRotateTileZoom(0, 0, 20, 20, 10, zoom, slot, 0, 0, 8, 8), 1);
        EXPECT_EQ(kzDraw::BltRotateTileZoomRgb(0, 0, 20, 20, 10, zoom, 0, 1, 0, 1, 1, 1, slot, 0, 0, 8, 8), 1);
    }
    EXPECT_EQ(kzDraw::BltRotateTile(0, 0, 20, 20, 10, slot, 0, 0, 0, 8), 1);
    EXPECT_EQ(kzDraw::BltRotateTileZoom(0, 0, 20, 20, 10, 1.0f, slot, 3, 3, 3, 3), 1);
    EXPECT_EQ(kzDraw::BltRotate(0, 0, 20, 20, 10, slot, 0, 0, 9, 8), 1);  // leaves the picture
    EXPECT_EQ(kzDraw::BltRotate(-500, 2550, -441, 2609, 10, slot, 0, 0, 8, 8), 1);
    EXPECT_EQ(Screen(), before);
}

TEST_F(Rotate, HugeTileRectangleStaysExact)
{
    const int slot = Sprite(8, 8, [](int x, int y) { return Mark(x, y); });
    const Case c{Kind::Tile, INT32_MIN / 2, -5, INT32_MAX / 2, 30, 0, 1, 0, 0, 8, 8};
    ASSERT_EQ(Draw(c, slot), 1);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < W; ++x) {
            int sx = 0, sy = 0;
            ASSERT_TRUE(Reference(c, x - c.left, y - c.top, sx, sy));
            ASSERT_EQ(Back(x, y), Mark(sx, sy)) << x << "," << y;
        }
}

// The Rgb variant: zooms that grow row by row (the rows above the clip rectangle counted)
// and scaled 5-bit channels, unclamped, so a product above 31 spills into the next channel's
// bits and a pixel scaled to black is still written.
TEST_F(Rotate, TileZoomRgbStepsAndScales)
{
    const int slot = Sprite(10, 10, [](int x, int y) { return uint16_t(0xFFFF - x - 64 * y); });
    const auto five = [](uint16_t p, float r, float g, float b) {
        return uint16_t(int(((p >> 11) & 31) * double(r)) << 11 | int(((p >> 6) & 31) * double(g)) << 6 |
                        int((p & 31) * double(b)));
    };
    struct Case {
        int top;  // of the 30 x 20 rectangle at the left edge
        float zoomX, zoomXStep, zoomY, zoomYStep, r, g, b;
    };
    const Case cases[] = {
        {0, 1.0f, 0.05f, 1.0f, 0.1f, 1, 1, 1},
        {0, 1.0f, 0.05f, 1.0f, 0.1f, 0, 1, 1},
        {0, 1.0f, 0.05f, 1.0f, 0.1f, 0.5f, 0.25f, 1},
        {0, 1.0f, 0.0f, 1.0f, 0.0f, 0, 0, 0},     // black, written over the ground
        {0, 1.0f, 0.0f, 1.0f, 0.0f, 1, 2, 2},     // green and blue spill upward
        {0, 1.0f, 0.0f, 2.0f, 0.0f, 1, 1, 1},     // two zooms without steps
        {-6, 1.0f, 0.05f, 1.0f, 0.1f, 1, 1, 1},   // six rows above the screen still step
    };
    for (const Case& c : cases) {
        FillBack(0x0101);
        ASSERT_EQ(kzDraw::BltRotateTileZoomRgb(0, c.top, 30, c.top + 20, 0, c.zoomX, c.zoomXStep, c.zoomY, c.zoomYStep,
                                               c.r, c.g, c.b, slot, 0, 0, 10, 10), 1);
        float zx = c.zoomX, zy = c.zoomY;
        for (int row = 0; row < 20; ++row) {
            for (int col = 0; col < 30 && c.top + row >= 0; ++col) {
                const int a = col - 10, b = row - 5;  // ox = 10, oy = 5
                const int u = std::abs(int(std::trunc(a / double(zx)))) % 10;
                const int v = std::abs(int(std::trunc(b / double(zy)))) % 10;
                ASSERT_EQ(Back(col, c.top + row), five(uint16_t(0xFFFF - u - 64 * v), c.r, c.g, c.b))
                    << "top " << c.top << " scales " << c.r << "," << c.g << "," << c.b << " at " << col << "," << row;
            }
            zx += c.zoomXStep;
            zy += c.zoomYStep;
        }
        EXPECT_EQ(Back(0, c.top + 20), 0x0101);
    }
    // Scales of 1 keep the colours but clear the low bit of the 6-bit green.
    FillBack(0);
    ASSERT_EQ(kzDraw::BltRotateTileZoomRgb(0, 0, 30, 20, 0, 1, 0, 1, 0, 1, 1, 1, slot, 0, 0, 10, 10), 1);
    EXPECT_EQ(Back(10, 5) & 0x20, 0);
}

TEST_F(Rotate, MirrorModesAndClipping)
{
    const int slot = Sprite(12, 7, [](int x, int y) { return x == 5 ? uint16_t(0) : Mark(x, y); });
    // Placed across each edge of the 48 x 40 screen: clipping removes destination pixels only.
    struct Place {
        int x, y;
    } places[] = {{-4, 30}, {20, -3}, {40, 10}, {3, 36}, {-5, -2}, {39, 35}};
    for (const Place& at : places)
        for (int mode = 0; mode < 4; ++mode) {
            FillBack(0x0101);
            ASSERT_EQ(kzDraw::BltMirror(at.x, at.y, mode, slot, 0, 0, 12, 7), 1);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const int k = x - at.x, j = y - at.y;
                    uint16_t want = 0x0101;
                    if (k >= 0 && k < 12 && j >= 0 && j < 7) {
                        const int sx = mode & 1 ? 11 - k : k, sy = mode & 2 ? 6 - j : j;
                        if (sx != 5) want = Mark(sx, sy);
                    }
                    ASSERT_EQ(Back(x, y), want) << "at " << at.x << "," << at.y << " mode " << mode << ": " << x << "," << y;
                }
        }
    // Any other mode draws nothing.
    for (int mode : {4, 7, -1, 8}) {
        FillBack(0x0101);
        EXPECT_EQ(kzDraw::BltMirror(0, 0, mode, slot, 0, 0, 12, 7), 1);
        EXPECT_EQ(Back(0, 0), 0x0101) << mode;
        EXPECT_EQ(Back(1, 1), 0x0101) << mode;
    }
}

TEST_F(Rotate, RippleFlatCopiesEveryStepthPixel)
{
    const int slot = Sprite(12, 10, [](int x, int y) { return (x + y) % 4 == 0 ? uint16_t(0) : Mark(x, y); });
    FillBack(0x0101);
    ASSERT_EQ(kzDraw::BltRipple(5, 6, 0, 3, 2, 1.0f, 0.0f, slot, 0, 0, 12, 10), 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 12; ++x)
            ASSERT_EQ(Back(5 + x, 6 + y), x % 2 == 0 && y % 2 == 0 ? Pixel(kzDraw::SlotSurface(slot), x, y) : 0x0101)
                << x << "," << y;
    // A step below 1 would never advance: nothing is drawn.
    FillBack(0x0101);
    EXPECT_EQ(kzDraw::BltRipple(5, 6, 4, 3, 0, 1.0f, 0.0f, slot, 0, 0, 12, 10), 1);
    EXPECT_EQ(kzDraw::BltRipple(5, 6, 4, 3, -2, 1.0f, 0.0f, slot, 0, 0, 12, 10), 1);
    EXPECT_EQ(Back(5, 6), 0x0101);
}

// A ripple that throws pixels far off never writes outside the clip rectangle.
TEST_F(Rotate, RippleStaysInsideTheClip)
{
    const int slot = Sprite(12, 10, [](int x, int y) { return Mark(x, y); });
    FillBack(0x0101);
    kzDraw::SetClip(10, 10, 30, 30);
    ASSERT_EQ(kzDraw::BltRipple(12, 12, 40, 7, 1, 3.0f, 2.5f, slot, 0, 0, 12, 10), 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (x < 10 || x >= 30 || y < 10 || y >= 30) {
                ASSERT_EQ(Back(x, y), 0x0101) << x << "," << y;
            }
}

// The ripple against its formula, single precision as it is defined: every step-th source
// pixel lands at its lifted, sheared and scaled place, later ones over earlier ones, whatever
// its value; placed across the clip's left and top edges the formula runs from the moved
// source origin.
TEST_F(Rotate, RippleScattersEachPixelToItsLiftedPlace)
{
    const int slot = Sprite(16, 12, [](int x, int y) { return (x * y) % 5 == 2 ? uint16_t(0) : Mark(x, y); });
    struct Ripple {
        int x, y, amplitude, frequency, step;
        float scale, shear;
    } cases[] = {
        {6, 4, 8, 3, 1, 1.0f, 0.0f},
        {6, 4, 10, 5, 1, 1.5f, 0.4f},
        {6, 4, 12, 2, 2, 0.75f, -0.3f},
        {-3, -2, 9, 4, 1, 1.25f, 0.2f},
    };
    for (const Ripple& c : cases) {
        kzDraw::SetClip(0, 0, W, H);
        Paint(kzDraw::BackBuffer, Ground);
        ASSERT_EQ(kzDraw::BltRipple(c.x, c.y, c.amplitude, c.frequency, c.step, c.scale, c.shear, slot, 0, 0, 16, 12), 1);
        std::vector<uint16_t> want(size_t(W * H));
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) want[size_t(y * W + x)] = Ground(x, y);
        const int X = std::max(c.x, 0), Y = std::max(c.y, 0);        // the clipped position
        const int srcLeft = X - c.x, srcTop = Y - c.y;                // the moved source origin
        const int w = 16 - srcLeft, h = 12 - srcTop;
        for (int row = 0; row < h; row += c.step)
            for (int col = 0; col < w; col += c.step) {
                const float u = (2.0f / float(16 - srcLeft)) * float(col) - 1.0f;
                const float v = (2.0f / float(12 - srcTop)) * float(row) - 1.0f;
                const float e = std::exp(v * v - u * u);
                const float cs = std::cos(std::sqrt(u * u + v * v) * float(c.frequency));
                const float lift = (cs * e + 1.0f) * float(c.amplitude) / 2.0f + float(row);
                const int dx = int((float(col) + float(row) * c.shear) * c.scale), dy = int(lift * c.scale);
                if (X + dx >= 0 && X + dx < W && Y + dy >= 0 && Y + dy < H)
                    want[size_t((Y + dy) * W + X + dx)] = Pixel(kzDraw::SlotSurface(slot), srcLeft + col, srcTop + row);
            }
        int differ = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) differ += Back(x, y) != want[size_t(y * W + x)];
        EXPECT_EQ(differ, 0) << "amplitude " << c.amplitude << " at " << c.x << "," << c.y;
    }
}
