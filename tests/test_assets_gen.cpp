// The generated asset set: every picture each build loads or draws, at least as large as
// the largest rectangle drawn from it, readable by the platform's BMP decoder, keyed on
// black without any visible pixel turning see-through; animation cells filled; scrolling
// layers seamless, the stage foreground free of dividers under the score panel's figures;
// both sounds accepted by the library's WAV reader, centred on zero and leaving the music
// its headroom; every song a valid looping type-1 MIDI file; and a second generator run
// writing the same bytes.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "assets/AssetCatalog.h"
#include "library/kzSound.h"
#include "platform/pfDisplay.h"
#include "platform/pfMixer.h"

namespace fs = std::filesystem;

namespace {

std::vector<uint8_t> ReadAll(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

uint32_t Le(const std::vector<uint8_t>& b, size_t at, int n)
{
    uint32_t v = 0;
    for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + size_t(i));
    return v;
}

// Minimal reader of the 24-bit bottom-up BMPs the generator writes.
struct Bmp {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB, top row first
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
    bool opaque(int x, int y) const { return at(x, y) != 0; }
};

bool ParseBmp(const std::vector<uint8_t>& b, Bmp& out, std::string& why)
{
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return why = "no BM header", false;
    uint32_t offset = Le(b, 10, 4), bits = Le(b, 28, 2), comp = Le(b, 30, 4);
    int w = int(Le(b, 18, 4)), h = int(int32_t(Le(b, 22, 4)));
    if (bits != 24 || comp != 0) return why = "not 24-bit uncompressed", false;
    if (w <= 0 || h <= 0) return why = "bad size", false;
    size_t row = (size_t(w) * 3 + 3) & ~size_t(3);
    if (offset + row * size_t(h) > b.size()) return why = "pixel data cut short", false;
    out.w = w, out.h = h, out.px.assign(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y) {
        const uint8_t* r = b.data() + offset + size_t(h - 1 - y) * row;
        for (int x = 0; x < w; ++x) out.px[size_t(y) * w + x] = (uint32_t(r[x * 3 + 2]) << 16) | (r[x * 3 + 1] << 8) | r[x * 3];
    }
    return true;
}

const fs::path Game = GAME_DIR, Classic = CLASSIC_DIR;

// What each build needs, stated apart from the generator's own catalog: the smallest
// size that covers every rectangle drawn from the picture (1 x 1: loaded, never drawn).
enum : unsigned { M = 1, C = 2, Bare = 4 };
struct Need {
    const char* stem;
    int minW, minH;
    unsigned builds;
};
const Need Needs[] = {
    {"ZBAK1B", 600, 60, M | C},    {"ZBAK2B", 640, 80, M | C},     {"ZBAK3B", 800, 80, M | C},
    {"ZBAK4B", 800, 80, M | C},    {"ZBAK5B", 1, 1, M | C},        {"ZBAK6B", 320, 40, M | C},
    {"BBAK1", 640, 160, M | C},    {"GFBAK1", 480, 120, M | C},    {"MY", 80, 60, M | C},
    {"MYME1", 80, 60, M},      {"FBOM1", 80, 80, M | C},       {"MYMY", 224, 80, M | C},
    {"MYGOODN", 300, 100, M | C},  {"SUJI09", 200, 25, M | C},     {"HAHEN", 1, 1, M | C},
    {"MYLZ1", 60, 60, M | C},      {"MYLZ2", 60, 60, M | C},       {"MYLZ3", 60, 60, M | C},
    {"MYLZ1_1", 60, 60, M | C},    {"MYLZ2_1", 60, 60, M | C},     {"MYLZ3_1", 60, 60, M | C},
    {"MYSHOT1", 60, 30, M},        {"MYSHOT1_1", 60, 40, M},       {"MYSHOT1_2", 60, 40, M},
    {"MYSHOT1_3", 60, 40, M},      {"MYSHOT1_4", 60, 40, M},       {"POWER", 60, 60, M | C},
    {"ZAK1", 60, 50, M | C},       {"ZAK2", 80, 100, M | C},       {"ZAK3", 100, 120, M | C},
    {"ZAK4", 90, 70, M | C},       {"ZAK5", 1, 1, M | C},          {"ZAK7", 80, 60, M | C},
    {"ZAK8", 90, 60, M | C},       {"ZAK9", 90, 60, M | C},        {"ZAK12", 500, 100, M | C},
    {"ZAK50", 200, 160, M | C},    {"ZAK51", 270, 190, M | C},     {"ZAK52", 260, 200, M | C},
    {"ZAK54", 200, 150, M | C},    {"ZAK53_1", 1, 1, M | C},       {"ZAK53_2", 1, 1, M | C},
    {"ZAK53_3", 1, 1, M | C},      {"ZAK60", 240, 180, M | C},     {"VAL11", 16, 16, M | C},
    {"VAL12", 16, 16, M | C},      {"VAL13", 16, 16, M | C},       {"VAL1", 256, 16, M | C},
    {"VAL2", 256, 16, M | C},      {"VAL3", 256, 16, M | C},       {"BOSS1", 440, 360, M | C},
    {"BOSS2", 440, 380, M | C},    {"BOSS3", 460, 380, M | C},     {"VAL2014", 1, 1, M | C},
    {"VAL201", 200, 20, M | C},    {"VAL2024", 480, 20, M | C},    {"VAL1624", 384, 16, M | C},
    {"HLB1", 600, 480, M | C},     {"HLB11", 600, 480, M | C},     {"HLBT1", 600, 180, M | C},
    {"BLZ1", 60, 60, M | C},       {"BLZ2", 60, 60, M | C},        {"BLZ3", 60, 60, M | C},
    {"LZ1", 240, 20, M | C},       {"BLZS1", 60, 40, M | C},       {"BLZS2", 60, 40, M | C},
    {"BLZS3", 60, 40, M | C},      {"BLZS1_1", 60, 40, M},         {"BLZS1_2", 60, 40, M},
    {"BLZS1_3", 60, 40, M},        {"BLZS10", 60, 60, M | C},      {"BLZS11", 1, 1, M | C},
    {"BLZS12", 200, 20, M | C},    {"BSLZ2", 60, 120, M | C},      {"BSLZ2_1", 1, 1, M | C},
    {"BSLZ2_2", 1, 1, M | C},      {"BLZS2_1", 140, 40, M | C},    {"BLZS2_2", 140, 40, M | C},
    {"BLZS2_3", 140, 40, M | C},   {"BLZBS2_5", 1, 1, M | C},      {"BLZBS2_7", 40, 280, M | C},
    {"BLW21", 59, 59, M},          {"BLW31", 59, 59, M},           {"BACK1", 640, 478, M | C},
    {"BACK2", 640, 480, M | C},    {"BACK1U", 640, 480, M | C},    {"TITLEC", 640, 480, M},
    {"CG0", 60, 60, M | C},        {"ENDCG1", 640, 480, M},        {"LEVEL", 640, 480, M | C},
    {"CONTINU1", 200, 100, M | C}, {"TITLE", 640, 480, C},         {"ZEROG1", 440, 480, C},
    {"MYME1", 560, 60, C},         {"MYME2", 560, 60, C},  // the earlier build's ships: roll strips
    {"MYME2", 80, 60, Bare},       {"BOMBPAIR", 280, 40, M | C},   {"BOSS4BODY", 440, 380, M | C},
    {"BOSS5BODY", 380, 460, M | C}, {"BOSS5INTRO", 480, 480, M | C}, {"BOSS6BODY", 460, 400, M | C},
    {"BOSS7BODY", 500, 400, M | C}, {"BOSS8BODY", 480, 400, M | C}, {"DROPSHOT", 20, 20, M | C},
    {"FANSTAGE5", 200, 40, M | C}, {"FANSTAGE6", 200, 40, M | C},  {"FANSTAGE8", 200, 40, M | C},
    {"K10BODY", 80, 80, M | C},    {"K13BODY", 80, 60, M | C},     {"K15BODY", 60, 80, M | C},
    {"K16BODY", 100, 60, M | C},   {"K19BODY", 90, 90, M | C},     {"LAYERSTAGE5", 640, 480, M | C},
    {"LAYERSTAGE6", 640, 480, M | C}, {"LAYERSTAGE7", 640, 480, M | C}, {"LAYERSTAGE8", 440, 480, M | C},
    {"LOCKMARKER", 60, 60, M | C}, {"LOCKSIGHT", 300, 240, M | C},
    {"SHIPSELECT", 440, 480, M | C}, {"SHRAPNEL", 280, 40, M | C},
    {"W1BODY", 90, 90, M | C},     {"Z2BODY", 500, 100, M | C},    {"Z3BODY", 500, 100, M | C},
    {"Z4BODY", 500, 100, M | C},   {"LAYERVERTICAL", 640, 480, M | C}, {"SIDEFRAME", 50, 120, M | C},
};

std::vector<fs::path> Places(const Need& n)
{
    std::vector<fs::path> out;
    std::string file = std::string(n.stem) + ".BMP";
    if (n.builds & M) out.push_back(Game / "IMAGE" / file);
    if (n.builds & Bare) out.push_back(Game / file);
    if (n.builds & C) out.push_back(Classic / file);
    return out;
}

std::map<std::string, Bmp>& Loaded()
{
    static std::map<std::string, Bmp> cache;
    return cache;
}

const Bmp& Picture(const std::string& stem)
{
    auto& cache = Loaded();
    auto it = cache.find(stem);
    if (it != cache.end()) return it->second;
    fs::path p = Game / "IMAGE" / (stem + ".BMP");
    if (!fs::exists(p)) p = Classic / (stem + ".BMP");
    Bmp b;
    std::string why;
    ParseBmp(ReadAll(p), b, why);
    return cache[stem] = b;
}

class GeneratedAssets : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!fs::exists(Game / "IMAGE")) GTEST_SKIP() << "asset set not generated in " << Game;
    }
};

