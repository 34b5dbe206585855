// Enemy and boss shots: bright glowing cores with dark rims so they read over every
// background. Animated sheets hold their frames side by side (or one below the other).
#include <algorithm>
#include <cmath>

#include "assets/GenArt.h"

namespace Gen {

namespace {

constexpr float Pi = 3.14159265f;

// The near-black outline of a shot of colour c.
Color Rim(Color c) { return Mix(Scale(c, 0.2f), Rgb(14, 8, 26), 0.5f); }

Gradient Glow(Color c)
{
    return {{0.f, Scale(c, 0.55f)}, {0.25f, Scale(c, 0.8f)}, {0.5f, c}, {0.8f, Mix(c, Rgb(255, 255, 255), 0.6f)}, {1.05f, Rgb(255, 255, 255)}};
}

// A round bullet with a spinning highlight; `phase` 0..1 turns it.
void Orb(Image& img, float cx, float cy, float r, Color c, float phase, int prongs = 0)
{
    Field f(img.w, img.h);
    Blob(f, cx, cy, r, r, 1.0f, 1.4f);
    if (prongs) {
        for (int k = 0; k < prongs; ++k) {
            float a = (phase + float(k) / prongs) * 2 * Pi;
            Streak(f, cx, cy, cx + std::cos(a) * r * 1.05f, cy + std::sin(a) * r * 1.05f, r * 0.3f, 0.45f);
        }
    } else {
        float a = phase * 2 * Pi;
        Blob(f, cx + std::cos(a) * r * 0.35f, cy + std::sin(a) * r * 0.35f, r * 0.35f, r * 0.35f, 0.35f);
    }
    MapField(img, f, Glow(c), 0.2f, 5);
    // Dark rim keeps it readable on bright backgrounds.
    Image rimmed = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (img.get(x, y)) continue;
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            if (dx * dx + dy * dy > (r + 2) * (r + 2)) continue;
            if (img.get(x - 1, y) || img.get(x + 1, y) || img.get(x, y - 1) || img.get(x, y + 1))
                rimmed.set(x, y, Rim(c));
        }
    img = rimmed;
}

// Each frame is painted in a picture of its own cell, so no glow or rim spills into the
// next frame, whose draw would show it as a stray pixel.
void Sheet(Image& img, int cell, int frames, Color c, float radius, int prongs, int period)
{
    for (int f = 0; f < frames; ++f) {
        float phase = float(f % period) / float(period);
        float pulse = 1.f + 0.08f * std::sin(phase * 2 * Pi * 2);
        Image one(cell, cell);
        Orb(one, cell / 2.f, cell / 2.f, radius * pulse, c, phase, prongs);
        Blit(img, one, f * cell, 0);
    }
}

// A small shot that reads over any background: a white-hot core, a pale ring, the shot's
// full colour, a darker edge band and a near-black outline all round.
void Pellet(Image& img, const Mask& shape, Color c, float coreX, float coreY, float coreR)
{
    const Color white = Rgb(255, 255, 255);
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (shape.get(x, y) < 128) continue;
            const bool edge = shape.get(x - 1, y) < 128 || shape.get(x + 1, y) < 128 || shape.get(x, y - 1) < 128 ||
                              shape.get(x, y + 1) < 128;
            const float dx = x + 0.5f - coreX, dy = y + 0.5f - coreY, q = std::sqrt(dx * dx + dy * dy) / coreR;
            Color col = c;
            if (edge) col = Scale(c, 0.7f);
            else if (q < 1.f) col = Mix(c, white, 0.92f);
            else if (q < 1.7f) col = Mix(c, white, 0.55f);
            img.set(x, y, col);
        }
    OutlineOpaque(img, Rim(c));
}

void RoundPellet(Image& img, float cx, float cy, float r, Color c)
{
    Mask m(img.w, img.h);
    MaskEllipse(m, cx, cy, r, r);
    Pellet(img, m, c, cx, cy, r * 0.36f);
}

