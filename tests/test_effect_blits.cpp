// The software effect blits on a headless 5-6-5 display. The additive blit is also held
// against SDL's own additive blend (tests may use SDL; the game never does).
#include <SDL2/SDL.h>

#include <array>
#include <cstdint>
#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzDrawEffect.h"

namespace {

// Per-channel saturating add of 5-bit components: green is taken at its top five bits, so
// the result's low green bit is always clear.
uint16_t AddReference(uint16_t s, uint16_t d)
{
    const auto r = [](uint16_t p) { return (p >> 11) & 31; };
    const auto g = [](uint16_t p) { return (p >> 6) & 31; };
    const auto b = [](uint16_t p) { return p & 31; };
    const auto sat = [](int v) { return v > 31 ? 31 : v; };
    return uint16_t(sat(r(s) + r(d)) << 11 | sat(g(s) + g(d)) << 6 | sat(b(s) + b(d)));
}

// Per-channel saturating add at the channels' own widths (5, 6, 5 bits).
uint16_t NativeAdd(uint16_t s, uint16_t d)
{
    const auto add = [&](int shift, int max) {
        const int v = ((s >> shift) & max) + ((d >> shift) & max);
        return (v > max ? max : v) << shift;
    };
    return uint16_t(add(11, 31) | add(5, 63) | add(0, 31));
}

// A cheap spread of pixel values, with 0 (transparent) among them.
uint16_t Scatter(int x, int y) { return uint16_t((x * 7919 + y * 104729 + x * y * 31) & 0xFFFF); }

class Effects : public KzDisplay {};

}  // namespace

TEST_F(Effects, AddMatchesPerChannelSaturatingAdd)
{
    const int slot = Sprite(W, H, [](int x, int y) { return Scatter(x, y); });
    Paint(kzDraw::BackBuffer, [](int x, int y) { return Scatter(y + 3, x + 5); });
    ASSERT_EQ(kzDraw::BltAdd(0, 0, slot, 0, 0, W, H), 1);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t s = Scatter(x, y), d = Scatter(y + 3, x + 5);
            ASSERT_EQ(Back(x, y), s == 0 ? d : AddReference(s, d)) << x << "," << y;
        }
}

// SDL's additive blend on 5-6-5 is the native saturating add, bit for bit. Ours adds 5-bit
// components, so green's low bit drops: ours equals SDL's on inputs whose low green bit is
// clear, once the result's low green bit is cleared too (where green saturates, SDL gives 63
// and ours 62).
TEST_F(Effects, AddAgreesWithSdlsAdditiveBlend)
{
    const auto source = [](int x, int y) { return Scatter(x, y); };
    const auto dest = [](int x, int y) { return Scatter(y + 3, x + 5); };
    const auto sdlAdd = [&](uint16_t mask) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, W, H, 16, SDL_PIXELFORMAT_RGB565);
        SDL_Surface* d = SDL_CreateRGBSurfaceWithFormat(0, W, H, 16, SDL_PIXELFORMAT_RGB565);
        const auto fill = [](SDL_Surface* surface, auto at, uint16_t keep) {
            for (int y = 0; y < surface->h; ++y) {
                auto* row = reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(surface->pixels) +
                                                        y * surface->pitch);
                for (int x = 0; x < surface->w; ++x) row[x] = uint16_t(at(x, y) & keep);
            }
        };
        fill(s, source, mask);
        fill(d, dest, mask);
        SDL_SetColorKey(s, SDL_TRUE, 0);
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_ADD);
        EXPECT_EQ(SDL_BlitSurface(s, nullptr, d, nullptr), 0) << SDL_GetError();
        std::vector<uint16_t> out;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                out.push_back(reinterpret_cast<uint16_t*>(static_cast<uint8_t*>(d->pixels) +
                                                          y * d->pitch)[x]);
        SDL_FreeSurface(s);
        SDL_FreeSurface(d);
        return out;
    };

    const std::vector<uint16_t> sdl = sdlAdd(0xFFFF);
    const std::vector<uint16_t> sdlEven = sdlAdd(0xFFDF);
    const int slot = Sprite(W, H, source);
    Paint(kzDraw::BackBuffer, dest);
    ASSERT_EQ(kzDraw::BltAdd(0, 0, slot, 0, 0, W, H), 1);
    int differ = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint16_t s = source(x, y), d = dest(x, y);
            const size_t i = size_t(y * W + x);
            ASSERT_EQ(sdl[i], s == 0 ? d : NativeAdd(s, d)) << x << "," << y;
            ASSERT_EQ(Back(x, y) & 0xF81F, sdl[i] & 0xF81F) << x << "," << y;  // red, blue
            if (s != 0) {
                ASSERT_EQ(Back(x, y), sdlEven[i] & 0xFFDF) << x << "," << y;
            }
            differ += Back(x, y) != sdl[i];
        }
    EXPECT_GT(differ, 0);  // green's low bit: the one place the two part ways
}

struct PixelCase {
    const char* what;
    int (*blit)(int, int, int, int, int, int, int);
    uint16_t source, dest, want;
};

