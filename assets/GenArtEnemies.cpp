// The enemy families. They come from the right, so every craft faces left. Each family has
// its own outline and colour: green darts, purple carriers, red prongs, steel gunships,
// olive bombers, gold hornets, teal mantas and so on.
#include <cmath>

#include "assets/GenArt.h"

namespace Gen {

namespace Look {

// Engine glow pointing right (the crafts fly left).
void Exhaust(Image& img, float x, float y, float len, float r, Color c)
{
    Field f(img.w, img.h);
    Streak(f, x, y, x + len, y, r, 0.85f);
    Blob(f, x + 1, y, r * 0.9f, r * 0.9f, 0.5f);
    MapField(img, f, {{0.f, Scale(c, 0.5f)}, {0.4f, c}, {0.85f, Mix(c, Rgb(255, 255, 255), 0.7f)}}, 0.24f, 4, 0, 0, false);
}

void Eye(Image& img, float cx, float cy, float r, Color c)
{
    PaintSphere(img, cx, cy, r, r * 0.8f, MakeRamp(c));
}

void Turret(Image& img, float cx, float cy, float r, const Ramp& ramp, float barrel, float angleDeg)
{
    float a = angleDeg * 3.14159265f / 180.f;
    Mask m(img.w, img.h);
    MaskCapsule(m, cx, cy, cx + std::cos(a) * barrel, cy + std::sin(a) * barrel, std::max(1.5f, r * 0.3f));
    PaintShaded(img, m, MakeRamp(Rgb(110, 110, 125)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    PaintSphere(img, cx, cy, r, r, ramp);
}

// Darker seams inside a mask: every `step` pixels, vertical panel joins.
void Seams(Image& img, const Mask& m, int step, int x0, float darken)
{
    for (int y = 0; y < m.h; ++y)
        for (int x = x0; x < m.w; x += step)
            if (m.get(x, y) >= 128 && m.get(x, y - 2) >= 128 && m.get(x, y + 2) >= 128 && m.get(x - 2, y) >= 128 &&
                m.get(x + 2, y) >= 128)
                img.set(x, y, Scale(img.get(x, y), darken));
}

void Lights(Image& img, const Mask& m, int count, Color c, uint64_t seed)
{
    Rng r(seed);
    for (int i = 0, tries = 0; i < count && tries < 2000; ++tries) {
        int x = r.below(m.w), y = r.below(m.h);
        if (m.get(x, y) < 128 || m.get(x - 3, y) < 128 || m.get(x + 3, y) < 128 || m.get(x, y - 3) < 128 || m.get(x, y + 3) < 128)
            continue;
        img.set(x, y, c), img.set(x + 1, y, Scale(c, 0.7f));
        ++i;
    }
}

}  // namespace Look

namespace {

using namespace Look;

Poly Box(Poly p, float x, float y, float w, float h)
{
    for (auto& q : p) q.x = x + q.x * w, q.y = y + q.y * h;
    return p;
}

const Shade Hard{-0.5f, -0.9f, 2, 0.3f, true, 0};

// Green dart: small arrow fighter (ZAK1 and the fighter on ZAK2).
void Dart(Image& img, float x, float y, float w, float h, Color body, Color wingC)
{
    Exhaust(img, x + w * 0.82f, y + h * 0.5f, w * 0.2f, h * 0.1f, Rgb(255, 160, 60));
    Mask m(img.w, img.h);
    MaskPoly(m, Box({{0.35f, 0.46f}, {0.78f, 0.04f}, {0.92f, 0.04f}, {0.8f, 0.44f}, {0.8f, 0.56f}, {0.92f, 0.96f}, {0.78f, 0.96f}, {0.35f, 0.54f}}, x, y, w, h));
    PaintShaded(img, m, MakeRamp(wingC), Hard);
    m = Mask(img.w, img.h);
    MaskPoly(m, Box(MirrorY({{0.02f, 0.5f}, {0.2f, 0.4f}, {0.6f, 0.33f}, {0.86f, 0.36f}}, 0.5f), x, y, w, h));
    PaintShaded(img, m, MakeRamp(body), Hard);
    Eye(img, x + w * 0.3f, y + h * 0.47f, std::max(2.f, w * 0.07f), Rgb(255, 60, 50));
}

// A vertical booster under a docked fighter: the rising crafts.
void Booster(Image& img, float x, float y, float w, float h, Color c, uint64_t seed)
{
    Mask m(img.w, img.h);
    MaskCapsule(m, x + w * 0.5f, y + w * 0.45f, x + w * 0.5f, y + h - w * 0.45f, w * 0.45f);
    PaintShaded(img, m, MakeRamp(c), Hard);
    Seams(img, m, 12, int(x) + 6);
    Lights(img, m, 3, Rgb(255, 230, 120), seed);
    Mask fin(img.w, img.h);
    MaskPoly(fin, {{x, y + h * 0.7f}, {x + w * 0.15f, y + h * 0.55f}, {x + w * 0.15f, y + h * 0.92f}, {x, y + h}});
    MaskPoly(fin, {{x + w, y + h * 0.7f}, {x + w * 0.85f, y + h * 0.55f}, {x + w * 0.85f, y + h * 0.92f}, {x + w, y + h}});
    PaintShaded(img, fin, MakeRamp(Scale(c, 0.8f)), Hard);
}

void Clamp(Image& img, float x0, float y0, float x1, float y1)
{
    Mask m(img.w, img.h);
    MaskRect(m, x0, y0, x1, y1);
    PaintShaded(img, m, MakeRamp(Rgb(120, 120, 130)), {-0.5f, -0.9f, 1, 0.f, true, 0});
}

void Zak2(Image& img)
{
    Booster(img, 20, 46, 56, 52, Rgb(140, 80, 170), 21);
    Clamp(img, 30, 40, 44, 50);
    Dart(img, 0, 0, 60, 50, Rgb(170, 110, 210), Rgb(110, 60, 160));
}

// Gunner: stubby craft with a long barrel (the fighter on ZAK3).
void Gunner(Image& img, float x, float y, float w, float h)
{
    Exhaust(img, x + w * 0.86f, y + h * 0.5f, w * 0.14f, h * 0.12f, Rgb(120, 220, 255));
    Mask m(img.w, img.h);
    MaskCapsule(m, x + w * 0.02f, y + h * 0.5f, x + w * 0.4f, y + h * 0.5f, h * 0.06f);
    PaintShaded(img, m, MakeRamp(Rgb(150, 150, 160)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    m = Mask(img.w, img.h);
    MaskPoly(m, Box({{0.4f, 0.3f}, {0.75f, 0.02f}, {0.9f, 0.1f}, {0.86f, 0.9f}, {0.75f, 0.98f}, {0.4f, 0.7f}}, x, y, w, h));
    PaintShaded(img, m, MakeRamp(Rgb(60, 140, 120)), Hard);
    m = Mask(img.w, img.h);
    MaskEllipse(m, x + w * 0.55f, y + h * 0.5f, w * 0.3f, h * 0.3f);
    PaintShaded(img, m, MakeRamp(Rgb(90, 190, 150)), Hard);
    Eye(img, x + w * 0.45f, y + h * 0.48f, w * 0.08f, Rgb(255, 220, 60));
}

void Zak3(Image& img)
{
    Booster(img, 24, 44, 70, 74, Rgb(50, 120, 110), 31);
    Clamp(img, 34, 38, 52, 50);
    Gunner(img, 0, 0, 60, 50);
}

// Gold hornet with a black emblem: the marked swoopers.
void Hornet(Image& img)
{
    const float w = img.w, h = img.h;
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.3f, h * 0.42f}, {w * 0.55f, h * 0.02f}, {w * 0.75f, h * 0.05f}, {w * 0.62f, h * 0.45f}});
    MaskPoly(m, {{w * 0.3f, h * 0.58f}, {w * 0.55f, h * 0.98f}, {w * 0.75f, h * 0.95f}, {w * 0.62f, h * 0.55f}});
    PaintShaded(img, m, MakeRamp(Rgb(120, 160, 200)), Hard);
    m = Mask(img.w, img.h);
    MaskEllipse(m, w * 0.7f, h * 0.5f, w * 0.28f, h * 0.22f);
    PaintShaded(img, m, MakeRamp(Rgb(230, 180, 40)), Hard);
    for (int i = 0; i < 3; ++i) {
        Mask band(img.w, img.h);
        MaskRect(band, w * (0.6f + 0.11f * i), 0, w * (0.6f + 0.11f * i) + 4, h);
        for (size_t k = 0; k < band.m.size(); ++k) band.m[k] = band.m[k] && m.m[k] ? 255 : 0;
        PaintFlat(img, band, Rgb(50, 36, 30));
    }
    m = Mask(img.w, img.h);
    MaskEllipse(m, w * 0.28f, h * 0.5f, w * 0.2f, h * 0.17f);
    PaintShaded(img, m, MakeRamp(Rgb(230, 180, 40)), Hard);
    Eye(img, w * 0.18f, h * 0.44f, 4, Rgb(255, 60, 60));
    // Mandibles.
    Line(img, w * 0.1f, h * 0.56f, w * 0.02f, h * 0.66f, Rgb(200, 190, 170));
    Line(img, w * 0.1f, h * 0.44f, w * 0.02f, h * 0.34f, Rgb(200, 190, 170));
}

// Red prong fighter: forked nose.
void Prong(Image& img, Color c)
{
    const float w = img.w, h = img.h;
    Exhaust(img, w * 0.85f, h * 0.5f, w * 0.15f, h * 0.1f, Rgb(255, 120, 60));
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.02f, h * 0.2f}, {w * 0.5f, h * 0.25f}, {w * 0.5f, h * 0.38f}, {w * 0.1f, h * 0.32f}});
    MaskPoly(m, {{w * 0.02f, h * 0.8f}, {w * 0.5f, h * 0.75f}, {w * 0.5f, h * 0.62f}, {w * 0.1f, h * 0.68f}});
    PaintShaded(img, m, MakeRamp(Rgb(170, 170, 180)), Hard);
    m = Mask(img.w, img.h);
    MaskPoly(m, MirrorY({{w * 0.25f, h * 0.5f}, {w * 0.45f, h * 0.2f}, {w * 0.7f, h * 0.05f}, {w * 0.9f, h * 0.12f}, {w * 0.86f, h * 0.36f}}, h * 0.5f));
    PaintShaded(img, m, MakeRamp(c), Hard);
    Eye(img, w * 0.45f, h * 0.5f, 4.5f, Rgb(80, 220, 255));
}