// A strip of round shots, each cell with a glint turning round the rim.
void GlintSheet(Image& img, int cell, int frames, Color c, float radius)
{
    const float mid = cell / 2.f;
    for (int f = 0; f < frames; ++f) {
        Image one(cell, cell);
        RoundPellet(one, mid, mid, radius, c);
        const float a = float(f) / float(frames) * 2 * Pi, gr = radius * 0.62f;
        const int gx = int(std::floor(mid + std::cos(a) * gr)), gy = int(std::floor(mid + std::sin(a) * gr));
        one.set(gx, gy, Mix(c, Rgb(255, 255, 255), 0.85f));
        one.set(gx + (std::cos(a) < 0 ? 1 : -1), gy, Mix(c, Rgb(255, 255, 255), 0.5f));
        Blit(img, one, f * cell, 0);
    }
}

// A falling drop: round below, drawn to a point above.
void DropPellet(Image& img, float cx, float cy, float r, Color c)
{
    Mask m(img.w, img.h);
    MaskEllipse(m, cx, cy, r, r);
    MaskPoly(m, {{cx, cy - r * 1.6f}, {cx + r * 0.72f, cy - r * 0.55f}, {cx - r * 0.72f, cy - r * 0.55f}});
    Pellet(img, m, c, cx, cy + r * 0.1f, r * 0.42f);
}

// A four-pointed star.
void StarPellet(Image& img, float cx, float cy, float r, Color c)
{
    Poly p;
    for (int k = 0; k < 8; ++k) {
        const float a = k * Pi / 4, rad = k % 2 ? r * 0.64f : r;
        p.push_back({cx + std::cos(a) * rad, cy + std::sin(a) * rad});
    }
    Mask m(img.w, img.h);
    MaskPoly(m, p);
    Pellet(img, m, c, cx, cy, r * 0.34f);
}

// An arrowhead bolt pointing along `angle` (degrees; 180 = left), for fan cells.
void Arrow(Image& img, float cx, float cy, float len, float angle, Color c)
{
    float a = angle * Pi / 180.f, dx = std::cos(a), dy = std::sin(a), px = -dy, py = dx;
    Field f(img.w, img.h);
    Streak(f, cx - dx * len * 0.5f, cy - dy * len * 0.5f, cx + dx * len * 0.3f, cy + dy * len * 0.3f, len * 0.16f, 0.6f);
    MapField(img, f, Glow(c), 0.2f, 4);
    Mask m(img.w, img.h);
    MaskPoly(m, {{cx + dx * len * 0.5f, cy + dy * len * 0.5f},
                 {cx + px * len * 0.22f, cy + py * len * 0.22f},
                 {cx + dx * len * 0.1f, cy + dy * len * 0.1f},
                 {cx - px * len * 0.22f, cy - py * len * 0.22f}});
    PaintShaded(img, m, MakeRamp(Mix(c, Rgb(255, 255, 255), 0.35f)), {-0.5f, -0.9f, 1, 0.1f, true, Rim(c)});
    OutlineOpaque(img, Rim(c));
}

void ArrowRow(Image& img, int cells, int cell, float fromAngle, float toAngle, Color c)
{
    for (int i = 0; i < cells; ++i) {
        float a = cells > 1 ? fromAngle + (toAngle - fromAngle) * i / (cells - 1) : fromAngle;
        Image one(cell, cell);
        Arrow(one, cell / 2.f, cell / 2.f, cell * 0.8f, a, c);
        Blit(img, one, i * cell, 0);
    }
}

// A body of light from a head to a tail, narrowing and dimming towards the tail, with a
// white core line that fades out along it.
void TaperedBody(Field& f, float hx, float hy, float tx, float ty, float thick)
{
    const float lx = tx - hx, ly = ty - hy, len2 = std::max(1e-4f, lx * lx + ly * ly);
    for (int py = 0; py < f.h; ++py)
        for (int px = 0; px < f.w; ++px) {
            const float ux = px + 0.5f - hx, uy = py + 0.5f - hy;
            const float s = std::clamp((ux * lx + uy * ly) / len2, 0.f, 1.f);
            const float ex = ux - s * lx, ey = uy - s * ly, r = thick * (1.f - 0.35f * s), e2 = ex * ex + ey * ey;
            f.add(px, py, (0.62f - 0.15f * s) * std::exp(-2.f * e2 / (r * r)) +
                              0.5f * (1.f - s) * std::exp(-2.f * e2 / (0.12f * r * r)));
        }
}