TEST_F(GeneratedAssets, EveryPictureOfEveryBuildIsThereLargeEnoughAndDecodes)
{
    for (const Need& n : Needs)
        for (const fs::path& p : Places(n)) {
            SCOPED_TRACE(p.string());
            ASSERT_TRUE(fs::exists(p));
            auto bytes = ReadAll(p);
            Bmp b;
            std::string why;
            ASSERT_TRUE(ParseBmp(bytes, b, why)) << why;
            EXPECT_GE(b.w, n.minW);
            EXPECT_GE(b.h, n.minH);
            pf::Surface* s = pf::decodeBmp(bytes);
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(pf::surfaceWidth(s), b.w);
            EXPECT_EQ(pf::surfaceHeight(s), b.h);
            pf::destroySurface(s);
        }
}

TEST_F(GeneratedAssets, CatalogAndRequirementsNameTheSamePictures)
{
    std::set<std::string> need, made;
    for (const Need& n : Needs) need.insert(n.stem);
    for (const auto& p : AssetCatalog::Pictures) made.insert(std::string(p.stem));
    EXPECT_EQ(need, made);
}

// A visible pixel keeps every channel at one 5-bit step or more, so no 16-bit format turns
// it into the key colour and punches a hole.
TEST_F(GeneratedAssets, NoVisiblePixelTurnsIntoTheKeyColour)
{
    for (const Need& n : Needs)
        for (const fs::path& p : Places(n)) {
            Bmp b;
            std::string why;
            ASSERT_TRUE(ParseBmp(ReadAll(p), b, why)) << p << ": " << why;
            int holes = 0;
            for (uint32_t c : b.px)
                if (c != 0 && ((c >> 16 & 255) < 8 || (c >> 8 & 255) < 8 || (c & 255) < 8)) ++holes;
            EXPECT_EQ(holes, 0) << p;
        }
}