// Steel gunship with three barrels.
void Gunship(Image& img)
{
    const float w = img.w, h = img.h;
    Exhaust(img, w * 0.9f, h * 0.3f, w * 0.1f, 3, Rgb(120, 200, 255));
    Exhaust(img, w * 0.9f, h * 0.7f, w * 0.1f, 3, Rgb(120, 200, 255));
    for (float yy : {0.3f, 0.5f, 0.7f}) {
        Mask b(img.w, img.h);
        MaskCapsule(b, w * 0.03f, h * yy, w * 0.35f, h * yy, 2.2f);
        PaintShaded(img, b, MakeRamp(Rgb(150, 150, 160)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    }
    Mask m(img.w, img.h);
    MaskPoly(m, MirrorY({{w * 0.22f, h * 0.22f}, {w * 0.5f, h * 0.06f}, {w * 0.92f, h * 0.08f}, {w * 0.96f, h * 0.3f}}, h * 0.5f));
    PaintShaded(img, m, MakeRamp(Rgb(100, 120, 150)), Hard);
    Seams(img, m, 14, 20);
    m = Mask(img.w, img.h);
    MaskRect(m, w * 0.45f, h * 0.3f, w * 0.8f, h * 0.7f);
    PaintShaded(img, m, MakeRamp(Rgb(70, 90, 120)), {-0.5f, -0.9f, 1, 0.2f, true, 0});
    Eye(img, w * 0.55f, h * 0.5f, 5, Rgb(255, 90, 60));
}

// Olive bomber with a bomb bay.
void Bomber(Image& img)
{
    const float w = img.w, h = img.h;
    Exhaust(img, w * 0.92f, h * 0.42f, w * 0.08f, 3.5f, Rgb(255, 180, 80));
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.35f, h * 0.35f}, {w * 0.72f, h * 0.02f}, {w * 0.86f, h * 0.04f}, {w * 0.8f, h * 0.4f}});
    PaintShaded(img, m, MakeRamp(Rgb(110, 120, 60)), Hard);
    m = Mask(img.w, img.h);
    MaskEllipse(m, w * 0.5f, h * 0.45f, w * 0.46f, h * 0.25f);
    PaintShaded(img, m, MakeRamp(Rgb(140, 150, 80)), Hard);
    Seams(img, m, 16, 14);
    m = Mask(img.w, img.h);
    MaskRect(m, w * 0.35f, h * 0.62f, w * 0.65f, h * 0.86f);
    PaintShaded(img, m, MakeRamp(Rgb(90, 80, 60)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    for (int i = 0; i < 3; ++i) PaintSphere(img, w * (0.41f + 0.09f * i), h * 0.8f, 3.5f, 4.5f, MakeRamp(Rgb(200, 60, 50)));
    Eye(img, w * 0.16f, h * 0.4f, 4.5f, Rgb(255, 200, 60));
}

// Teal saucer (unused kind).
void Saucer(Image& img, Color c)
{
    const float w = img.w, h = img.h;
    Mask m(img.w, img.h);
    MaskEllipse(m, w * 0.5f, h * 0.56f, w * 0.48f, h * 0.2f);
    PaintShaded(img, m, MakeRamp(c), Hard);
    Lights(img, m, 5, Rgb(255, 240, 140), 55);
    PaintSphere(img, w * 0.5f, h * 0.42f, w * 0.2f, h * 0.22f, MakeRamp(Rgb(160, 230, 255)));
}

// Spinning drone frames: a shell that turns, shown as bands sliding over a sphere.
void Spinner(Image& img, int frame, float cx, float cy, float r, Color c, Color band, int arms, float startTurn)
{
    float t = startTurn + frame / 5.f;
    Mask m(img.w, img.h);
    for (int a = 0; a < arms; ++a) {
        float ang = (t + float(a) / arms) * 6.2831853f;
        float ex = cx + std::cos(ang) * r * 1.05f, ey = cy + std::sin(ang) * r * 1.05f;
        MaskCapsule(m, cx, cy, ex, ey, r * 0.22f);
    }
    PaintShaded(img, m, MakeRamp(band), Hard);
    PaintSphere(img, cx, cy, r * 0.72f, r * 0.72f, MakeRamp(c));
    // A slit eye that opens over the frames.
    float open = 1.f + frame * 0.8f;
    Mask eye(img.w, img.h);
    MaskEllipse(eye, cx - r * 0.2f, cy, r * 0.35f, open);
    PaintFlat(img, eye, Rgb(255, 240, 120));
    if (frame >= 2) img.set(int(cx - r * 0.25f), int(cy), Rgb(255, 255, 255));
}

// Five frames of a turning spinner, one per 100 x 100 cell, each inside its own cell;
// `startTurn` (in turns) sets the arms of the first frame.
void SpinnerSheet(Image& img, float cx, float r, Color c, Color band, int arms, float startTurn = 0)
{
    for (int f = 0; f < 5; ++f) Spinner(img, f, f * 100 + cx, 50, r, c, band, arms, startTurn);
}

// Manta: wide delta with a tail (diagonal divers).
void Manta(Image& img, Color c)
{
    const float w = img.w, h = img.h;
    Mask m(img.w, img.h);
    MaskPoly(m, MirrorY({{w * 0.08f, h * 0.5f}, {w * 0.3f, h * 0.3f}, {w * 0.62f, h * 0.04f}, {w * 0.7f, h * 0.1f}, {w * 0.62f, h * 0.4f}, {w * 0.98f, h * 0.47f}}, h * 0.5f));
    PaintShaded(img, m, MakeRamp(c), Hard);
    Seams(img, m, 16, 20);
    Eye(img, w * 0.22f, h * 0.47f, 4, Rgb(255, 240, 80));
    Eye(img, w * 0.5f, h * 0.3f, 2.5f, Rgb(255, 120, 60));
    Eye(img, w * 0.5f, h * 0.7f, 2.5f, Rgb(255, 120, 60));
}

// Tall pod falling craft.
void Pod(Image& img, Color c)
{
    const float w = img.w, h = img.h;
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.1f, h * 0.2f}, {w * 0.3f, h * 0.05f}, {w * 0.3f, h * 0.3f}});
    MaskPoly(m, {{w * 0.9f, h * 0.2f}, {w * 0.7f, h * 0.05f}, {w * 0.7f, h * 0.3f}});
    PaintShaded(img, m, MakeRamp(Scale(c, 0.7f)), Hard);
    m = Mask(img.w, img.h);
    MaskEllipse(m, w * 0.5f, h * 0.48f, w * 0.36f, h * 0.44f);
    PaintShaded(img, m, MakeRamp(c), Hard);
    Seams(img, m, 14, 9);
    Eye(img, w * 0.5f, h * 0.7f, 6, Rgb(255, 80, 80));
}

