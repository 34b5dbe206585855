// The generator's drawing kit: keyed RGB pictures (0 = see-through), shape masks painted
// with bevelled, dithered colour ramps, glow fields mapped through gradients, and a
// deterministic random source. Everything is integer- or float-exact on one machine, so
// a run always writes the same bytes.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace Gen {

using Color = uint32_t;  // 0x00RRGGBB; 0 is the colour key (see-through)

constexpr Color Rgb(int r, int g, int b)
{
    auto c = [](int v) { return static_cast<Color>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return (c(r) << 16) | (c(g) << 8) | c(b);
}
constexpr int R(Color c) { return (c >> 16) & 255; }
constexpr int G(Color c) { return (c >> 8) & 255; }
constexpr int B(Color c) { return c & 255; }
Color Mix(Color a, Color b, float t);  // t 0 = a, 1 = b
Color Scale(Color c, float f);
Color Add(Color a, Color b);

struct Image {
    int w = 0, h = 0;
    std::vector<Color> px;
    Image() = default;
    Image(int width, int height) : w(width), h(height), px(size_t(width) * height, 0) {}
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Color get(int x, int y) const { return in(x, y) ? px[size_t(y) * w + x] : 0; }
    void set(int x, int y, Color c)
    {
        if (in(x, y)) px[size_t(y) * w + x] = c;
    }
};

// Coverage mask, 0..255 per pixel.
struct Mask {
    int w = 0, h = 0;
    std::vector<uint8_t> m;
    Mask() = default;
    Mask(int width, int height) : w(width), h(height), m(size_t(width) * height, 0) {}
    bool in(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    int get(int x, int y) const { return in(x, y) ? m[size_t(y) * w + x] : 0; }
    void set(int x, int y, int v)
    {
        if (in(x, y)) m[size_t(y) * w + x] = uint8_t(v);
    }
};

struct Pt {
    float x, y;
};
using Poly = std::vector<Pt>;

// Shape painting into masks; value 255 adds, 0 cuts.
void MaskPoly(Mask&, const Poly&, int value = 255);
void MaskEllipse(Mask&, float cx, float cy, float rx, float ry, int value = 255);
void MaskRect(Mask&, float x0, float y0, float x1, float y1, int value = 255);
void MaskCapsule(Mask&, float x0, float y0, float x1, float y1, float radius, int value = 255);
// Every pixel within `radius` of the mask, by steps along the axes; `square` takes the
// corners too.
Mask Dilate(const Mask&, int radius = 1, bool square = false);

// Polygon helpers.
Poly MirrorY(const Poly& upperHalf, float axisY);  // upper outline + its mirror below
Poly Translate(Poly, float dx, float dy);
Poly ScalePoly(Poly, float sx, float sy, float ox = 0, float oy = 0);
Poly Rotate(Poly, float degrees, float ox, float oy);

// Six colours from deep shadow to highlight, hue-shifted the way pixel artists do.
using Ramp = std::array<Color, 6>;
Ramp MakeRamp(Color base);

struct Shade {
    float lightX = -0.6f, lightY = -0.8f;  // direction the light comes from
    int bevel = 3;
    float gradient = 0.35f;   // top-to-bottom darkening of the body
    bool outline = true;
    Color outlineColor = 0;   // 0: darkest ramp colour, darkened
};

// Paints every covered pixel of the mask with the ramp, lit from the Shade's direction,
// with an ordered dither between steps, and a one-pixel outline around it.
void PaintShaded(Image&, const Mask&, const Ramp&, const Shade& = {});
void PaintFlat(Image&, const Mask&, Color);
// Ellipse lit as a sphere (domes, cockpits, orbs), with a specular dot.
void PaintSphere(Image&, float cx, float cy, float rx, float ry, const Ramp&, bool outline = true);

// Ordered (4 x 4) dither threshold of a pixel, in (0, 1).
float Dither(int x, int y);

// Straight and curved details.
void Line(Image&, float x0, float y0, float x1, float y1, Color);
void FillRect(Image&, int x0, int y0, int x1, int y1, Color);  // x1, y1 exclusive
void OutlineOpaque(Image&, Color);  // one-pixel outline around everything opaque

// Glow fields: intensities 0..1+ mapped through a gradient; pixels below `cut` stay clear.
struct Field {
    int w = 0, h = 0;
    std::vector<float> v;
    Field(int width, int height) : w(width), h(height), v(size_t(width) * height, 0.f) {}
    float get(int x, int y) const { return (x >= 0 && y >= 0 && x < w && y < h) ? v[size_t(y) * w + x] : 0.f; }
    void add(int x, int y, float a)
    {
        if (x >= 0 && y >= 0 && x < w && y < h) v[size_t(y) * w + x] += a;
    }
};
void Blob(Field&, float cx, float cy, float rx, float ry, float strength, float sharp = 2.f);
void Streak(Field&, float x0, float y0, float x1, float y1, float radius, float strength);
using Gradient = std::vector<std::pair<float, Color>>;  // sorted stops
Color Sample(const Gradient&, float t);
// Maps onto the picture: writes where field >= cut (over anything already there when
// `over` is set, else only into see-through pixels). Levels quantise for the pixel look.
void MapField(Image&, const Field&, const Gradient&, float cut, int levels = 0, int ox = 0,
              int oy = 0, bool over = true);

// Deterministic random numbers (xorshift), seeded per picture.
struct Rng {
    uint64_t s;
    explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) { next(); }
    uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    float uni() { return float(next() >> 40) / float(1ull << 24); }  // [0,1)
    float range(float a, float b) { return a + (b - a) * uni(); }
    int below(int n) { return int(next() % uint64_t(n)); }
};

// Smooth value noise, periodic in x with period `px` cells and in y with `py` (0: none).
float Noise2(float x, float y, int px, int py, uint32_t seed);
float Fbm(float x, float y, int octaves, int px, int py, uint32_t seed);

// Copies `src` onto `dst` at (x, y); see-through source pixels are skipped.
void Blit(Image& dst, const Image& src, int x, int y);
void BlitRect(Image& dst, const Image& src, int sx, int sy, int w, int h, int x, int y);
// Area-averaged scale (used for the contact sheet and for large-to-small rendering).
Image Resize(const Image&, int w, int h);
Image FlipX(const Image&);

// 24-bit bottom-up BMP; every opaque pixel is kept off the colour key after a 5-6-5
// conversion (each channel at least 8).
std::vector<uint8_t> EncodeBmp(const Image&);
Color KeySafe(Color);

}  // namespace Gen