// A shot sprite points along its stream's flight: its leading half (left for the enemies'
// bolts, right for the ship's shots) sits higher than its trailing half when the stream
// rises, lower when it falls.
TEST_F(GeneratedAssets, SlantedShotsPointTheWayTheirStreamFlies)
{
    struct Slant {
        const char* stem;
        bool leftward, rising;
    };
    const Slant slants[] = {
        {"BLZ2", true, false},      {"BLZ3", true, true},        // as the stage-1 boss's streams use them
        {"BLZS2", true, true},      {"BLZS3", true, false},      {"BLZS1_2", true, true},
        {"BLZS1_3", true, false},   {"BLZS2_2", true, true},     {"BLZS2_3", true, false},
        {"MYLZ2", false, true},     {"MYLZ3", false, false},     {"MYLZ2_1", false, true},
        {"MYLZ3_1", false, false},  {"MYSHOT1_1", false, true},  {"MYSHOT1_2", false, false},
        {"MYSHOT1_3", false, true}, {"MYSHOT1_4", false, false},
    };
    for (const Slant& sl : slants) {
        const Bmp& b = Picture(sl.stem);
        ASSERT_GT(b.w, 0) << sl.stem;
        int x0 = b.w, x1 = -1;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x)
                if (b.opaque(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x);
        ASSERT_GE(x1, x0) << sl.stem;
        // Mean row of the ink in the left and the right half of its extent.
        double sum[2] = {0, 0}, count[2] = {0, 0};
        for (int y = 0; y < b.h; ++y)
            for (int x = x0; x <= x1; ++x)
                if (b.opaque(x, y)) {
                    int half = 2 * (x - x0) < x1 - x0 ? 0 : 1;
                    sum[half] += y, count[half] += 1;
                }
        double leftY = sum[0] / count[0], rightY = sum[1] / count[1];
        double leadY = sl.leftward ? leftY : rightY, trailY = sl.leftward ? rightY : leftY;
        if (sl.rising) EXPECT_LT(leadY, trailY - 1) << sl.stem;
        else EXPECT_GT(leadY, trailY + 1) << sl.stem;
    }
}