// Wide falling craft with side engines.
void WideCraft(Image& img, Color c)
{
    const float w = img.w, h = img.h;
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.02f, h * 0.55f}, {w * 0.3f, h * 0.25f}, {w * 0.7f, h * 0.25f}, {w * 0.98f, h * 0.55f}, {w * 0.75f, h * 0.75f}, {w * 0.25f, h * 0.75f}});
    PaintShaded(img, m, MakeRamp(c), Hard);
    Seams(img, m, 12, 10);
    PaintSphere(img, w * 0.5f, h * 0.3f, w * 0.14f, h * 0.2f, MakeRamp(Rgb(180, 240, 255)));
    for (float x : {0.18f, 0.82f}) {
        Mask e(img.w, img.h);
        MaskCapsule(e, w * x, h * 0.6f, w * x, h * 0.92f, w * 0.06f);
        PaintShaded(img, e, MakeRamp(Rgb(120, 120, 130)), Hard);
    }
}

// Insect diver with legs.
void Insect(Image& img, Color c, Color legs)
{
    const float w = img.w, h = img.h;
    for (int i = 0; i < 3; ++i) {
        float x = w * (0.35f + 0.15f * i);
        Mask m(img.w, img.h);
        MaskCapsule(m, x, h * 0.5f, x + w * 0.08f, h * 0.1f, 2.5f);
        MaskCapsule(m, x, h * 0.5f, x + w * 0.08f, h * 0.9f, 2.5f);
        PaintShaded(img, m, MakeRamp(legs), {-0.5f, -0.9f, 1, 0.f, true, 0});
    }
    Mask m(img.w, img.h);
    MaskEllipse(m, w * 0.65f, h * 0.5f, w * 0.3f, h * 0.2f);
    MaskEllipse(m, w * 0.3f, h * 0.5f, w * 0.16f, h * 0.16f);
    PaintShaded(img, m, MakeRamp(c), Hard);
    Seams(img, m, 12, 50);
    Eye(img, w * 0.22f, h * 0.42f, 4.5f, Rgb(120, 255, 120));
    Eye(img, w * 0.22f, h * 0.58f, 4.5f, Rgb(120, 255, 120));
}

