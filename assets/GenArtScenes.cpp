// Full-screen and text pictures: the scrolling layers, the title, the level select, the
// continue prompt, the ending pictures and the score panel's digits and labels.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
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

// ---- tiling pieces -----------------------------------------------------------------------

// Copies a piece into a layer that repeats along x (or y), and again one period to either
// side, so whatever overhangs the picture's edge comes in on the far side: no seam.
void PlaceWrapped(Image& dst, const Image& piece, int x, int y, bool alongX)
{
    for (int k = -1; k <= 1; ++k) Blit(dst, piece, alongX ? x + k * dst.w : x, alongX ? y : y + k * dst.h);
}

Color Step(const Ramp& r, float t) { return r[size_t(std::clamp(int(t * 6.f), 0, 5))]; }

// An upright cylinder lit from the upper left: each column takes the ramp step of its normal.
void Cylinder(Image& img, int x0, int y0, int x1, int y1, const Ramp& r)
{
    const float mid = (x0 + x1) * 0.5f, half = (x1 - x0) * 0.5f;
    for (int x = x0; x < x1; ++x) {
        float nx = (x + 0.5f - mid) / half;
        float lit = std::max(0.f, -0.5f * nx + 0.85f * std::sqrt(std::max(0.f, 1.f - nx * nx)));
        for (int y = y0; y < y1; ++y) img.set(x, y, Step(r, 0.1f + 0.62f * lit));
    }
}

// One shaded shape on a canvas of its own (a pixel of margin for the outline).
Image ShadedPiece(int w, int h, const std::vector<Poly>& shape, const Ramp& r, const Shade& s)
{
    Image piece(w, h);
    Mask m(w, h);
    for (const Poly& p : shape) MaskPoly(m, p);
    PaintShaded(piece, m, r, s);
    return piece;
}

// ---- scrolling layers --------------------------------------------------------------------

// Far backdrop: an opaque deep-space nebula with faint stars.
void Back2(Image& img)
{
    Gradient g{{0.f, Rgb(10, 10, 28)}, {0.35f, Rgb(16, 16, 44)}, {0.55f, Rgb(40, 22, 72)}, {0.72f, Rgb(84, 34, 104)},
               {0.86f, Rgb(60, 90, 150)}, {1.f, Rgb(150, 170, 220)}};
    Nebula(img, 0, 0, img.w, img.h, g, 21, img.w, 160, -0.08f);
    // Depth in the gas: dark dust lanes in front of it.
    const float P = float(img.w);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float lane = 1.f - std::fabs(Fbm(x * 3 / P, y * 3 / P, 5, 3, 0, 23) - 0.5f) * 9.f;
            Color c = img.get(x, y);
            if (lane > Dither(x, y) * 0.5f) c = Scale(c, 1.f - 0.4f * std::min(lane + 0.3f, 1.f));
            img.set(x, y, c);
        }
    Stars(img, 260, 22, 0, 0, img.w, img.h, false);
    // A few near, bright stars with a soft halo.
    Rng r(25);
    for (int i = 0; i < 9; ++i) {
        const int cx = r.below(img.w), cy = r.below(img.h);
        const Color tint = i % 3 ? Rgb(220, 230, 255) : Rgb(255, 230, 200);
        Image star(9, 9);
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 9; ++x) {
                const int d = std::abs(x - 4) + std::abs(y - 4);
                if (d == 0) star.set(x, y, Rgb(255, 255, 255));
                else if ((x == 4 || y == 4) && d <= 3) star.set(x, y, Scale(tint, 0.9f - 0.22f * d));
                else if (d <= 2) star.set(x, y, Mix(img.get((cx + x - 4 + img.w) % img.w, std::clamp(cy + y - 4, 0, img.h - 1)), tint, 0.3f));
            }
        PlaceWrapped(img, star, cx - 4, std::clamp(cy - 4, 0, img.h - 9), true);
    }
}