// Each frame or cell a routine draws holds something visible.
struct Cells {
    const char* stem;
    int x0, y0, w, h, cols, rows, stepX, stepY;
};
const Cells Strips[] = {
    {"ZBAK1B", 0, 0, 60, 60, 10, 1, 60, 0},   {"ZBAK2B", 0, 0, 80, 80, 8, 1, 80, 0},
    {"ZBAK3B", 0, 0, 80, 80, 10, 1, 80, 0},   {"ZBAK4B", 0, 0, 80, 80, 10, 1, 80, 0},
    {"ZBAK6B", 0, 0, 40, 40, 8, 1, 40, 0},    {"BBAK1", 0, 0, 160, 160, 4, 1, 160, 0},
    {"GFBAK1", 0, 0, 60, 60, 8, 1, 60, 0},    {"GFBAK1", 60, 60, 60, 60, 7, 1, 60, 0},
    {"SUJI09", 0, 0, 20, 25, 10, 1, 20, 0},   {"MYMY", 8, 70, 7, 10, 10, 1, 7, 0},
    {"MYMY", 81, 70, 55, 10, 1, 1, 0, 0},     {"MYMY", 139, 70, 3, 10, 7, 1, 3, 0},
    {"MYMY", 170, 70, 24, 10, 1, 1, 0, 0},    {"MYMY", 200, 70, 24, 10, 1, 1, 0, 0},
    {"VAL1", 0, 0, 16, 16, 16, 1, 16, 0},     {"VAL2", 0, 0, 16, 16, 16, 1, 16, 0},
    {"VAL3", 0, 0, 16, 16, 16, 1, 16, 0},     {"VAL1624", 0, 0, 16, 16, 24, 1, 16, 0},
    {"VAL201", 0, 0, 20, 20, 10, 1, 20, 0},   {"VAL2024", 0, 0, 20, 20, 24, 1, 20, 0},
    {"HLB1", 0, 0, 600, 80, 1, 6, 0, 80},     {"HLB11", 0, 0, 600, 80, 1, 6, 0, 80},
    {"HLBT1", 0, 0, 600, 45, 1, 4, 0, 45},    {"BLZBS2_7", 0, 0, 40, 40, 1, 7, 0, 40},
    {"BOMBPAIR", 0, 0, 40, 40, 7, 1, 40, 0},  {"FANSTAGE5", 0, 0, 40, 40, 5, 1, 40, 0},
    {"FANSTAGE6", 0, 0, 40, 40, 5, 1, 40, 0}, {"FANSTAGE8", 0, 0, 40, 40, 5, 1, 40, 0},
    {"SHRAPNEL", 0, 0, 40, 40, 7, 1, 40, 0},  {"ZAK12", 0, 0, 100, 100, 5, 1, 100, 0},
    {"Z2BODY", 0, 0, 100, 100, 5, 1, 100, 0}, {"Z3BODY", 0, 0, 100, 100, 5, 1, 100, 0},
    {"Z4BODY", 0, 0, 100, 100, 5, 1, 100, 0}, {"BSLZ2", 0, 0, 60, 60, 1, 2, 0, 60},
    {"ZAK2", 0, 0, 60, 50, 1, 1, 0, 0},       {"ZAK3", 0, 0, 60, 50, 1, 1, 0, 0},
    {"ZAK51", 0, 0, 200, 160, 1, 1, 0, 0},    {"BOSS1", 0, 0, 400, 300, 1, 1, 0, 0},
};

TEST_F(GeneratedAssets, EveryDrawnCellHoldsSomethingVisible)
{
    for (const Cells& c : Strips) {
        const Bmp& b = Picture(c.stem);
        ASSERT_GT(b.w, 0) << c.stem;
        for (int row = 0; row < c.rows; ++row)
            for (int col = 0; col < c.cols; ++col) {
                int x0 = c.x0 + col * c.stepX, y0 = c.y0 + row * c.stepY, visible = 0;
                for (int y = y0; y < y0 + c.h && y < b.h; ++y)
                    for (int x = x0; x < x0 + c.w && x < b.w; ++x) visible += b.opaque(x, y);
                EXPECT_GE(visible, 4) << c.stem << " cell " << col << "," << row;
            }
    }
}

