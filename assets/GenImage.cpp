/*
 * Draws the generator's pictures in software. Shapes are first rasterised into coverage masks as
 * polygon scanlines, ellipses, capsules and dilations. They are then painted into keyed RGB
 * images, either flat or through a six-colour ramp chosen per pixel from height, light-facing
 * edges and an ordered dither. Glows build up Gaussian-shaped intensity in a float Field that is
 * mapped through a gradient, optionally quantised to dithered levels. Hashed value noise gives
 * repeatable texture, the copy, resize and flip helpers treat colour 0 as see-through, and the
 * result is written as a 24-bit BMP whose opaque pixels are lifted off the key.
 */
#include "assets/GenImage.h"

#include <algorithm>
#include <cmath>

namespace Gen {

Color Mix(Color a, Color b, float t)
{
    auto m = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return Rgb(m(R(a), R(b)), m(G(a), G(b)), m(B(a), B(b)));
}

// Factors above 1 brighten, and any channel passing 255 saturates through Rgb's clamp.
Color Scale(Color c, float f)
{
    return Rgb(int(std::lround(R(c) * f)), int(std::lround(G(c) * f)), int(std::lround(B(c) * f)));
}

// Channel-wise sum clamped at 255 by Rgb, so an overflow never carries into the neighbouring
// channel.
Color Add(Color a, Color b) { return Rgb(R(a) + R(b), G(a) + G(b), B(a) + B(b)); }

// ---- masks ---------------------------------------------------------------------------

void MaskPoly(Mask& m, const Poly& p, int value)
{
    // Fewer than three points enclose no area.
    if (p.size() < 3) return;
    float minY = p[0].y, maxY = p[0].y;
    for (auto& q : p) minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
    // Only rows inside the polygon's vertical span are scanned, clipped to the mask.
    int y0 = std::max(0, int(std::floor(minY))), y1 = std::min(m.h - 1, int(std::ceil(maxY)));
    std::vector<float> xs;
    for (int y = y0; y <= y1; ++y) {
        // Each row is sampled at its pixel centre.
        float sy = y + 0.5f;
        xs.clear();
        for (size_t i = 0; i < p.size(); ++i) {
            Pt a = p[i], b = p[(i + 1) % p.size()];
            // The half-open test (one end at or below sy, the other strictly above) counts a
            // vertex shared by two edges once. It also skips horizontal edges, whose b.y - a.y of
            // zero would otherwise be divided by.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
                xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
        }
        // Sorted crossings pair up as enter and exit under the even-odd rule, so overlapping loops
        // leave holes.
        std::sort(xs.begin(), xs.end());
        for (size_t i = 0; i + 1 < xs.size(); i += 2) {
            // A pixel is filled when its centre lies in [xs[i], xs[i+1]). Crossings 2.3 and 5.6
            // give xa = ceil(1.8) = 2 and xb = ceil(5.1) - 1 = 5, so pixels 2..5 are filled, whose
            // centres 2.5..5.5 fall inside.
            int xa = std::max(0, int(std::ceil(xs[i] - 0.5f)));
            int xb = std::min(m.w - 1, int(std::ceil(xs[i + 1] - 0.5f)) - 1);
            for (int x = xa; x <= xb; ++x) m.set(x, y, value);
        }
    }
}

void MaskEllipse(Mask& m, float cx, float cy, float rx, float ry, int value)
{
    // Zero or negative radii draw nothing and never reach the division below.
    if (rx <= 0 || ry <= 0) return;
    // The bounding box is grown by a pixel before clipping so truncation cannot trim the rim.
    int y0 = std::max(0, int(cy - ry - 1)), y1 = std::min(m.h - 1, int(cy + ry + 1));
    int x0 = std::max(0, int(cx - rx - 1)), x1 = std::min(m.w - 1, int(cx + rx + 1));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // The pixel centre's offset in radius units; the pixel is inside when it lies within
            // the unit circle.
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.f) m.set(x, y, value);
        }
}