// Claw diver: two curved blades around a core.
void Claw(Image& img, Color c)
{
    const float w = img.w, h = img.h;
    Mask m(img.w, img.h);
    MaskEllipse(m, w * 0.45f, h * 0.5f, w * 0.45f, h * 0.45f);
    MaskEllipse(m, w * 0.3f, h * 0.5f, w * 0.36f, h * 0.3f, 0);
    MaskRect(m, 0, h * 0.44f, w * 0.4f, h * 0.56f, 0);
    PaintShaded(img, m, MakeRamp(c), Hard);
    PaintSphere(img, w * 0.6f, h * 0.5f, w * 0.18f, h * 0.18f, MakeRamp(Rgb(255, 90, 160)));
    Exhaust(img, w * 0.82f, h * 0.5f, w * 0.16f, 4, Rgb(255, 120, 200));
}

// ---- large crafts --------------------------------------------------------------------

void Cruiser(Image& img, float w, float h, Color hull, Color trim, uint64_t seed, int turrets)
{
    Exhaust(img, w * 0.9f, h * 0.32f, w * 0.1f, h * 0.05f, Rgb(120, 200, 255));
    Exhaust(img, w * 0.9f, h * 0.68f, w * 0.1f, h * 0.05f, Rgb(120, 200, 255));
    Mask m(img.w, img.h);
    // Outriggers.
    MaskPoly(m, {{w * 0.3f, h * 0.3f}, {w * 0.55f, h * 0.02f}, {w * 0.92f, h * 0.02f}, {w * 0.92f, h * 0.2f}, {w * 0.7f, h * 0.34f}});
    MaskPoly(m, {{w * 0.3f, h * 0.7f}, {w * 0.55f, h * 0.98f}, {w * 0.92f, h * 0.98f}, {w * 0.92f, h * 0.8f}, {w * 0.7f, h * 0.66f}});
    PaintShaded(img, m, MakeRamp(trim), {-0.5f, -0.9f, 3, 0.3f, true, 0});
    Seams(img, m, 14, 0);
    Mask hullM(img.w, img.h);
    MaskPoly(hullM, MirrorY({{w * 0.02f, h * 0.5f}, {w * 0.12f, h * 0.36f}, {w * 0.4f, h * 0.24f}, {w * 0.85f, h * 0.22f}, {w * 0.95f, h * 0.3f}}, h * 0.5f));
    PaintShaded(img, hullM, MakeRamp(hull), {-0.5f, -0.9f, 3, 0.35f, true, 0});
    Seams(img, hullM, 16, 8);
    Lights(img, hullM, 8, Rgb(255, 230, 140), seed);
    // Bridge.
    Mask bridge(img.w, img.h);
    MaskPoly(bridge, {{w * 0.5f, h * 0.38f}, {w * 0.58f, h * 0.3f}, {w * 0.76f, h * 0.3f}, {w * 0.8f, h * 0.38f}});
    PaintShaded(img, bridge, MakeRamp(Scale(hull, 1.1f)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    for (int i = 0; i < 4; ++i) img.set(int(w * 0.6f) + i * 5, int(h * 0.34f), Rgb(140, 240, 255)), img.set(int(w * 0.6f) + i * 5 + 1, int(h * 0.34f), Rgb(140, 240, 255));
    Eye(img, w * 0.12f, h * 0.5f, std::max(4.f, h * 0.05f), Rgb(255, 70, 60));
    for (int i = 0; i < turrets; ++i)
        Turret(img, w * (0.3f + 0.18f * i), h * (i % 2 ? 0.62f : 0.42f), h * 0.045f, MakeRamp(trim), h * 0.1f);
}

void Zak51(Image& img)
{
    // The hull fits the top-left 200 x 160 (the diagonal craft shows only that); the engine
    // block and its strut sit outside it.
    Mask strut(img.w, img.h);
    MaskRect(strut, 170, 100, 236, 112);
    MaskRect(strut, 120, 140, 132, 176);
    PaintShaded(img, strut, MakeRamp(Rgb(120, 120, 130)), {-0.5f, -0.9f, 2, 0.f, true, 0});
    Exhaust(img, 262, 106, 8, 7, Rgb(255, 150, 80));
    Mask eng(img.w, img.h);
    MaskCapsule(eng, 212, 106, 256, 106, 16);
    MaskCapsule(eng, 100, 176, 170, 176, 11);
    PaintShaded(img, eng, MakeRamp(Rgb(150, 70, 60)), {-0.5f, -0.9f, 2, 0.3f, true, 0});
    Seams(img, eng, 8, 100);
    Image hull(img.w, img.h);
    Cruiser(hull, 200, 160, Rgb(160, 90, 80), Rgb(110, 60, 70), 51, 3);
    Blit(img, hull, 0, 0);
}

void Carrier(Image& img, Color hull, Color trim)
{
    const float w = img.w, h = img.h;
    for (float y : {0.22f, 0.5f, 0.78f}) Exhaust(img, w * 0.93f, h * y, w * 0.07f, h * 0.04f, Rgb(200, 120, 255));
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.15f, h * 0.1f}, {w * 0.9f, h * 0.1f}, {w * 0.95f, h * 0.9f}, {w * 0.15f, h * 0.9f}, {w * 0.05f, h * 0.62f}, {w * 0.05f, h * 0.38f}});
    PaintShaded(img, m, MakeRamp(hull), {-0.5f, -0.9f, 3, 0.35f, true, 0});
    Seams(img, m, 18, 10);
    // Hangar mouth.
    Mask bay(img.w, img.h);
    MaskRect(bay, w * 0.05f, h * 0.4f, w * 0.4f, h * 0.6f);
    PaintFlat(img, bay, Rgb(40, 16, 50));
    for (int x = int(w * 0.08f); x < int(w * 0.4f); x += 8) img.set(x, int(h * 0.5f), Rgb(255, 120, 200));
    Mask deck(img.w, img.h);
    MaskRect(deck, w * 0.3f, h * 0.02f, w * 0.8f, h * 0.16f);
    MaskRect(deck, w * 0.3f, h * 0.84f, w * 0.8f, h * 0.98f);
    PaintShaded(img, deck, MakeRamp(trim), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    Lights(img, m, 14, Rgb(255, 200, 255), 52);
    for (int i = 0; i < 3; ++i) Turret(img, w * (0.45f + 0.16f * i), h * 0.28f, 7, MakeRamp(trim), 14);
    for (int i = 0; i < 3; ++i) Turret(img, w * (0.45f + 0.16f * i), h * 0.72f, 7, MakeRamp(trim), 14);
}