// Where a routine draws a wider rectangle than the subject it means, the extra area stays
// see-through: the S kinds draw 140 of the 100-wide spinner frames, and the earlier build's
// slides draw the boss pictures larger than the 400 x 300 the bosses are drawn at.
TEST_F(GeneratedAssets, AreasBeyondTheSubjectStayClear)
{
    struct Clear {
        const char* stem;
        int x, y, w, h;
    };
    const Clear clears[] = {
        {"ZAK12", 100, 0, 40, 100},   {"BOSS1", 400, 0, 40, 360},     {"BOSS1", 0, 300, 440, 60},
        {"BOSS2", 400, 0, 40, 380},   {"BOSS2", 0, 300, 440, 80},     {"BOSS3", 400, 0, 60, 380},
        {"BOSS3", 0, 300, 460, 80},   {"BOSS4BODY", 400, 0, 40, 380}, {"BOSS4BODY", 0, 300, 440, 80},
    };
    for (const Clear& c : clears) {
        const Bmp& b = Picture(c.stem);
        ASSERT_GE(b.w, c.x + c.w) << c.stem;
        ASSERT_GE(b.h, c.y + c.h) << c.stem;
        int ink = 0;
        for (int y = c.y; y < c.y + c.h; ++y)
            for (int x = c.x; x < c.x + c.w; ++x) ink += b.opaque(x, y);
        EXPECT_EQ(ink, 0) << c.stem << " at " << c.x << "," << c.y;
    }
}

// The small enemy shots read over dark and bright backgrounds alike: a near-white core inside,
// and every pixel on the rim next to the see-through area dark.
TEST_F(GeneratedAssets, SmallShotsHaveAWhiteCoreAndADarkRim)
{
    auto luma = [](uint32_t c) { return (299 * int(c >> 16 & 255) + 587 * int(c >> 8 & 255) + 114 * int(c & 255)) / 1000; };
    for (const char* stem : {"VAL11", "VAL12", "VAL13", "DROPSHOT"}) {
        SCOPED_TRACE(stem);
        const Bmp& b = Picture(stem);
        ASSERT_GT(b.w, 0);
        int brightest = 0, rim = 0, lightRim = 0;
        for (int y = 0; y < b.h; ++y)
            for (int x = 0; x < b.w; ++x) {
                if (!b.opaque(x, y)) continue;
                brightest = std::max(brightest, luma(b.at(x, y)));
                const bool edge = x == 0 || y == 0 || x == b.w - 1 || y == b.h - 1 || !b.opaque(x - 1, y) ||
                                  !b.opaque(x + 1, y) || !b.opaque(x, y - 1) || !b.opaque(x, y + 1);
                if (!edge) continue;
                ++rim;
                lightRim += luma(b.at(x, y)) > 60;
            }
        EXPECT_GE(brightest, 230);
        EXPECT_GT(rim, 0);
        EXPECT_EQ(lightRim, 0);
    }
}

// The stage-1 boss's beam is brightest on the middle of the band it kills in (rows 0 to 70
// below its anchor), in every frame of the charge and of the beam, along its length.
TEST_F(GeneratedAssets, TheBossBeamIsBrightestOnTheBandItKillsIn)
{
    auto sum = [](uint32_t c) { return int(c >> 16 & 255) + int(c >> 8 & 255) + int(c & 255); };
    for (const char* stem : {"HLB1", "HLB11"}) {
        const Bmp& b = Picture(stem);
        ASSERT_EQ(b.h, 480) << stem;
        for (int frame = 0; frame < 6; ++frame)
            for (int x : {20, 150, 300, 450}) {
                // The middle of the brightest rows (the core is several rows of white).
                int best = 0, rows = 0, rowSum = 0;
                for (int y = 0; y < 80; ++y) best = std::max(best, sum(b.at(x, frame * 80 + y)));
                for (int y = 0; y < 80; ++y)
                    if (sum(b.at(x, frame * 80 + y)) >= best - 12) rowSum += y, ++rows;
                EXPECT_NEAR(double(rowSum) / rows, 35.0, 3.0) << stem << " frame " << frame << " x " << x;
            }
    }
}

// Scrolling layers repeat panel after panel: the seam must look like one of the picture's
// own column (or row) boundaries, no sharper than the sharpest of them.
double EdgeDiff(const Bmp& b, bool horizontal, int a, int c)
{
    auto diff = [](uint32_t p, uint32_t q) {
        return std::abs(int(p >> 16 & 255) - int(q >> 16 & 255)) + std::abs(int(p >> 8 & 255) - int(q >> 8 & 255)) +
               std::abs(int(p & 255) - int(q & 255));
    };
    double sum = 0;
    int n = horizontal ? b.h : b.w;
    for (int i = 0; i < n; ++i) sum += horizontal ? diff(b.at(a, i), b.at(c, i)) : diff(b.at(i, a), b.at(i, c));
    return sum / n;
}

