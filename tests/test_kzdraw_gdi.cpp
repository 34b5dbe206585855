// Lines, rectangles, polygons, curves and pixels on a small back buffer, and the
// screenshot file: exact pixels where the game can see them.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "kzdraw_fixture.h"
#include "program_folder.h"

namespace {

// Every Gdi test draws on a 24 by 16 back buffer, so each Picture row is 24 characters long and
// Count scans 384 pixels.
class Gdi : public KzDisplay {
protected:
    Gdi() : KzDisplay(24, 16) {}
    // Full red in the 16-bit buffer is the top five bits, and GetPixel reads it back as 248, which
    // is 31 shifted up by three.
    static constexpr uint16_t Red = 0xF800;

    // The back buffer as rows of '#' (red) and '.' (anything else).
    static std::vector<std::string> Picture()
    {
        // The rows are indexed by y, so picture[y][x] is the pixel at (x, y).
        std::vector<std::string> rows;
        for (int y = 0; y < kzDraw::ScreenHeight; ++y) {
            std::string row;
            for (int x = 0; x < kzDraw::ScreenWidth; ++x) row += Back(x, y) == Red ? '#' : '.';
            rows.push_back(row);
        }
        return rows;
    }
    static int Count(uint16_t value)
    {
        int n = 0;
        for (int y = 0; y < kzDraw::ScreenHeight; ++y)
            for (int x = 0; x < kzDraw::ScreenWidth; ++x) n += Back(x, y) == value;
        return n;
    }
};

constexpr uint32_t RedRef = 0x0000FF;  // COLORREF: red in the low byte

struct LineCase {
    const char* name;
    int x1, y1, x2, y2, width;
    std::vector<std::string> expect;  // rows 2..8, columns 0..15
};

TEST_F(Gdi, LineWidthsAndEndPoints)
{
    const std::vector<LineCase> cases = {
        {"one pixel: the last point left out", 3, 5, 9, 5, 1,
         {"................", "................", "................", "...######.......",
          "................", "................", "................"}},
        {"width 0 is one pixel", 3, 5, 9, 5, 0,
         {"................", "................", "................", "...######.......",
          "................", "................", "................"}},
        {"width 2 covers two rows", 3, 5, 9, 5, 2,
         {"................", "................", "...#######......", "..########......",
          "................", "................", "................"}},
        {"width 3: round ends past both points, square at this size", 3, 5, 9, 5, 3,
         {"................", "................", "..#########.....", "..#########.....",
          "..#########.....", "................", "................"}},
        {"width 7, the laser pen", 6, 5, 9, 5, 7,
         {".....######.....", "....########....", "...##########...", "...##########...",
          "...##########...", "....########....", ".....######....."}},
        {"vertical, width 3", 5, 3, 5, 7, 3,
         {"....###.........", "....###.........", "....###.........", "....###.........",
          "....###.........", "....###.........", "....###........."}},
        {"one pixel, steep diagonal stops before the end", 2, 2, 5, 8, 1,
         {"..#.............", "..#.............", "...#............", "...#............",
          "....#...........", "....#...........", "................"}},
    };
    for (const LineCase& c : cases) {
        FillBack(0);
        // The buffer is cleared before each case, so a case's red pixels come only from its own
        // line.
        kzDraw::Line(c.x1, c.y1, c.x2, c.y2, RedRef, c.width);
        const auto picture = Picture();
        // Only the first 16 columns of rows 2 to 8 are compared, while the loop on the next line
        // checks that rows 0, 1, 9, 10 and 15 stay empty.
        for (int y = 2; y <= 8; ++y)
            EXPECT_EQ(picture[size_t(y)].substr(0, 16), c.expect[size_t(y - 2)]) << c.name << ", row " << y;
        // Nothing outside the rows shown.
        for (int y : {0, 1, 9, 10, 15}) EXPECT_EQ(picture[size_t(y)].find('#'), std::string::npos) << c.name;
    }
}

TEST_F(Gdi, PrimitivesIgnoreTheClipButStopAtTheBufferEdges)
{
    FillBack(0);
    // The clip is set to a 2 by 2 box so that the full red row 3 shows the primitives do not use
    // it.
    kzDraw::SetClip(10, 10, 12, 12);
    kzDraw::Line(-20, 3, 50, 3, RedRef, 1);
    // A width-3 pen centred on x = -5 covers columns -6 to -4, so nothing reaches the buffer.
    kzDraw::Line(-5, -5, -5, 40, RedRef, 3);  // entirely off the buffer
    kzDraw::SetPixel(23, 15, RedRef);
    kzDraw::SetPixel(24, 15, RedRef);
    kzDraw::SetPixel(-1, 0, RedRef);
    const auto picture = Picture();
    EXPECT_EQ(picture[3], std::string(24, '#'));
    // There are 24 pixels from row 3 plus (23, 15). The pixels at (24, 15) and (-1, 0) fall off
    // the buffer and the vertical line is off it too, giving 25.
    EXPECT_EQ(Count(Red), 25);
    int r, g, b;
    kzDraw::GetPixel(23, 15, &r, &g, &b);
    EXPECT_EQ((std::vector{r, g, b}), (std::vector{248, 0, 0}));
    kzDraw::SetPixel(1, 1, 0xFF8040);  // blue 255, green 128, red 64
    kzDraw::GetPixel(1, 1, &r, &g, &b);
    // Blue 255 is stored as 31 and read back as 248, green 128 as 32 and read back as 128, and red
    // 64 as 8 and read back as 64.
    EXPECT_EQ((std::vector{r, g, b}), (std::vector{64, 128, 248}));  // green keeps 6 bits
    kzDraw::GetPixel(99, 1, &r, &g, &b);
    // A read outside the buffer gives white rather than a buffer value.
    EXPECT_EQ((std::vector{r, g, b}), (std::vector{255, 255, 255}));
}

TEST_F(Gdi, RectanglesFillInsideTheirPen)
{
    FillBack(0);
    // The right and bottom edges are left out, so the frame covers columns 2 to 7 and rows 3 to 6.
    // The inside is columns 3 to 6 by rows 4 to 5, which is 4 by 2 = 8 green pixels.
    kzDraw::FillRect(2, 3, 8, 7, 0x00FF00, RedRef, 1);  // green inside a red frame
    const auto picture = Picture();
    EXPECT_EQ(picture[3].substr(0, 10), "..######..");
    EXPECT_EQ(picture[4].substr(0, 10), "..#....#..");
    EXPECT_EQ(picture[6].substr(0, 10), "..######..");
    EXPECT_EQ(picture[7].substr(0, 10), "..........");
    // 0x00FF00 becomes 0x07E0, green's full six bits in the middle of the 16-bit value.
    EXPECT_EQ(Back(3, 4), 0x07E0);
    EXPECT_EQ(Back(6, 5), 0x07E0);
    EXPECT_EQ(Count(0x07E0), 8);

    // A wide pen is centred on the frame.
    FillBack(0);
    // The width-3 pen on the left edge x = 4 covers columns 3 to 5, so the fill starts at column 6
    // and column 2 stays black.
    kzDraw::FillRect(4, 4, 12, 12, 0x00FF00, RedRef, 3);
    EXPECT_EQ(Back(3, 7), Red);
    EXPECT_EQ(Back(5, 7), Red);
    EXPECT_EQ(Back(6, 7), 0x07E0);
    EXPECT_EQ(Back(2, 7), 0);

    FillBack(0x1234);
    // Inverting columns 1 to 3 of row 1 touches only columns 1 and 2, because the right edge is
    // left out here as in FillRect.
    kzDraw::InvertRect(1, 1, 3, 2);
    EXPECT_EQ(Back(1, 1), uint16_t(~0x1234));
    EXPECT_EQ(Back(2, 1), uint16_t(~0x1234));
    EXPECT_EQ(Back(3, 1), 0x1234);
}

TEST_F(Gdi, PolygonOutlineHatchAndTransparentHatch)
{
    const std::vector<pf::Point> square{{2, 2}, {20, 2}, {20, 13}, {2, 13}};
    FillBack(0x0001);
    // The last argument picks the fill: 0 draws only the outline, 1 draws a hatch in the pen
    // colour over the background colour, and 2 draws the hatch and leaves the gaps untouched.
    kzDraw::Polygon(square, RedRef, 0x00FF00, 1, 0);
    EXPECT_EQ(Back(2, 2), Red);
    EXPECT_EQ(Back(20, 8), Red);
    EXPECT_EQ(Back(8, 8), 0x0001);  // hollow

    FillBack(0x0001);
    kzDraw::Polygon(square, RedRef, 0x00FF00, 1, 1);
    EXPECT_EQ(Back(8, 8), Red);        // on the hatch's diagonal
    EXPECT_EQ(Back(9, 8), 0x07E0);     // between the lines: the background colour
    EXPECT_EQ(Back(15, 8), Red);       // 15 = 7 - 8 mod 8: the other diagonal
    EXPECT_EQ(Back(22, 8), 0x0001);    // outside

    FillBack(0x0001);
    kzDraw::Polygon(square, RedRef, 0x00FF00, 1, 2);
    EXPECT_EQ(Back(8, 8), Red);
    EXPECT_EQ(Back(9, 8), 0x0001);     // gaps left as they were
    EXPECT_EQ(Count(0x07E0), 0);

    // Every fill but 0 hatches, and every one but 2 paints the gaps.
    for (const int fill : {3, -1, 255}) {
        FillBack(0x0001);
        kzDraw::Polygon(square, RedRef, 0x00FF00, 1, fill);
        EXPECT_EQ(Back(8, 8), Red) << fill;
        EXPECT_EQ(Back(9, 8), 0x07E0) << fill;
    }
}

TEST_F(Gdi, BezierRunsFromTheFirstPointAndNeedsWholePieces)
{
    // The four points make one whole cubic piece that starts at (1, 12) and ends at (20, 12).
    const std::vector<pf::Point> curve{{1, 12}, {6, 0}, {14, 0}, {20, 12}};
    FillBack(0);
    kzDraw::Bezier(curve, RedRef, 1);
    EXPECT_EQ(Back(1, 12), Red);
    EXPECT_GT(Count(Red), 20);
    int highest = 99;
    for (int y = 0; y < 16; ++y)
        if (Back(10, y) == Red) highest = std::min(highest, y);
    EXPECT_GE(highest, 2);  // the curve stays below its control points
    EXPECT_LE(highest, 4);

    FillBack(0);
    // With three points there is no whole piece of four, so the call draws nothing at all.
    kzDraw::Bezier(std::span(curve).first(3), RedRef, 1);
    EXPECT_EQ(Count(Red), 0);
}

class Screenshot : public KzDisplay {
protected:
    // A 10 by 3 buffer keeps each row at 30 bytes of pixels padded to 32, which the expected file
    // sizes below use.
    Screenshot() : KzDisplay(10, 3) {}
    // The pictures go beside a program of the test's own (CTest runs the cases side by side).
    void SetUp() override
    {
        KzDisplay::SetUp();
        // The fixture enters its own program folder after the display is set up and leaves it
        // before the display is torn down, the reverse order.
        own.Enter();
    }
    void TearDown() override
    {
        own.Leave();
        KzDisplay::TearDown();
    }
    program_folder::OwnProgramFolder own;
    const std::string shot = "shot.bmp";
    // A save may write this side file, and the failure test checks that none is left behind.
    const std::string partial = shot + ".partial";
    static std::filesystem::path Path(const char* name)
    {
        // Every file name is resolved against the program's folder, which for these tests is the
        // test's own folder.
        return std::filesystem::path(kzSystem::GetExeDir()) / name;
    }
    static std::vector<uint8_t> Read(const char* name)
    {
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static uint32_t U32(const std::vector<uint8_t>& f, size_t at)
    {
        // Reads a little-endian 32-bit value. The top byte is widened to uint32_t before the shift
        // by 24 so that a byte of 0x80 or more does not shift into the sign bit of int.
        return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | uint32_t(f[at + 3]) << 24;
    }
};

TEST_F(Screenshot, FileLayoutPaddingAndRoundTripThroughTheLoader)
{
    // Only (0, 0) is white, so the first pixel written in the file is easy to pick out.
    Paint(kzDraw::BackBuffer, [](int x, int y) { return uint16_t(y == 0 && x == 0 ? 0xFFFF : Mark(x, y)); });
    ASSERT_EQ(kzDraw::SaveBitmap(shot.c_str(), 10, 1), 1);
    const std::vector<uint8_t> f = Read(shot.c_str());
    // One row of 10 pixels takes 30 bytes, padded to 32, after a 58-byte header, giving a 90-byte
    // file.
    ASSERT_EQ(f.size(), 58u + 32u);  // 30 bytes of pixels padded to 32
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(U32(f, 2), 90u);
    EXPECT_EQ(U32(f, 10), 58u);
    EXPECT_EQ(U32(f, 14), 40u);
    EXPECT_EQ(U32(f, 18), 10u);
    EXPECT_EQ(U32(f, 22), 1u);
    EXPECT_EQ(f[28], 24);
    EXPECT_EQ(U32(f, 34), 32u);
    EXPECT_EQ(U32(f, 38), 2834u);
    // White comes out as 248 in every channel. Green is cut to five bits like the others, so it
    // gives 248 rather than 252.
    EXPECT_EQ((std::vector<uint8_t>(f.begin() + 58, f.begin() + 61)), (std::vector<uint8_t>{248, 248, 248}));
    // The two padding bytes at the end of the row are zero.
    EXPECT_EQ(f[88], 0);
    EXPECT_EQ(f[89], 0);

    // The whole buffer, bottom row first, reads back through the loader.
    ASSERT_EQ(kzDraw::SaveBitmap(shot.c_str(), 10, 3), 1);
    // The saved file is loaded into a slot so that the round trip can be compared pixel by pixel.
    const int slot = kzDraw::LoadObject(shot.c_str(), 1);
    ASSERT_GE(slot, kzDraw::FirstFreeSlot);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 10; ++x)
            // Green goes out as 5 bits, like the other two channels.
            EXPECT_EQ(Pixel(kzDraw::SlotSurface(slot), x, y), Back(x, y) & ~0x0020) << x << "," << y;
}

// Every header field of a 10 x 3 shot, and the row length (width x 3 rounded up to 4 bytes)
// for several widths.
TEST_F(Screenshot, HeaderFieldsAndRowLengths)
{
    FillBack(0x1234);
    ASSERT_EQ(kzDraw::SaveBitmap(shot.c_str(), 10, 3), 1);
    const std::vector<uint8_t> f = Read(shot.c_str());
    // Three rows of 32 bytes make 96 bytes of pixels, and 58 + 96 = 154 bytes in all.
    ASSERT_EQ(f.size(), 58u + 32u * 3u);
    struct Field {
        size_t offset, size;
        uint32_t value;
    };
    // The value 0x4D42 is 'B' then 'M' read as a little-endian 16-bit number.
    for (const Field& field : {Field{0, 2, 0x4D42}, Field{2, 4, 58 + 96}, Field{6, 2, 0}, Field{8, 2, 0}, Field{10, 4, 58},
                               Field{14, 4, 40}, Field{18, 4, 10}, Field{22, 4, 3}, Field{26, 2, 1}, Field{28, 2, 24},
                               Field{30, 4, 0}, Field{34, 4, 96}, Field{38, 4, 2834}, Field{42, 4, 2834},
                               Field{46, 4, 0}, Field{50, 4, 0}, Field{54, 4, 0}}) {
        // Two-byte fields are read as little-endian 16-bit values and the rest as 32-bit ones.
        const uint32_t got = field.size == 2 ? uint32_t(f[field.offset] | f[field.offset + 1] << 8) : U32(f, field.offset);
        EXPECT_EQ(got, field.value) << "offset " << field.offset;
    }
    struct Row {
        int width;
        uint32_t rowBytes;
    };
    // Each row length is width times 3 rounded up to a multiple of 4. For example, width 5 needs
    // 15 bytes, rounded up to 16, and width 4 needs exactly 12.
    for (const Row r : {Row{1, 4}, Row{3, 12}, Row{4, 12}, Row{5, 16}, Row{8, 24}, Row{10, 32}}) {
        ASSERT_EQ(kzDraw::SaveBitmap(shot.c_str(), r.width, 2), 1);
        const std::vector<uint8_t> g = Read(shot.c_str());
        EXPECT_EQ(g.size(), 58u + 2 * r.rowBytes) << r.width;
        // This guard makes sure the file reaches past the header before U32 reads bytes 34 to 37.
        ASSERT_GE(g.size(), 58u);
        EXPECT_EQ(U32(g, 34), 2 * r.rowBytes) << r.width;
    }
}

TEST_F(Screenshot, SizesAreCutToTheBufferAndFailuresLeaveNoFile)
{
    // The oversized request is cut to the 10 by 3 buffer, so the file is the same 154 bytes as a
    // full save.
    ASSERT_EQ(kzDraw::SaveBitmap(shot.c_str(), 5000, 4000), 1);
    std::vector<uint8_t> f = Read(shot.c_str());
    ASSERT_EQ(f.size(), 58u + 32u * 3u);
    EXPECT_EQ(U32(f, 18), 10u);
    EXPECT_EQ(U32(f, 22), 3u);

    // A lock that fails writes nothing and keeps the older file.
    pf::detail::failNextLock();
    EXPECT_EQ(kzDraw::SaveBitmap(shot.c_str(), 4, 1), 0);
    EXPECT_EQ(Read(shot.c_str()).size(), f.size());
    // A folder that does not exist: failure, nothing left behind.
    EXPECT_EQ(kzDraw::SaveBitmap("no-such-folder/shot.bmp", 10, 3), 0);
    // The missing folder is not created by the failed save.
    EXPECT_FALSE(std::filesystem::exists(Path("no-such-folder")));
    // A width of zero fails, and the next line checks that no side file is left behind.
    EXPECT_EQ(kzDraw::SaveBitmap(shot.c_str(), 0, 3), 0);
    EXPECT_FALSE(std::filesystem::exists(Path(partial.c_str())));
}

}  // namespace