// An energy bolt across a cell at an angle: a white-hot head at the leading (left) end and a
// body that narrows and cools towards its tail, outlined dark.
void BoltCell(Image& img, float x, float y, float w, float h, float angle, Color c, float thick)
{
    float a = angle * Pi / 180.f, dx = std::cos(a), dy = std::sin(a);
    float cx = x + w / 2, cy = y + h / 2, half = std::min(w * 0.42f, std::fabs(dx) > 0.01f ? (h * 0.42f) / std::max(0.2f, std::fabs(dy)) : w);
    half = std::min(half, w * 0.42f);
    const float hx = cx + dx * half * 0.8f, hy = cy + dy * half * 0.8f;  // the head
    Field f(img.w, img.h);
    TaperedBody(f, hx, hy, cx - dx * half, cy - dy * half, thick);
    Blob(f, hx, hy, thick * 1.2f, thick * 1.2f, 0.8f);
    MapField(img, f, Glow(c), 0.2f, 5);
    OutlineOpaque(img, Rim(c));
}

// A plasma comet flying left in a 60 x 60 cell at (ox, oy): a heavy ball with a white
// heart, a short tail and sparks trailing off it.
void Comet(Image& img, int ox, int oy, Color c, uint64_t seed)
{
    Image cell(60, 60);
    Field f(60, 60);
    TaperedBody(f, 22, 30, 57, 30, 7);
    Blob(f, 22, 30, 11, 10, 1.25f, 1.6f);
    Rng r(seed);
    for (int k = 0; k < 5; ++k) {
        const float x = r.range(32, 54), y = 30 + r.range(-9, 9);
        Streak(f, x, y, x + r.range(3, 6), y, 0.9f, 0.6f);
    }
    MapField(cell, f, Glow(c), 0.2f, 6);
    OutlineOpaque(cell, Rim(c));
    Blit(img, cell, ox, oy);
}

// A ball of lightning: a hot centre with forked arcs crackling out of it.
void SparkBall(Image& img, Color c, uint64_t seed)
{
    Rng r(seed);
    Field f(img.w, img.h);
    const float cx = img.w / 2.f, cy = img.h / 2.f;
    Blob(f, cx, cy, 8, 8, 1.3f, 1.6f);
    for (int k = 0; k < 7; ++k) {
        float a = (k + r.range(-0.3f, 0.3f)) * 2 * Pi / 7, x = cx, y = cy;
        const int steps = 3 + r.below(2);
        for (int i = 0; i < steps; ++i) {
            a += r.range(-0.7f, 0.7f);
            const float len = r.range(5, 8), nx = x + std::cos(a) * len, ny = y + std::sin(a) * len;
            Streak(f, x, y, nx, ny, 1.6f, 0.75f - 0.1f * i);
            if (i == 1 && r.below(2) == 0)
                Streak(f, nx, ny, nx + std::cos(a + 0.9f) * 5, ny + std::sin(a + 0.9f) * 5, 1.2f, 0.5f);
            x = nx, y = ny;
        }
    }
    MapField(img, f, Glow(c), 0.22f, 5);
    OutlineOpaque(img, Rim(c));
}

// A horizontal beam revealed from its left end: bright head, steady body.
void Beam(Image& img, Color c, float thick)
{
    Field f(img.w, img.h);
    float cy = img.h / 2.f;
    Streak(f, 6, cy, img.w - 4.f, cy, thick, 0.7f);
    Streak(f, 6, cy, img.w - 4.f, cy, thick * 0.4f, 0.4f);
    Blob(f, 8, cy, thick * 1.6f, thick * 1.4f, 0.6f);
    MapField(img, f, Glow(c), 0.18f, 5);
    OutlineOpaque(img, Rim(c));
}

// The stage-1 boss's beam, six 600 x 80 frames a sheet. It leaves a ball of light at the right
// end, whole inside the frame so the end reads as a source and not a cut, and runs along row
// 35, the middle of the band it kills in and halfway between the lightning strips over it.
constexpr float BeamY = 35, MuzzleX = 560;

Gradient BeamGlow()
{
    return {{0.f, Rgb(44, 12, 92)},      {0.16f, Rgb(92, 28, 196)},   {0.34f, Rgb(146, 72, 255)},
            {0.52f, Rgb(132, 160, 255)}, {0.7f, Rgb(160, 226, 255)},  {0.86f, Rgb(232, 248, 255)},
            {1.f, Rgb(255, 255, 255)}};
}