TEST_F(GeneratedAssets, ScrollingLayersTileWithoutASeam)
{
    struct Layer {
        const char* stem;
        bool horizontal;
    };
    for (Layer l : {Layer{"BACK1", true}, Layer{"BACK1U", true}, Layer{"BACK2", true}, Layer{"LAYERSTAGE5", false},
                    Layer{"LAYERSTAGE6", false}, Layer{"LAYERSTAGE7", false}, Layer{"LAYERSTAGE8", false}}) {
        const Bmp& b = Picture(l.stem);
        int n = l.horizontal ? b.w : b.h;
        ASSERT_GT(n, 100) << l.stem;
        double sharp = 0;
        for (int i = 0; i + 1 < n; ++i) sharp = std::max(sharp, EdgeDiff(b, l.horizontal, i, i + 1));
        EXPECT_LE(EdgeDiff(b, l.horizontal, n - 1, 0), sharp + 2) << l.stem;
    }
}

// The score panel's small figures stand still over the foreground of stages 1 and 2 (BACK1U),
// which scrolls sideways under them through every offset of its 640 columns. Wherever it
// stands, no divider of the layer (a change of colour from one column to the next on the
// figures' rows) may fall inside a digit's or a label's cell.
TEST_F(GeneratedAssets, TheForegroundRunsNoDividerThroughThePanelsFigures)
{
    struct Cell {
        int x, w;
    };
    std::vector<Cell> cells;
    for (int i = 0; i < 9; ++i) cells.push_back({300 + 10 * i, 7});  // high score
    for (int i = 0; i < 3; ++i) cells.push_back({440 + 10 * i, 7});  // energy
    for (int i = 0; i < 2; ++i) cells.push_back({520 + 10 * i, 7});  // bomb stock
    cells.push_back({490, 24});                                      // bomb label
    cells.push_back({410, 24});                                      // energy label
    constexpr int CellHeight = 10, LayerWidth = 640;
    struct Rows {
        const char* build;
        int figureTop, layerTop;
    };
    constexpr Rows Builds[] = {{"shooter", 6, 0}, {"shooter_full", 66, 60}};
    const Bmp& b = Picture("BACK1U");
    ASSERT_EQ(b.w, LayerWidth);
    for (const Rows& r : Builds) {
        SCOPED_TRACE(r.build);
        const int top = r.figureTop - r.layerTop;
        int crossings = 0;
        std::string first;
        for (int offset = 0; offset < LayerWidth; ++offset)
            for (const Cell& c : cells)
                for (int x = c.x + 1; x < c.x + c.w; ++x) {
                    const int left = ((x - 1 - offset) % LayerWidth + LayerWidth) % LayerWidth;
                    const int right = ((x - offset) % LayerWidth + LayerWidth) % LayerWidth;
                    for (int y = top; y < top + CellHeight; ++y)
                        if (b.at(left, y) != b.at(right, y)) {
                            if (crossings++ == 0)
                                first = "layer columns " + std::to_string(left) + "|" + std::to_string(right) + " row " +
                                        std::to_string(y) + " inside the cell at x " + std::to_string(c.x);
                            break;
                        }
                }
        EXPECT_EQ(crossings, 0) << "first: " << first;
    }
}

TEST_F(GeneratedAssets, SoundsPassTheLibrarysWavReader)
{
    struct Sound {
        fs::path file;
        double minSeconds, maxSeconds;
        double minPeak;  // share of full scale: not silence
    };
    // The earlier build's explosion sounds on seven buffers, so it is the quietest.
    const Sound Sounds[] = {{Game / "SOUND" / "SHOT.WAV", 0.05, 0.3, 0.1},
                            {Game / "SOUND" / "BOM.WAV", 0.5, 2.0, 0.1},
                            {Classic / "SHOT.WAV", 0.05, 0.3, 0.1},
                            {Classic / "BOM.WAV", 0.5, 2.0, 0.05}};
    for (const Sound& s : Sounds) {
        const fs::path& p = s.file;
        SCOPED_TRACE(p.string());
        std::vector<uint8_t> format, data;
        ASSERT_EQ(kzSound::ReadWave(p, format, data), 0);
        ASSERT_GE(format.size(), 16u);
        EXPECT_EQ(Le(format, 0, 2), 1u);   // PCM
        EXPECT_EQ(Le(format, 14, 2), 16u); // bits
        uint32_t channels = Le(format, 2, 2), rate = Le(format, 4, 4);
        ASSERT_GE(channels, 1u);
        ASSERT_GT(rate, 0u);
        double seconds = double(data.size()) / (2.0 * channels * rate);
        EXPECT_GE(seconds, s.minSeconds);
        EXPECT_LE(seconds, s.maxSeconds);
        int peak = 0;
        for (size_t i = 0; i + 1 < data.size(); i += 2) peak = std::max(peak, std::abs(int(int16_t(Le(data, i, 2)))));
        EXPECT_GT(peak, s.minPeak * 32767);
    }
}