void MaskRect(Mask& m, float x0, float y0, float x1, float y1, int value)
{
    // A rectangle goes through MaskPoly, so it keeps the same centre-sampling rule as any polygon.
    MaskPoly(m, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, value);
}

void MaskCapsule(Mask& m, float x0, float y0, float x1, float y1, float r, int value)
{
    float minx = std::min(x0, x1) - r - 1, maxx = std::max(x0, x1) + r + 1;
    float miny = std::min(y0, y1) - r - 1, maxy = std::max(y0, y1) + r + 1;
    // The pixel centre is projected onto the segment and the projection clamped to its ends; the
    // pixel is set when the leftover offset is within r. A zero-length segment (len2 0) uses t 0,
    // giving a disc around (x0, y0).
    float dx = x1 - x0, dy = y1 - y0, len2 = dx * dx + dy * dy;
    for (int y = std::max(0, int(miny)); y <= std::min(m.h - 1, int(maxy)); ++y)
        for (int x = std::max(0, int(minx)); x <= std::min(m.w - 1, int(maxx)); ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.f, 1.f) : 0.f;
            float ex = px - t * dx, ey = py - t * dy;
            if (ex * ex + ey * ey <= r * r) m.set(x, y, value);
        }
}

// Starts from a copy and switches on every pixel below 128 that has a covered neighbour within
// radius. The neighbourhood is a diamond (|dx| + |dy| <= radius) unless square. Reading neighbours
// from m rather than out limits growth to one radius per call.
Mask Dilate(const Mask& m, int radius, bool square)
{
    Mask out = m;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x) {
            // Pixels already covered keep their own value; only newly reached ones become 255.
            if (m.get(x, y) >= 128) continue;
            bool near = false;
            for (int dy = -radius; dy <= radius && !near; ++dy)
                for (int dx = -radius; dx <= radius && !near; ++dx)
                    if ((square || std::abs(dx) + std::abs(dy) <= radius) && m.get(x + dx, y + dy) >= 128)
                        near = true;
            if (near) out.set(x, y, 255);
        }
    return out;
}

// Appends the points in reverse order, reflected about y = axis, so the outline closes as one
// loop. For example, (0,2),(4,1) about axis 5 becomes (0,2),(4,1),(4,9),(0,8).
Poly MirrorY(const Poly& upper, float axis)
{
    Poly out = upper;
    for (auto it = upper.rbegin(); it != upper.rend(); ++it) out.push_back({it->x, 2 * axis - it->y});
    return out;
}

Poly Translate(Poly p, float dx, float dy)
{
    for (auto& q : p) q.x += dx, q.y += dy;
    return p;
}

Poly ScalePoly(Poly p, float sx, float sy, float ox, float oy)
{
    // Scales each point's distance from the origin (ox, oy), so that origin stays fixed.
    for (auto& q : p) q.x = ox + (q.x - ox) * sx, q.y = oy + (q.y - oy) * sy;
    return p;
}

Poly Rotate(Poly p, float deg, float ox, float oy)
{
    // Standard rotation about (ox, oy); because image y points down, a positive angle turns
    // clockwise on screen.
    float a = deg * 3.14159265f / 180.f, c = std::cos(a), s = std::sin(a);
    for (auto& q : p) {
        float x = q.x - ox, y = q.y - oy;
        q.x = ox + x * c - y * s;
        q.y = oy + x * s + y * c;
    }
    return p;
}

// ---- painting ------------------------------------------------------------------------

Ramp MakeRamp(Color base)
{
    // Darker entries are scaled down and pulled toward the cool colour, and brighter ones toward
    // the warm colour. Index 0 is the deepest shadow, 3 is base itself and 5 is the lightest.
    const Color cool = Rgb(28, 18, 58), warm = Rgb(255, 250, 222);
    return {Mix(Scale(base, 0.30f), cool, 0.45f), Mix(Scale(base, 0.52f), cool, 0.22f),
            Scale(base, 0.76f),                  base,
            Mix(base, warm, 0.32f),              Mix(base, warm, 0.62f)};
}