// Middle layer: distant ridges and drifting rocks, see-through above so stars show.
void Back1(Image& img)
{
    const int period = img.w;
    // A nebula: a dim haze with a dithered edge, brighter filaments running through it; the
    // stars show through everywhere else.
    const int cells = 4;
    for (int y = 0; y < 360; ++y)
        for (int x = 0; x < img.w; ++x) {
            const float n = Fbm(x * cells / float(period), y * cells / float(period), 5, cells, 0, 33);
            const float density = std::clamp(Fbm(x * 2.f / period, y * 2.f / period, 2, 2, 0, 37) * 2.5f - 0.9f, 0.f, 1.f) *
                                  std::clamp((360 - y) / 90.f, 0.f, 1.f);
            const float haze = (1.f - std::fabs(n - 0.5f) * 5.f) * density;
            const float strand = std::clamp(1.f - std::fabs(n - 0.5f) * 16.f, 0.f, 1.f) * density;
            if (haze < 0.1f + Dither(x, y) * 0.12f) continue;
            Color c = Mix(Rgb(16, 18, 44), Rgb(34, 38, 82), std::clamp(haze * 1.4f, 0.f, 1.f));
            if (strand > 0.08f) c = Mix(c, Rgb(118, 116, 182), std::floor(std::min(strand, 0.9f) * 5.f + Dither(x, y)) / 6.f);
            img.set(x, y, c);
        }
    // Two ridges: a far one, hazy and pale, and a near one, darker, lit along its crest and
    // pitted with craters; each lump lit by its slope towards the upper left.
    struct Ridge {
        float base, rise;
        int cells;
        uint32_t seed;
        Color body, light;
    };
    for (const Ridge& rg : {Ridge{380, 90, 5, 34, Rgb(46, 50, 92), Rgb(92, 98, 150)},
                            Ridge{450, 70, 4, 38, Rgb(22, 22, 46), Rgb(72, 76, 128)}}) {
        const Ramp ramp = MakeRamp(rg.body);
        for (int x = 0; x < img.w; ++x) {
            auto height = [&](int px) {
                float v = std::clamp((Fbm(px * float(rg.cells) / period, 0.5f, 5, rg.cells, 0, rg.seed) - 0.3f) * 2.5f, 0.f, 1.f);
                return rg.base - rg.rise * v;
            };
            const float h = height(x), next = height(x + 1);
            for (int y = int(h); y < img.h; ++y) {
                const float depth = (y - h) / 70.f;
                auto lump = [&](int px, int py) { return Fbm(px * 12.f / period, py / 32.f, 3, 12, 0, rg.seed + 1); };
                const float n = lump(x, y), slope = n - lump(x + 3, y + 3);
                Color c = Step(ramp, std::clamp(0.5f - depth * 0.3f + (n - 0.5f) * 0.3f - slope * 3.f, 0.18f, 0.62f));
                if (y < h + 2) c = next > h + 0.6f ? rg.light : Mix(rg.light, rg.body, 0.4f);  // the crest catches the light
                img.set(x, y, c);
            }
        }
    }
    // Craters on the near ridge: a shadowed upper rim, a lit lower one.
    Rng cr(39);
    for (int i = 0; i < 9; ++i) {
        const int cx = cr.below(period), cy = 452 + cr.below(22), rx = 6 + cr.below(10), ry = rx / 3 + 1;
        Image crater(2 * rx + 4, 2 * ry + 4);
        for (int y = 0; y < crater.h; ++y)
            for (int x = 0; x < crater.w; ++x) {
                float dx = (x + 0.5f - crater.w / 2.f) / rx, dy = (y + 0.5f - crater.h / 2.f) / ry, d = dx * dx + dy * dy;
                if (d > 1.f) continue;
                crater.set(x, y, d > 0.55f ? (dy < 0 ? Rgb(16, 16, 36) : Rgb(66, 70, 116)) : Rgb(22, 24, 46));
            }
        PlaceWrapped(img, crater, cx - crater.w / 2, cy - crater.h / 2, true);
    }
    // Drifting rocks: small dim ones far off, a few larger and nearer, cratered.
    Rng r(36);
    for (int i = 0; i < 11; ++i) {
        const bool near = i % 3 == 0;
        const float rad = near ? r.range(11, 18) : r.range(4, 8);
        const int size = int(rad * 2.6f) + 4;
        const float c0 = size / 2.f;
        Poly p;
        for (int k = 0; k < 11; ++k) {
            float a = k * 2 * Pi / 11, rr = rad * r.range(0.72f, 1.1f);
            p.push_back({c0 + std::cos(a) * rr, c0 + std::sin(a) * rr * 0.82f});
        }
        Image rock = ShadedPiece(size, size, {p}, MakeRamp(near ? Rgb(84, 82, 112) : Rgb(58, 60, 92)), {-0.5f, -0.9f, near ? 3 : 2, 0.25f, true, 0});
        if (near) {
            // One crater: a shadowed upper rim and a lit lower one.
            const float kx = c0 + r.range(-rad * 0.3f, rad * 0.2f), ky = c0 + r.range(-rad * 0.2f, rad * 0.3f), kr = rad * 0.32f;
            for (int y = 0; y < size; ++y)
                for (int x = 0; x < size; ++x) {
                    float dx = (x + 0.5f - kx) / kr, dy = (y + 0.5f - ky) / (kr * 0.8f), d = dx * dx + dy * dy;
                    if (d > 1.f || !rock.get(x, y)) continue;
                    rock.set(x, y, Scale(rock.get(x, y), d > 0.5f && dy + dx < 0 ? 0.62f : d > 0.5f ? 1.12f : 0.8f));
                }
        }
        // The height is drawn before the place along the loop (as two arguments of one call,
        // the compiler would choose their order).
        const int y = int(r.range(50, 300));
        const int x = int(r.range(0, float(period))) - size / 2;
        PlaceWrapped(img, rock, x, y, true);
    }
}

// ---- the station foreground (BACK1U) -----------------------------------------------------