TEST_F(Effects, SinglePixelResults)
{
    const PixelCase cases[] = {
        {"add white over grey", kzDraw::BltAdd, 0xFFFF, 0x8410, 0xFFDF},
        {"add over black drops the low green bit", kzDraw::BltAdd, 0x07E0, 0x0000, 0x07C0},
        {"add 20 + 20 saturates", kzDraw::BltAdd, 20 << 11, 20 << 11, 31 << 11},
        {"transparent source", kzDraw::BltAdd, 0x0000, 0x1234, 0x1234},
        {"half of white over black", kzDraw::BltHalf, 0xFFFF, 0x0000, 0x7BEF},
        {"half loses the low bits", kzDraw::BltHalf, 0x0001, 0x0000, 0x0000},
        {"half of white over white sums the halves", kzDraw::BltHalf, 0xFFFF, 0xFFFF, 0xF7DE},
        {"sub by full red blacks out", kzDraw::BltSub, 0xF800, 0xFFFF, 0x0000},
        {"sub by pure green keeps the colour", kzDraw::BltSub, 0x07E0, 0x8421, 0x8401},
    };
    for (const PixelCase& c : cases) {
        const int slot = Sprite(1, 1, [&](int, int) { return c.source; });
        FillBack(c.dest);
        EXPECT_EQ(c.blit(5, 5, slot, 0, 0, 1, 1), 1) << c.what;
        EXPECT_EQ(Back(5, 5), c.want) << c.what;
        kzDraw::ReleaseObject(slot);
    }
}

TEST_F(Effects, AddLevelEndsMatchAddAndRewrite)
{
    const int slot = Sprite(1, 1, [](int, int) { return uint16_t(0x4208); });
    FillBack(0x1863);
    kzDraw::BltAddLevel(0, 0, 1.0f, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), AddReference(0x4208, 0x1863));
    FillBack(0x1863);
    kzDraw::BltAddLevel(0, 0, 0.0f, slot, 0, 0, 1, 1);
    EXPECT_EQ(Back(0, 0), 0x1843);  // the destination from its own 5-bit components
    kzDraw::BltAddLevel(0, 0, 7.0f, slot, 0, 0, 1, 1);  // kept to 0..1, no stray read
    EXPECT_EQ(Back(0, 0), AddReference(0x4208, 0x1843));
}

// The table level is 31 - 31 x level, truncated: the source loses that much before the add.
TEST_F(Effects, AddLevelTakesTheTruncatedTableLevel)
{
    struct Case {
        float level;
        int source, dest, want;  // one 5-bit component in every channel
    } cases[] = {
        {0.5f, 20, 5, 10},    // table level 15 (15.5 truncated)
        {0.9f, 10, 0, 7},     // table level 3 (3.1 truncated)
        {0.1f, 31, 4, 8},     // table level 27 (27.9 truncated)
        {0.75f, 31, 20, 31},  // table level 7: 24 + 20, held at 31
    };
    const auto grey = [](int v) { return uint16_t(v << 11 | v << 6 | v); };
    for (const Case& c : cases) {
        const int slot = Sprite(1, 1, [&](int, int) { return grey(c.source); });
        FillBack(grey(c.dest));
        EXPECT_EQ(kzDraw::BltAddLevel(3, 3, c.level, slot, 0, 0, 1, 1), 1);
        EXPECT_EQ(Back(3, 3), grey(c.want)) << c.level;
        kzDraw::ReleaseObject(slot);
    }
}

// Every edge of the clip rectangle cuts a locked blit: pixel for pixel, the picture shows
// only inside the clip, from the source pixel under it; placed on or past an edge, nothing.
TEST_F(Effects, LockedBlitsAreCutAtEachEdgeOfTheClip)
{
    const int slot = Sprite(7, 7, Mark);
    struct Case {
        int x, y;
    } cases[] = {
        {2, 2},   // one column past the right edge and one row past the bottom
        {1, 1},   // one column and row before the left and top edges
        {-4, 3},  // four columns before the left edge
        {8, 2},   // starting on the right edge: nothing
        {2, 8},   // starting on the bottom edge: nothing
        {-5, 2},  // ending on the left edge: nothing
        {2, -5},  // ending on the top edge: nothing
    };
    for (const Case& c : cases) {
        kzDraw::SetClip(2, 2, 8, 8);
        FillBack(0);
        EXPECT_EQ(kzDraw::BltAdd(c.x, c.y, slot, 0, 0, 7, 7), 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const bool shown = x >= 2 && x < 8 && y >= 2 && y < 8 && x >= c.x && x < c.x + 7 && y >= c.y && y < c.y + 7;
                ASSERT_EQ(Back(x, y), shown ? AddReference(Mark(x - c.x, y - c.y), 0) : 0)
                    << "at " << c.x << "," << c.y << ": " << x << "," << y;
            }
    }
}

