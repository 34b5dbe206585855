// Explosions, flames and blasts: animated strips whose frames grow, flare and burn out into
// smoke and sparks.
#include <algorithm>
#include <cmath>

#include "assets/GenArt.h"

namespace Gen {

namespace {

constexpr float Pi = 3.14159265f;

Gradient Fire()
{
    return {{0.1f, Rgb(64, 52, 60)}, {0.2f, Rgb(110, 60, 50)}, {0.32f, Rgb(190, 60, 30)}, {0.48f, Rgb(240, 120, 30)},
            {0.66f, Rgb(255, 190, 60)}, {0.84f, Rgb(255, 240, 150)}, {1.0f, Rgb(255, 255, 240)}};
}

Gradient Plasma()
{
    return {{0.1f, Rgb(40, 36, 70)}, {0.2f, Rgb(70, 40, 160)}, {0.4f, Rgb(120, 80, 255)}, {0.6f, Rgb(110, 180, 255)},
            {0.8f, Rgb(200, 240, 255)}, {1.0f, Rgb(255, 255, 255)}};
}

Gradient Toxic()
{
    return {{0.1f, Rgb(36, 56, 40)}, {0.2f, Rgb(40, 110, 40)}, {0.4f, Rgb(90, 200, 60)}, {0.6f, Rgb(180, 255, 90)},
            {0.8f, Rgb(235, 255, 190)}, {1.0f, Rgb(255, 255, 255)}};
}

// One explosion frame in a cell; t runs 0 (flash) to 1 (last wisps). A ragged fireball
// grows, cools from white through orange to smoke, and hollows out as it burns away.
void Blast(Image& img, int ox, int oy, int size, float t, const Gradient& g, uint64_t seed)
{
    Field f(size, size);
    const float c = size / 2.f;
    const float grow = 0.3f + 0.7f * std::sqrt(t);
    const float heat = 0.42f + 0.95f * std::pow(1.f - t, 1.2f);
    const uint32_t sd = uint32_t(seed) * 7u;
    // Late frames tear apart into drifting puffs, so the last one is thin wisps, not a disc.
    const float tear = std::clamp((t - 0.45f) * 1.4f, 0.f, 0.62f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - c, dy = y + 0.5f - c, r = std::sqrt(dx * dx + dy * dy);
            float edge = Fbm(x * 0.08f + 3, y * 0.08f + 5, 3, 0, 0, sd);
            float R = size * 0.46f * grow * (0.62f + 0.6f * edge);
            if (r >= R) continue;
            if (tear > 0 && Fbm(x * 0.16f + 11, y * 0.16f + 2, 3, 0, 0, sd + 9) < tear) continue;
            float core = 1.f - r / R;
            float grain = Fbm(x * 0.22f, y * 0.22f, 3, 0, 0, sd + 3);
            float v = std::pow(core, 0.6f) * heat * (0.55f + 0.8f * grain);
            // Burning out from the middle late in the animation.
            v *= 1.f - 0.7f * std::clamp((t - 0.45f) * 1.6f, 0.f, 1.f) * std::clamp(core * 1.4f, 0.f, 1.f) * (0.5f + 0.6f * grain);
            f.v[size_t(y) * size + x] = v;
        }
    // Sparks flying out.
    Rng sp(seed + 99);
    for (int i = 0; i < 12; ++i) {
        float a = sp.range(0, 2 * Pi), d = (0.2f + 0.34f * t) * size * sp.range(0.8f, 1.1f);
        float x = c + std::cos(a) * d, y = c + std::sin(a) * d;
        if (x > 1 && y > 1 && x < size - 2 && y < size - 2 && t > 0.05f && t < 0.8f) f.add(int(x), int(y), 0.95f - t * 0.6f);
    }
    Image cell(size, size);
    MapField(cell, f, g, 0.1f, 7);
    Blit(img, cell, ox, oy);
}

void Strip(Image& img, int cell, int frames, const Gradient& g, uint64_t seed)
{
    for (int i = 0; i < frames; ++i) Blast(img, i * cell, 0, cell, float(i) / float(frames), g, seed);
}

// A rising flame tongue, 40 x 40 frames.
void Flames(Image& img)
{
    for (int i = 0; i < 8; ++i) {
        Field f(40, 40);
        float ph = i / 8.f * 2 * Pi;
        for (int k = 0; k < 5; ++k) {
            float y = 32 - k * 6.f, x = 20 + std::sin(ph + k * 0.9f) * (1.5f + k * 0.8f);
            float r = 9 - k * 1.4f;
            Blob(f, x, y, r, r * 1.2f, 1.0f - k * 0.12f, 1.6f);
        }
        Image cell(40, 40);
        MapField(cell, f, Fire(), 0.2f, 6);
        Blit(img, cell, i * 40, 0);
    }
}

// The bomb's fragment: a bright fireball with a shock ring.
void BombFragment(Image& img)
{
    Field f(img.w, img.h);
    Blob(f, 40, 40, 26, 26, 1.2f, 1.5f);
    for (int k = 0; k < 48; ++k) {
        float a = k * 2 * Pi / 48;
        f.add(int(40 + std::cos(a) * 34), int(40 + std::sin(a) * 34), 0.5f);
        f.add(int(40 + std::cos(a) * 35), int(40 + std::sin(a) * 35), 0.35f);
    }
    MapField(img, f, {{0.f, Rgb(60, 30, 110)}, {0.3f, Rgb(130, 70, 230)}, {0.55f, Rgb(255, 140, 200)}, {0.8f, Rgb(255, 230, 220)}, {1.f, Rgb(255, 255, 255)}}, 0.2f, 6);
}

// The ship's death burst: 8 x 2 cells, shown row 0 then row 1 from its second cell.
void DeathBurst(Image& img)
{
    for (int k = 0; k < 16; ++k) {
        int row = k / 8, col = k % 8;
        int shown = row == 0 ? col : col + 7;  // order of appearance; row 1 cell 0 is never shown
        float t = std::clamp(float(shown) / 14.f, 0.f, 1.f);
        Image cell(60, 60);
        Blast(cell, 0, 0, 60, t, Plasma(), 4242);
        // Debris of the ship flying apart.
        Rng r(17);
        for (int d = 0; d < 6; ++d) {
            float a = r.range(0, 2 * Pi), dist = 6 + 22 * t;
            int x = int(30 + std::cos(a) * dist), y = int(30 + std::sin(a) * dist);
            Color c = MakeRamp(Rgb(120, 150, 210))[size_t(2 + d % 3)];
            FillRect(cell, x, y, x + 2, y + 2, c);
        }
        Blit(img, cell, col * 60, row * 60);
    }
}

void Debris(Image& img)
{
    Rng r(31);
    for (int i = 0; i < 6; ++i) {
        float cx = i * 40 + 20.f, cy = 20;
        Poly p;
        for (int k = 0; k < 5; ++k) {
            float a = k * 2 * Pi / 5 + r.range(-0.4f, 0.4f), rad = r.range(5, 15);
            p.push_back({cx + std::cos(a) * rad, cy + std::sin(a) * rad});
        }
        Mask m(img.w, img.h);
        MaskPoly(m, p);
        PaintShaded(img, m, MakeRamp(Rgb(140, 130, 120)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    }
}

}  // namespace

bool PaintEffect(std::string_view stem, Image& img)
{
    if (stem == "ZBAK1B") Strip(img, 60, 10, Fire(), 101);
    else if (stem == "ZBAK2B") Strip(img, 80, 8, Fire(), 102);
    else if (stem == "ZBAK3B") Strip(img, 80, 10, Fire(), 103);
    else if (stem == "ZBAK4B") Strip(img, 80, 10, Plasma(), 104);
    else if (stem == "ZBAK5B") Strip(img, 80, 10, Toxic(), 105);
    else if (stem == "ZBAK6B") Flames(img);
    else if (stem == "BBAK1") Strip(img, 160, 4, Fire(), 106);
    else if (stem == "GFBAK1") DeathBurst(img);
    else if (stem == "FBOM1") BombFragment(img);
    else if (stem == "HAHEN") Debris(img);
    else return false;
    return true;
}

}  // namespace Gen