// The ceiling: a dark far hull with rows of distant windows and small trusses, the main beam
// with its seams, rivets and a pipe run under it, and lattice trusses with lamps nearest.
void StationCeiling(Image& img)
{
    const int W = img.w;
    const Ramp steel = MakeRamp(Rgb(74, 80, 104)), deep = MakeRamp(Rgb(46, 50, 74)), rust = MakeRamp(Rgb(100, 76, 60));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < W; ++x) img.set(x, y, Mix(Rgb(16, 18, 34), Rgb(34, 38, 62), y / 40.f));
    for (int x = 0; x < W; x += 4) {
        uint32_t h = uint32_t(x) * 2654435761u;
        if ((h >> 13) % 3 == 0) img.set(x, 31, (h >> 7) % 2 ? Rgb(110, 96, 60) : Rgb(60, 100, 116));
    }
    for (int y = 38; y < 40; ++y)
        for (int x = 0; x < W; ++x) img.set(x, y, y == 38 ? Rgb(44, 50, 78) : Rgb(12, 14, 26));
    // Far trusses: small dark silhouettes, two to every near one.
    const Ramp farTruss = MakeRamp(Rgb(36, 40, 64));
    const Image small = ShadedPiece(48, 16, {{{1, 1}, {47, 1}, {36, 13}, {12, 13}}, }, farTruss, {-0.5f, -0.9f, 1, 0.2f, true, 0});
    for (int k = 0; k < W / 80; ++k) PlaceWrapped(img, small, k * 80 + 14, 38, true);
    // The main beam, row by row so it wraps by itself. The score panel's small figures stand
    // on rows 6 to 15 of it, and the beam scrolls under them: that band runs unbroken, and the
    // plate joins and rivets sit on the flanges above and below it.
    constexpr int beamRows[21] = {1, 2, 4, 4, 3, 3, 3, 3, 3, 3, 3, 3, 2, 3, 2, 2, 2, 4, 3, 1, 0};
    constexpr int FigureTop = 6, FigureBottom = 16;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < W; ++x) {
            int idx = beamRows[y];
            if (y >= 1 && y < 20 && (y < FigureTop || y >= FigureBottom)) {
                if (x % 80 == 0) idx = 1;
                else if (x % 80 == 1) idx = 4;
            }
            img.set(x, y, steel[size_t(idx)]);
        }
    for (int x = 8; x < W; x += 16)
        for (int y : {FigureTop - 2, FigureBottom}) img.set(x, y, steel[5]), img.set(x + 1, y + 1, steel[0]);
    // The pipe run: a thick warm pipe and a thin one, clamped every 40 pixels.
    constexpr int bigPipe[7] = {1, 3, 5, 4, 3, 2, 0}, thinPipe[3] = {4, 2, 0};
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < 7; ++y) img.set(x, 21 + y, rust[size_t(bigPipe[y])]);
        for (int y = 0; y < 3; ++y) img.set(x, 28 + y, steel[size_t(thinPipe[y])]);
        int c = x % 40 - 20;
        if (c >= 0 && c < 4)
            for (int y = 20; y < 32; ++y) img.set(x, y, deep[size_t(c == 0 ? 4 : c == 3 ? 0 : 2)]);
    }
    // Near trusses: an open lattice, so the far hull shows through, with a lamp underneath.
    Image truss(88, 44);
    Mask lattice(88, 44);
    MaskCapsule(lattice, 3, 3, 85, 3, 2.2f);
    MaskCapsule(lattice, 5, 3, 24, 34, 1.8f);
    MaskCapsule(lattice, 83, 3, 64, 34, 1.8f);
    MaskCapsule(lattice, 24, 34, 64, 34, 2.f);
    const Pt zig[] = {{12, 4}, {28, 33}, {36, 4}, {44, 33}, {52, 4}, {60, 33}, {76, 4}};
    for (int i = 0; i + 1 < 7; ++i) MaskCapsule(lattice, zig[i].x, zig[i].y, zig[i + 1].x, zig[i + 1].y, 1.2f);
    PaintShaded(truss, lattice, steel, {-0.5f, -0.9f, 1, 0.2f, true, 0});
    Mask housing(88, 44);
    MaskRect(housing, 34, 33, 54, 40);
    PaintShaded(truss, housing, deep, {-0.5f, -0.9f, 1, 0.2f, true, 0});
    for (int x = 37; x < 51; ++x) truss.set(x, 40, Rgb(255, 214, 140)), truss.set(x, 41, Rgb(170, 120, 70));
    truss.set(4, 6, Rgb(255, 80, 60)), truss.set(83, 6, Rgb(255, 80, 60));
    for (int k = 0; k < W / 160; ++k) PlaceWrapped(img, truss, k * 160 + 52, 26, true);
}

