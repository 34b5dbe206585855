// The score panel's small figures and labels in the generated art, drawn by the panel itself over
// plain fields as bright as an explosion or a light craft: every light pixel of a figure keeps a
// clear step of brightness to everything around it, so its shape reads over any field. And the
// energy label's N is drawn with its diagonal, not as an H.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "generated_art.h"
#include "kzdraw_fixture.h"
#include "stages/ScorePanel.h"

namespace {

struct Rgb8 {
    int r, g, b;
};
int Luma(Rgb8 c) { return (299 * c.r + 587 * c.g + 114 * c.b) / 1000; }

// The panel sheet as its file holds it, colours and all.
struct Sheet {
    int w = 0, h = 0;
    std::vector<uint32_t> px;  // 0xRRGGBB, 0 see-through
    Rgb8 at(int x, int y) const
    {
        const uint32_t c = px[std::size_t(y) * w + x];
        return {int(c >> 16 & 255), int(c >> 8 & 255), int(c & 255)};
    }
    bool opaque(int x, int y) const { return (px[std::size_t(y) * w + x] & 0xFFFFFFu) != 0; }
    // The figure's own light pixels, as opposed to its dark outline and the see-through rest.
    bool light(int x, int y) const { return opaque(x, y) && Luma(at(x, y)) >= 128; }
};

Sheet LoadSheet(const std::string& stem)
{
    std::ifstream in(std::filesystem::path(GAME_DIR) / "IMAGE" / (stem + ".BMP"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    Sheet s;
    if (const auto colors = pf::decodeBmpColors(bytes)) {
        s.w = colors->width, s.h = colors->height;
        s.px.assign(colors->pixels.begin(), colors->pixels.end());
    }
    return s;
}

// A cell of the sheet and where the panel shows it (windowed build).
struct Figure {
    std::string name;
    int srcX, srcY, w, h, screenX, screenY;
};

// Panel places: high score "%09d" at (300 + 10 i, 6), energy "%03d" at (440 + 10 i, 6), bomb stock
// "%02d" at (520 + 10 i, 6); small digit d is the 7 x 10 cell at (7 d + 8, 70); the bomb label
// (170, 70)-(194, 80) at (490, 6), the energy label (200, 70)-(224, 80) at (410, 6).
constexpr int HighScoreShown = 123456789, EnergyShown = 679, BombsShown = 0;

std::vector<Figure> PanelFigures()
{
    std::vector<Figure> figures;
    auto number = [&](const char* what, int value, int count, int x0) {
        const std::string text = [&] {
            std::string t = std::to_string(value);
            return std::string(std::size_t(count) - t.size(), '0') + t;
        }();
        for (int i = 0; i < count; ++i) {
            const int d = text[std::size_t(i)] - '0';
            figures.push_back({std::string(what) + " digit " + text[std::size_t(i)], 7 * d + 8, 70, 7, 10, x0 + 10 * i, 6});
        }
    };
    number("high score", HighScoreShown, 9, 300);
    number("energy", EnergyShown, 3, 440);
    number("bomb stock", BombsShown, 2, 520);
    figures.push_back({"bomb label", 170, 70, 24, 10, 490, 6});
    figures.push_back({"energy label", 200, 70, 24, 10, 410, 6});
    return figures;
}

class PanelArt : public KzDisplay {
protected:
    PanelArt() : KzDisplay(800, 480) {}
    void SetUp() override
    {
        if (!GeneratedArtPresent("MYMY")) GTEST_SKIP() << "the generated asset set is not built";
        KzDisplay::SetUp();
        SelectBuild(WindowedSettings);
        const ArtHandle art[] = {{&ImgMYMY, "MYMY"}, {&ImgSUJI09, "SUJI09"}};
        LoadGeneratedArt(art);
        sheet = LoadSheet("MYMY");
        ASSERT_GE(sheet.w, 224);
        ASSERT_GE(sheet.h, 80);
    }
    static uint16_t Pack(Rgb8 c)
    {
        const auto& f = kzDraw::PixelFormat;
        return uint16_t(uint32_t(c.r) * f.redMax / 255 << f.redShift | uint32_t(c.g) * f.greenMax / 255 << f.greenShift |
                        uint32_t(c.b) * f.blueMax / 255 << f.blueShift);
    }
    static Rgb8 Shown(int x, int y)
    {
        const auto& f = kzDraw::PixelFormat;
        const uint32_t p = Back(x, y);
        return {int((p & f.redMask) >> f.redShift) * 255 / int(f.redMax),
                int((p & f.greenMask) >> f.greenShift) * 255 / int(f.greenMax),
                int((p & f.blueMask) >> f.blueShift) * 255 / int(f.blueMax)};
    }
    Sheet sheet;
};

// Each light pixel of a figure against its eight neighbours on the screen that are not light
// pixels of the figure (its outline, or the field where there is none): at least this step of
// brightness apart, over every field.
constexpr int MinStep = 100;

TEST_F(PanelArt, EveryFigureStandsOutFromBrightAndDarkFields)
{
    struct Field {
        const char* name;
        Rgb8 colour;
    };
    const Field fields[] = {
        {"white", {255, 255, 255}},
        {"yellow", {255, 240, 60}},
        {"light blue", {150, 210, 255}},
        {"black", {0, 0, 0}},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.name);
        FillBack(Pack(field.colour));
        Score = 0, HighScore = HighScoreShown, Energy = EnergyShown, BombStock = BombsShown;
        ScorePanel::Draw();
        SaveBackBuffer("panel-art", std::string("field-") + field.name + ".bmp");
        for (const Figure& fig : PanelFigures()) {
            SCOPED_TRACE(fig.name);
            int lightPixels = 0, weak = 0;
            std::string first;
            for (int y = 0; y < fig.h; ++y)
                for (int x = 0; x < fig.w; ++x) {
                    if (!sheet.light(fig.srcX + x, fig.srcY + y)) continue;
                    ++lightPixels;
                    const int own = Luma(Shown(fig.screenX + x, fig.screenY + y));
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx) {
                            const int nx = x + dx, ny = y + dy;
                            const bool inside = nx >= 0 && ny >= 0 && nx < fig.w && ny < fig.h;
                            if ((dx == 0 && dy == 0) || (inside && sheet.light(fig.srcX + nx, fig.srcY + ny))) continue;
                            const int step = std::abs(own - Luma(Shown(fig.screenX + nx, fig.screenY + ny)));
                            if (step < MinStep && weak++ == 0)
                                first = "cell pixel " + std::to_string(x) + "," + std::to_string(y) + " beside " +
                                        std::to_string(nx) + "," + std::to_string(ny) + ": step " + std::to_string(step);
                        }
                }
            EXPECT_GE(lightPixels, 8) << "the figure is hardly there";
            EXPECT_EQ(weak, 0) << "first: " << first;
        }
    }
}

// The light letters of a label cell, left to right, each a run of columns with light pixels.
struct Letter {
    int x0, x1;  // columns of the sheet, inclusive
};
std::vector<Letter> Letters(const Sheet& s, int x0, int y0, int w, int h)
{
    std::vector<Letter> letters;
    bool in = false;
    for (int x = x0; x < x0 + w; ++x) {
        bool any = false;
        for (int y = y0; y < y0 + h; ++y) any = any || s.light(x, y);
        if (any && !in) letters.push_back({x, x});
        if (any) letters.back().x1 = x;
        in = any;
    }
    return letters;
}

TEST_F(PanelArt, TheLabelsAreSeparateLettersAndTheNIsNoH)
{
    EXPECT_EQ(Letters(sheet, 170, 70, 24, 10).size(), 4u) << "BOMB";
    const std::vector<Letter> en = Letters(sheet, 200, 70, 24, 10);
    ASSERT_EQ(en.size(), 2u) << "EN";
    const Letter n = en[1];
    int top = 80, bottom = 69;
    for (int y = 70; y < 80; ++y)
        for (int x = n.x0; x <= n.x1; ++x)
            if (sheet.light(x, y)) top = std::min(top, y), bottom = std::max(bottom, y);
    ASSERT_LT(top, bottom);
    // Two stems from top to bottom.
    for (int y = top; y <= bottom; ++y) {
        EXPECT_TRUE(sheet.light(n.x0, y)) << "left stem, row " << y;
        EXPECT_TRUE(sheet.light(n.x1, y)) << "right stem, row " << y;
    }
    // Between them a diagonal: no row is a bar from stem to stem (the H's crossbar), and the
    // pixels between the stems lie further right in the lower half than in the upper half.
    ASSERT_GE(n.x1 - n.x0, 2) << "no room between the stems";
    long sum[2] = {0, 0}, count[2] = {0, 0};
    for (int y = top; y <= bottom; ++y) {
        int between = 0;
        for (int x = n.x0 + 1; x < n.x1; ++x)
            if (sheet.light(x, y)) {
                ++between;
                const int half = 2 * (y - top) < bottom - top ? 0 : 1;
                sum[half] += x, count[half] += 1;
            }
        EXPECT_LT(between, n.x1 - n.x0 - 1) << "a crossbar on row " << y;
    }
    ASSERT_GT(count[0], 0) << "nothing between the stems in the upper half";
    ASSERT_GT(count[1], 0) << "nothing between the stems in the lower half";
    EXPECT_LT(double(sum[0]) / double(count[0]) + 0.5, double(sum[1]) / double(count[1]))
        << "the pixels between the stems do not run down to the right";
}

}  // namespace
