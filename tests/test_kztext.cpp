// Fonts and text on the back buffer: faces, selections, colours, where the glyphs land,
// Japanese text, formatted lines of any length and the frame-rate line.
#include <string>

#include "child_checks.h"
#include "kzdraw_fixture.h"
#include "library/kzText.h"
#include "platform/pfClock.h"
#include "platform/pfFont.h"
#include "platform/pfInternal.h"

namespace {

class Text : public KzDisplay {
protected:
    Text() : KzDisplay(200, 80) {}

    static constexpr uint16_t Navy = 0x0010;   // (0, 0, 128) in 5-6-5
    static constexpr uint16_t White = 0xFFFF;
    static constexpr uint16_t Grey = 0x8410;   // the background the tests start from

    struct Box {
        int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive
        int count = 0;
        bool any() const { return count > 0; }
    };
    // Pixels of one value in the back buffer and their bounds.
    static Box Find(uint16_t value)
    {
        Box b;
        for (int y = 0; y < kzDraw::ScreenHeight; ++y)
            for (int x = 0; x < kzDraw::ScreenWidth; ++x)
                if (Back(x, y) == value) {
                    b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                    b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
                    ++b.count;
                }
        return b;
    }
};

TEST_F(Text, TextDrawsWhiteGlyphsInsideItsNavyCell)
{
    FillBack(Grey);
    kzDraw::Text(20, 30, "Score 123");
    const Box navy = Find(Navy), ink = Find(White);
    ASSERT_TRUE(navy.any());
    ASSERT_TRUE(ink.any());
    // The cell starts at the point and is one 12-pixel line high.
    EXPECT_EQ(navy.left, 20);
    EXPECT_EQ(navy.top, 30);
    EXPECT_EQ(navy.bottom, 30 + 11);
    EXPECT_GT(navy.right, 20 + 9 * 4);
    // Glyphs inside the cell, nothing outside it changed.
    EXPECT_GE(ink.left, 20);
    EXPECT_GE(ink.top, 30);
    EXPECT_LE(ink.right, navy.right);
    EXPECT_LE(ink.bottom, 41);
    EXPECT_EQ(navy.count + ink.count + Find(Grey).count, 200 * 80);
    EXPECT_FALSE(kzText::FontSelected());
}

TEST_F(Text, JapaneseRendersThroughTheStandardFaces)
{
    FillBack(Grey);
    kzDraw::Text(0, 0, "開発");
    const Box ink = Find(White);
    ASSERT_TRUE(ink.any());
    // Two full-width characters of a 12-pixel font, with real strokes in both halves.
    EXPECT_GE(ink.right - ink.left, 16);
    int leftHalf = 0, rightHalf = 0;
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 24; ++x)
            if (Back(x, y) == White) ++(x < 12 ? leftHalf : rightHalf);
    EXPECT_GT(leftHalf, 15);
    EXPECT_GT(rightHalf, 15);

    for (std::string_view face : {pf::StandardMincho, pf::StandardGothic}) {
        pf::FontSpec spec;
        spec.face = face;
        spec.height = 12;
        const pf::Font font = pf::createFont(spec);
        EXPECT_EQ(pf::fontFamily(font), face == pf::StandardMincho ? "IPAMincho" : "IPAGothic");
        EXPECT_EQ(pf::measureText(font, "開発").width, 24);
        pf::destroyFont(font);
    }
}

TEST_F(Text, ColoursTransparencyAndAnEmptyText)
{
    FillBack(Grey);
    kzText::SelectFont(1, 16, 0, 0, 0, 0);
    kzText::SetColor(pf::makeRgb(255, 0, 0), pf::makeRgb(0, 255, 0), 1);
    kzText::Draw(10, 10, "AB");
    kzText::Draw(10, 40, "");
    kzText::ReleaseFont();
    EXPECT_TRUE(Find(0xF800).any());  // red glyphs
    EXPECT_FALSE(Find(0x07E0).any()); // no green cell: the background shows through
    EXPECT_EQ(kzText::TextColor(), pf::makeRgb(255, 0, 0));
    EXPECT_EQ(kzText::BackColor(), pf::makeRgb(0, 255, 0));
    // Without a selection nothing is drawn.
    FillBack(Grey);
    kzText::Draw(10, 10, "AB");
    EXPECT_EQ(Find(Grey).count, 200 * 80);
}