// The floor: a far skyline of dark towers with a few lit windows, a pipeline on stilts in
// front of it, then blocks of machinery, tanks and hatches, and the deck along the bottom.
void StationFloor(Image& img)
{
    const int W = img.w, H = img.h;
    const Ramp steel = MakeRamp(Rgb(62, 68, 92)), deep = MakeRamp(Rgb(44, 48, 70)), tankRamp = MakeRamp(Rgb(64, 90, 104)),
               hazard = MakeRamp(Rgb(180, 132, 40)), rust = MakeRamp(Rgb(96, 74, 58));
    const Shade lit{-0.5f, -0.9f, 2, 0.3f, true, 0};
    Rng r(44);
    for (int x = 0; x < W;) {
        int w = 14 + r.below(4) * 8, top = 352 + r.below(7) * 7;
        w = std::min(w, W - x);
        const Color fill = r.below(2) ? Rgb(24, 28, 46) : Rgb(30, 34, 54), edge = Rgb(46, 52, 80);
        for (int y = top; y < H; ++y)
            for (int xx = x; xx < x + w; ++xx) img.set(xx, y, (y == top || xx == x) ? edge : fill);
        for (int y = top + 5; y < 430; y += 6)
            for (int xx = x + 3; xx < x + w - 2; xx += 4)
                if (r.below(6) == 0) img.set(xx, y, r.below(3) ? Rgb(112, 98, 58) : Rgb(58, 104, 118));
        if (r.below(3) == 0) {
            for (int y = top - 9; y < top; ++y) img.set(x + w / 2, y, edge);
            img.set(x + w / 2, top - 10, Rgb(170, 50, 46));
        }
        x += w;
    }
    // The pipeline on stilts, a middle depth between the skyline and the blocks.
    const Ramp mid = MakeRamp(Rgb(40, 44, 66));
    constexpr int pipeRows[6] = {2, 4, 3, 2, 1, 0};
    for (int x = 0; x < W; ++x) {
        for (int y = 0; y < 6; ++y) img.set(x, 402 + y, mid[size_t(pipeRows[y])]);
        if (x % 64 >= 30 && x % 64 < 33)
            for (int y = 408; y < 432; ++y) img.set(x, y, mid[size_t(x % 64 == 30 ? 3 : 1)]);
    }
    // The near blocks fill one period exactly, in a fixed order of kinds; each is placed
    // with wrapping. Kinds: 0 block with a vent, 1 tanks, 2 hatch, 3 tower, 4 dark block.
    constexpr int kinds[] = {0, 1, 3, 2, 4, 0, 1, 2, 3, 4, 0, 1, 2};
    Rng b(41);
    int n = 0;
    for (int x = 0; x < W; ++n) {
        const int kind = kinds[size_t(n) % std::size(kinds)];
        int w = kind == 3 ? 26 + b.below(2) * 8 : kind == 1 ? 52 + b.below(2) * 16 : 44 + b.below(4) * 12;
        if (W - x - w < 26) w = W - x;  // no sliver at the end
        const int top = kind == 3 ? 398 + b.below(2) * 6 : kind == 2 ? 444 : kind == 1 ? 414 : 420 + b.below(3) * 8;
        const int h = H - top;
        Image piece(w + 2, h + 2);
        if (kind == 1) {
            // Tanks on a plinth, the pipeline and skyline showing between them.
            Mask plinth(w + 2, h + 2);
            MaskRect(plinth, 1, float(h - 18), float(w + 1), float(h + 1));
            PaintShaded(piece, plinth, deep, lit);
            const int count = w >= 64 ? 3 : 2, tw = (w - 4) / count;
            for (int i = 0; i < count; ++i) {
                int tx = 4 + i * tw, tt = 10 + (i % 2) * 8, tb = h - 17;
                Cylinder(piece, tx, tt, tx + tw - 4, tb, tankRamp);
                PaintSphere(piece, tx + (tw - 4) * 0.5f, float(tt), (tw - 4) * 0.5f, 5, tankRamp, false);
                for (int yy = tt + 8; yy < tb; yy += 9)
                    for (int xx = tx; xx < tx + tw - 4; ++xx) piece.set(xx, yy, Scale(piece.get(xx, yy), 0.65f));
                piece.set(tx + (tw - 4) / 2, tt - 6, Rgb(120, 255, 150));
            }
        } else {
            Mask m(w + 2, h + 2);
            MaskRect(m, 1, 1, float(w + 1), float(h + 1));
            const Ramp& body = kind == 4 ? deep : steel;
            PaintShaded(piece, m, body, lit);
            // Seams, and a darker band at the foot where the light hardly reaches.
            for (int xx = 17; xx < w - 4; xx += 32)
                for (int y = 5; y < h; ++y) piece.set(xx, y, body[1]), piece.set(xx + 1, y, body[3]);
            for (int y = h - 10; y < h; ++y)
                for (int xx = 2; xx < w; ++xx)
                    if ((xx + y) % 2 == 0 || y > h - 6) piece.set(xx, y, Scale(piece.get(xx, y), 0.72f));
            if (kind == 2) {
                // A hatch with a hazard-striped lip.
                for (int xx = 4; xx < w - 2; ++xx)
                    for (int y = 3; y < 7; ++y) piece.set(xx, y, ((xx + y) / 4) % 2 ? hazard[1] : hazard[3]);
            } else if (kind == 3) {
                // A control tower: stacked windows and a beacon.
                for (int y = 8; y < 44; y += 7)
                    for (int xx = 5; xx < w - 3; xx += 4) piece.set(xx, y, Rgb(90, 190, 210)), piece.set(xx + 1, y, Rgb(60, 130, 150));
                piece.set(w / 2, 0, Rgb(255, 90, 60)), piece.set(w / 2 + 1, 0, Rgb(200, 50, 40));
            } else {
                // A vent grille and a strip of lit windows.
                for (int y = 12; y < 22; y += 3)
                    for (int xx = 6; xx < std::min(w - 6, 36); ++xx) piece.set(xx, y, body[0]), piece.set(xx, y + 1, body[4]);
                if (w >= 56)
                    for (int xx = 42; xx < w - 6; xx += 5) piece.set(xx, 7, Rgb(80, 170, 190)), piece.set(xx + 1, 7, Rgb(50, 110, 130));
                if (b.below(2)) piece.set(w / 2, 3, Rgb(120, 255, 140)), piece.set(w / 2 + 1, 3, Rgb(70, 200, 100));
            }
        }
        PlaceWrapped(img, piece, x - 1, top - 1, true);
        x += w;
    }
    // The deck under everything, its plates joined every 24 pixels.
    constexpr int deckRows[8] = {4, 3, 2, 2, 1, 2, 1, 0};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < W; ++x) img.set(x, H - 8 + y, rust[size_t(std::max(0, deckRows[y] - (x % 24 == 0 && y > 0)))]);
}

void Back1U(Image& img)
{
    StationCeiling(img);
    StationFloor(img);
}

// ---- the shafts of stages 5 to 7 -----------------------------------------------------------

enum class Shaft { Magma, Works, Crystal };

struct ShaftLook {
    Shaft kind;
    Color wall, glow, back;
    uint32_t seed;
};

// Darkens what lies under a piece's opaque pixels, moved by (dx, dy): its cast shadow.
void ShadowWrapped(Image& img, const Image& piece, int x, int y, float keep)
{
    for (int j = 0; j < piece.h; ++j)
        for (int i = 0; i < piece.w; ++i) {
            if (!piece.get(i, j)) continue;
            int yy = ((y + j) % img.h + img.h) % img.h;
            if (img.get(x + i, yy)) img.set(x + i, yy, Scale(img.get(x + i, yy), keep));
        }
}