static const int Bayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Reads the table entry and centres it in its sixteenth, so entry 0 gives 0.03125 and entry 15
// gives 0.96875, never 0 or 1. Only the low two bits of x and y are used, so the pattern tiles
// every 4 pixels.
float Dither(int x, int y) { return (Bayer4[y & 3][x & 3] + 0.5f) / 16.f; }

static Color RampAt(const Ramp& r, float t, int x, int y)
{
    // v spans 0..5 across the six entries. For t 0.5, v is 2.5 and i is 2, and frac is (0.5 -
    // 0.38) / 0.24 = 0.5, so about half of each 4x4 tile is promoted to entry 3. Seams fall where
    // frac is between 0.38 and 0.62.
    float v = std::clamp(t, 0.f, 1.f) * 5.f;
    int i = int(std::floor(v));
    // Flat bands with a narrow dithered seam between them: cleaner than dithering all over.
    float frac = std::clamp((v - i - 0.38f) / 0.24f, 0.f, 1.f);
    if (frac > Dither(x, y)) ++i;
    return r[size_t(std::clamp(i, 0, 5))];
}

// First finds the covered rows so the vertical gradient spans the shape's own height. For each
// covered pixel it probes up to bevel steps toward the light; the first step leaving the mask
// marks a lit edge, with weight 1 at k = 1 falling to 1/bevel at k = bevel. The probe away from
// the light gives the shadow weight the same way, and both feed t for RampAt.
void PaintShaded(Image& img, const Mask& m, const Ramp& ramp, const Shade& s)
{
    int top = m.h, bottom = -1;
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.get(x, y) >= 128) top = std::min(top, y), bottom = std::max(bottom, y);
    // An empty mask leaves the image untouched.
    if (bottom < 0) return;
    float len = std::sqrt(s.lightX * s.lightX + s.lightY * s.lightY);
    float lx = s.lightX / len, ly = s.lightY / len;
    // Held at least 1 so a one-row shape does not divide by zero.
    float span = float(std::max(1, bottom - top));
    for (int y = top; y <= bottom; ++y)
        for (int x = 0; x < m.w; ++x) {
            if (m.get(x, y) < 128) continue;
            float hl = 0, sd = 0;
            for (int k = 1; k <= s.bevel; ++k) {
                float w = float(s.bevel - k + 1) / float(s.bevel);
                // Only the nearest exit is taken, so the weight keeps its largest value.
                if (hl == 0 && m.get(x + int(std::lround(lx * k)), y + int(std::lround(ly * k))) < 128) hl = w;
                if (sd == 0 && m.get(x - int(std::lround(lx * k)), y - int(std::lround(ly * k))) < 128) sd = w;
            }
            // With gradient 0.35, a pixel 40% down the shape and away from edges gets t 0.6. The
            // top row gets 0.6 + 0.14 = 0.74 and the bottom row 0.6 - 0.21 = 0.39, and a lit edge
            // adds up to 0.38 more.
            float t = 0.6f - s.gradient * ((y - top) / span - 0.4f) + 0.38f * hl - 0.32f * sd;
            img.set(x, y, RampAt(ramp, t, x, y));
        }
    // The outline is the ring gained by a one-step diamond dilation, outside the mask; an
    // outlineColor of 0 would be the key, so the darkest ramp entry darkened is used instead.
    if (s.outline) {
        Color oc = s.outlineColor ? s.outlineColor : Scale(ramp[0], 0.55f);
        Mask d = Dilate(m, 1);
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (d.get(x, y) >= 128 && m.get(x, y) < 128) img.set(x, y, oc);
    }
}

// Coverage of 128 or more counts as inside, the same threshold the other painters use.
void PaintFlat(Image& img, const Mask& m, Color c)
{
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.get(x, y) >= 128) img.set(x, y, c);
}