TEST_F(Text, SelectionsFillTheDescription)
{
    kzText::SelectFont(0, 20, 90, 1, 1, 1);
    const kzText::FontDescription d = kzText::Description();
    kzText::ReleaseFont();
    EXPECT_EQ(d.face, pf::StandardMincho);
    EXPECT_EQ(d.height, 20);
    EXPECT_EQ(d.escapement, 900);
    EXPECT_EQ(d.weight, 700);
    EXPECT_EQ(d.italic, 1);
    EXPECT_EQ(d.underline, 1);
    EXPECT_EQ(kzText::FontHeight(), 20);
    // Any other face number keeps the last face; weight 2 is the platform's default.
    kzText::SelectFont(5, 12, 0, 2, 0, 0);
    EXPECT_EQ(kzText::Description().face, pf::StandardMincho);
    EXPECT_EQ(kzText::Description().weight, 0);
    kzText::ReleaseFont();
}

TEST_F(Text, FaceTableHoldsInstalledFacesAndStopsAt200)
{
    ASSERT_GT(kzText::FaceCount, 0);
    bool gothic = false;
    for (int i = 0; i < kzText::FaceCount; ++i)
        if (kzText::FaceTable[size_t(i)].name == "IPAGothic") {
            gothic = true;
            EXPECT_EQ(kzText::FaceTable[size_t(i)].kind, 1);
            EXPECT_EQ(kzText::FaceTable[size_t(i)].charset, 128);
        }
    EXPECT_TRUE(gothic);

    // The class by the character set: 1 Shift-JIS, 3 symbol, 2 any other.
    struct Class {
        int charset, kind;
    } classes[] = {{2, 3}, {128, 1}, {0, 2}, {1, 2}, {129, 2}, {255, 2}};
    kzText::FaceCount = 0;
    for (const Class& c : classes) {
        EXPECT_EQ(kzText::EnumFontProc({"face", c.charset}), 1);
        EXPECT_EQ(kzText::FaceTable[size_t(kzText::FaceCount - 1)].kind, c.kind) << c.charset;
        EXPECT_EQ(kzText::FaceTable[size_t(kzText::FaceCount - 1)].charset, c.charset);
    }
    // A named selection takes the character set of the first entry of that name.
    kzText::SelectFace("face", 12, 0, 0, 0, 0);
    EXPECT_EQ(kzText::Description().charset, 2);
    kzText::ReleaseFont();
    kzText::SelectSmoothFace("face", 12);
    EXPECT_EQ(kzText::Description().charset, 2);
    kzText::ReleaseSmoothFont();

    kzText::FaceCount = 0;
    const std::string longName(80, 'x');  // face names of any length
    for (int i = 0; i < 200; ++i) EXPECT_EQ(kzText::EnumFontProc({longName, 0}), 1);
    EXPECT_EQ(kzText::EnumFontProc({"one too many", 0}), 0);
    EXPECT_EQ(kzText::FaceCount, 200);
    EXPECT_EQ(kzText::FaceTable[199].name, longName);
    EXPECT_EQ(kzText::FaceTable[199].kind, 2);
}

TEST_F(Text, AFaceThatIsNotInstalledFallsBackToTheStandardGothic)
{
    FillBack(Grey);
    const std::string name = "A Family Name Far Longer Than Thirty-One Bytes, Not Installed";
    kzText::SelectFace(name, 12, 0, 0, 0, 0);
    EXPECT_EQ(kzText::Description().face, name);
    EXPECT_EQ(kzText::Description().charset, 128);
    kzText::SetColor(0xFFFFFF, 0, 1);
    kzText::Draw(0, 0, "日本");
    kzText::ReleaseFont();
    EXPECT_TRUE(Find(White).any());

    pf::FontSpec spec;
    spec.face = name;
    spec.height = 12;
    const pf::Font font = pf::createFont(spec);
    EXPECT_EQ(pf::fontFamily(font), "IPAGothic");
    pf::destroyFont(font);
}

TEST_F(Text, BoldIsWiderAndAnUpwardAngleRunsUp)
{
    pf::FontSpec spec;
    spec.face = pf::StandardGothic;
    spec.height = 16;
    const pf::Font normal = pf::createFont(spec);
    spec.weight = 700;
    const pf::Font bold = pf::createFont(spec);
    EXPECT_GT(pf::measureText(bold, "ABCD").width, pf::measureText(normal, "ABCD").width);
    pf::destroyFont(normal);
    pf::destroyFont(bold);

    FillBack(Grey);
    kzText::SelectFont(1, 16, 90, 0, 0, 0);
    kzText::SetColor(0xFFFFFF, 0, 1);
    kzText::Draw(40, 70, "ABCDEF");
    kzText::ReleaseFont();
    const Box ink = Find(White);
    ASSERT_TRUE(ink.any());
    EXPECT_GT(ink.bottom - ink.top, 2 * (ink.right - ink.left));  // a column, not a row
    EXPECT_LE(ink.bottom, 70);                                     // rising from the point
    EXPECT_GE(ink.left, 40);                                       // the cell lies right of it
}