// The far wall: dark strata, darkest down the middle where the shaft is deepest.
void ShaftBack(Image& img, const ShaftLook& look)
{
    const int W = img.w, H = img.h;
    Field f(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float n = Fbm(x / 64.f, y * 8.f / H, 4, 0, 8, look.seed + 10);
            float strata = 0.5f + 0.5f * std::sin((y * 5.f / H + n * 0.8f) * 2 * Pi);
            float depth = 1.f - std::fabs(x + 0.5f - W / 2.f) / (W / 2.f);
            f.v[size_t(y) * W + x] = std::clamp(0.2f + 0.55f * n + 0.2f * strata - 0.35f * depth, 0.f, 1.f);
        }
    MapField(img, f, {{0.f, Scale(look.back, 0.3f)}, {1.f, look.back}}, 0.f, 5);
    Rng r(look.seed + 11);
    if (look.kind == Shaft::Works) {
        // Far plating with seams and small lit ports, a bulkhead ring twice a panel and two
        // conduits running down.
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (x % 80 == 0 || y % 60 == 0) img.set(x, y, Scale(img.get(x, y), 0.6f));
                else if (x % 80 == 1 || y % 60 == 1) img.set(x, y, Mix(img.get(x, y), look.back, 0.5f));
        for (int i = 0; i < 26; ++i) {
            // The panel is drawn before the port within it (as the operands of one sum, the
            // compiler would choose their order).
            const int panel = r.below(W / 80);
            const int x = panel * 80 + 20 + r.below(3) * 16, y = r.below(H / 60) * 60 + 24;
            FillRect(img, x, y, x + 4, y + 2, Mix(look.back, look.glow, 0.35f));
        }
        const Ramp far = MakeRamp(Scale(look.back, 1.35f));
        constexpr int ring[12] = {1, 3, 4, 3, 3, 2, 2, 2, 2, 1, 1, 0};
        for (int k = 0; k < 2; ++k)
            for (int y = 0; y < 12; ++y)
                for (int x = 0; x < W; ++x) img.set(x, k * H / 2 + 100 + y, far[size_t(ring[y])]);
        for (int cx : {W / 2 - 130, W / 2 + 118}) {
            Cylinder(img, cx, 0, cx + 12, H, far);
            for (int y = 30; y < H; y += 60) FillRect(img, cx - 2, y, cx + 14, y + 4, far[1]);
        }
    } else if (look.kind == Shaft::Magma) {
        // Two far lava falls, dim behind the haze, with a glow either side.
        for (int i = 0; i < 2; ++i) {
            const int x0 = W / 2 - 110 + i * 200;
            for (int y = 0; y < H; ++y) {
                float wob = 4.f * std::sin(y * 4 * Pi / H + i * 2.f);
                float pulse = 0.3f + 0.1f * std::sin(y * 12 * Pi / H + i * 2.f);
                for (int dx = -6; dx <= 6; ++dx) {
                    int x = x0 + int(wob) + dx;
                    float a = std::abs(dx) <= 2 ? pulse : pulse * 0.4f * (1.f - std::abs(dx) / 7.f);
                    if (std::abs(dx) > 2 && (x + y) % 2) a *= 0.5f;
                    img.set(x, y, Mix(img.get(x, y), look.glow, a));
                }
            }
        }
    } else {
        // Far crystals near the walls: dim shards.
        for (int i = 0; i < 16; ++i) {
            const bool left = i % 2 == 0;
            float x = left ? r.range(100, 190) : r.range(float(W - 190), float(W - 100)), y = float(r.below(H));
            float len = r.range(14, 30), lean = (left ? 1.f : -1.f) * r.range(0.1f, 0.6f), wid = r.range(3, 6);
            Image shard(80, 64);
            Mask m(80, 64);
            MaskPoly(m, {{40 - wid, 62}, {40 + lean * len - wid * 0.4f, 62 - len}, {40 + lean * len * 1.2f, 58 - len * 1.3f},
                         {40 + lean * len + wid * 0.4f, 62 - len}, {40 + wid, 62}});
            PaintShaded(shard, m, MakeRamp(Mix(look.back, look.glow, r.range(0.18f, 0.3f))), {-0.5f, -0.9f, 1, 0.2f, false, 0});
            PlaceWrapped(img, shard, int(x) - 40, int(y) - 32, false);
        }
    }
}

// Ledges, girders or crystals at a middle depth, jutting from the walls and casting shadows.
void ShaftMiddle(Image& img, const ShaftLook& look)
{
    const int W = img.w, H = img.h;
    const Ramp ramp = MakeRamp(Mix(look.wall, look.back, 0.35f));
    Rng r(look.seed + 20);
    const int count = look.kind == Shaft::Crystal ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        const bool left = i % 2 == 0;
        const int len = 120 + r.below(50), y0 = i * H / count + 50 + r.below(40);
        Image piece(len + 4, 80);
        Mask m(len + 4, 80);
        if (look.kind == Shaft::Works) {
            MaskRect(m, 1, 20, float(len + 1), 54);
            for (int k = 0; k * 22 + 8 < len - 14; ++k) {  // lattice holes, alternately pointing up and down
                float hx = 8.f + k * 22;
                if (k % 2) MaskPoly(m, {{hx, 48}, {hx + 20, 48}, {hx + 10, 26}}, 0);
                else MaskPoly(m, {{hx, 26}, {hx + 20, 26}, {hx + 10, 48}}, 0);
            }
        } else if (look.kind == Shaft::Magma) {
            Poly p{{1, 10}};
            for (int k = 1; k <= 6; ++k) p.push_back({len * k / 6.f, 14.f + r.range(-4, 4) + k * 3.f});
            p.push_back({float(len), 40});
            for (int k = 5; k >= 1; --k) p.push_back({len * k / 6.f, 56.f - k * 1.5f + r.range(-4, 6)});
            p.push_back({1, 66});
            MaskPoly(m, p);
        } else {
            for (int k = 0; k < 3; ++k) {
                float a = r.range(-0.6f, 0.6f), l2 = len * r.range(0.5f, 1.f), cy = 40.f + (k - 1) * 13.f, wd = r.range(6, 10);
                float ex = l2, ey = cy + a * l2 * 0.4f;
                MaskPoly(m, {{1, cy - wd}, {ex - 16, ey - wd * 0.7f}, {ex, ey}, {ex - 16, ey + wd * 0.7f}, {1, cy + wd}});
            }
        }
        PaintShaded(piece, m, ramp, {-0.5f, -0.9f, 2, 0.25f, true, 0});
        if (look.kind == Shaft::Magma)  // glowing drips under the ledge
            for (int x = 6; x < len - 10; x += 9 + r.below(9)) {
                int y = 0;
                for (int yy = 79; yy > 0; --yy)
                    if (m.get(x, yy) >= 128) { y = yy; break; }
                piece.set(x, y + 1, Mix(look.glow, ramp[1], 0.3f)), piece.set(x, y + 2, Mix(look.glow, ramp[0], 0.6f));
            }
        if (look.kind == Shaft::Crystal)  // a lit facet along each shard
            for (int y = 0; y < 80; ++y)
                for (int x = 0; x < len + 4; ++x)
                    if (m.get(x, y) >= 128 && m.get(x, y - 1) < 128) piece.set(x, y, Mix(look.glow, Rgb(255, 255, 255), 0.2f));
        if (look.kind == Shaft::Works) piece.set(len - 3, 22, Rgb(255, 90, 60));
        const Image placed = left ? piece : FlipX(piece);
        const int x = left ? 40 : W - 40 - placed.w;
        ShadowWrapped(img, placed, x + 7, y0 + 9, 0.55f);
        PlaceWrapped(img, placed, x, y0, false);
    }
}