TEST_F(Effects, ClippingAndPictureBounds)
{
    const int slot = Sprite(20, 10, Mark);
    FillBack(0);
    // Left of the clip: drawn from source column 6 onward at x 0.
    EXPECT_EQ(kzDraw::BltAdd(-6, 2, slot, 0, 0, 20, 10), 1);
    EXPECT_EQ(Back(0, 2), AddReference(Mark(6, 0), 0));
    EXPECT_EQ(Back(13, 2), AddReference(Mark(19, 0), 0));
    EXPECT_EQ(Back(14, 2), 0);
    // Wholly right of or at the clip edge: nothing drawn, result 1.
    FillBack(0);
    EXPECT_EQ(kzDraw::BltAdd(W, 0, slot, 0, 0, 20, 10), 1);
    EXPECT_EQ(kzDraw::BltHalf(-40, 0, slot, 0, 0, 20, 10), 1);
    // A source rectangle reaching outside the picture reads nothing.
    EXPECT_EQ(kzDraw::BltAdd(0, 0, slot, 10, 0, 30, 10), 1);
    EXPECT_EQ(kzDraw::BltSub(0, 0, slot, -5, 0, 5, 10), 1);
    for (int x = 0; x < 25; ++x) EXPECT_EQ(Back(x, 0), 0);
    // A slot without a picture fails like a lock.
    EXPECT_EQ(kzDraw::BltAdd(0, 0, 499, 0, 0, 1, 1), 0);
    // A clip rectangle inside the screen is honoured.
    kzDraw::SetClip(2, 2, 8, 8);
    EXPECT_EQ(kzDraw::BltHalf(0, 0, slot, 0, 0, 20, 10), 1);
    EXPECT_EQ(Back(1, 2), 0);
    EXPECT_NE(Back(2, 2), 0);
    EXPECT_NE(Back(7, 7), 0);
    EXPECT_EQ(Back(8, 7), 0);
}

TEST_F(Effects, StretchScalesKeyedOnBlackAndIsCutToTheScreen)
{
    // Two columns: colour, then black (transparent on the stretch's copy).
    const int slot = Sprite(2, 1, [](int x, int) { return x == 0 ? uint16_t(0xF81F) : uint16_t(0); });
    FillBack(0x0421);
    EXPECT_EQ(kzDraw::BltStretch(4, 3, slot, 0, 0, 2, 1, 8, 2), 1);
    for (int x = 4; x < 8; ++x) EXPECT_EQ(Back(x, 3), 0xF81F) << x;
    for (int x = 8; x < 12; ++x) EXPECT_EQ(Back(x, 4), 0x0421) << x;
    EXPECT_EQ(Back(4, 5), 0x0421);

    // Placed across the left and top edges: the stretch goes on from where the screen cuts it.
    const int four = Sprite(4, 2, [](int x, int y) { return uint16_t(0x1000 + 16 * y + x); });
    FillBack(0);
    EXPECT_EQ(kzDraw::BltStretch(-3, -2, four, 0, 0, 4, 2, 8, 4), 1);
    for (int x = 0; x < 5; ++x) {
        EXPECT_EQ(Back(x, 0), 0x1010 + (x + 3) / 2) << x;  // stretch column x + 3, row 2
        EXPECT_EQ(Back(x, 1), 0x1010 + (x + 3) / 2) << x;
    }
    EXPECT_EQ(Back(5, 0), 0);
    EXPECT_EQ(Back(0, 2), 0);
    // Far wider than the screen: the first W columns of the stretch.
    const int wide = Sprite(4, 1, [](int x, int) { return uint16_t(0x1000 + x); });
    FillBack(0);
    kzDraw::BltStretch(0, 0, wide, 0, 0, 4, 1, 2000, 1);
    EXPECT_EQ(Back(0, 0), 0x1000);
    EXPECT_EQ(Back(W - 1, 0), 0x1000);  // 500 columns per source pixel
    // Far taller than the screen and centred on it: its middle third fills the screen.
    const int tall = Sprite(1, 3, [](int, int y) { return uint16_t(0x2000 + y); });
    FillBack(0);
    EXPECT_EQ(kzDraw::BltStretch(2, -H, tall, 0, 0, 1, 3, 4, 3 * H), 1);
    EXPECT_EQ(Back(2, 0), 0x2001);
    EXPECT_EQ(Back(5, H - 1), 0x2001);
    EXPECT_EQ(Back(6, 0), 0);
    // The opaque stretch draws black too.
    FillBack(0x0421);
    kzDraw::BltStretchOpaque(4, 3, slot, 0, 0, 2, 1, 8, 2);
    for (int x = 4; x < 8; ++x) EXPECT_EQ(Back(x, 4), 0xF81F) << x;
    for (int x = 8; x < 12; ++x) EXPECT_EQ(Back(x, 4), 0) << x;
    EXPECT_EQ(Back(12, 4), 0x0421);
    // Height 0 draws nothing.
    FillBack(0);
    kzDraw::BltStretch(0, 10, wide, 0, 0, 4, 1, 300, 0);
    EXPECT_EQ(Back(0, 10), 0);
}