TEST_F(Text, UnderlineRunsUnderTheWholeText)
{
    FillBack(Grey);
    kzText::SelectFont(1, 16, 0, 0, 0, 1);
    kzText::SetColor(0xFFFFFF, 0, 1);
    kzText::Draw(10, 10, "A A");
    kzText::ReleaseFont();
    pf::FontSpec spec;
    spec.face = pf::StandardGothic;
    spec.height = 16;
    const pf::Font font = pf::createFont(spec);
    const int width = pf::measureText(font, "A A").width;
    const int baseline = 10 + pf::fontMetrics(font).ascent;
    pf::destroyFont(font);
    // Some row just under the baseline is white across the whole run, the space included.
    bool found = false;
    for (int y = baseline; y < 26 && !found; ++y) {
        int run = 0;
        for (int x = 10; x < 10 + width; ++x) run += Back(x, y) == White;
        found = run == width;
    }
    EXPECT_TRUE(found);
}

TEST_F(Text, TextFFormatsLinesOfAnyLength)
{
    std::string line(600, 'W');
    FillBack(Grey);
    kzDraw::TextF(0, 0, "%s%d", line.c_str(), 7);
    // 601 characters of about 6 pixels run off the 200-pixel buffer: every column is used.
    const Box navy = Find(Navy);
    EXPECT_EQ(navy.left, 0);
    EXPECT_EQ(navy.right, 199);
    // The formatted text is the same as the text given whole.
    FillBack(Grey);
    kzDraw::TextF(5, 5, "%s %05d", "Stage", 42);
    const Box formatted = Find(White);
    FillBack(Grey);
    kzDraw::Text(5, 5, "Stage 00042");
    const Box plain = Find(White);
    EXPECT_EQ(formatted.count, plain.count);
    EXPECT_EQ(formatted.right, plain.right);
}

// The counter's first window starts with the process: checked in a child of its own.
TEST_F(Text, ShowFpsAveragesTwoSecondWindows)
{
    child_checks::InAChild([] {
        // The first call ends the initial empty window.
        kzDraw::ShowFps();
        EXPECT_EQ(kzDraw::FpsLine(), "0.0 fps ( max 0.0 / min 999.9 )");
        // 120 calls in the window (the first included) show 60.0 when the next one ends it.
        for (int i = 1; i < 120; ++i) {
            pf::detail::advanceVirtualClock(pf::detail::virtualNanoseconds() + 16'000'000);
            kzDraw::ShowFps();
        }
        pf::detail::advanceVirtualClock(pf::detail::virtualNanoseconds() + 200'000'000);
        kzDraw::ShowFps();
        EXPECT_EQ(kzDraw::FpsLine(), "60.0 fps ( max 60.0 / min 60.0 )");
        // A slower window lowers the minimum and keeps the maximum.
        for (int i = 1; i < 60; ++i) kzDraw::ShowFps();
        pf::detail::advanceVirtualClock(pf::detail::virtualNanoseconds() + 2'000'000'000);
        kzDraw::ShowFps();
        EXPECT_EQ(kzDraw::FpsLine(), "30.0 fps ( max 60.0 / min 30.0 )");
        EXPECT_TRUE(Find(Navy).any());

        // The window is 2000 ms to the millisecond, and it counts at most 999 calls.
        const uint64_t start = pf::detail::virtualNanoseconds();  // the call that began the window
        pf::detail::advanceVirtualClock(start + 1999'000'000);
        kzDraw::ShowFps();
        EXPECT_EQ(kzDraw::FpsLine(), "30.0 fps ( max 60.0 / min 30.0 )");  // it goes on
        pf::detail::advanceVirtualClock(start + 2000'000'000);
        kzDraw::ShowFps();
        EXPECT_EQ(kzDraw::FpsLine(), "1.0 fps ( max 60.0 / min 1.0 )");  // two calls in it
        for (int i = 0; i < 1500; ++i) kzDraw::ShowFps();
        pf::detail::advanceVirtualClock(start + 4000'000'000);
        kzDraw::ShowFps();
        EXPECT_EQ(kzDraw::FpsLine(), "499.5 fps ( max 499.5 / min 1.0 )");  // 1501 counted as 999
    });
}

}  // namespace