// The near walls: a lit rim, lumps or plates that darken away from it, faint glowing veins,
// and a shadow on the far wall beside them.
void ShaftWalls(Image& img, const ShaftLook& look)
{
    const int W = img.w, H = img.h;
    const Ramp ramp = MakeRamp(look.wall);
    const Color dim = Mix(look.glow, ramp[1], 0.35f);
    for (int y = 0; y < H; ++y) {
        float a = Fbm(0.5f, y * 6.f / H, 4, 0, 6, look.seed), b = Fbm(3.5f, y * 6.f / H, 4, 0, 6, look.seed + 1);
        if (look.kind == Shaft::Works) {  // machinery walls step plate by plate
            a = Fbm(0.5f, float(y / 40) * 6.f / (H / 40), 1, 0, 6, look.seed);
            b = Fbm(3.5f, float(y / 40) * 6.f / (H / 40), 1, 0, 6, look.seed + 1);
        }
        const int l = int(52 + 48 * a), rgt = W - int(52 + 48 * b);
        for (int x = 0; x < W; ++x) {
            const bool left = x < l, right = x >= rgt;
            if (!left && !right) {
                const int d = std::min(x - l, rgt - 1 - x);  // the walls' shadow on the far wall
                if (d < 14 && ((x + y) % 2 == 0 || d < 6)) img.set(x, y, Scale(img.get(x, y), 0.45f + 0.035f * d));
                continue;
            }
            const int edge = left ? l - 1 - x : x - rgt;
            float t, n;
            if (look.kind == Shaft::Works) {
                n = (y % 40 == 0) ? -0.6f : (y % 40 == 1) ? 0.25f : 0.f;
                if (x % 24 == (left ? 7 : 17) && y % 40 > 3) n -= 0.3f;
                if ((y % 40 == 6 || y % 40 == 34) && x % 24 == (left ? 12 : 12)) n += 0.5f;
                t = 0.5f - std::min(edge, 40) / 40.f * 0.25f + n;
            } else {
                // Lumps (or flat facets) lit by their slope towards the upper left: relief.
                auto lump = [&](int px, int py) {
                    float v = Fbm(px / 18.f, py * 26.f / H, 3, 0, 26, look.seed + 2);
                    return look.kind == Shaft::Crystal ? std::floor(v * 5.f) / 5.f : v;
                };
                n = lump(x, y);
                const float slope = n - lump(x + 2, y + 2);
                t = 0.46f - std::min(edge, 40) / 40.f * 0.2f + (n - 0.5f) * 0.25f - slope * 2.2f;
            }
            Color c = Step(ramp, std::min(t, 0.7f));
            if (edge < 1) c = Scale(ramp[0], 0.55f);
            else if (edge < 3) c = ramp[left ? 3 : 4];
            else if (look.kind != Shaft::Works) {
                // Sparse veins: only where a slow field lets them through.
                float crack = std::fabs(Fbm(x / 26.f, y * 14.f / H, 3, 0, 14, look.seed + 3) - 0.5f);
                bool open = Fbm(x / 40.f, y * 8.f / H, 2, 0, 8, look.seed + 4) > 0.52f;
                if (open && crack < 0.011f && edge > 6) c = dim;
                else if (open && crack < 0.024f && edge > 5) c = Mix(c, look.glow, 0.14f);
            } else if (y % 80 == 20 && edge > 10 && edge < 16) c = dim;  // a signal lamp on the plating
            img.set(x, y, c);
        }
    }
}

void ShaftLayer(Image& img, const ShaftLook& look)
{
    ShaftBack(img, look);
    ShaftMiddle(img, look);
    ShaftWalls(img, look);
}