// A beam body of half-width `radius` into the field: its edge ripples with waves that run to
// the left, a whole wavelength over the six frames so the loop has no seam; bright knots flow
// along the core the same way; and the edge flickers from frame to frame.
void BeamBody(Field& f, float radius, float strength, int frame, uint32_t seed)
{
    const float ph = frame / 6.f;
    for (int x = 0; x < int(MuzzleX); ++x) {
        const float u = x + 0.5f;
        const float wave = 0.11f * std::sin(2 * Pi * (u / 150.f + ph)) + 0.06f * std::sin(2 * Pi * (u / 60.f + 2 * ph));
        const float flicker = 0.18f * (Noise2(u * 0.08f, frame * 5.3f, 0, 0, seed) - 0.5f);
        const float r = radius * (1.f + wave + flicker);
        float knot = std::max(0.f, std::sin(2 * Pi * (u / 100.f + ph)));
        knot *= knot * knot;
        // Streaks inside the glow, drawn out along the flow.
        const float streak = std::sin(2 * Pi * (u / 38.f + 2 * ph)) > 0.35f ? 0.12f : 0.f;
        for (int y = 0; y < f.h; ++y) {
            const float d = std::fabs(y + 0.5f - BeamY) / r;
            if (d >= 1.f) continue;
            float v = strength * 1.18f * std::exp(-3.f * d * d) + 0.3f * knot * (1.f - d);
            if (d > 0.5f && d < 0.6f) v += streak * strength;
            f.v[size_t(y) * f.w + x] += v;
        }
    }
}

// Loose sparks around the beam's edge, different on every frame.
void BeamFringe(Image& img, float radius, int frame, uint32_t seed)
{
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < int(MuzzleX) - 6; ++x) {
            const float d = std::fabs(y + 0.5f - BeamY) / radius;
            if (d < 0.85f || d > 1.3f || img.get(x, y)) continue;
            const float n = Noise2(x * 0.3f, y * 0.5f + frame * 9.1f, 0, 0, seed + 7);
            if (n > 0.7f + 0.3f * (d - 0.85f)) img.set(x, y, n > 0.8f ? Rgb(170, 140, 255) : Rgb(104, 50, 220));
        }
}

// A flare at the mouth with short rays that turn from frame to frame.
void Muzzle(Field& f, float radius, int frame)
{
    Blob(f, MuzzleX, BeamY, radius, radius * 0.85f, 1.3f, 1.3f);
    for (int k = 0; k < 5; ++k) {
        const float a = (k / 5.f + frame * 0.07f) * 2 * Pi;
        Streak(f, MuzzleX, BeamY, MuzzleX + std::cos(a) * radius * 1.4f, BeamY + std::sin(a) * radius * 1.1f,
               radius * 0.16f + 1.f, 0.5f);
    }
}

void BeamFrame(Image& sheet, int row, const Field& f, float radius)
{
    Image frame(600, 80);
    MapField(frame, f, BeamGlow(), 0.07f, 9);
    OutlineOpaque(frame, Rgb(34, 10, 70));  // keeps the edge clear over the bright ground
    BeamFringe(frame, radius, row, 4100);
    Blit(sheet, frame, 0, row * 80);
}

// HLB11: the killing beam.
void BeamFull(Image& img)
{
    for (int r = 0; r < 6; ++r) {
        Field f(600, 80);
        BeamBody(f, 25, 1.f, r, 4000);
        Muzzle(f, 25 + (r % 2), r);
        BeamFrame(img, r, f, 25);
    }
}

// HLB1: the charge, frame 0 the faintest; the fade plays the frames backwards. A sighting
// beam thickens while sparks are drawn in to a growing flare at the mouth.
void BeamCharge(Image& img)
{
    for (int r = 0; r < 6; ++r) {
        const float t = (r + 1) / 6.f;
        Field f(600, 80);
        BeamBody(f, 2.5f + 9 * t, 0.45f + 0.4f * t, r, 4200);
        Muzzle(f, 5 + 12 * t, r);
        Rng rng(4300 + r);
        for (int k = 0; k < 14; ++k) {
            const float a = rng.range(0.6f, 2 * Pi - 0.6f) + Pi, dist = rng.range(20, 90) * (1.25f - t);
            const float x = MuzzleX + std::cos(a) * dist * 1.8f, y = BeamY + std::sin(a) * dist * 0.45f;
            const float tail = 0.35f;
            Streak(f, x, y, x + (MuzzleX - x) * tail, y + (BeamY - y) * tail, 1.1f, 0.75f);
        }
        BeamFrame(img, r, f, 2.5f + 9 * t);
    }
}