void LaserFrigate(Image& img)
{
    const float w = img.w, h = img.h;
    Exhaust(img, w * 0.92f, h * 0.5f, w * 0.08f, h * 0.08f, Rgb(120, 255, 200));
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.35f, h * 0.4f}, {w * 0.6f, h * 0.04f}, {w * 0.9f, h * 0.04f}, {w * 0.8f, h * 0.4f}});
    MaskPoly(m, {{w * 0.35f, h * 0.6f}, {w * 0.6f, h * 0.96f}, {w * 0.9f, h * 0.96f}, {w * 0.8f, h * 0.6f}});
    PaintShaded(img, m, MakeRamp(Rgb(40, 110, 100)), {-0.5f, -0.9f, 3, 0.3f, true, 0});
    Seams(img, m, 12, 0);
    Mask hull(img.w, img.h);
    MaskPoly(hull, MirrorY({{w * 0.15f, h * 0.4f}, {w * 0.4f, h * 0.28f}, {w * 0.9f, h * 0.3f}, {w * 0.96f, h * 0.4f}}, h * 0.5f));
    PaintShaded(img, hull, MakeRamp(Rgb(70, 160, 140)), {-0.5f, -0.9f, 3, 0.3f, true, 0});
    Seams(img, hull, 15, 10);
    // The emitter: a long rail with a glowing lens at its mouth.
    Mask rail(img.w, img.h);
    MaskRect(rail, w * 0.02f, h * 0.44f, w * 0.3f, h * 0.56f);
    PaintShaded(img, rail, MakeRamp(Rgb(150, 150, 160)), {-0.5f, -0.9f, 2, 0.f, true, 0});
    Field f(img.w, img.h);
    Blob(f, w * 0.05f, h * 0.5f, 8, 8, 1.f);
    MapField(img, f, {{0.f, Rgb(30, 120, 90)}, {0.4f, Rgb(80, 255, 180)}, {0.9f, Rgb(230, 255, 240)}}, 0.3f, 4);
    Lights(img, hull, 6, Rgb(200, 255, 230), 54);
}

