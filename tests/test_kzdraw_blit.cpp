// Clipped blits, colour keys and fills on a small headless display.
#include <vector>

#include "kzdraw_fixture.h"

namespace {

// Each channel holds a low nonzero value (red 1, green 2, blue 1), so an untouched pixel can never
// be mistaken for black, the load key.
constexpr uint16_t Background = 0x0841;
// The right and bottom edges are exclusive, as the loops in expected show; columns 5 to 34 and
// rows 4 to 25 can be drawn.
constexpr pf::Rect Clip{5, 4, 35, 26};

class KzBlit : public KzDisplay {
protected:
    // The clip is set before the fill so that every test starts from this clip rectangle over a
    // plain background.
    void SetUp() override
    {
        KzDisplay::SetUp();
        kzDraw::SetClip(Clip.left, Clip.top, Clip.right, Clip.bottom);
        FillBack(Background);
    }
};

struct BlitCase {
    const char* what;
    int x, y;
    pf::Rect src;
    // The status each case wants back from BltClip; the pixels are checked either way.
    pf::Status status;
};

// Sprite 10 x 8; clip rectangle (5, 4)-(35, 26).
const BlitCase blitCases[] = {
    {"inside", 10, 10, {0, 0, 10, 8}, pf::Status::Ok},
    {"10 columns left of the clip", -5, 10, {0, 0, 10, 8}, pf::Status::Ok},
    {"3 columns left of the clip", 2, 10, {0, 0, 10, 8}, pf::Status::Ok},
    {"past the right edge by 5", 30, 10, {0, 0, 10, 8}, pf::Status::Ok},
    {"starts exactly at the right edge", 35, 10, {0, 0, 10, 8}, pf::Status::Ok},
    {"past the bottom edge", 10, 22, {0, 0, 10, 8}, pf::Status::Ok},
    {"above the top edge", 10, 1, {0, 0, 10, 8}, pf::Status::Ok},
    {"far outside", -500, 2550, {0, 0, 10, 8}, pf::Status::Ok},
    {"part of the sprite, cut on the left", 3, 2, {2, 1, 8, 6}, pf::Status::Ok},
    {"source outside the picture", 10, 10, {5, 0, 15, 8}, pf::Status::InvalidRect},
    {"outside part clipped away first", 30, 10, {0, 0, 12, 8}, pf::Status::Ok},
    {"negative source", 10, 10, {-2, 0, 4, 8}, pf::Status::InvalidRect},
};

// What the back buffer must hold: the source pixel wherever the destination lies in the
// clip rectangle and maps into the source rectangle, the background elsewhere.
std::vector<uint16_t> expected(const BlitCase& c, const std::function<uint16_t(int, int)>& sprite,
                               bool drawn, int w, int h)
{
    // The output starts as all background, and a case that fails with an error status wants
    // nothing written at all.
    std::vector<uint16_t> out(size_t(w * h), Background);
    if (!drawn) return out;
    for (int y = Clip.top; y < Clip.bottom; ++y)
        for (int x = Clip.left; x < Clip.right; ++x) {
            // The destination maps back to the source by its offset from the drawn point: in the
            // "3 columns left" case, drawing at x 2 maps clip column 5 to sprite column 3, so
            // sprite columns 0 to 2 are cut away.
            const int sx = c.src.left + x - c.x, sy = c.src.top + y - c.y;
            // Only pixels that map inside the source rectangle are taken: at x 30 the clip ends at
            // column 34, which maps to source column 4, so a source right edge of 12 is never read
            // and that case wants Ok.
            if (sx >= c.src.left && sx < c.src.right && sy >= c.src.top && sy < c.src.bottom)
                out[size_t(y * w + x)] = sprite(sx, sy);
        }
    return out;
}

TEST_F(KzBlit, ClippingTable)
{
    const int slot = Sprite(10, 8, Mark);
    for (const auto& c : blitCases) {
        SCOPED_TRACE(c.what);
        FillBack(Background);
        EXPECT_EQ(kzDraw::BltClip(c.x, c.y, slot, c.src.left, c.src.top, c.src.right, c.src.bottom), c.status);
        // Mark is the same function that painted the sprite, so the reference reads the very
        // pixels BltClip copied.
        const auto want = expected(c, Mark, c.status == pf::Status::Ok, W, H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                ASSERT_EQ(Back(x, y), want[size_t(y * W + x)]) << "at " << x << "," << y;
    }
}

// The sprite covers the whole display, so only the clip rectangle changes; each check probes one
// pixel just inside or just outside an edge.
TEST_F(KzBlit, WiderThanTheClipIsCutOnEverySide)
{
    const int slot = Sprite(W, H, Mark);
    kzDraw::BltClipOpaque(0, 0, slot, 0, 0, W, H);
    EXPECT_EQ(Back(Clip.left, Clip.top), Mark(Clip.left, Clip.top));
    EXPECT_EQ(Back(Clip.right - 1, Clip.bottom - 1), Mark(Clip.right - 1, Clip.bottom - 1));
    EXPECT_EQ(Back(Clip.left - 1, Clip.top), Background);
    EXPECT_EQ(Back(Clip.right, Clip.bottom - 1), Background);
    EXPECT_EQ(Back(Clip.left, Clip.top - 1), Background);
    EXPECT_EQ(Back(Clip.left, Clip.bottom), Background);
}

TEST_F(KzBlit, KeyedAndOpaqueCopies)
{
    constexpr uint16_t Magenta = 0xF81F;
    // Black holes in a checker, one magenta column.
    auto pattern = [](int x, int y) -> uint16_t { return x == 3 ? Magenta : (x + y) % 2 ? 0 : Mark(x, y); };
    const int slot = Sprite(6, 6, pattern);
    kzDraw::BltClip(10, 10, slot, 0, 0, 6, 6);
    EXPECT_EQ(Back(10, 10), Mark(0, 0));
    EXPECT_EQ(Back(11, 10), Background);  // black is the load key
    EXPECT_EQ(Back(13, 11), Magenta);

    FillBack(Background);
    kzDraw::BltClipOpaque(10, 10, slot, 0, 0, 6, 6);
    EXPECT_EQ(Back(11, 10), 0);

    FillBack(Background);
    // Setting a magenta key swaps the roles: black is now drawn, magenta is skipped, and the key
    // is stored in the object record.
    kzDraw::SetColorKey(slot, int(pf::makeRgb(255, 0, 255)));
    EXPECT_EQ(kzDraw::kzDrawObject[slot].colorKey, int(pf::makeRgb(255, 0, 255)));
    kzDraw::BltClip(10, 10, slot, 0, 0, 6, 6);
    EXPECT_EQ(Back(11, 10), 0);
    EXPECT_EQ(Back(13, 11), Background);

    // Copying another object's key changes the drawing, not the remembered key.
    const int black = Sprite(2, 2, Mark);
    // The new sprite carries black as its key, and copying that key brings back black holes in
    // drawing while colorKey keeps its stored magenta value.
    kzDraw::CopyColorKey(slot, black);
    FillBack(Background);
    kzDraw::BltClip(10, 10, slot, 0, 0, 6, 6);
    EXPECT_EQ(Back(11, 10), Background);
    EXPECT_EQ(kzDraw::kzDrawObject[slot].colorKey, int(pf::makeRgb(255, 0, 255)));
}

// The target is as large as the display and the clip rectangle still applies, so (4, 3) stays
// background while (5, 4) is drawn.
TEST_F(KzBlit, CopiesOntoAnotherObjectAreClippedToo)
{
    const int target = Sprite(W, H, [](int, int) { return Background; });
    const int sprite = Sprite(10, 8, Mark);
    EXPECT_EQ(kzDraw::BltClipOpaqueTo(target, 0, 0, sprite, 0, 0, 10, 8), pf::Status::Ok);
    const pf::Surface* t = kzDraw::SlotSurface(target);
    EXPECT_EQ(Pixel(t, 4, 3), Background);
    EXPECT_EQ(Pixel(t, 5, 4), Mark(5, 4));
    // A small target that the clipped copy would overrun: nothing is written.
    const int small = Sprite(4, 4, [](int, int) { return Background; });
    // After clipping, the copy would start at (5, 4) and run past the 4 × 4 target, so it is
    // refused and pixel (0, 0) of the target is unchanged.
    EXPECT_EQ(kzDraw::BltClipTo(small, 5, 4, sprite, 0, 0, 10, 8), pf::Status::InvalidRect);
    EXPECT_EQ(Pixel(kzDraw::SlotSurface(small), 0, 0), Background);
}

// The four clipped copies: two onto the back buffer and two onto another object, each pair
// one leaving out the key colour (black here) and one copying it.
TEST_F(KzBlit, WhichCopiesLeaveOutTheKeyColour)
{
    using Copy = pf::Status (*)(int target, int x, int y, int slot, int l, int t, int r, int b);
    // The back-buffer copies are wrapped in capture-free lambdas that ignore target, so all four
    // share one function-pointer type.
    struct Case {
        const char* what;
        Copy copy;
        bool ontoObject, keyed;
    };
    const Case cases[] = {
        {"BltClip", [](int, int x, int y, int s, int l, int t, int r, int b) { return kzDraw::BltClip(x, y, s, l, t, r, b); },
         false, true},
        {"BltClipOpaque",
         [](int, int x, int y, int s, int l, int t, int r, int b) { return kzDraw::BltClipOpaque(x, y, s, l, t, r, b); },
         false, false},
        {"BltClipTo", kzDraw::BltClipTo, true, true},
        {"BltClipOpaqueTo", kzDraw::BltClipOpaqueTo, true, false},
    };
    // Black at (1, 0) of the sprite, marked pixels elsewhere.
    const int sprite = Sprite(3, 2, [](int x, int y) -> uint16_t { return x == 1 && y == 0 ? 0 : Mark(x, y); });
    const int target = Sprite(W, H, [](int, int) { return Background; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FillBack(Background);
        // The target is repainted for every case because the earlier copies onto objects wrote
        // into it.
        Paint(kzDraw::SlotSurface(target), [](int, int) { return Background; });
        EXPECT_EQ(c.copy(target, 10, 10, sprite, 0, 0, 3, 2), pf::Status::Ok);
        const pf::Surface* drawn = c.ontoObject ? kzDraw::SlotSurface(target) : kzDraw::BackBuffer;
        const pf::Surface* untouched = c.ontoObject ? kzDraw::BackBuffer : kzDraw::SlotSurface(target);
        EXPECT_EQ(Pixel(drawn, 10, 10), Mark(0, 0));
        // Destination (11, 10) maps to the black sprite pixel at (1, 0).
        EXPECT_EQ(Pixel(drawn, 11, 10), c.keyed ? Background : 0);
        EXPECT_EQ(Pixel(drawn, 12, 11), Mark(2, 1));
        // The surface a copy does not target must keep its background, showing each copy writes
        // only to its own destination.
        EXPECT_EQ(Pixel(untouched, 10, 10), Background);
    }
}

TEST_F(KzBlit, SlotsWithoutAPictureDrawNothing)
{
    for (int slot : {-1, 5, 499, 500, 100000}) {
        SCOPED_TRACE(slot);
        EXPECT_EQ(kzDraw::BltClip(10, 10, slot, 0, 0, 4, 4), pf::Status::NoSurface);
        EXPECT_EQ(kzDraw::BltClipTo(slot, 10, 10, 0, 0, 0, 4, 4), pf::Status::NoSurface);
        kzDraw::SetColorKey(slot, 0);
        kzDraw::CopyColorKey(slot, 0);
        kzDraw::ReleaseObject(slot);
        EXPECT_EQ(kzDraw::ClearObject(slot), pf::Status::NoSurface);
    }
    EXPECT_EQ(Back(10, 10), Background);
    // Handle 0 (what a failed load gives) draws the work buffer.
    EXPECT_EQ(kzDraw::BltClip(10, 10, 0, 0, 0, 4, 4), pf::Status::Ok);
}

// The display is 40 × 30 (see the SetClip test), so corner (39, 29) lies outside the (35, 26) clip
// edge: fills are cut to the surface, not to the clip.
TEST_F(KzBlit, FillsAreCutToTheSurface)
{
    EXPECT_EQ(kzDraw::ColorRect(30, 20, 100, 100, 0x12345678), pf::Status::Ok);
    // Only the low 16 bits of 0x12345678 reach the pixel.
    EXPECT_EQ(Back(W - 1, H - 1), 0x5678);
    EXPECT_EQ(Back(29, 20), Background);
    // Right and bottom are exclusive here too: the rectangle cut to (0, 0)–(2, 2) clears columns 0
    // and 1, leaving column 2.
    EXPECT_EQ(kzDraw::ClearRect(-5, -5, 2, 2), pf::Status::Ok);
    EXPECT_EQ(Back(0, 0), 0);
    EXPECT_EQ(Back(2, 0), Background);
    kzDraw::WhiteRect(3, 3, 4, 4);
    EXPECT_EQ(Back(3, 3), 0xFFFF);
    kzDraw::ClearWhite();
    EXPECT_EQ(Back(0, 0), 0xFFFF);
    kzDraw::Clear();
    EXPECT_EQ(Back(W - 1, H - 1), 0);
}

TEST_F(KzBlit, OutlineRectDrawsTheFourEdgesOnly)
{
    FillBack(0xFFFF);
    // The edges are drawn on rows and columns 10 and 19, inside the exclusive right and bottom of
    // 20, so column 20 and row 20 stay white.
    kzDraw::OutlineRect(10, 10, 20, 20);
    for (int i = 10; i < 20; ++i) {
        EXPECT_EQ(Back(i, 10), 0);
        EXPECT_EQ(Back(i, 19), 0);
        EXPECT_EQ(Back(10, i), 0);
        EXPECT_EQ(Back(19, i), 0);
    }
    EXPECT_EQ(Back(11, 11), 0xFFFF);
    EXPECT_EQ(Back(20, 10), 0xFFFF);
    EXPECT_EQ(Back(10, 20), 0xFFFF);
}

// White halved gives 0x7BEF (15, 31, 15); a tint of 0xF800 adds half of itself, 0x7800, bringing
// red up to 30.
TEST_F(KzBlit, DarkenRectHalvesTowardsAColourInsideTheClip)
{
    FillBack(0xFFFF);
    EXPECT_EQ(kzDraw::DarkenRect(0, 0, 8, 8, 0), 1);
    EXPECT_EQ(Back(5, 4), 0x7BEF);
    EXPECT_EQ(Back(4, 4), 0xFFFF);  // left of the clip
    EXPECT_EQ(kzDraw::DarkenRect(30, 20, 100, 100, 0xF800), 1);
    EXPECT_EQ(Back(34, 25), 0x7BEF + 0x7800);
    EXPECT_EQ(Back(35, 25), 0xFFFF);
    // The tint is half the colour: each channel's top bit alone becomes its next bit.
    FillBack(0);
    // 0x8410 has only each channel's top bit set; half of it is 0x4208, which is added to black.
    EXPECT_EQ(kzDraw::DarkenRect(10, 10, 11, 11, 0x8410), 1);
    EXPECT_EQ(Back(10, 10), 0x4208);

    FillBack(0xFFFF);
    // A rectangle wholly outside the clip still returns 1 and changes no pixel.
    EXPECT_EQ(kzDraw::DarkenRect(36, 0, 40, 30, 0), 1);  // wholly outside the clip
    EXPECT_EQ(Back(37, 5), 0xFFFF);
    // With the next lock failing, DarkenRect returns 0 and leaves the white fill in place.
    pf::detail::failNextLock();
    EXPECT_EQ(kzDraw::DarkenRect(10, 10, 20, 20, 0), 0);
    EXPECT_EQ(Back(12, 12), 0xFFFF);
}

TEST_F(KzBlit, SetClipStaysInsideTheBackBuffer)
{
    // The clip is clamped to (0, 0)–(W, H); a 10 × 8 sprite drawn at (35, 25) is then cut to 5 ×
    // 5, so the corner (39, 29) shows sprite pixel (4, 4).
    kzDraw::SetClip(-10, -3, 900, 700);
    EXPECT_EQ(ClipRect.left, 0);
    EXPECT_EQ(ClipRect.top, 0);
    EXPECT_EQ(ClipRect.right, W);
    EXPECT_EQ(ClipRect.bottom, H);
    const int slot = Sprite(10, 8, Mark);
    EXPECT_EQ(kzDraw::BltClip(35, 25, slot, 0, 0, 10, 8), pf::Status::Ok);
    EXPECT_EQ(Back(W - 1, H - 1), Mark(4, 4));
}

TEST_F(KzBlit, ColorMatchReadsWithoutTouchingThePicture)
{
    const int slot = Sprite(1, 1, [](int, int) { return uint16_t(0x1234); });
    pf::Surface* s = kzDraw::SlotSurface(slot);
    // RGB colours come back as 16-bit pixels: black gives 0, white 0xFFFF and magenta 0xF81F.
    EXPECT_EQ(kzDraw::ColorMatch(s, 0), 0u);
    EXPECT_EQ(kzDraw::ColorMatch(s, int(pf::makeRgb(255, 255, 255))), 0xFFFFu);
    EXPECT_EQ(kzDraw::ColorMatch(s, int(pf::makeRgb(255, 0, 255))), 0xF81Fu);
    // A colour of -1 returns the surface's first pixel, 0x1234, and the next check shows that
    // pixel is left as it was.
    EXPECT_EQ(kzDraw::ColorMatch(s, -1), 0x1234u);
    EXPECT_EQ(Pixel(s, 0, 0), 0x1234);
    pf::detail::failNextLock();
    // A failed lock gives 0xFFFFFFFF in place of a pixel value.
    EXPECT_EQ(kzDraw::ColorMatch(s, -1), 0xFFFFFFFFu);
}

}  // namespace