void BeamEdges(Image& img)
{
    for (int u = 0; u < 4; ++u) {
        Rng r(900 + u);
        Field f(600, 45);
        float y = 22;
        for (int x = 0; x < 600; x += 12) {
            float ny = 22 + r.range(-12, 12);
            // A soft violet glow around a thin white-hot core, and now and then a short fork.
            Streak(f, float(x), y, float(x + 12), ny, 5.5f, 0.3f);
            Streak(f, float(x), y, float(x + 12), ny, 1.4f, 0.9f);
            if (r.below(4) == 0) Streak(f, float(x + 12), ny, float(x + 26), ny + r.range(-10, 10), 1.2f, 0.55f);
            y = ny;
        }
        Image strip(600, 45);
        MapField(strip, f, {{0.f, Rgb(60, 30, 130)}, {0.3f, Rgb(140, 90, 255)}, {0.6f, Rgb(190, 200, 255)}, {0.9f, Rgb(255, 255, 255)}}, 0.16f, 5);
        Blit(img, strip, 0, u * 45);
    }
}

// A ring element (drawn rotated): a curved blade with a glowing centre.
void RingElement(Image& img, Color c)
{
    const float cx = 29.5f, cy = 29.5f;
    Mask m(img.w, img.h);
    for (int k = 0; k < 3; ++k) {
        float a = k * 2 * Pi / 3;
        Poly blade{{cx + std::cos(a) * 8, cy + std::sin(a) * 8},
                   {cx + std::cos(a + 0.5f) * 27, cy + std::sin(a + 0.5f) * 27},
                   {cx + std::cos(a + 0.9f) * 10, cy + std::sin(a + 0.9f) * 10}};
        MaskPoly(m, blade);
    }
    PaintShaded(img, m, MakeRamp(c), {-0.5f, -0.9f, 2, 0.1f, true, 0});
    Orb(img, cx, cy, 9, Mix(c, Rgb(255, 255, 255), 0.3f), 0.1f);
}

