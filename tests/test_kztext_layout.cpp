// Laid-out text (line breaks, hanging punctuation, effects, the box bottom), boxed text,
// smoothed text with its 2:1 reduction, and the typewriter reveal.
#include <string>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzText.h"
#include "platform/pfFont.h"

namespace {

class Layout : public KzDisplay {
protected:
    Layout() : KzDisplay(320, 120) {}
    static constexpr uint16_t Grey = 0x8410, White = 0xFFFF, Blue = 0x001F;

    void SetUp() override
    {
        KzDisplay::SetUp();
        FillBack(Grey);
        kzText::SelectFont(1, 16, 0, 0, 0, 0);
        kzText::SetColor(0xFFFFFF, pf::makeRgb(0, 0, 255), 1);
        A = pf::measureText(Font(), "A").width;
        ASSERT_GT(A, 0);
    }
    void TearDown() override
    {
        kzText::ReleaseFont();
        KzDisplay::TearDown();
    }
    static pf::Font Font()
    {
        pf::FontSpec spec;
        spec.face = pf::StandardGothic;
        spec.height = 16;
        static const pf::Font font = pf::createFont(spec);
        return font;
    }
    static pf::Rect Cell(int i) { return kzText::Cells()[size_t(i)]; }
    static int Count(uint16_t value, int left = 0, int top = 0, int right = 320, int bottom = 120)
    {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) n += Back(x, y) == value;
        return n;
    }
    int A = 0;
};

TEST_F(Layout, ALineFilledExactlyToTheRightBoundKeepsItsLastCharacter)
{
    kzText::DrawLayout(10, 10, 10 + 3 * A, 100, "AAAA", 0);
    ASSERT_EQ(kzText::CellCount(), 5);
    EXPECT_EQ(Cell(3).right, 10 + 3 * A);
    EXPECT_EQ(Cell(3).top, 10);
    EXPECT_EQ(Cell(4).left, 10);
    EXPECT_EQ(Cell(4).top, 26);
    EXPECT_EQ(Cell(0).left, 10);
    EXPECT_EQ(Cell(0).bottom, 42);
    EXPECT_GT(Count(White), 0);
    EXPECT_TRUE(kzText::FontSelected());  // the caller's selection is back in force

    // One pixel less and the third character starts the second line.
    kzText::DrawLayout(10, 10, 10 + 3 * A - 1, 100, "AAAA", 0);
    EXPECT_EQ(Cell(3).left, 10);
    EXPECT_EQ(Cell(3).top, 26);
}

TEST_F(Layout, PunctuationHangsPastTheEdgeAKanaStartsTheNextLine)
{
    const int right = 10 + 3 * A;
    kzText::DrawLayout(10, 10, right, 100, "AAA。B", 0);
    ASSERT_EQ(kzText::CellCount(), 5);  // the hanging mark keeps no cell
    EXPECT_EQ(Cell(4).left, 10);        // B starts the second line
    EXPECT_EQ(Cell(4).top, 26);
    EXPECT_GT(Count(White, right, 10, right + 16, 26), 0);  // the mark is drawn past the edge

    FillBack(Grey);
    kzText::DrawLayout(10, 10, right, 100, "AAAあB", 0);
    ASSERT_EQ(kzText::CellCount(), 6);
    EXPECT_EQ(Cell(4).left, 10);
    EXPECT_EQ(Cell(4).top, 26);
    EXPECT_EQ(Cell(5).left, 26);
    EXPECT_EQ(Count(White, right, 10, 320, 26), 0);
}

TEST_F(Layout, EffectsGrowTheCellsAndSpacingNewlinesAndTheBoxBottom)
{
    kzText::DrawLayout(10, 10, 10 + 2 * (A + 1), 100, "AAA", 0x0105);
    EXPECT_EQ(Cell(1).right - Cell(1).left, A + 1);
    EXPECT_EQ(Cell(1).bottom - Cell(1).top, 17);
    EXPECT_EQ(Cell(3).top, 10 + 21);  // 16 + 5 between lines
    EXPECT_GT(Count(Blue), 0);        // the shadow, in the background colour

    kzText::DrawLayout(10, 10, 200, 100, "A\n\nB", 0);
    EXPECT_EQ(kzText::CellCount(), 3);
    EXPECT_EQ(Cell(2).top, 10 + 32);  // an empty line between

    // The layout ends when the next line's bottom would reach the box bottom.
    kzText::DrawLayout(10, 10, 10 + A, 42, "AB", 0);
    EXPECT_EQ(kzText::CellCount(), 2);
    kzText::DrawLayout(10, 10, 10 + A, 43, "AB", 0);
    EXPECT_EQ(kzText::CellCount(), 3);
    // A character wider than the box never fits and ends the layout at the box bottom.
    kzText::DrawLayout(10, 10, 10 + A / 2, 100, "AB", 0);
    EXPECT_EQ(kzText::CellCount(), 1);
}