void Fortress(Image& img)
{
    const float w = img.w, h = img.h;
    for (float y : {0.3f, 0.7f}) Exhaust(img, w * 0.92f, h * y, w * 0.08f, h * 0.05f, Rgb(255, 200, 90));
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.2f, h * 0.12f}, {w * 0.45f, h * 0.0f}, {w * 0.85f, h * 0.02f}, {w * 0.95f, h * 0.3f}, {w * 0.95f, h * 0.7f}, {w * 0.85f, h * 0.98f}, {w * 0.45f, h * 1.0f}, {w * 0.2f, h * 0.88f}, {w * 0.08f, h * 0.5f}});
    PaintShaded(img, m, MakeRamp(Rgb(170, 130, 60)), {-0.5f, -0.9f, 4, 0.35f, true, 0});
    Seams(img, m, 20, 10);
    Mask armor(img.w, img.h);
    MaskPoly(armor, {{w * 0.02f, h * 0.5f}, {w * 0.25f, h * 0.22f}, {w * 0.6f, h * 0.22f}, {w * 0.6f, h * 0.78f}, {w * 0.25f, h * 0.78f}});
    PaintShaded(img, armor, MakeRamp(Rgb(200, 170, 90)), {-0.5f, -0.9f, 3, 0.3f, true, 0});
    Lights(img, m, 10, Rgb(255, 250, 200), 60);
    PaintSphere(img, w * 0.32f, h * 0.5f, h * 0.13f, h * 0.13f, MakeRamp(Rgb(255, 60, 60)));
    Turret(img, w * 0.72f, h * 0.16f, 9, MakeRamp(Rgb(140, 100, 60)), 22, 200);
    Turret(img, w * 0.72f, h * 0.84f, 9, MakeRamp(Rgb(140, 100, 60)), 22, 160);
    Turret(img, w * 0.78f, h * 0.5f, 11, MakeRamp(Rgb(140, 100, 60)), 26);
}

