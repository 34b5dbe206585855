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
// Each large craft has its own outline and colours and carries its guns where its weapons
// leave: the places below are offsets from the picture's top-left corner, the middle of a
// shot's first picture or the mouth a bolt or beam comes out of. None of them has the glowing
// core, the eye or the claws of the bosses.

constexpr float Pi = 3.14159265f;

// A launch tube whose mouth lies at (mx, my), pointing along `deg` (180 left, 90 down), with a
// collar at the mouth and the mouth lit in the colour of what it fires.
void Tube(Image& img, float mx, float my, float deg, float len, float r, const Ramp& metal, Color glow)
{
    const float a = deg * Pi / 180.f, ca = std::cos(a), sa = std::sin(a);
    Mask m(img.w, img.h);
    MaskCapsule(m, mx - ca * len, my - sa * len, mx - ca * r * 0.5f, my - sa * r * 0.5f, r);
    PaintShaded(img, m, metal, {-0.5f, -0.9f, 2, 0.2f, true, 0});
    Mask collar(img.w, img.h);
    MaskCapsule(collar, mx - ca * r * 1.6f, my - sa * r * 1.6f, mx - ca * r * 0.4f, my - sa * r * 0.4f, r * 1.25f);
    PaintShaded(img, collar, MakeRamp(Scale(metal[3], 0.75f)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    Mask mouth(img.w, img.h);
    MaskEllipse(mouth, mx - ca * r * 0.5f, my - sa * r * 0.5f, r * 0.75f, r * 0.75f);
    PaintFlat(img, mouth, Scale(glow, 0.25f));
    Field f(img.w, img.h);
    Blob(f, mx - ca * r * 0.5f, my - sa * r * 0.5f, r * 0.6f, r * 0.6f, 1.f, 2.f);
    MapField(img, f, Hot(glow), 0.3f, 3);
}

// A round gun port in the armour, for shots aimed at the ship.
void GunPort(Image& img, float cx, float cy, float r, const Ramp& metal, Color glow)
{
    PaintSphere(img, cx, cy, r * 1.3f, r * 1.3f, metal);
    Mask hole(img.w, img.h);
    MaskEllipse(hole, cx, cy, r * 0.8f, r * 0.8f);
    PaintFlat(img, hole, Scale(glow, 0.2f));
    Field f(img.w, img.h);
    Blob(f, cx, cy, r * 0.55f, r * 0.55f, 1.f, 2.f);
    MapField(img, f, Hot(glow), 0.3f, 3);
}

// Diagonal warning stripes over the painted pixels of a mask, keeping their shading.
void Stripes(Image& img, const Mask& m, Color c, int period)
{
    for (int y = 0; y < m.h; ++y)
        for (int x = 0; x < m.w; ++x)
            if (m.get(x, y) >= 128 && (x + y) / period % 2 == 0 && img.get(x, y))
                img.set(x, y, Mix(img.get(x, y), c, 0.6f));
}

// A bomb-bay hatch under the hull: a dark slot with a lit lip.
void Hatch(Image& img, float cx, float cy, float halfW, float halfH, const Ramp& metal, Color glow)
{
    Mask rim(img.w, img.h);
    MaskRect(rim, cx - halfW - 3, cy - halfH - 3, cx + halfW + 3, cy + halfH + 3);
    PaintShaded(img, rim, metal, {-0.5f, -0.9f, 1, 0.f, true, 0});
    Mask slot(img.w, img.h);
    MaskRect(slot, cx - halfW, cy - halfH, cx + halfW, cy + halfH);
    PaintFlat(img, slot, Scale(glow, 0.2f));
    for (float x = cx - halfW + 2; x < cx + halfW - 1; x += 4) img.set(int(x), int(cy + halfH - 1), glow);
}

// Blue-grey bomber (ZAK50, 200 x 160): a long fuselage with a tall tail fin and two bomb pods
// slung under it. The chin gun at the nose (10, 78) and the dorsal port (100, 78) fire the
// aimed fans; the pods at x 80 and 160 drop the twin bombs; the drop formation of the diving
// craft leaves from the belly between them.
void Bomber50(Image& img)
{
    const Color hull = Rgb(96, 118, 168), trim = Rgb(210, 220, 235);
    const Ramp metal = MakeRamp(Rgb(120, 125, 140));
    Exhaust(img, 186, 70, 14, 6, Rgb(120, 200, 255));
    Exhaust(img, 186, 90, 14, 6, Rgb(120, 200, 255));
    // Tail fin and the tailplane behind the fuselage.
    Mask fin(img.w, img.h);
    MaskPoly(fin, {{128, 58}, {168, 8}, {190, 8}, {186, 62}});
    MaskPoly(fin, {{140, 96}, {176, 120}, {192, 120}, {186, 92}});
    PaintShaded(img, fin, MakeRamp(Scale(hull, 0.8f)), {-0.5f, -0.9f, 3, 0.3f, true, 0});
    Seams(img, fin, 9, 4);
    // Pylons and bomb pods.
    Mask pylon(img.w, img.h);
    MaskRect(pylon, 74, 100, 86, 124);
    MaskRect(pylon, 154, 100, 166, 124);
    PaintShaded(img, pylon, metal, {-0.5f, -0.9f, 1, 0.f, true, 0});
    for (float cx : {80.f, 160.f}) {
        Mask pod(img.w, img.h);
        MaskCapsule(pod, cx - 26, 134, cx + 22, 134, 11);
        PaintShaded(img, pod, MakeRamp(Rgb(70, 80, 100)), {-0.5f, -0.9f, 2, 0.25f, true, 0});
        Hatch(img, cx, 142, 12, 2.5f, metal, Rgb(255, 170, 80));
        for (float x = cx - 20; x < cx + 20; x += 12) img.set(int(x), 128, Rgb(255, 220, 120));
    }
    // Fuselage: a long, slightly drooping body with a pointed nose.
    Mask body(img.w, img.h);
    MaskPoly(body, {{4, 80}, {22, 66}, {60, 56}, {150, 54}, {186, 60}, {196, 70}, {196, 92}, {184, 100}, {120, 106}, {40, 102}, {14, 92}});
    PaintShaded(img, body, MakeRamp(hull), {-0.5f, -0.9f, 3, 0.3f, true, 0});
    Seams(img, body, 18, 12);
    // A white trim stripe down the side and the cockpit glazing behind the nose.
    Mask stripe(img.w, img.h);
    MaskPoly(stripe, {{26, 86}, {190, 80}, {190, 85}, {30, 91}});
    PaintShaded(img, stripe, MakeRamp(trim), {-0.5f, -0.9f, 1, 0.f, false, 0});
    Mask glass(img.w, img.h);
    MaskPoly(glass, {{28, 64}, {44, 56}, {66, 55}, {60, 66}});
    PaintShaded(img, glass, MakeRamp(Rgb(150, 220, 255)), {-0.5f, -0.9f, 1, 0.1f, true, 0});
    Lights(img, body, 6, Rgb(255, 230, 140), 50);
    // Short swept wing stubs over the pods.
    Mask wing(img.w, img.h);
    MaskPoly(wing, {{62, 96}, {110, 92}, {136, 112}, {100, 114}});
    PaintShaded(img, wing, MakeRamp(Scale(hull, 0.9f)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    GunPort(img, 100, 78, 7, metal, Rgb(255, 110, 90));
    Tube(img, 10, 80, 180, 26, 5, metal, Rgb(255, 110, 90));
}

// Olive laser lancer (ZAK51, 270 x 190): a tank-like armoured hull with a long laser cannon
// slung under it, its emitter at (85, 105) where the beam starts; the ring volley leaves
// from the dome port (100, 40), the fans from the side port (100, 78), the twin bombs from the
// hatches at x 60 and 140. The hull keeps to the top-left 200 x 160 (the diving craft show
// only that); the engine pod behind and the lower tank sit outside it.
void Lancer51(Image& img)
{
    const Color hull = Rgb(92, 110, 66), armor = Rgb(196, 178, 124);
    const Ramp metal = MakeRamp(Rgb(110, 112, 104));
    const Color laser = Rgb(255, 90, 70);
    // Engine pod and its strut, outside the 200 x 160 box.
    Mask strut(img.w, img.h);
    MaskRect(strut, 180, 96, 220, 108);
    MaskRect(strut, 124, 150, 136, 170);
    PaintShaded(img, strut, metal, {-0.5f, -0.9f, 2, 0.f, true, 0});
    Exhaust(img, 258, 102, 12, 8, Rgb(255, 170, 80));
    Mask eng(img.w, img.h);
    MaskPoly(eng, {{204, 86}, {250, 88}, {258, 96}, {258, 110}, {250, 118}, {204, 120}});
    MaskCapsule(eng, 96, 174, 172, 174, 11);
    PaintShaded(img, eng, MakeRamp(Scale(hull, 0.85f)), {-0.5f, -0.9f, 2, 0.3f, true, 0});
    Seams(img, eng, 9, 100);
    Stripes(img, eng, armor, 6);
    // Main hull: a low, wide armoured body with a sloped glacis at the front.
    Mask body(img.w, img.h);
    MaskPoly(body, {{30, 78}, {62, 50}, {150, 46}, {190, 56}, {198, 74}, {198, 118}, {186, 132}, {40, 132}, {24, 116}});
    PaintShaded(img, body, MakeRamp(hull), {-0.5f, -0.9f, 3, 0.35f, true, 0});
    Seams(img, body, 16, 8);
    // Sand armour skirts along the side.
    Mask skirt(img.w, img.h);
    for (int i = 0; i < 4; ++i) {
        const float x = 52 + i * 34.f;
        MaskPoly(skirt, {{x, 62}, {x + 30, 60}, {x + 28, 74}, {x - 2, 76}});
    }
    PaintShaded(img, skirt, MakeRamp(armor), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    // The dome on top that carries the ring port.
    Mask dome(img.w, img.h);
    MaskEllipse(dome, 110, 48, 34, 20);
    MaskRect(dome, 76, 48, 144, 56, 0);
    PaintShaded(img, dome, MakeRamp(Scale(hull, 1.1f)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    GunPort(img, 100, 40, 7, metal, Rgb(150, 150, 255));
    GunPort(img, 100, 80, 7, metal, Rgb(150, 150, 255));
    // The laser cannon: a long barrel in a keel under the hull, the emitter at its front.
    Mask keel(img.w, img.h);
    MaskPoly(keel, {{96, 96}, {196, 94}, {196, 128}, {110, 120}});
    PaintShaded(img, keel, MakeRamp(Scale(hull, 0.7f)), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    Tube(img, 85, 105, 180, 110, 9, metal, laser);
    for (float x = 120; x < 190; x += 14) {
        Mask coil(img.w, img.h);
        MaskRect(coil, x, 94, x + 5, 116);
        PaintShaded(img, coil, MakeRamp(Rgb(180, 120, 60)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    }
    for (float cx : {60.f, 140.f}) Hatch(img, cx, 138, 16, 4, metal, Rgb(255, 200, 90));
    Lights(img, body, 6, Rgb(255, 240, 160), 51);
}

// Bronze carrier (ZAK52, 260 x 200): a long box hull with a hangar mouth low in the bow and
// flight decks above and below. Its three bolt tubes end at x 106 (raised at y 40, straight
// at 80, lowered at 120); the forward spiral stream leaves from the port (70, 80) over the
// hangar, the rear one from the tail pod (250, 40); the four-shot drop formation from the
// raised tube and the small ports at (100, 150) and (140, 150).
void Carrier(Image& img, Color hull, Color trim)
{
    const float w = img.w, h = img.h;
    const Ramp metal = MakeRamp(Rgb(120, 122, 130));
    const Color bolt = Rgb(255, 110, 190);
    for (float y : {0.5f, 0.78f}) Exhaust(img, w * 0.93f, h * y, w * 0.07f, h * 0.04f, Rgb(255, 170, 90));
    Mask m(img.w, img.h);
    MaskPoly(m, {{w * 0.15f, h * 0.1f}, {w * 0.9f, h * 0.1f}, {w * 0.95f, h * 0.9f}, {w * 0.15f, h * 0.9f}, {w * 0.05f, h * 0.62f}, {w * 0.05f, h * 0.38f}});
    PaintShaded(img, m, MakeRamp(hull), {-0.5f, -0.9f, 3, 0.35f, true, 0});
    Seams(img, m, 18, 10);
    // Hangar mouth, low in the bow.
    Mask bay(img.w, img.h);
    MaskRect(bay, w * 0.05f, h * 0.5f, w * 0.3f, h * 0.64f);
    PaintFlat(img, bay, Rgb(36, 24, 18));
    for (int x = int(w * 0.07f); x < int(w * 0.3f); x += 8) img.set(x, int(h * 0.57f), Rgb(255, 200, 120));
    Mask deck(img.w, img.h);
    MaskRect(deck, w * 0.3f, h * 0.02f, w * 0.8f, h * 0.16f);
    MaskRect(deck, w * 0.3f, h * 0.84f, w * 0.8f, h * 0.98f);
    PaintShaded(img, deck, MakeRamp(trim), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    Stripes(img, deck, Rgb(220, 200, 150), 8);
    Lights(img, m, 12, Rgb(255, 230, 170), 52);
    // Tail pod of the rear spiral stream.
    Mask pod(img.w, img.h);
    MaskCapsule(pod, w * 0.8f, 40, 250, 40, 9);
    PaintShaded(img, pod, MakeRamp(trim), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    GunPort(img, 248, 40, 6, metal, bolt);
    GunPort(img, 70, 80, 7, metal, bolt);
    for (float x : {100.f, 140.f}) GunPort(img, x, 150, 4, metal, Rgb(255, 220, 120));
    // The three bolt tubes on a mount across the bow.
    Mask mount(img.w, img.h);
    MaskRect(mount, 150, 30, 176, 130);
    PaintShaded(img, mount, MakeRamp(trim), {-0.5f, -0.9f, 2, 0.2f, true, 0});
    const float slope = SlopeDeg(3, 10);
    Tube(img, 106, 40, 180 + slope, 66, 8, metal, bolt);
    Tube(img, 106, 120, 180 - slope, 66, 8, metal, bolt);
    Tube(img, 106, 80, 180, 60, 9, metal, bolt);
}

// Teal laser frigate (ZAK54, 200 x 150): a slim hull between two swept wings.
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
    // Its two beams start at (100, 50) and (120, 105): an emitter under each.
    const Ramp metal = MakeRamp(Rgb(150, 150, 160));
    Tube(img, 100, 50, 180, 70, 7, metal, Rgb(80, 255, 160));
    Tube(img, 120, 105, 180, 60, 7, metal, Rgb(80, 255, 160));
    Lights(img, hull, 6, Rgb(200, 255, 230), 54);
}

// Steel triple battery (ZAK60, 240 x 180), the mid-boss craft: three launch tubes where the
// three bolt streams come out, the straight one at (114, 80), the raised one at (138, 36) and
// the lowered one at (138, 124), all fed from a slab-sided steel hull with orange warning
// stripes, a long prow and a narrow canopy instead of any core.
void Battery60(Image& img)
{
    const Color steel = Rgb(150, 156, 166), hazard = Rgb(240, 150, 40);
    const Ramp gun = MakeRamp(Rgb(78, 80, 90));
    const Color bolt = Rgb(255, 150, 60);
    for (float y : {62.f, 98.f}) Exhaust(img, 226, y, 14, 7, Rgb(255, 190, 100));
    // A long prow under the straight tube carries its launch rail; the lowered bolts pass
    // beneath it.
    Mask prow(img.w, img.h);
    MaskPoly(prow, {{34, 98}, {58, 88}, {140, 86}, {156, 100}, {144, 116}, {72, 114}});
    PaintShaded(img, prow, MakeRamp(Scale(steel, 0.85f)), {-0.5f, -0.9f, 2, 0.3f, true, 0});
    Seams(img, prow, 14, 4);
    Mask tip(img.w, img.h);
    MaskRect(tip, 30, 84, 60, 120);
    for (size_t k = 0; k < tip.m.size(); ++k) tip.m[k] = tip.m[k] && prow.m[k] ? 255 : 0;
    Stripes(img, tip, hazard, 4);
    Mask rail(img.w, img.h);
    MaskPoly(rail, {{50, 86}, {60, 82}, {124, 82}, {124, 90}, {56, 90}});
    PaintShaded(img, rail, gun, {-0.5f, -0.9f, 1, 0.1f, true, 0});
    for (int x = 66; x < 120; x += 10) img.set(x, 86, Rgb(255, 190, 110));
    // The gun arms that carry the raised and lowered tubes back into the hull.
    Mask arm(img.w, img.h);
    MaskPoly(arm, {{168, 30}, {202, 2}, {232, 2}, {234, 48}});
    MaskPoly(arm, {{168, 150}, {202, 178}, {232, 178}, {234, 132}});
    PaintShaded(img, arm, MakeRamp(Scale(steel, 0.9f)), {-0.5f, -0.9f, 2, 0.25f, true, 0});
    Stripes(img, arm, hazard, 7);
    // The hull: long and slab-sided, a blunt bow behind the straight tube.
    Mask body(img.w, img.h);
    MaskPoly(body, {{126, 60}, {146, 24}, {204, 16}, {230, 34}, {238, 58}, {238, 102}, {230, 126}, {204, 144}, {146, 136}, {126, 100}});
    PaintShaded(img, body, MakeRamp(steel), {-0.5f, -0.9f, 3, 0.35f, true, 0});
    Seams(img, body, 15, 6);
    Lights(img, body, 5, Rgb(255, 230, 150), 60);
    Mask band(img.w, img.h);
    MaskRect(band, 206, 16, 218, 144);
    for (size_t k = 0; k < band.m.size(); ++k) band.m[k] = band.m[k] && body.m[k] ? 255 : 0;
    Stripes(img, band, hazard, 5);
    Mask glass(img.w, img.h);
    MaskPoly(glass, {{150, 30}, {164, 22}, {196, 20}, {190, 28}});
    PaintShaded(img, glass, MakeRamp(Rgb(140, 220, 240)), {-0.5f, -0.9f, 1, 0.1f, true, 0});
    // The three launch tubes: the raised and lowered bolts climb and dive about 22 degrees.
    const float slope = SlopeDeg(2, 5);
    Tube(img, 138, 36, 180 + slope, 66, 10, gun, bolt);
    Tube(img, 138, 124, 180 - slope, 66, 10, gun, bolt);
    Tube(img, 114, 80, 180, 56, 11, gun, bolt);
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
    else if (stem == "ZAK50") Bomber50(img);
    else if (stem == "ZAK51") Lancer51(img);
    else if (stem == "ZAK52") Carrier(img, Rgb(172, 116, 74), Rgb(74, 78, 90));
    else if (stem == "ZAK54") LaserFrigate(img);
    else if (stem == "ZAK60") Battery60(img);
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