TEST_F(Layout, EffectsDrawTheCharacterAgainAtTheirOffsets)
{
    // The ink of "A" with an effect is the ink of "A" drawn at each of the effect's offsets.
    struct Offset {
        int x, y;
    };
    struct Case {
        int flags;
        std::vector<Offset> at;
    } cases[] = {
        {0x0100, {{0, 0}, {1, 1}}},                  // shadow
        {0x0200, {{0, 0}, {1, 0}}},                  // widen
        {0x0400, {{0, 0}, {0, 1}}},                  // thicken
        {0x0600, {{0, 0}, {1, 0}, {0, 1}, {1, 1}}},  // both
        {0x0300, {{0, 0}, {1, 0}, {2, 1}}},          // shadow one further right
    };
    constexpr int Size = 24;
    auto ink = [](int flags) {
        kzText::DrawLayout(10, 10, 200, 100, "A", flags);
        std::vector<bool> lit(Size * Size);
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) lit[size_t(y * Size + x)] = Pixel(kzDraw::SlotSurface(2), 10 + x, 10 + y) != 0;
        return lit;
    };
    const std::vector<bool> plain = ink(0);
    for (const Case& c : cases) {
        const std::vector<bool> drawn = ink(c.flags);
        int mismatches = 0;
        for (int y = 0; y < Size; ++y)
            for (int x = 0; x < Size; ++x) {
                bool want = false;
                for (const Offset& o : c.at)
                    want = want || (x >= o.x && y >= o.y && plain[size_t((y - o.y) * Size + x - o.x)]);
                mismatches += drawn[size_t(y * Size + x)] != want;
            }
        EXPECT_EQ(mismatches, 0) << std::hex << c.flags;
    }
}

TEST_F(Layout, BlackTextIsLiftedOffTheColourKey)
{
    kzText::SetColor(0x000000, 0x0F0F0F, 1);
    kzText::DrawLayout(10, 10, 200, 100, "AB", 0);
    EXPECT_EQ(kzText::TextColor(), pf::makeRgb(16, 16, 16));
    EXPECT_EQ(kzText::BackColor(), pf::makeRgb(16, 16, 16));
    EXPECT_GT(Count(0x1082), 0);  // (16, 16, 16) in 5-6-5
}

TEST_F(Layout, RevealUncoversOneCharacterAnInterval)
{
    kzText::DrawLayoutReset(10, 10, 200, 100, "AB", 0);
    EXPECT_EQ(Count(White), 0);  // prepared, not shown
    FrameTime = 0.25f;
    auto frame = [] {
        FillBack(Grey);
        return kzText::Reveal(0.5f);
    };
    // Count after each frame: 0, 1, 1, 2 ... the first character shows on frame 5.
    for (int f = 1; f <= 4; ++f) {
        EXPECT_EQ(frame(), 0);
        EXPECT_EQ(Count(White), 0) << f;
    }
    EXPECT_EQ(frame(), 0);
    EXPECT_GT(Count(White, Cell(1).left, 10, Cell(1).right, 30), 0);
    EXPECT_EQ(Count(White, Cell(2).left, 10, Cell(2).right, 30), 0);
    // One interval after the last character the whole box shows: frame 9 returns 1.
    int frames = 6;
    while (frame() == 0 && frames < 50) ++frames;
    EXPECT_EQ(frames, 9);
    EXPECT_GT(Count(White, Cell(2).left, 10, Cell(2).right, 30), 0);

    kzText::DrawLayoutReset(10, 10, 200, 100, "AB", 0);
    FillBack(Grey);
    EXPECT_EQ(kzText::Reveal(0.0f), 1);  // interval 0: everything at once
    EXPECT_GT(Count(White, Cell(2).left, 10, Cell(2).right, 30), 0);
}