void TurretPart(Image& img, Color c, int kind)
{
    const float w = img.w, h = img.h;
    Mask base(img.w, img.h);
    MaskPoly(base, {{w * 0.15f, h * 0.95f}, {w * 0.25f, h * 0.6f}, {w * 0.75f, h * 0.6f}, {w * 0.85f, h * 0.95f}});
    PaintShaded(img, base, MakeRamp(Rgb(120, 120, 135)), Hard);
    Turret(img, w * 0.5f, h * 0.55f, w * 0.22f, MakeRamp(c), w * (0.35f + 0.1f * kind), 180 + 20.f * kind);
}

}  // namespace

bool PaintEnemy(std::string_view stem, Image& img)
{
    if (stem == "ZAK1") Dart(img, 0, 0, img.w, img.h, Rgb(80, 180, 90), Rgb(40, 120, 60));
    else if (stem == "ZAK2") Zak2(img);
    else if (stem == "ZAK3") Zak3(img);
    else if (stem == "ZAK4") Hornet(img);
    else if (stem == "ZAK5") Saucer(img, Rgb(60, 170, 170));
    else if (stem == "ZAK7") Prong(img, Rgb(200, 60, 50));
    else if (stem == "ZAK8") Gunship(img);
    else if (stem == "ZAK9") Bomber(img);
    // The S kinds draw this sheet 140 wide: the second frame's arms turn away from its left
    // edge, so nothing of it shows beside the first.
    else if (stem == "ZAK12") SpinnerSheet(img, 62, 26, Rgb(90, 110, 220), Rgb(200, 200, 220), 3, 48.f / 360.f);
    else if (stem == "Z2BODY") SpinnerSheet(img, 50, 30, Rgb(220, 90, 60), Rgb(230, 200, 120), 4);
    else if (stem == "Z3BODY") SpinnerSheet(img, 50, 30, Rgb(80, 190, 90), Rgb(190, 230, 170), 2);
    else if (stem == "Z4BODY") SpinnerSheet(img, 50, 30, Rgb(200, 80, 200), Rgb(240, 200, 240), 5);
    else if (stem == "ZAK50") Cruiser(img, img.w, img.h, Rgb(130, 140, 160), Rgb(90, 100, 130), 50, 3);
    else if (stem == "ZAK51") Zak51(img);
    else if (stem == "ZAK52") Carrier(img, Rgb(110, 70, 140), Rgb(80, 50, 110));
    else if (stem == "ZAK54") LaserFrigate(img);
    else if (stem == "ZAK60") Fortress(img);
    else if (stem == "ZAK53_1") TurretPart(img, Rgb(180, 80, 70), 0);
    else if (stem == "ZAK53_2") TurretPart(img, Rgb(80, 120, 190), 1);
    else if (stem == "ZAK53_3") TurretPart(img, Rgb(180, 160, 70), 2);
    else if (stem == "K10BODY") Manta(img, Rgb(40, 150, 160));
    else if (stem == "K13BODY") Saucer(img, Rgb(220, 130, 50));
    else if (stem == "K15BODY") Pod(img, Rgb(150, 90, 160));
    else if (stem == "K16BODY") WideCraft(img, Rgb(110, 130, 80));
    else if (stem == "K19BODY") Insect(img, Rgb(200, 60, 150), Rgb(140, 110, 130));
    else if (stem == "W1BODY") Claw(img, Rgb(60, 180, 220));
    else return false;
    return true;
}

}  // namespace Gen
