// Full-screen and text pictures: the scrolling layers, the title, the level select, the
// continue prompt, the ending pictures and the score panel's digits and labels.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "assets/GenArt.h"
#include "assets/GenText.h"

namespace Gen {

namespace {

constexpr float Pi = 3.14159265f;

// ---- building blocks -------------------------------------------------------------------

// Dithered nebula over [x0, x1) x [y0, y1); tiles horizontally with period `period` pixels.
void Nebula(Image& img, int x0, int y0, int x1, int y1, const Gradient& g, uint32_t seed, int period, float scale,
            float bias, bool onlyClear = false, int levels = 7)
{
    const int cells = std::max(1, int(std::lround(period / scale)));
    const float fx = float(cells) / float(period);
    Field f(img.w, img.h);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float n = Fbm(x * fx, y * fx, 5, cells, 0, seed);
            float warp = Fbm(x * fx * 2 + 7.3f, y * fx * 2, 3, cells * 2, 0, seed + 5);
            f.v[size_t(y) * img.w + x] = std::clamp((n * 0.75f + warp * 0.35f) + bias, 0.f, 1.f);
        }
    MapField(img, f, g, onlyClear ? 0.02f : 0.f, levels, 0, 0, !onlyClear);
}

void Stars(Image& img, int count, uint64_t seed, int x0, int y0, int x1, int y1, bool onlyClear)
{
    Rng r(seed);
    const Color tints[] = {Rgb(255, 255, 255), Rgb(200, 220, 255), Rgb(255, 240, 200), Rgb(170, 190, 255), Rgb(255, 210, 220)};
    for (int i = 0; i < count; ++i) {
        int x = x0 + r.below(x1 - x0), y = y0 + r.below(y1 - y0);
        Color c = tints[r.below(5)];
        float b = r.range(0.35f, 1.f);
        if (onlyClear && img.get(x, y)) continue;
        img.set(x, y, Scale(c, b));
        if (b > 0.93f) {  // a few bright ones twinkle with a cross
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                if (!onlyClear || !img.get(x + dx, y + dy)) img.set(x + dx, y + dy, Scale(c, 0.45f));
        }
    }
}

void Planet(Image& img, float cx, float cy, float r, Color base, Color atmosphere, uint32_t seed)
{
    Field glow(img.w, img.h);
    Blob(glow, cx, cy, r * 1.12f, r * 1.12f, 0.9f, 3.f);
    MapField(img, glow, {{0.f, Scale(atmosphere, 0.35f)}, {0.6f, atmosphere}}, 0.18f, 4);
    const Ramp ramp = MakeRamp(base);
    for (int y = int(cy - r); y <= int(cy + r); ++y)
        for (int x = int(cx - r); x <= int(cx + r); ++x) {
            float nx = (x + 0.5f - cx) / r, ny = (y + 0.5f - cy) / r;
            float d2 = nx * nx + ny * ny;
            if (d2 > 1 || !img.in(x, y)) continue;
            float nz = std::sqrt(1 - d2);
            float light = std::max(0.f, -0.55f * nx - 0.45f * ny + 0.7f * nz);
            float bands = Fbm(x * 0.03f, y * 0.09f, 4, 0, 0, seed);
            float t = 0.1f + 0.75f * light + (bands - 0.5f) * 0.35f;
            int idx = std::clamp(int(t * 6), 0, 5);
            Color c = ramp[size_t(idx)];
            if (d2 > 0.9f && light > 0.2f) c = Mix(c, atmosphere, 0.5f);
            img.set(x, y, c);
        }
}

void Panel(Image& img, int x0, int y0, int x1, int y1, Color fill, Color light, Color dark)
{
    FillRect(img, x0, y0, x1, y1, fill);
    for (int x = x0; x < x1; ++x) img.set(x, y0, light), img.set(x, y1 - 1, dark);
    for (int y = y0; y < y1; ++y) img.set(x0, y, light), img.set(x1 - 1, y, dark);
    // Corner notches.
    for (int k = 0; k < 4; ++k) img.set(x0 + 2 + k, y0 + 2, light), img.set(x0 + 2, y0 + 2 + k, light);
}

Mask Bold(const Mask& m)
{
    Mask out(m.w + 1, m.h);
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w + 1; ++x) out.set(x, y, std::max(m.get(x, y), m.get(x - 1, y)));
    return out;
}

// The largest size at which the text fits `maxWidth`.
Mask FitWidth(std::string_view s, Text::Face f, int maxWidth, int maxSize, int tracking = 0)
{
    for (int size = maxSize; size > 6; size -= 2) {
        Mask m = Text::Render(s, f, size, false, tracking);
        if (m.w <= maxWidth) return m;
    }
    return Text::Render(s, f, 6);
}