// Treats each covered pixel as a point on a unit hemisphere, with nx, ny from the ellipse offset
// and nz = sqrt(1 - nx² - ny²). The dot product with L, which points up-left and toward the
// viewer, picks t. The 0.12 floor keeps the side facing away from the light in the darker bands
// rather than all black.
void PaintSphere(Image& img, float cx, float cy, float rx, float ry, const Ramp& ramp, bool outline)
{
    Mask m(img.w, img.h);
    MaskEllipse(m, cx, cy, rx, ry);
    const float L[3] = {-0.48f, -0.58f, 0.66f};
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (m.get(x, y) < 128) continue;
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            float nz = std::sqrt(std::max(0.f, 1.f - nx * nx - ny * ny));
            float d = nx * L[0] + ny * L[1] + nz * L[2];
            float t = 0.12f + 0.88f * std::max(0.f, d);
            Color c = RampAt(ramp, t, x, y);
            // Pixels facing the light almost directly become a dot lighter than the top ramp
            // entry; ellipses with rx of 2.5 or less skip it so tiny orbs are not all highlight.
            if (d > 0.97f && rx > 2.5f) c = Mix(ramp[5], Rgb(255, 255, 255), 0.6f);
            img.set(x, y, c);
        }
    if (outline) {
        Mask d = Dilate(m, 1);
        for (int y = 0; y < m.h; ++y)
            for (int x = 0; x < m.w; ++x)
                if (d.get(x, y) >= 128 && m.get(x, y) < 128) img.set(x, y, Scale(ramp[0], 0.55f));
    }
}

void Line(Image& img, float x0, float y0, float x1, float y1, Color c)
{
    // n is one more than the longer axis span, giving n + 1 floored samples. For 0 to 3
    // horizontally, n is 4 and x runs 0, 0.75, 1.5, 2.25, 3, which hits pixels 0, 0, 1, 2, 3.
    int n = int(std::ceil(std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int i = 0; i <= n; ++i) {
        float t = n ? float(i) / n : 0.f;
        img.set(int(std::floor(x0 + (x1 - x0) * t)), int(std::floor(y0 + (y1 - y0) * t)), c);
    }
}

void FillRect(Image& img, int x0, int y0, int x1, int y1, Color c)
{
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) img.set(x, y, c);
}

void OutlineOpaque(Image& img, Color c)
{
    // Neighbours are read from a copy so outline pixels drawn in this pass never grow the outline
    // further; the ring is four-connected, so corners are excluded.
    Image src = img;
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (src.get(x, y)) continue;
            if (src.get(x - 1, y) || src.get(x + 1, y) || src.get(x, y - 1) || src.get(x, y + 1))
                img.set(x, y, c);
        }
}

// ---- glow fields ---------------------------------------------------------------------

void Blob(Field& f, float cx, float cy, float rx, float ry, float strength, float sharp)
{
    // Adds strength * exp(-sharp * d²), where d is the distance in radius units. The box stops at
    // 1.6 radii, where with sharp 2 the term is exp(-5.12), under 1% of strength.
    int x0 = std::max(0, int(cx - rx * 1.6f)), x1 = std::min(f.w - 1, int(cx + rx * 1.6f) + 1);
    int y0 = std::max(0, int(cy - ry * 1.6f)), y1 = std::min(f.h - 1, int(cy + ry * 1.6f) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
            float d2 = dx * dx + dy * dy;
            f.add(x, y, strength * std::exp(-sharp * d2));
        }
}