// The effects as the mix sums them. Each starts and ends at silence and stays centred on
// zero however early a play is cut off: a buffer restarted by the next play (every frame
// while a boss falls, several times a frame when kills come together) leaves behind what
// the sound had summed to so far, and the buffers cut after any frame must stay well
// inside an offset of 100 in a second's mix. Their peaks, as many of each as can start on one
// frame, leave the music at least 0.3 of full scale.
TEST_F(GeneratedAssets, SoundsAreCentredAndLeaveTheMusicItsHeadroom)
{
    struct Sound {
        const char* stem;
        int inStep;  // plays that can start on one frame: every explosion buffer of the build
    };
    struct Build {
        fs::path dir;
        std::vector<Sound> sounds;
    };
    // The explosion has three buffers in the main builds and seven in the earlier build.
    const Build Builds[] = {{Game / "SOUND", {{"SHOT", 1}, {"BOM", 3}}}, {Classic, {{"SHOT", 1}, {"BOM", 7}}}};
    constexpr int FrameSamples = 22050 / 60;
    constexpr double MaxMeanOfACutPlay = 25, EffectsShare = 0.7;
    for (const auto& [dir, sounds] : Builds) {
        double effects = 0;
        for (Sound s : sounds) {
            const fs::path p = dir / (std::string(s.stem) + ".WAV");
            SCOPED_TRACE(p.string());
            std::vector<uint8_t> format, data;
            ASSERT_EQ(kzSound::ReadWave(p, format, data), 0);
            ASSERT_EQ(Le(format, 2, 2), 1u);  // mono
            ASSERT_EQ(Le(format, 4, 4), 22050u);
            ASSERT_GE(data.size(), size_t(4 * FrameSamples));
            std::vector<int> samples;
            for (size_t i = 0; i + 1 < data.size(); i += 2) samples.push_back(int16_t(Le(data, i, 2)));
            EXPECT_EQ(samples.front(), 0);
            EXPECT_EQ(samples.back(), 0);
            long long sum = 0;
            double worstCut = 0;
            int peak = 0;
            for (size_t i = 0; i < samples.size(); ++i) {
                sum += samples[i];
                peak = std::max(peak, std::abs(samples[i]));
                if (i + 1 >= size_t(FrameSamples)) worstCut = std::max(worstCut, std::fabs(double(sum) / double(i + 1)));
            }
            EXPECT_LE(std::llabs(sum), (long long)samples.size()) << "offset of the whole sound";
            EXPECT_LE(worstCut, MaxMeanOfACutPlay);
            effects += s.inStep * peak / 32767.0;
        }
        EXPECT_LE(effects, EffectsShare) << dir;
    }
}

// A tiny Standard MIDI File reader: notes per channel, the end tick of each track and
// the length in seconds through the tempo map.
struct Song {
    int format = -1, tracks = 0, division = 0;
    std::map<int, int> notesPerChannel;
    int lowestTone = 127, highestTone = 0;  // over every channel but the drums
    std::vector<uint32_t> trackEnds;
    int danglingNotes = 0;
    double seconds = 0;
    std::string error;
};