void PaintCentered(Image& img, const Mask& m, int cx, int y, const Text::Style& st) { Text::Paint(img, m, cx - m.w / 2, y, st); }

// ---- scrolling layers --------------------------------------------------------------------

// Far backdrop: an opaque deep-space nebula with faint stars.
void Back2(Image& img)
{
    Gradient g{{0.f, Rgb(10, 10, 28)}, {0.35f, Rgb(16, 16, 44)}, {0.55f, Rgb(40, 22, 72)}, {0.72f, Rgb(84, 34, 104)},
               {0.86f, Rgb(60, 90, 150)}, {1.f, Rgb(150, 170, 220)}};
    Nebula(img, 0, 0, img.w, img.h, g, 21, img.w, 160, -0.08f);
    Stars(img, 260, 22, 0, 0, img.w, img.h, false);
}

// Middle layer: distant ridges and drifting rocks, see-through above so stars show.
void Back1(Image& img)
{
    const int period = img.w;
    // Faint nebula filaments (see-through between them).
    Gradient wisp{{0.f, Rgb(20, 24, 56)}, {0.3f, Rgb(34, 40, 86)}, {0.6f, Rgb(60, 64, 124)}, {1.f, Rgb(110, 110, 170)}};
    Field f(img.w, img.h);
    const int cells = 4;
    for (int y = 0; y < 340; ++y)
        for (int x = 0; x < img.w; ++x) {
            float n = Fbm(x * cells / float(period), y * cells / float(period), 5, cells, 0, 33);
            float ridge = 1.f - std::fabs(n - 0.5f) * 16.f;
            float density = Fbm(x * 2.f / period, y * 2.f / period, 2, 2, 0, 37);
            float v = ridge * std::clamp(density * 2.5f - 0.9f, 0.f, 1.f);
            f.v[size_t(y) * img.w + x] = v * std::clamp((340 - y) / 80.f, 0.f, 1.f);
        }
    MapField(img, f, wisp, 0.05f, 6);
    // Distant ridge line.
    const Ramp rock = MakeRamp(Rgb(60, 66, 110));
    for (int x = 0; x < img.w; ++x) {
        float h = 390 - 70 * Fbm(x * 6.f / period, 0.5f, 4, 6, 0, 34);
        for (int y = int(h); y < img.h; ++y) {
            float depth = (y - h) / 60.f;
            float n = Fbm(x * 24.f / period, y / 24.f, 3, 24, 0, 35);
            int idx = std::clamp(int(3.2f - depth * 1.6f + (n - 0.5f) * 2.f), 0, 4);
            img.set(x, y, y < h + 2 ? rock[4] : rock[size_t(idx)]);
        }
    }
    // Drifting rocks.
    Rng r(36);
    for (int i = 0; i < 7; ++i) {
        float cx = r.range(30, float(period) - 30), cy = r.range(60, 300), rad = r.range(6, 16);
        Poly p;
        for (int k = 0; k < 9; ++k) {
            float a = k * 2 * Pi / 9, rr = rad * r.range(0.75f, 1.1f);
            p.push_back({cx + std::cos(a) * rr, cy + std::sin(a) * rr * 0.8f});
        }
        Mask m(img.w, img.h);
        MaskPoly(m, p);
        PaintShaded(img, m, MakeRamp(Rgb(80, 84, 120)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    }
}

// Foreground: station girders along the top and a machine floor along the bottom. Drawn
// three panels wide and cut from the middle, so outlines and shading wrap at the seam.
void Back1UPanels(Image& img, int period)
{
    const Ramp metal = MakeRamp(Rgb(120, 124, 140)), dark = MakeRamp(Rgb(70, 72, 92)), hazard = MakeRamp(Rgb(230, 170, 40));
    const Shade sh{-0.5f, -0.9f, 2, 0.25f, true, 0};
    // Ceiling: a beam with trusses hanging down.
    Mask ceil(img.w, img.h);
    MaskRect(ceil, -8, 0, float(img.w + 8), 22);
    PaintShaded(img, ceil, metal, {-0.5f, -0.9f, 2, 0.4f, false, 0});
    for (int x = 0; x < img.w; ++x) img.set(x, 22, metal[0]);
    for (int x = 0; x < img.w; x += 16) FillRect(img, x, 8, x + 2, 10, metal[5]);
    for (int k = 0; k < 4 * img.w / period; ++k) {
        int x = k * 160 + 40;
        Mask t(img.w, img.h);
        MaskPoly(t, {{float(x), 22}, {float(x + 70), 22}, {float(x + 56), 50}, {float(x + 14), 50}});
        MaskPoly(t, {{float(x + 22), 30}, {float(x + 48), 30}, {float(x + 42), 44}, {float(x + 28), 44}}, 0);
        PaintShaded(img, t, dark, sh);
        for (int i = 0; i < 6; ++i) FillRect(img, x + 18 + i * 6, 46, x + 21 + i * 6, 50, i % 2 ? hazard[1] : hazard[3]);
        img.set(x + 35, 52, Rgb(255, 80, 60)), img.set(x + 35, 53, Rgb(200, 40, 40));
    }
    // Pipes under the ceiling.
    Mask pipe(img.w, img.h);
    MaskRect(pipe, -8, 24, float(img.w + 8), 30);
    for (int k = 0; k < 4 * img.w / period; ++k) MaskRect(pipe, float(k * 160 + 40), 24, float(k * 160 + 110), 30, 0);
    PaintShaded(img, pipe, MakeRamp(Rgb(110, 90, 70)), {-0.5f, -0.9f, 1, 0.3f, true, 0});
    // Floor: blocks of machinery of varied heights.
    for (int copy = 0; copy < img.w / period; ++copy) {
    Rng r(41);
    int x = copy * period;
    const int end = x + period;
    while (x < end) {
        int w = 40 + r.below(5) * 16;
        if (x + w > end) w = end - x;
        int top = 420 + r.below(4) * 10;
        Mask b(img.w, img.h);
        MaskRect(b, float(x), float(top), float(x + w), float(img.h));
        PaintShaded(img, b, r.below(3) ? metal : dark, sh);
        for (int yy = top + 8; yy < img.h - 4; yy += 12)
            for (int xx = x + 6; xx < x + w - 6; xx += 10) img.set(xx, yy, metal[1]), img.set(xx + 1, yy, metal[1]);
        if (r.below(2)) {
            int lx = x + w / 2;
            img.set(lx, top + 4, Rgb(120, 255, 140)), img.set(lx + 1, top + 4, Rgb(70, 200, 100));
        }
        if (r.below(3) == 0 && w >= 56) {
            // A hazard-striped hatch.
            for (int i = 0; i < (w - 16) / 6; ++i) FillRect(img, x + 8 + i * 6, top + 3, x + 11 + i * 6, top + 6, i % 2 ? hazard[1] : hazard[4]);
        }
        x += w;
    }
    }
    // Antennae poking up from the floor.
    for (int k = 0; k < 3 * img.w / period; ++k) {
        int ax = 100 + (k % 3) * 210 + (k / 3) * period;
        for (int y = 395; y < 425; ++y) img.set(ax, y, metal[2]), img.set(ax + 1, y, metal[0]);
        img.set(ax, 394, Rgb(255, 90, 60)), img.set(ax + 1, 394, Rgb(255, 90, 60));
    }
}

void Back1U(Image& img)
{
    Image wide(img.w * 3, img.h);
    Back1UPanels(wide, img.w);
    BlitRect(img, wide, img.w, 0, img.w, img.h, 0, 0);
}

// Vertically scrolling shaft walls; the panels stack above each other, so they tile in y.
void ShaftLayer(Image& img, Color wall, Color glow, uint32_t seed, bool pillars)
{
    const int period = img.h;
    const Ramp ramp = MakeRamp(wall);
    for (int y = 0; y < img.h; ++y) {
        float l = 70 + 40 * Fbm(0.5f, y * 6.f / period, 4, 0, 6, seed);
        float rgt = img.w - 70 - 40 * Fbm(3.5f, y * 6.f / period, 4, 0, 6, seed + 1);
        for (int x = 0; x < img.w; ++x) {
            bool left = x < l, right = x >= rgt;
            if (!left && !right) continue;
            float edge = left ? l - x : x - rgt;
            float n = Fbm(x / 20.f, y * 24.f / period, 3, 0, 24, seed + 2);
            int idx = std::clamp(int(1 + std::min(edge, 12.f) / 5.f + (n - 0.5f) * 3.f), 0, 5);
            if (left) idx = std::clamp(idx + 1, 0, 5);
            Color c = edge < 2 ? ramp[5] : ramp[size_t(idx)];
            // Glowing cracks.
            float crack = std::fabs(Fbm(x / 30.f, y * 16.f / period, 3, 0, 16, seed + 3) - 0.5f);
            if (crack < 0.025f && edge > 4) c = glow;
            img.set(x, y, c);
        }
    }
    if (pillars) {
        for (int k = 0; k < 2; ++k) {
            int y0 = k * period / 2;
            Mask m(img.w, img.h);
            MaskRect(m, 40, float(y0 + 60), 130, float(y0 + 90));
            MaskRect(m, float(img.w - 130), float(y0 + 180), float(img.w - 40), float(y0 + 210));
            PaintShaded(img, m, MakeRamp(Mix(wall, Rgb(200, 200, 220), 0.4f)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
        }
    }
}

// The last stage's chamber: a dark circuit floor with glowing traces (tiles in y).
void CoreLayer(Image& img)
{
    Gradient g{{0.f, Rgb(14, 10, 26)}, {0.5f, Rgb(26, 18, 48)}, {1.f, Rgb(50, 30, 80)}};
    Field f(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) f.v[size_t(y) * img.w + x] = Fbm(x / 60.f, y * 8.f / img.h, 4, 0, 8, 81);
    MapField(img, f, g, 0.f, 5);
    // Recessed wall panels behind the conduits, a row every 60 lines so the layer still
    // repeats top to bottom: a dark inset with a lit lower-right lip for depth.
    const Ramp panel = MakeRamp(Rgb(24, 18, 42));
    for (int row = 0; row < img.h / 60; ++row)
        for (int col = 0; col * 110 + 20 < img.w; ++col) {
            float x = col * 110.f + 14 + (row % 2) * 40, y = row * 60.f + 8;
            Mask m(img.w, img.h);
            MaskRect(m, x, y, std::min(x + 84, float(img.w - 6)), y + 44);
            PaintShaded(img, m, panel, {0.5f, 0.9f, 2, 0.3f, true, 0});
        }
    Rng r(82);
    for (int i = 0; i < 40; ++i) {
        int x = 10 + r.below(img.w / 10 - 2) * 10, y = r.below(img.h / 10) * 10, len = 20 + r.below(8) * 10;
        bool horiz = r.below(2);
        Color c = r.below(3) ? Rgb(90, 60, 200) : Rgb(255, 80, 180);
        for (int k = 0; k < len; ++k) img.set(horiz ? x + k : x, (horiz ? y : y + k) % img.h, c);
        FillRect(img, x - 1, y - 1, x + 2, y + 2, Mix(c, Rgb(255, 255, 255), 0.5f));
    }
}

// ---- screens ---------------------------------------------------------------------------

void SpaceBackdrop(Image& img, uint32_t seed)
{
    Gradient g{{0.f, Rgb(8, 8, 22)}, {0.45f, Rgb(12, 14, 40)}, {0.62f, Rgb(36, 22, 70)}, {0.8f, Rgb(90, 40, 110)},
               {1.f, Rgb(180, 110, 180)}};
    Nebula(img, 0, 0, img.w, img.h, g, seed, img.w, 200, -0.1f);
    Stars(img, img.w * img.h / 1200, seed + 1, 0, 0, img.w, img.h, false);
}

void Title(Image& img, bool earlier)
{
    SpaceBackdrop(img, earlier ? 61 : 60);
    Planet(img, 520, 620, 300, earlier ? Rgb(90, 140, 110) : Rgb(70, 110, 190), Rgb(120, 200, 255), 62);
    // The ship crossing the scene with a long trail.
    Field trail(img.w, img.h);
    Streak(trail, 0, 346, 312, 330, 5, 0.7f);
    MapField(img, trail, {{0.f, Rgb(30, 60, 140)}, {0.5f, Rgb(80, 160, 255)}, {1.f, Rgb(230, 250, 255)}}, 0.2f, 5);
    Look::PlayerShip(img, 1, 290, 255, 2.5f);
    // Enemy silhouettes in the distance.
    for (int i = 0; i < 3; ++i) {
        Mask m(img.w, img.h);
        float x = 520 + i * 34.f, y = 230 + (i % 2) * 30.f;
        MaskPoly(m, {{x, y}, {x + 16, y - 6}, {x + 12, y}, {x + 16, y + 6}});
        PaintShaded(img, m, MakeRamp(Rgb(170, 60, 70)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    }
    Text::Style big{Rgb(255, 255, 255), Rgb(110, 170, 255), Rgb(16, 20, 70), 2, Rgb(6, 6, 20), 4, 4};
    Mask name = Bold(FitWidth("VARKANDOR", Text::PGothic, 600, 110, 4));
    PaintCentered(img, name, 320, 40, big);
    Text::Style strike{Rgb(255, 240, 150), Rgb(255, 120, 40), Rgb(70, 20, 10), 2, Rgb(6, 6, 20), 3, 3};
    Mask s2 = Bold(FitWidth("STRIKE", Text::PGothic, 420, 70, 10));
    PaintCentered(img, s2, 320, 60 + name.h, strike);
    Text::Style sub{Rgb(220, 235, 255), Rgb(160, 190, 240), Rgb(10, 14, 40), 1};
    PaintCentered(img, Text::Render("SHOOTING BATTLE", Text::Gothic, 24, false, 6), 320, 80 + name.h + s2.h, sub);
    Text::Style press{Rgb(255, 255, 255), Rgb(200, 220, 255), Rgb(20, 30, 80), 1};
    PaintCentered(img, Text::Render("PRESS ENTER", Text::Gothic, 22, false, 4), 320, 420, press);
}

// The select screen: the keys that start a game in the upper panel, the settings that may
// be chosen first in the lower one. The earlier build's screen picks a score bonus (F1 to
// F4) and blended explosions (B) instead of the course, the control and the background.
void Level(Image& img, bool earlier)
{
    Text::Style head{Rgb(255, 255, 255), Rgb(120, 190, 255), Rgb(12, 18, 60), 2, Rgb(6, 6, 20), 3, 3};
    Panel(img, 150, 24, 490, 84, Rgb(18, 22, 52), Rgb(110, 150, 240), Rgb(40, 50, 110));
    PaintCentered(img, Bold(Text::Render(earlier ? "SELECT" : "LEVEL SELECT", Text::PGothic, 38, false, 3)), 320, 36, head);

    struct Row {
        const char* key;
        const char* text;
    };
    const std::vector<Row> starts = earlier ? std::vector<Row>{{"F1", "SCORE BONUS  x1"}, {"F2", "SCORE BONUS  x2"},
                                                               {"F3", "SCORE BONUS  x6"}, {"F4", "SCORE BONUS  x10"}}
                                            : std::vector<Row>{{"F1", "SHORT COURSE   STAGE 1"},
                                                               {"F2", "MIDDLE COURSE  STAGES 1-2"},
                                                               {"F3", "FULL COURSE    STAGES 1-3"}};
    const std::vector<Row> settings = earlier ? std::vector<Row>{{"B", "BLENDED EXPLOSIONS"}}
                                              : std::vector<Row>{{"M", "MOUSE CONTROL"}, {"K", "KEYBOARD CONTROL"},
                                                                 {"SPACE", "STAR FIELD ONLY"}};
    const int startPitch = earlier ? 40 : 46, settingPitch = 40;
    const int startBottom = 104 + 14 + int(starts.size()) * startPitch;
    const int settingTop = startBottom + 24, settingBottom = settingTop + 18 + int(settings.size()) * settingPitch;
    Panel(img, 60, 104, 580, startBottom, Rgb(14, 18, 44), Rgb(90, 130, 220), Rgb(30, 40, 90));
    Panel(img, 60, settingTop, 580, settingBottom, Rgb(14, 18, 44), Rgb(90, 130, 220), Rgb(30, 40, 90));
    Text::Style key{Rgb(255, 240, 130), Rgb(255, 160, 50), Rgb(60, 24, 10), 1};
    Text::Style txt{Rgb(255, 255, 255), Rgb(190, 210, 245), Rgb(10, 14, 40), 1};
    // Every key in one size on a common baseline with its text.
    auto row = [&](const Row& r, int y, int textX) {
        Mask k = Bold(Text::Render(r.key, Text::Gothic, 24));
        Mask t = Text::Render(r.text, Text::Gothic, 22);
        Text::Paint(img, k, 96, y + 20 - k.h, key);
        Text::Paint(img, t, textX, y + 20 - t.h, txt);
    };
    for (size_t i = 0; i < starts.size(); ++i) row(starts[i], 120 + int(i) * startPitch, 180);
    for (size_t i = 0; i < settings.size(); ++i) row(settings[i], settingTop + 16 + int(i) * settingPitch, 200);
    Text::Style hint{Rgb(170, 190, 230), Rgb(140, 160, 210)};
    PaintCentered(img, Text::Render(earlier ? "choose the settings, then the bonus to start" : "choose the control and background, then the course",
                                    Text::PGothic, 16),
                  320, settingBottom + 18, hint);
}

void Continue(Image& img)
{
    Panel(img, 0, 0, img.w, img.h, Rgb(30, 14, 30), Rgb(240, 110, 120), Rgb(90, 30, 50));
    Text::Style head{Rgb(255, 255, 255), Rgb(255, 170, 170), Rgb(70, 10, 20), 2, Rgb(12, 8, 16), 2, 2};
    PaintCentered(img, Bold(FitWidth("CONTINUE?", Text::PGothic, 180, 40, 2)), 100, 14, head);
    Text::Style key{Rgb(255, 240, 130), Rgb(255, 160, 50), Rgb(60, 24, 10), 1};
    PaintCentered(img, Text::Render("PRESS Y", Text::Gothic, 22, false, 3), 100, 64, key);
}

void GoodEnd(Image& img)
{
    Text::Style head{Rgb(255, 250, 200), Rgb(255, 180, 60), Rgb(60, 24, 10), 2, Rgb(8, 8, 20), 3, 3};
    PaintCentered(img, Bold(FitWidth("MISSION COMPLETE", Text::PGothic, 290, 44, 1)), 150, 12, head);
    Text::Style sub{Rgb(230, 240, 255), Rgb(160, 190, 240), Rgb(10, 14, 40), 1};
    PaintCentered(img, Text::Render("WELL DONE, PILOT", Text::Gothic, 20, false, 3), 150, 66, sub);
}

void EndingScene(Image& img)
{
    // Dawn over the home world, seen from orbit; the ship heads home.
    Gradient sky{{0.f, Rgb(10, 10, 30)}, {0.5f, Rgb(20, 24, 60)}, {0.7f, Rgb(60, 50, 100)}, {0.88f, Rgb(170, 100, 120)}, {1.f, Rgb(255, 190, 140)}};
    Field f(img.w, img.h);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x)
            f.v[size_t(y) * img.w + x] = std::clamp(y / float(img.h) * 0.9f + (Fbm(x / 90.f, y / 60.f, 4, 0, 0, 71) - 0.5f) * 0.25f, 0.f, 1.f);
    MapField(img, f, sky, 0.f, 8);
    Stars(img, 140, 72, 0, 0, img.w, 260, false);
    // The sun just rising behind the planet's limb: drawn first, the planet hides its lower half.
    Field sun(img.w, img.h);
    Blob(sun, 470, 344, 70, 46, 0.9f, 1.4f);
    Blob(sun, 470, 344, 20, 20, 0.8f, 1.5f);
    Streak(sun, 260, 343, 640, 343, 2.5f, 0.45f);
    MapField(img, sun, {{0.f, Rgb(150, 90, 110)}, {0.3f, Rgb(255, 160, 110)}, {0.6f, Rgb(255, 220, 170)}, {1.f, Rgb(255, 255, 240)}}, 0.2f, 6);
    const float pcx = 320, pcy = 1060, pr = 720;
    Planet(img, pcx, pcy, pr, Rgb(60, 120, 200), Rgb(120, 190, 255), 73);
    // Dawn light along the limb, brightest towards the sun.
    for (int y = 330; y < 380; ++y)
        for (int x = 0; x < img.w; ++x) {
            float d = std::sqrt((x + 0.5f - pcx) * (x + 0.5f - pcx) + (y + 0.5f - pcy) * (y + 0.5f - pcy));
            float depth = pr - d;
            if (depth < 0 || depth > 4) continue;
            float warm = std::clamp(1.f - std::fabs(x - 470.f) / 330.f, 0.f, 1.f);
            img.set(x, y, Mix(img.get(x, y), Rgb(255, 220, 170), (0.35f + 0.6f * warm) * (1.f - depth / 5.f)));
        }
    // A station in orbit and the ship on its way home.
    Mask st(img.w, img.h);
    MaskRect(st, 80, 151, 200, 155);
    MaskRect(st, 138, 104, 142, 204);
    PaintShaded(img, st, MakeRamp(Rgb(170, 170, 190)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    Mask panels(img.w, img.h);
    for (int k = 0; k < 2; ++k) {
        MaskRect(panels, 62.f + k * 124, 140, 78.f + k * 124, 166);
        MaskRect(panels, 128, 92.f + k * 100, 152, 104.f + k * 100);
    }
    PaintShaded(img, panels, MakeRamp(Rgb(60, 90, 180)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    Mask ring(img.w, img.h);
    MaskEllipse(ring, 140, 153, 30, 10);
    MaskEllipse(ring, 140, 153, 25, 6.5f, 0);
    PaintShaded(img, ring, MakeRamp(Rgb(200, 200, 215)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    PaintSphere(img, 140, 153, 11, 11, MakeRamp(Rgb(190, 190, 205)));
    for (int x = 84; x < 198; x += 8) img.set(x, 153, Rgb(255, 230, 150));
    Look::PlayerShip(img, 1, 380, 210, 1.5f);
    Text::Style cap{Rgb(255, 250, 230), Rgb(255, 210, 170), Rgb(60, 30, 30), 1, Rgb(8, 8, 20), 2, 2};
    PaintCentered(img, Text::Render("HOME AT LAST", Text::PGothic, 30, false, 6), 320, 40, cap);
}

void EarlierEnding(Image& img)
{
    Panel(img, 0, 0, img.w, img.h, Rgb(12, 14, 36), Rgb(120, 160, 240), Rgb(40, 50, 110));
    Image inner(img.w - 20, img.h - 90);
    SpaceBackdrop(inner, 91);
    Planet(inner, 300, 120, 70, Rgb(200, 120, 80), Rgb(255, 190, 140), 92);
    Look::PlayerShip(inner, 1, 60, 220, 3.5f);
    Blit(img, inner, 10, 10);
    Text::Style cap{Rgb(255, 255, 255), Rgb(170, 200, 255), Rgb(10, 14, 40), 1};
    PaintCentered(img, Text::Render("CONGRATULATIONS", Text::PGothic, 30, false, 3), img.w / 2, img.h - 70, cap);
    PaintCentered(img, Text::Render("THE GALAXY IS SAFE", Text::Gothic, 18, false, 3), img.w / 2, img.h - 32, cap);
}

void Warning(Image& img)
{
    Mask tri(img.w, img.h);
    MaskPoly(tri, {{30, 4}, {57, 54}, {3, 54}});
    PaintShaded(img, tri, MakeRamp(Rgb(240, 190, 40)), {-0.5f, -0.9f, 2, 0.2f, true, Rgb(60, 20, 10)});
    Mask inner(img.w, img.h);
    MaskPoly(inner, {{30, 14}, {49, 50}, {11, 50}});
    PaintFlat(img, inner, Rgb(60, 20, 20));
    Text::Style st{Rgb(255, 90, 70), Rgb(220, 40, 40)};
    PaintCentered(img, Bold(Text::Render("!", Text::Gothic, 30)), 30, 24, st);
}

// Small digits, the game-over band, star dashes and the two panel labels on rows 70-79.
void PanelSheet(Image& img)
{
    Text::Style digit{Rgb(255, 255, 255), Rgb(170, 220, 255)};
    for (int d = 0; d < 10; ++d) {
        Mask m = Text::Render(std::to_string(d), Text::Gothic, 11, true);
        int x = 8 + 7 * d + (7 - m.w) / 2, y = 70 + (10 - m.h) / 2;
        Text::Paint(img, m, x, y, digit);
    }
    // Game-over band: stretched to 300 wide and up to the field's height.
    FillRect(img, 81, 70, 136, 80, Rgb(90, 14, 30));
    for (int x = 81; x < 136; ++x) img.set(x, 70, Rgb(200, 60, 70)), img.set(x, 79, Rgb(40, 8, 16));
    // Letters of a few pixels: each glyph set on its own so none runs into the next.
    Mask over = Text::RenderSpaced("GAME OVER", Text::Gothic, 10);
    Text::Paint(img, over, 81 + (55 - over.w) / 2, 71 + (8 - over.h) / 2, {Rgb(255, 240, 200), Rgb(255, 200, 120)});
    const Color stars[7] = {Rgb(255, 255, 255), Rgb(180, 200, 255), Rgb(110, 140, 255), Rgb(255, 240, 150),
                            Rgb(255, 170, 90), Rgb(255, 110, 110), Rgb(120, 240, 255)};
    for (int c = 0; c < 7; ++c) {
        int x = 139 + 3 * c;
        for (int i = 0; i < 3; ++i) img.set(x + i, 75, stars[c]);
        img.set(x + 1, 74, Scale(stars[c], 0.5f)), img.set(x + 1, 76, Scale(stars[c], 0.5f));
    }
    Text::Style label{Rgb(255, 220, 120), Rgb(255, 170, 60)};
    Mask bomb = Text::RenderSpaced("BOMB", Text::Gothic, 10), energy = Text::RenderSpaced("EN", Text::Gothic, 10);
    Text::Paint(img, bomb, 170 + (24 - bomb.w) / 2, 70 + (10 - bomb.h) / 2, label);
    Text::Paint(img, energy, 200 + (24 - energy.w) / 2, 70 + (10 - energy.h) / 2, label);
}

// Large score digits, 20 x 25 cells.
void BigDigits(Image& img)
{
    Text::Style st{Rgb(255, 250, 210), Rgb(255, 170, 40), Rgb(60, 20, 10), 1};
    for (int d = 0; d < 10; ++d) {
        Mask m = Bold(Text::Render(std::to_string(d), Text::Gothic, 26));
        int x = 20 * d + (20 - m.w) / 2, y = (25 - m.h) / 2;
        Image cell(20, 25);
        Text::Paint(cell, m, x - 20 * d, y, st);
        Blit(img, cell, 20 * d, 0);
    }
}

void SideFrame(Image& img)
{
    // Stacked four high, so every row is shaded by its column alone and the ribs and rivets
    // repeat four times per picture: no seam where one copy meets the next.
    const Ramp metal = MakeRamp(Rgb(90, 96, 120)), pipe = MakeRamp(Rgb(120, 100, 80));
    const int w = img.w, rib = img.h / 4;
    for (int x = 0; x < w; ++x) {
        // Raised outer rails, a recessed channel between them, a pipe down the middle.
        Color c = x < 2 || x >= w - 2 ? metal[0]
                  : x < 10            ? metal[size_t(x < 4 ? 5 : x < 8 ? 4 : 3)]
                  : x >= w - 10       ? metal[size_t(x >= w - 4 ? 1 : 2)]
                  : x < 12 || x >= w - 12 ? metal[0]
                                          : metal[1];
        int px = x - (w / 2 - 6);
        if (px >= 0 && px < 12) c = pipe[size_t(std::clamp(px < 3 ? 5 - px : 4 - (px - 3) / 2, 0, 5))];
        for (int y = 0; y < img.h; ++y) img.set(x, y, c);
    }
    for (int k = 0; k < 4; ++k) {
        int y0 = k * rib;
        // A clamp around the pipe and a lit rivet on each rail.
        FillRect(img, w / 2 - 8, y0 + 10, w / 2 + 8, y0 + 16, metal[3]);
        FillRect(img, w / 2 - 8, y0 + 16, w / 2 + 8, y0 + 17, metal[0]);
        FillRect(img, w / 2 - 8, y0 + 10, w / 2 + 8, y0 + 11, metal[5]);
        for (int x : {5, w - 7}) {
            FillRect(img, x, y0 + 20, x + 2, y0 + 22, metal[5]);
            img.set(x + 1, y0 + 22, metal[0]), img.set(x + 2, y0 + 21, metal[0]);
        }
    }
    // Small signal lamps in the channel.
    for (int k = 0; k < 2; ++k) FillRect(img, 11, k * 60 + 4, 13, k * 60 + 7, k ? Rgb(255, 170, 60) : Rgb(120, 255, 140));
}

}  // namespace

bool PaintScene(std::string_view stem, Image& img)
{
    if (stem == "BACK1") Back1(img);
    else if (stem == "BACK1U") Back1U(img);
    else if (stem == "BACK2") Back2(img);
    else if (stem == "LAYERSTAGE5") ShaftLayer(img, Rgb(110, 60, 40), Rgb(255, 150, 50), 51, false);
    else if (stem == "LAYERSTAGE6") ShaftLayer(img, Rgb(90, 90, 120), Rgb(160, 200, 255), 52, true);
    else if (stem == "LAYERSTAGE7") ShaftLayer(img, Rgb(60, 100, 110), Rgb(140, 255, 230), 53, false);
    else if (stem == "LAYERSTAGE8") CoreLayer(img);
    else if (stem == "LAYERVERTICAL") {
        Gradient g{{0.f, 0}, {0.55f, 0}, {0.57f, Rgb(24, 30, 60)}, {0.8f, Rgb(50, 60, 110)}, {1.f, Rgb(90, 100, 160)}};
        Field f(img.w, img.h);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x) f.v[size_t(y) * img.w + x] = Fbm(x / 80.f, y * 6.f / img.h, 5, 0, 6, 95);
        MapField(img, f, g, 0.57f, 6);
    } else if (stem == "TITLEC") Title(img, false);
    else if (stem == "TITLE") Title(img, true);
    else if (stem == "LEVEL") Level(img, false);
    else if (stem == "LEVEL_EARLIER") Level(img, true);
    else if (stem == "CONTINU1") Continue(img);
    else if (stem == "MYGOODN") GoodEnd(img);
    else if (stem == "ENDCG1") EndingScene(img);
    else if (stem == "ZEROG1") EarlierEnding(img);
    else if (stem == "CG0") Warning(img);
    else if (stem == "MYMY") PanelSheet(img);
    else if (stem == "SUJI09") BigDigits(img);
    else if (stem == "SIDEFRAME") SideFrame(img);
    else return false;
    return true;
}

}  // namespace Gen