// Banks of cloud falling past (tiles in y): a dim far bank, and a near one lit from the
// upper left by the slope of its billows, see-through between them.
void CloudLayer(Image& img)
{
    const int W = img.w, H = img.h;
    auto field = [&](int x, int y, uint32_t seed, float cells, int octaves) {
        return Fbm(x / 80.f, y * cells / H, octaves, 0, int(cells), seed);
    };
    Field far(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) far.v[size_t(y) * W + x] = field(x, y, 95, 6, 5);
    MapField(img, far, {{0.f, 0}, {0.55f, 0}, {0.57f, Rgb(20, 24, 50)}, {0.8f, Rgb(36, 42, 80)}, {1.f, Rgb(60, 66, 110)}}, 0.57f, 5);
    const Ramp near = MakeRamp(Rgb(54, 62, 108));
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float v = field(x, y, 97, 4, 3);
            if (v < 0.6f) continue;
            const float slope = v - field(x + 4, y + 4, 97, 4, 3);
            const float t = 0.4f + (v - 0.6f) * 1.2f - slope * 5.f;
            img.set(x, y, v < 0.612f ? Scale(near[0], 0.7f) : Step(near, std::clamp(t, 0.2f, 0.72f)));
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
            const int x = col * 110 + 14 + (row % 2) * 40, y = row * 60 + 8, w = std::min(84, img.w - 6 - x);
            Blit(img, ShadedPiece(w + 2, 46, {{{1, 1}, {float(w + 1), 1}, {float(w + 1), 45}, {1, 45}}}, panel, {0.5f, 0.9f, 2, 0.3f, true, 0}),
                 x - 1, y - 1);
        }
    // Conduits with a faint glow either side of them.
    struct Trace {
        int x, y, len;
        bool horiz;
        Color c;
    };
    std::vector<Trace> traces;
    Rng r(82);
    for (int i = 0; i < 40; ++i) {
        int x = 10 + r.below(img.w / 10 - 2) * 10, y = r.below(img.h / 10) * 10, len = 20 + r.below(8) * 10;
        bool horiz = r.below(2);
        traces.push_back({x, y, len, horiz, r.below(3) ? Rgb(90, 60, 200) : Rgb(255, 80, 180)});
    }
    for (const Trace& t : traces)
        for (int k = 0; k < t.len; ++k)
            for (int side : {-1, 1}) {
                int x = t.horiz ? t.x + k : t.x + side, y = ((t.horiz ? t.y + side : t.y + k) % img.h + img.h) % img.h;
                img.set(x, y, Mix(img.get(x, y), t.c, 0.22f));
            }
    for (const Trace& t : traces) {
        for (int k = 0; k < t.len; ++k) img.set(t.horiz ? t.x + k : t.x, (t.horiz ? t.y : t.y + k) % img.h, t.c);
        FillRect(img, t.x - 1, t.y - 1, t.x + 2, t.y + 2, Mix(t.c, Rgb(255, 255, 255), 0.5f));
    }
    // Bulkhead rails down both edges, nearest to the viewer, a bolted clamp every 60 lines.
    const Ramp rail = MakeRamp(Rgb(62, 50, 96));
    constexpr int railCols[14] = {0, 2, 4, 4, 3, 3, 3, 2, 2, 2, 1, 1, 1, 0};
    for (int y = 0; y < img.h; ++y)
        for (int i = 0; i < 14; ++i) {
            int idx = railCols[i];
            const int inRow = y % 60;
            if (inRow >= 26 && inRow < 34 && i > 1 && i < 13) idx = inRow == 26 ? 5 : inRow == 33 ? 0 : 3;
            img.set(i, y, rail[size_t(idx)]);
            img.set(img.w - 1 - i, y, rail[size_t(idx == 5 ? 4 : idx)]);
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

// The game-over band, 55 x 10: stretched over 5 times as wide and, as it opens, up to 27
// times as tall. So its letters are drawn square on the pixel grid, stems and bars only, which
// a stretch makes tall and clean rather than stepped, and with nothing beside a stroke (a
// one-pixel shadow would stretch as wide as the stem); each row is one colour band of the
// letters' chrome and of the backing, so the bands widen together as the band opens.
void GameOverBand(Image& img, int x0, int y0)
{
    static constexpr const char* Glyphs[][6] = {
        {".####", "#....", "#.###", "#...#", "#...#", ".###."},  // G
        {".###.", "#...#", "#...#", "#####", "#...#", "#...#"},  // A
        {"#####", "#.#.#", "#.#.#", "#.#.#", "#.#.#", "#.#.#"},  // M
        {"#####", "#....", "####.", "#....", "#....", "#####"},  // E
        {},                                                      // space
        {".###.", "#...#", "#...#", "#...#", "#...#", ".###."},  // O
        {"#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."},  // V
        {"#####", "#....", "####.", "#....", "#....", "#####"},  // E
        {"####.", "#...#", "#...#", "####.", "#..#.", "#...#"},  // R
    };
    constexpr int W = 55, H = 10, Top = 2;  // the letters stand on rows 2 to 7
    const Color backing[H] = {Rgb(230, 90, 96), Rgb(128, 22, 42), Rgb(104, 16, 36), Rgb(96, 14, 33), Rgb(88, 12, 30),
                              Rgb(80, 10, 28), Rgb(72, 10, 26), Rgb(64, 8, 24), Rgb(46, 6, 18), Rgb(28, 4, 12)};
    const Color chrome[6] = {Rgb(255, 252, 228), Rgb(255, 234, 160), Rgb(255, 204, 96),
                             Rgb(255, 164, 60), Rgb(238, 112, 48), Rgb(196, 70, 40)};
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) img.set(x0 + x, y0 + y, backing[y]);
    // Frame sides: lit on the left, in shade on the right.
    for (int y = 1; y < H - 1; ++y) img.set(x0, y0 + y, Mix(backing[y], Rgb(255, 150, 150), 0.35f)), img.set(x0 + W - 1, y0 + y, backing[H - 1]);
    int x = 3;
    for (const auto& glyph : Glyphs) {
        if (!glyph[0]) {
            x += 2;
            continue;
        }
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 5; ++col)
                if (glyph[row][col] == '#') img.set(x0 + x + col, y0 + Top + row, chrome[row]);
        x += 6;
    }
}