void Streak(Field& f, float x0, float y0, float x1, float y1, float r, float strength)
{
    // The same bell profile around a segment: distance is measured to the nearest point on it, and
    // falloff exp(-2e²/r²) is cut at 2r, where it is exp(-8). The len2 floor lets a point streak
    // avoid dividing by zero.
    float dx = x1 - x0, dy = y1 - y0, len2 = std::max(1e-4f, dx * dx + dy * dy);
    int ax = std::max(0, int(std::min(x0, x1) - 2 * r)), bx = std::min(f.w - 1, int(std::max(x0, x1) + 2 * r) + 1);
    int ay = std::max(0, int(std::min(y0, y1) - 2 * r)), by = std::min(f.h - 1, int(std::max(y0, y1) + 2 * r) + 1);
    for (int y = ay; y <= by; ++y)
        for (int x = ax; x <= bx; ++x) {
            float px = x + 0.5f - x0, py = y + 0.5f - y0;
            float t = std::clamp((px * dx + py * dy) / len2, 0.f, 1.f);
            float ex = px - t * dx, ey = py - t * dy;
            f.add(x, y, strength * std::exp(-2.f * (ex * ex + ey * ey) / (r * r)));
        }
}

Color Sample(const Gradient& g, float t)
{
    // An empty gradient yields 0, the key, so nothing visible is drawn.
    if (g.empty()) return 0;
    // Stops must be sorted by position; before the first stop or past the last, the end colour
    // holds. Stops (0, a) and (1, b) at t 0.25 give Mix(a, b, 0.25).
    if (t <= g.front().first) return g.front().second;
    for (size_t i = 1; i < g.size(); ++i)
        if (t <= g[i].first) {
            float u = (t - g[i - 1].first) / std::max(1e-6f, g[i].first - g[i - 1].first);
            return Mix(g[i - 1].second, g[i].second, u);
        }
    return g.back().second;
}

// Field pixel (x, y) lands at (x + ox, y + oy) in the image. With levels > 0 the value is snapped
// to a multiple of 1/levels, with the dither choosing where it rounds. For levels 4 and v 0.6, q
// is 1.9 + dither, so pixels with dither below 0.1 get 0.25 and the rest get 0.5.
void MapField(Image& img, const Field& f, const Gradient& g, float cut, int levels, int ox, int oy, bool over)
{
    for (int y = 0; y < f.h; ++y)
        for (int x = 0; x < f.w; ++x) {
            float v = f.get(x, y);
            if (v < cut) continue;
            if (!over && img.get(x + ox, y + oy)) continue;
            if (levels > 0) {
                float q = v * levels + Dither(x, y) - 0.5f;
                v = std::floor(q) / levels;
                // Quantising must not pull a pixel that passed the cut back below it.
                if (v < cut) v = cut;
            }
            img.set(x + ox, y + oy, Sample(g, v));
        }
}

// ---- noise ---------------------------------------------------------------------------

static float Hash(int x, int y, uint32_t seed)
{
    // Integer hash of the lattice point and seed; keeping 24 bits makes the result an exact float
    // in [0, 1).
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return float(h & 0xFFFFFF) / float(0x1000000);
}