// A falling bomb pointing along `angle`: a red shell with a hazard band behind its nose, a
// tail cone with box fins, and a lit warning lamp on the nose.
void Bomb(Image& img, float cx, float cy, float angle)
{
    const float a = angle * Pi / 180.f;
    Mask fins(img.w, img.h);
    MaskPoly(fins, Rotate({{cx - 6, cy - 3}, {cx - 15, cy - 8.5f}, {cx - 15, cy + 8.5f}, {cx - 6, cy + 3}}, angle, cx, cy));
    MaskPoly(fins, Rotate({{cx - 10, cy - 3}, {cx - 10, cy + 3}, {cx - 13, cy + 3}, {cx - 13, cy - 3}}, angle, cx, cy), 0);
    PaintShaded(img, fins, MakeRamp(Rgb(150, 156, 170)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    Poly body{{cx + 12, cy}, {cx + 11, cy - 3.5f}, {cx + 8, cy - 6}, {cx + 3, cy - 6.8f}, {cx - 5, cy - 6.5f},
              {cx - 11, cy - 3.5f}, {cx - 11, cy + 3.5f}, {cx - 5, cy + 6.5f}, {cx + 3, cy + 6.8f}, {cx + 8, cy + 6},
              {cx + 11, cy + 3.5f}};
    Mask m(img.w, img.h);
    MaskPoly(m, Rotate(body, angle, cx, cy));
    PaintShaded(img, m, MakeRamp(Rgb(196, 52, 44)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    // The hazard band: the body's pixels within a strip across it.
    Mask band(img.w, img.h);
    MaskPoly(band, Rotate({{cx + 2, cy - 9}, {cx + 5, cy - 9}, {cx + 5, cy + 9}, {cx + 2, cy + 9}}, angle, cx, cy));
    for (size_t i = 0; i < band.m.size(); ++i) band.m[i] = std::min(band.m[i], m.m[i]);
    PaintShaded(img, band, MakeRamp(Rgb(250, 200, 50)), {-0.5f, -0.9f, 1, 0.2f, false, 0});
    // The lamp.
    const float lx = cx + std::cos(a) * 8.5f, ly = cy + std::sin(a) * 8.5f;
    Field f(img.w, img.h);
    Blob(f, lx, ly, 2.2f, 2.2f, 1.2f);
    MapField(img, f, {{0.f, Rgb(255, 120, 60)}, {0.6f, Rgb(255, 230, 140)}, {1.f, Rgb(255, 255, 240)}}, 0.35f, 3);
}

// Red-hot fragments of metal: jagged shards cooling from a glowing corner to dark metal, with
// hot edges and a white-hot spot.
void Shards(Image& img, int cells, int cell, Color c, uint64_t seed)
{
    Rng r(seed);
    const Color hot = Rgb(255, 150, 50), ember = Rgb(210, 70, 30);
    for (int i = 0; i < cells; ++i) {
        const float cx = cell / 2.f, cy = cell / 2.f;
        // A long splinter: two points and ragged sides.
        const float L = cell * r.range(0.34f, 0.42f), W = cell * r.range(0.14f, 0.2f);
        const Poly p{{cx + L, cy + r.range(-1, 1)},          {cx + 0.25f * L, cy + W},
                     {cx - 0.3f * L, cy + r.range(0.5f, 0.9f) * W}, {cx - L, cy + r.range(-2, 2)},
                     {cx - 0.4f * L, cy - r.range(0.6f, 1.f) * W}, {cx + 0.1f * L, cy - r.range(0.3f, 0.6f) * W},
                     {cx + 0.45f * L, cy - W}};
        Mask m(cell, cell);
        MaskPoly(m, Rotate(p, i * 51.f, cx, cy));
        // The heat comes from one side, turning from shard to shard.
        const float ha = i * 2.3f, hx = std::cos(ha), hy = std::sin(ha);
        float lo = 1e9f, hi = -1e9f;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x)
                if (m.get(x, y) >= 128) lo = std::min(lo, x * hx + y * hy), hi = std::max(hi, x * hx + y * hy);
        Image one(cell, cell);
        int spotX = 0, spotY = 0;
        float spot = -1e9f;
        for (int y = 0; y < cell; ++y)
            for (int x = 0; x < cell; ++x) {
                if (m.get(x, y) < 128) continue;
                const float t = (x * hx + y * hy - lo) / std::max(1.f, hi - lo);
                const bool edge = m.get(x + 1, y) < 128 || m.get(x, y + 1) < 128 || m.get(x - 1, y) < 128 ||
                                  m.get(x, y - 1) < 128;
                const float q = std::clamp(t * 4.f + (((x ^ y) & 1) ? 0.25f : -0.25f), 0.f, 3.f);
                const Color col0[4] = {c, Mix(c, ember, 0.35f), Mix(c, ember, 0.7f), ember};
                Color col = col0[int(q)];
                if (edge) col = t > 0.4f ? Rgb(255, 210, 110) : hot;
                one.set(x, y, col);
                if (!edge && t > spot) spot = t, spotX = x, spotY = y;
            }
        one.set(spotX, spotY, Rgb(255, 250, 220));
        one.set(spotX - int(std::lround(hx)), spotY - int(std::lround(hy)), Rgb(255, 220, 130));
        OutlineOpaque(one, Rim(hot));
        Blit(img, one, i * cell, 0);
    }
}

}  // namespace

bool PaintShot(std::string_view stem, Image& img)
{
    const Color pink = Rgb(255, 70, 150), yellow = Rgb(255, 210, 50), cyan = Rgb(60, 220, 255);
    const Color orange = Rgb(255, 130, 40), green = Rgb(110, 255, 90), violet = Rgb(190, 90, 255), red = Rgb(255, 60, 50);
    if (stem == "VAL11") RoundPellet(img, 8, 8, 6.2f, pink);
    else if (stem == "VAL12") DropPellet(img, 8, 9.5f, 5.2f, yellow);
    else if (stem == "VAL13") StarPellet(img, 8, 8, 7.2f, cyan);
    else if (stem == "VAL1") Sheet(img, 16, 16, pink, 6, 3, 16);
    else if (stem == "VAL2") Sheet(img, 16, 16, orange, 6, 2, 16);
    else if (stem == "VAL3") Sheet(img, 16, 16, green, 6, 4, 16);
    else if (stem == "VAL1624") GlintSheet(img, 16, 24, red, 6.2f);
    else if (stem == "VAL201") Sheet(img, 20, 10, violet, 7.5f, 3, 7);  // cells 7 to 9 repeat 0 to 2
    else if (stem == "VAL2014") Sheet(img, 20, 14, cyan, 7.5f, 2, 14);
    else if (stem == "VAL2024") Sheet(img, 20, 24, yellow, 7.5f, 4, 24);
    else if (stem == "DROPSHOT") RoundPellet(img, 10, 10, 8.2f, orange);
    // Bolts fly left (180 degrees); a rising stream's angle is above 180, a falling one's
    // below, by the slope its pool flies at (steps up or down per step left).
    else if (stem == "BLZ1") BoltCell(img, 0, 0, 60, 60, 180, yellow, 6);
    else if (stem == "BLZ2") BoltCell(img, 0, 0, 60, 60, 180 - SlopeDeg(4, 20), yellow, 6);
    else if (stem == "BLZ3") BoltCell(img, 0, 0, 60, 60, 180 + SlopeDeg(4, 20), yellow, 6);
    else if (stem == "BLZS1") BoltCell(img, 0, 0, 60, 40, 180, pink, 4.5f);
    else if (stem == "BLZS2") BoltCell(img, 0, 0, 60, 40, 180 + SlopeDeg(3, 10), pink, 4.5f);
    else if (stem == "BLZS3") BoltCell(img, 0, 0, 60, 40, 180 - SlopeDeg(3, 10), pink, 4.5f);
    else if (stem == "BLZS1_1") BoltCell(img, 0, 0, 60, 40, 180, green, 4.5f);
    else if (stem == "BLZS1_2") BoltCell(img, 0, 0, 60, 40, 180 + SlopeDeg(5, 20), green, 4.5f);
    else if (stem == "BLZS1_3") BoltCell(img, 0, 0, 60, 40, 180 - SlopeDeg(5, 20), green, 4.5f);
    else if (stem == "BLZS2_1") BoltCell(img, 0, 0, 140, 40, 180, orange, 5);
    else if (stem == "BLZS2_2") BoltCell(img, 0, 0, 140, 40, 180 + SlopeDeg(5, 10), orange, 5);
    else if (stem == "BLZS2_3") BoltCell(img, 0, 0, 140, 40, 180 - SlopeDeg(5, 10), orange, 5);
    else if (stem == "BLZS10") SparkBall(img, yellow, 10);
    else if (stem == "BLZS11") SparkBall(img, cyan, 11);
    else if (stem == "BLZS12") Beam(img, green, 5);
    else if (stem == "LZ1") Beam(img, red, 5);
    else if (stem == "BSLZ2" || stem == "BSLZ2_1" || stem == "BSLZ2_2") {
        Color c = stem == "BSLZ2" ? cyan : stem == "BSLZ2_1" ? green : violet;
        Comet(img, 0, 0, c, 21);
        Comet(img, 0, 60, c, 22);
    } else if (stem == "BLZBS2_7" || stem == "BLZBS2_5") {
        int cells = stem == "BLZBS2_7" ? 7 : 5;
        for (int p = 0; p < cells; ++p) {
            Image cell(40, 40);
            Arrow(cell, 20, 20, 32, 135 + 90.f * p / (cells - 1), stem == "BLZBS2_7" ? cyan : violet);
            Blit(img, cell, 0, p * 40);
        }
    } else if (stem == "BOMBPAIR") {
        for (int i = 0; i < 7; ++i) Bomb(img, i * 40 + 20.f, 20, 90 + (i - 3) * 25.f);
    } else if (stem == "FANSTAGE5") ArrowRow(img, 5, 40, 140, 220, orange);
    else if (stem == "FANSTAGE6") ArrowRow(img, 5, 40, 140, 220, green);
    else if (stem == "FANSTAGE8") ArrowRow(img, 5, 40, 140, 220, violet);
    else if (stem == "SHRAPNEL") Shards(img, 7, 40, Rgb(120, 104, 100), 77);
    else if (stem == "HLB1") BeamCharge(img);
    else if (stem == "HLB11") BeamFull(img);
    else if (stem == "HLBT1") BeamEdges(img);
    else if (stem == "BLW21") RingElement(img, cyan);
    else if (stem == "BLW31") RingElement(img, orange);
    else return false;
    return true;
}

}  // namespace Gen