// The panel's small figures are drawn pixel by pixel for their 10-pixel row: a font at that size
// rounds its strokes into each other (its N came out as an H). Each glyph is '#' for a lit pixel.
using PixelGlyph = std::vector<const char*>;

const PixelGlyph SmallDigits[10] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."},  // 0
    {"..#..", ".##..", "#.#..", "..#..", "..#..", "..#..", "..#..", "#####"},  // 1
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#....", "#####"},  // 2
    {".###.", "#...#", "....#", "..##.", "....#", "....#", "#...#", ".###."},  // 3
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#.", "...#."},  // 4
    {"#####", "#....", "#....", "####.", "....#", "....#", "#...#", ".###."},  // 5
    {".###.", "#....", "#....", "####.", "#...#", "#...#", "#...#", ".###."},  // 6
    {"#####", "....#", "...#.", "...#.", "..#..", "..#..", "..#..", "..#.."},  // 7
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", "#...#", ".###."},  // 8
    {".###.", "#...#", "#...#", "#...#", ".####", "....#", "....#", ".###."},  // 9
};
const PixelGlyph LabelB = {"###.", "#..#", "#..#", "###.", "#..#", "#..#", "###."};
const PixelGlyph LabelO = {".##.", "#..#", "#..#", "#..#", "#..#", "#..#", ".##."};
const PixelGlyph LabelM = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
const PixelGlyph LabelE = {"####", "#...", "#...", "###.", "#...", "#...", "####"};
const PixelGlyph LabelN = {"#...#", "##..#", "##..#", "#.#.#", "#..##", "#..##", "#...#"};

int GlyphWidth(const PixelGlyph& g) { return int(std::string_view(g[0]).size()); }

// The glyphs side by side, one clear column apart.
int GlyphsWidth(std::initializer_list<const PixelGlyph*> glyphs)
{
    int w = -1;
    for (const PixelGlyph* g : glyphs) w += GlyphWidth(*g) + 1;
    return w;
}

// The glyphs side by side, one clear column apart, as one mask.
Mask StampGlyphs(std::initializer_list<const PixelGlyph*> glyphs)
{
    int h = 0;
    for (const PixelGlyph* g : glyphs) h = std::max(h, int(g->size()));
    Mask m(GlyphsWidth(glyphs), h);
    int x = 0;
    for (const PixelGlyph* g : glyphs) {
        for (int row = 0; row < int(g->size()); ++row)
            for (int col = 0; col < GlyphWidth(*g); ++col)
                if ((*g)[size_t(row)][col] == '#') m.set(x + col, row, 255);
        x += GlyphWidth(*g) + 1;
    }
    return m;
}

// A near-black ring on every pixel touching a lit one (sides and corners) keeps a figure's
// shape over a white or yellow burst as well as over space. The glyphs leave the ring room
// inside their cells.
Text::Style Ringed(Color top, Color bottom, Color ring)
{
    Text::Style s{top, bottom, ring};
    s.squareOutline = true;
    return s;
}

// Small digits, the game-over band, star dashes and the two panel labels on rows 70-79.
void PanelSheet(Image& img)
{
    // Digits: 5 x 8 in the 7 x 10 cells at (7 d + 8, 70), the ring on the cell's border. The 7's
    // top bar on row 71 doubles as the panel's small minus sign.
    const Text::Style digit = Ringed(Rgb(255, 255, 255), Rgb(170, 220, 255), Rgb(12, 16, 40));
    for (int d = 0; d < 10; ++d) Text::Paint(img, StampGlyphs({&SmallDigits[d]}), 7 * d + 9, 71, digit);
    GameOverBand(img, 81, 70);
    const Color stars[7] = {Rgb(255, 255, 255), Rgb(180, 200, 255), Rgb(110, 140, 255), Rgb(255, 240, 150),
                            Rgb(255, 170, 90), Rgb(255, 110, 110), Rgb(120, 240, 255)};
    for (int c = 0; c < 7; ++c) {
        int x = 139 + 3 * c;
        for (int i = 0; i < 3; ++i) img.set(x + i, 75, stars[c]);
        img.set(x + 1, 74, Scale(stars[c], 0.5f)), img.set(x + 1, 76, Scale(stars[c], 0.5f));
    }
    // Labels: 7 rows high on the digits' baseline (rows 72-78), centred in their 24-wide cells.
    const Text::Style label = Ringed(Rgb(255, 224, 120), Rgb(255, 164, 56), Rgb(40, 18, 10));
    const Mask bomb = StampGlyphs({&LabelB, &LabelO, &LabelM, &LabelB}), energy = StampGlyphs({&LabelE, &LabelN});
    Text::Paint(img, bomb, 170 + (24 - bomb.w) / 2, 72, label);
    Text::Paint(img, energy, 200 + (24 - energy.w) / 2, 72, label);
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
    else if (stem == "LAYERSTAGE5") ShaftLayer(img, {Shaft::Magma, Rgb(92, 54, 40), Rgb(255, 140, 50), Rgb(44, 24, 22), 51});
    else if (stem == "LAYERSTAGE6") ShaftLayer(img, {Shaft::Works, Rgb(72, 76, 104), Rgb(150, 200, 255), Rgb(28, 32, 50), 52});
    else if (stem == "LAYERSTAGE7") ShaftLayer(img, {Shaft::Crystal, Rgb(48, 84, 96), Rgb(120, 240, 220), Rgb(16, 36, 42), 53});
    else if (stem == "LAYERSTAGE8") CoreLayer(img);
    else if (stem == "LAYERVERTICAL") CloudLayer(img);
    else if (stem == "TITLEC") Title(img, false);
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