// Value noise: hashed corner values blended bilinearly with smoothstep weights 3f² - 2f³, so it is
// continuous with a flat slope at lattice points. Wrapping cell indices by px and py makes it
// tile, and the double modulo maps negative cells into range (cell -1 with period 4 becomes 3).
float Noise2(float x, float y, int px, int py, uint32_t seed)
{
    int ix = int(std::floor(x)), iy = int(std::floor(y));
    float fx = x - ix, fy = y - iy;
    auto wrap = [](int v, int p) { return p > 0 ? ((v % p) + p) % p : v; };
    int x0 = wrap(ix, px), x1 = wrap(ix + 1, px), y0 = wrap(iy, py), y1 = wrap(iy + 1, py);
    float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    float a = Hash(x0, y0, seed), b = Hash(x1, y0, seed), c = Hash(x0, y1, seed), d = Hash(x1, y1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Each octave doubles the frequency, halves the weight and uses its own seed. The periods double
// too, so the sum still tiles at the base period. Dividing by the summed weights (0.875 for three
// octaves) keeps the result within the range of a single octave.
float Fbm(float x, float y, int octaves, int px, int py, uint32_t seed)
{
    float sum = 0, amp = 0.5f, norm = 0;
    for (int o = 0; o < octaves; ++o) {
        sum += amp * Noise2(x, y, px, py, seed + uint32_t(o) * 101u);
        norm += amp;
        x *= 2, y *= 2, px *= 2, py *= 2, amp *= 0.5f;
    }
    return sum / norm;
}

// ---- copies --------------------------------------------------------------------------

void Blit(Image& dst, const Image& src, int x, int y) { BlitRect(dst, src, 0, 0, src.w, src.h, x, y); }

// Source pixels outside src read as 0 and are skipped like keyed ones; writes outside dst are
// dropped by set.
void BlitRect(Image& dst, const Image& src, int sx, int sy, int w, int h, int x, int y)
{
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            Color c = src.get(sx + i, sy + j);
            if (c) dst.set(x + i, y + j, c);
        }
}

// Each output pixel averages the source box [ax, bx) x [ay, by), at least one pixel wide, so both
// shrinking and enlarging work. It stays see-through unless at least half the box is opaque. Keyed
// pixels add zero to the sums, so the colour is the mean of the opaque pixels alone. Shrinking 4
// wide to 2 maps output 0 to source columns 0..1.
Image Resize(const Image& src, int w, int h)
{
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int ax = x * src.w / w, bx = std::max(ax + 1, (x + 1) * src.w / w);
            int ay = y * src.h / h, by = std::max(ay + 1, (y + 1) * src.h / h);
            long r = 0, g = 0, b = 0, n = 0, opaque = 0;
            for (int j = ay; j < by; ++j)
                for (int i = ax; i < bx; ++i) {
                    Color c = src.get(i, j);
                    r += R(c), g += G(c), b += B(c), ++n;
                    if (c) ++opaque;
                }
            if (opaque * 2 >= n && n) out.set(x, y, Rgb(int(r / opaque), int(g / opaque), int(b / opaque)));
        }
    return out;
}

Image FlipX(const Image& src)
{
    Image out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) out.set(src.w - 1 - x, y, src.get(x, y));
    return out;
}

// ---- files ---------------------------------------------------------------------------

Color KeySafe(Color c)
{
    // The key stays 0, and every other colour has each channel raised to at least 8. After 5-6-5
    // conversion drops 3 bits of red and blue and 2 of green, a channel of 8 still comes out
    // nonzero, so no opaque pixel turns into the key.
    if (!c) return 0;
    return Rgb(std::max(R(c), 8), std::max(G(c), 8), std::max(B(c), 8));
}

std::vector<uint8_t> EncodeBmp(const Image& img)
{
    // Each row of BGR triplets is padded to a multiple of 4 bytes: 5 pixels take 15 bytes, rounded
    // up to 16.
    const uint32_t rowBytes = (uint32_t(img.w) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(img.h);
    // 54 bytes hold the 14-byte file header and the 40-byte info header; padding bytes stay 0 from
    // this fill.
    std::vector<uint8_t> out(54 + imageBytes, 0);
    auto put16 = [&](size_t at, uint32_t v) { out[at] = uint8_t(v), out[at + 1] = uint8_t(v >> 8); };
    auto put32 = [&](size_t at, uint32_t v) { put16(at, v & 0xFFFF), put16(at + 2, v >> 16); };
    out[0] = 'B', out[1] = 'M';
    put32(2, uint32_t(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(img.w));
    put32(22, uint32_t(img.h));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageBytes);
    // Both resolution fields are in pixels per metre.
    put32(38, 2835);
    put32(42, 2835);
    for (int y = 0; y < img.h; ++y) {
        // A positive height means bottom-up storage, so image row y goes to file row h - 1 - y.
        uint8_t* row = out.data() + 54 + size_t(img.h - 1 - y) * rowBytes;
        for (int x = 0; x < img.w; ++x) {
            Color c = KeySafe(img.get(x, y));
            row[x * 3] = uint8_t(B(c)), row[x * 3 + 1] = uint8_t(G(c)), row[x * 3 + 2] = uint8_t(R(c));
        }
    }
    return out;
}

}  // namespace Gen