TEST_F(Layout, BoxedTextWrapsAlignsAndMeasures)
{
    const std::string text = "AAAA AAAA";
    kzText::MeasureBox(10, 10, 10 + 6 * A, 100, text);
    EXPECT_EQ(kzText::MeasuredBox().right, 10 + 4 * A);
    EXPECT_EQ(kzText::MeasuredBox().bottom, 10 + 32);

    kzText::SetColor(0xFFFFFF, 0, 1);
    kzText::DrawBox(10, 10, 10 + 6 * A, 100, text, 3);
    EXPECT_EQ(Count(White), 0);
    kzText::DrawBox(10, 10, 10 + 6 * A, 100, text, 2);  // right-aligned: nothing in the first two cells
    EXPECT_EQ(Count(White, 10, 10, 10 + 2 * A, 42), 0);
    EXPECT_GT(Count(White, 10 + 2 * A, 26, 10 + 6 * A, 42), 0);
    FillBack(Grey);
    kzText::DrawBox(10, 10, 10 + 6 * A, 20, text, 0);  // cut to the box
    EXPECT_GT(Count(White, 10, 10, 10 + 4 * A, 20), 0);
    EXPECT_EQ(Count(White, 0, 20, 320, 120), 0);
}

TEST_F(Layout, BoxedLineSitsLeftCentredOrRightByItsAlign)
{
    // "AA" is two cells wide in a box six wide: left, centred and right it takes its own third.
    struct Case {
        int align;
        int from, to;  // the cells, counted from the box's left, where the line's ink lies
    } cases[] = {{0, 0, 2}, {1, 2, 4}, {2, 4, 6}};
    kzText::SetColor(0xFFFFFF, 0, 1);
    for (const Case& c : cases) {
        FillBack(Grey);
        kzText::DrawBox(10, 10, 10 + 6 * A, 100, "AA", c.align);
        EXPECT_GT(Count(White, 10 + c.from * A, 10, 10 + c.to * A, 26), 0) << c.align;
        EXPECT_EQ(Count(White), Count(White, 10 + c.from * A, 10, 10 + c.to * A, 26)) << c.align;
    }
}

TEST_F(Layout, SmoothTextIsBlendedAtHalfTheBufferSize)
{
    kzText::ReleaseFont();
    kzText::SelectSmoothFont(1, 16);
    EXPECT_EQ(kzText::FontHeight(), 32);
    kzText::SetColor(0xFFFFFF, 0, 1);
    kzText::DrawSmooth(10, 10, 300, 100, "AB", 0);
    kzText::ReleaseSmoothFont();
    ASSERT_EQ(kzText::CellCount(), 3);
    EXPECT_EQ(Cell(1).left, 10);
    EXPECT_EQ(Cell(2).left, Cell(1).right);
    EXPECT_EQ(Cell(1).bottom - Cell(1).top, 16);
    // Inside the text: full white (5 bits a channel) and blended edges toward the grey.
    constexpr uint16_t White5 = 0xFFDF;
    int full = 0, blended = 0;
    for (int y = 10; y < 26; ++y)
        for (int x = 10; x < Cell(2).right; ++x) {
            const uint16_t p = Back(x, y);
            full += p == White5;
            blended += p != White5 && p != Grey;
        }
    EXPECT_GT(full, 0);
    EXPECT_GT(blended, 0);
    EXPECT_EQ(Count(Grey, 0, 0, 320, 120) + full + blended, 320 * 120);
}

TEST_F(Layout, SmoothTextGoesOnWhileTheNextLineStartsAboveTheBottomAndCutsItToTheBox)
{
    // Height 16 at double size: 32 buffer rows, 16 screen rows a line; the second line starts
    // at 26. It is laid out while it starts above the bottom, its height cut to the box.
    struct Case {
        int bottom;
        int cells;     // 1 + the characters laid out
        int boxBottom; // the bounding box's bottom
    } cases[] = {
        {25, 2, 25},  // the first line is cut to the box too
        {26, 2, 26},  // the second line would start on the bottom: the layout ends
        {27, 3, 27},  // it starts one row above: laid out, one screen row of it kept
        {34, 3, 34},  // half of it kept
        {41, 3, 41},
        {42, 3, 42},  // it fits exactly
        {50, 3, 42},  // a line ending above the bottom keeps its height
        {60, 3, 42},
    };
    kzText::ReleaseFont();
    kzText::SelectSmoothFont(1, 16);
    kzText::SetColor(0xFFFFFF, 0, 1);
    for (const Case& c : cases) {
        FillBack(Grey);
        kzText::DrawSmooth(10, 10, 300, c.bottom, "A\nB", 0);
        EXPECT_EQ(kzText::CellCount(), c.cells) << c.bottom;
        EXPECT_EQ(Cell(0).bottom, c.boxBottom) << c.bottom;
        EXPECT_EQ(Count(Grey, 0, c.boxBottom, 320, 120), 320 * (120 - c.boxBottom)) << c.bottom;
    }
    kzText::ReleaseSmoothFont();
}