Song ReadSmf(const std::vector<uint8_t>& b)
{
    Song s;
    auto be = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + size_t(i));
        return v;
    };
    if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || be(4, 4) != 6) return s.error = "header", s;
    s.format = int(be(8, 2)), s.tracks = int(be(10, 2)), s.division = int(be(12, 2));
    std::map<uint32_t, uint32_t> tempo{{0, 500000}};
    size_t pos = 14;
    for (int t = 0; t < s.tracks; ++t) {
        if (pos + 8 > b.size() || std::string(b.begin() + long(pos), b.begin() + long(pos) + 4) != "MTrk") return s.error = "track", s;
        size_t end = pos + 8 + be(pos + 4, 4);
        if (end > b.size()) return s.error = "track length", s;
        pos += 8;
        uint32_t tick = 0;
        uint8_t status = 0;
        bool ended = false;
        std::map<int, int> on;  // channel*128+key -> open count
        while (pos < end && !ended) {
            uint32_t delta = 0;
            uint8_t c;
            do c = b.at(pos++), delta = (delta << 7) | (c & 0x7F);
            while (c & 0x80);
            tick += delta;
            uint8_t first = b.at(pos);
            if (first & 0x80) status = first, ++pos;
            if (status == 0xFF) {
                uint8_t type = b.at(pos++);
                uint32_t len = 0;
                do c = b.at(pos++), len = (len << 7) | (c & 0x7F);
                while (c & 0x80);
                if (type == 0x51 && len == 3) tempo[tick] = be(pos, 3);
                if (type == 0x2F) ended = true;
                pos += len;
            } else if (status == 0xF0 || status == 0xF7) {
                uint32_t len = 0;
                do c = b.at(pos++), len = (len << 7) | (c & 0x7F);
                while (c & 0x80);
                pos += len;
            } else {
                int kind = status >> 4, ch = status & 15;
                int d1 = b.at(pos++), d2 = (kind == 0xC || kind == 0xD) ? 0 : b.at(pos++);
                if (kind == 0x9 && d2 > 0) {
                    ++s.notesPerChannel[ch], ++on[ch * 128 + d1];
                    if (ch != 9) s.lowestTone = std::min(s.lowestTone, d1), s.highestTone = std::max(s.highestTone, d1);
                }
                else if (kind == 0x8 || (kind == 0x9 && d2 == 0)) --on[ch * 128 + d1];
            }
        }
        if (!ended || pos != end) return s.error = "end of track", s;
        for (auto& [k, n] : on) s.danglingNotes += std::abs(n);
        s.trackEnds.push_back(tick);
    }
    uint32_t last = *std::max_element(s.trackEnds.begin(), s.trackEnds.end());
    uint32_t prevTick = 0, us = 500000;
    for (auto [tick, value] : tempo) {
        if (tick > last) break;
        s.seconds += double(tick - prevTick) / s.division * us / 1e6;
        prevTick = tick, us = value;
    }
    s.seconds += double(last - prevTick) / s.division * us / 1e6;
    return s;
}

TEST_F(GeneratedAssets, EverySongIsALoopingTypeOneMidiFileWithSeveralParts)
{
    for (auto stem : AssetCatalog::Songs)
        for (fs::path p : {Game / "MIDI" / (std::string(stem) + ".MID"), Classic / (std::string(stem) + ".MID")}) {
            SCOPED_TRACE(p.string());
            const auto bytes = ReadAll(p);
            Song s = ReadSmf(bytes);
            ASSERT_EQ(s.error, "");
            EXPECT_TRUE(pf::detail::midiLengthFrames(bytes, 44100)) << "the music player's reader takes it";
            EXPECT_EQ(s.format, 1);
            EXPECT_GE(s.tracks, 4);
            EXPECT_GE(s.notesPerChannel.size(), 4u);
            EXPECT_GT(s.notesPerChannel[9], 0) << "drums on channel 10";
            EXPECT_EQ(s.danglingNotes, 0);
            // Bass to lead within E1 to C7: nothing shrieks above the instruments' range.
            EXPECT_GE(s.lowestTone, 28);
            EXPECT_LE(s.highestTone, 96);
            EXPECT_GE(s.seconds, 60.0);
            EXPECT_LE(s.seconds, 120.0);
            // Every track ends together, on a bar line (4/4), so the loop keeps the beat.
            ASSERT_FALSE(s.trackEnds.empty());
            for (uint32_t e : s.trackEnds) EXPECT_EQ(e, s.trackEnds[0]);
            EXPECT_EQ(s.trackEnds[0] % uint32_t(4 * s.division), 0u);
        }
}

TEST_F(GeneratedAssets, SongsDifferFromEachOther)
{
    std::set<std::vector<uint8_t>> distinct;
    for (auto stem : AssetCatalog::Songs) distinct.insert(ReadAll(Game / "MIDI" / (std::string(stem) + ".MID")));
    EXPECT_EQ(distinct.size(), AssetCatalog::Songs.size());
}

TEST_F(GeneratedAssets, ASecondRunWritesTheSameBytes)
{
#ifndef ASSETGEN_EXE
    GTEST_SKIP() << "generator path not wired into this test";
#else
    fs::path tmp = fs::temp_directory_path() / ("assetgen-check-" + std::to_string(::getpid()));
    fs::remove_all(tmp);
    std::string cmd = std::string("\"") + ASSETGEN_EXE + "\" --game \"" + (tmp / "game").string() + "\" --classic \"" +
                      (tmp / "classic").string() + "\"";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    int compared = 0;
    for (auto [dir, ref] : {std::pair{tmp / "game", Game}, std::pair{tmp / "classic", Classic}})
        for (const auto& e : fs::recursive_directory_iterator(dir)) {
            if (!e.is_regular_file()) continue;
            fs::path rel = fs::relative(e.path(), dir);
            EXPECT_EQ(ReadAll(e.path()), ReadAll(ref / rel)) << rel;
            ++compared;
        }
    fs::remove_all(tmp);
    // Pictures of both builds, two sounds and eight songs each.
    EXPECT_GT(compared, 200);
#endif
}

}  // namespace