TEST_F(Layout, SmoothCellsWrapAtTheRightBoundAndGrowWithTheEffects)
{
    // "A" of the gothic at double size is half as wide as it is high: 16 x 32 buffer pixels
    // for height 16, so 8 x 16 on screen; 15 x 30 for height 15, its width made even.
    struct Case {
        int height, right, flags;
        int width, tall;        // the first cell's size on screen
        int thirdLeft, thirdTop; // where the third character is laid out
    } cases[] = {
        {16, 10 + 3 * 8 + 1, 0, 8, 16, 26, 10},  // it ends inside the box: same line
        {16, 10 + 3 * 8, 0, 8, 16, 10, 26},      // it would end on the bound: next line
        {16, 10 + 3 * 8 - 1, 0, 8, 16, 10, 26},
        {15, 200, 0, 8, 15, 26, 10},              // 15 wide, taken as 16
        {16, 10 + 2 * 9 + 1, 0x0105, 9, 17, 10, 10 + 18},  // shadow: 2 more each way; 32 + 5 a line
        {16, 200, 0x0200, 8, 16, 27, 10},                   // widen: 17 wide, 8 on screen
    };
    kzText::ReleaseFont();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "height " << c.height << " right " << c.right << " flags " << c.flags);
        kzText::SelectSmoothFont(1, c.height);
        kzText::SetColor(0xFFFFFF, pf::makeRgb(0, 0, 255), 1);
        kzText::DrawSmooth(10, 10, c.right, 100, "AAAA", c.flags);
        kzText::ReleaseSmoothFont();
        ASSERT_EQ(kzText::CellCount(), 5);
        EXPECT_EQ(Cell(1).right - Cell(1).left, c.width);
        EXPECT_EQ(Cell(1).bottom - Cell(1).top, c.tall);
        EXPECT_EQ(Cell(3).left, c.thirdLeft);
        EXPECT_EQ(Cell(3).top, c.thirdTop);
    }

    // The shadow lies 2 buffer pixels down and right of the character: the last segment
    // stays in the font buffer, where the ink of "A" with its shadow is the ink of "A" and of
    // "A" moved by (2, 2).
    auto ink = [](int flags) {
        kzText::SelectSmoothFont(1, 16);
        kzText::SetColor(0xFFFFFF, pf::makeRgb(0, 0, 255), 1);
        kzText::DrawSmooth(10, 10, 300, 100, "A", flags);
        kzText::ReleaseSmoothFont();
        std::vector<bool> lit(40 * 40);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) lit[size_t(y * 40 + x)] = Pixel(kzDraw::SlotSurface(3), x, y) != 0;
        return lit;
    };
    const std::vector<bool> plain = ink(0), shadowed = ink(0x0100);
    int moved = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const bool under = x >= 2 && y >= 2 && plain[size_t((y - 2) * 40 + x - 2)];
            EXPECT_EQ(shadowed[size_t(y * 40 + x)], plain[size_t(y * 40 + x)] || under) << x << "," << y;
            moved += under && !plain[size_t(y * 40 + x)];
        }
    EXPECT_GT(moved, 0);
}

TEST_F(Layout, ReductionCountsTheLitSamplesAroundEachPixel)
{
    // A grey of 5-bit level v in every channel.
    constexpr auto level = [](int v) { return uint16_t(v << 11 | v << 6 | v); };
    struct Case {
        int lit;             // samples of the 2 x 2 source lit in white
        uint16_t under, expect;
    } cases[] = {
        {0, Grey, 0x0000},      // nothing lit: the font surface stays as it was
        {1, 0x0000, level(7)},  // (31 + 31) / 8
        {2, 0x0000, level(11)}, // (62 + 31) / 8
        {4, 0x0000, level(19)}, // (124 + 31) / 8
        {4, Grey, level(27)},   // (124 + 31 + 4 x 16) / 8
        {4, White, level(31)},  // (124 + 31 + 4 x 31) / 8 = 34, held at 31
    };
    for (const Case& c : cases) {
        Paint(kzDraw::SlotSurface(3), [&](int x, int y) { return uint16_t(y * 2 + x < c.lit && x < 2 && y < 2 ? White : 0); });
        Paint(kzDraw::SlotSurface(2), [](int, int) { return uint16_t(0); });
        FillBack(c.under);
        EXPECT_EQ(kzText::ReduceSmooth(5, 5, 0, 0, 2, 2), 1);
        EXPECT_EQ(Pixel(kzDraw::SlotSurface(2), 5, 5), c.expect) << c.lit;
        EXPECT_EQ(Pixel(kzDraw::SlotSurface(2), 6, 5), 0);
    }
    pf::detail::failNextLock();
    EXPECT_EQ(kzText::ReduceSmooth(5, 5, 0, 0, 2, 2), 0);
}

}  // namespace
