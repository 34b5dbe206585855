// The bosses: large armoured crafts facing left, each with its own outline and colours, a
// glowing core and pincers reaching forward. Each sits in the top-left region its stage draws.
#include <cmath>

#include "assets/GenArt.h"

namespace Gen {

namespace {

using namespace Look;

constexpr float Pi = 3.14159265f;

struct BossStyle {
    Color hull, armor, trim, core, exhaust;
    int pincers;        // pairs of forward claws
    float pincerReach;  // how far forward (fraction of width)
    int spikes;         // dorsal spikes
    int turrets;
    bool ring;          // armour ring around the core
    uint64_t seed;
    int shape = 0;      // 0 claw ship, 1 disc with arms, 2 gun fortress, 3 insect with tail
    bool plates = true; // armour plates over the hull
    bool pupil = true;  // a slit pupil makes the core an eye
};

Poly Box(Poly p, float x, float y, float w, float h)
{
    for (auto& q : p) q.x = x + q.x * w, q.y = y + q.y * h;
    return p;
}

Poly FlipV(Poly p, float axis)
{
    for (auto& q : p) q.y = 2 * axis - q.y;
    return p;
}

// The glowing core every boss shows its hits on: a halo and a lit sphere.
void Core(Image& img, float cx, float cy, float r, Color core, float halo = 1.3f)
{
    Field glow(img.w, img.h);
    Blob(glow, cx, cy, r * halo, r * halo, 0.6f, 1.5f);
    MapField(img, glow, {{0.f, Scale(core, 0.5f)}, {0.5f, core}}, 0.25f, 3, 0, 0, false);
    PaintSphere(img, cx, cy, r, r, MakeRamp(core));
}

void Boss(Image& img, float W, float H, const BossStyle& s)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cy = H * 0.5f;
    Rng rng(s.seed);

    // Engines at the back, their glow ending inside the W x H box the stage draws.
    const float flame = H * 0.035f;
    for (int i = 0; i < 3; ++i) Exhaust(img, W * 0.93f, H * (0.3f + 0.2f * i), W * 0.07f - flame - 2, flame, s.exhaust);

    // Dorsal and ventral spikes behind the hull.
    Mask spikes(img.w, img.h);
    for (int i = 0; i < s.spikes; ++i) {
        float x = W * (0.45f + 0.1f * i), top = H * (0.02f + 0.04f * (i % 2));
        Poly sp{{x - W * 0.05f, H * 0.24f}, {x + W * 0.03f, top}, {x + W * 0.05f, H * 0.24f}};
        MaskPoly(spikes, sp);
        MaskPoly(spikes, FlipV(sp, cy));
    }
    PaintShaded(img, spikes, MakeRamp(s.trim), mid);

    // Pincers reaching forward, above and below.
    for (int p = 0; p < s.pincers; ++p) {
        float inset = 0.1f * p;
        Poly claw = Box({{0.52f, 0.26f},
                         {0.3f + inset, 0.1f + inset * 0.5f},
                         {0.2f + inset, 0.12f + inset * 0.5f},
                         {0.5f - s.pincerReach + inset, 0.16f + inset},
                         {0.46f - s.pincerReach + inset, 0.3f + inset * 0.6f},
                         {0.5f - s.pincerReach + 0.08f + inset, 0.28f + inset * 0.6f},
                         {0.3f + inset, 0.24f + inset * 0.4f},
                         {0.44f, 0.4f}},
                        0, 0, W, H);
        Mask m(img.w, img.h);
        MaskPoly(m, claw);
        MaskPoly(m, FlipV(claw, cy));
        PaintShaded(img, m, MakeRamp(p ? s.trim : s.armor), big);
        Seams(img, m, 22, 0);
    }

    // Shape extras behind the hull.
    if (s.shape == 1) {
        // Segmented arms reaching forward, above and below.
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 7; ++k) {
                float t = k / 6.f;
                float x = W * (0.42f - 0.36f * t), y = cy + side * H * (0.3f + 0.12f * std::sin(t * Pi));
                Mask seg(img.w, img.h);
                MaskEllipse(seg, x, y, W * 0.045f * (1.1f - 0.4f * t), H * 0.055f * (1.1f - 0.4f * t));
                PaintShaded(img, seg, MakeRamp(k % 2 ? s.trim : s.armor), mid);
            }
    }

    // Main hull.
    Mask hull(img.w, img.h);
    if (s.shape == 1) {
        MaskEllipse(hull, W * 0.58f, cy, W * 0.36f, H * 0.36f);
        MaskPoly(hull, Box({{0.6f, 0.2f}, {0.96f, 0.3f}, {0.96f, 0.7f}, {0.6f, 0.8f}}, 0, 0, W, H));
    } else if (s.shape == 2) {
        MaskPoly(hull, Box({{0.2f, 0.36f}, {0.34f, 0.22f}, {0.42f, 0.22f}, {0.46f, 0.12f}, {0.9f, 0.12f}, {0.97f, 0.26f},
                            {0.97f, 0.74f}, {0.9f, 0.88f}, {0.46f, 0.88f}, {0.42f, 0.78f}, {0.34f, 0.78f}, {0.2f, 0.64f}},
                           0, 0, W, H));
    } else {
        MaskPoly(hull, Box(MirrorY({{0.22f, 0.5f}, {0.3f, 0.34f}, {0.5f, 0.2f}, {0.78f, 0.16f}, {0.9f, 0.22f}, {0.96f, 0.32f}}, 0.5f), 0, 0, W, H));
    }
    PaintShaded(img, hull, MakeRamp(s.hull), big);
    Seams(img, hull, 24, 12);
    Lights(img, hull, 18, Rgb(255, 240, 170), s.seed);
    if (s.shape == 3) {
        // Raised over the hull's back, so it reads in the outline.
        for (int k = 0; k < 6; ++k) {
            float t = k / 5.f;
            Mask seg(img.w, img.h);
            MaskEllipse(seg, W * (0.86f - 0.1f * t * t), cy - H * 0.42f * t, W * 0.08f * (1 - 0.4f * t), H * 0.08f * (1 - 0.4f * t));
            PaintShaded(img, seg, MakeRamp(k % 2 ? s.armor : s.hull), mid);
        }
        Mask sting(img.w, img.h);
        MaskPoly(sting, {{W * 0.78f, cy - H * 0.44f}, {W * 0.6f, cy - H * 0.5f}, {W * 0.74f, cy - H * 0.36f}});
        PaintShaded(img, sting, MakeRamp(s.core), mid);
    }
    if (s.shape == 2) {
        // The main gun: a long barrel under the core.
        Mask gun(img.w, img.h);
        MaskRect(gun, W * 0.02f, cy + H * 0.1f, W * 0.4f, cy + H * 0.17f);
        MaskRect(gun, W * 0.0f, cy + H * 0.085f, W * 0.06f, cy + H * 0.185f);
        PaintShaded(img, gun, MakeRamp(Rgb(140, 140, 150)), mid);
    }

    // Armour plates over the hull.
    for (int i = 0; i < (s.plates ? 3 : 0); ++i) {
        float x0 = 0.5f + 0.13f * i;
        Poly plate = Box({{x0, 0.22f}, {x0 + 0.12f, 0.19f}, {x0 + 0.1f, 0.36f}, {x0 - 0.02f, 0.38f}}, 0, 0, W, H);
        Mask m(img.w, img.h);
        MaskPoly(m, plate);
        MaskPoly(m, FlipV(plate, cy));
        PaintShaded(img, m, MakeRamp(s.armor), mid);
    }

    // The core: a glowing eye in an armoured ring.
    const float cx = W * 0.36f, cr = std::min(W, H) * 0.11f;
    if (s.ring) {
        Mask ring(img.w, img.h);
        MaskEllipse(ring, cx, cy, cr * 1.6f, cr * 1.6f);
        MaskEllipse(ring, cx, cy, cr * 1.05f, cr * 1.05f, 0);
        PaintShaded(img, ring, MakeRamp(s.trim), mid);
        for (int k = 0; k < 8; ++k) {
            float a = k * 0.785398f;
            img.set(int(cx + std::cos(a) * cr * 1.35f), int(cy + std::sin(a) * cr * 1.35f), Rgb(255, 250, 200));
        }
    }
    Core(img, cx, cy, cr, s.core, 1.2f);
    if (s.pupil) {
        Mask pupil(img.w, img.h);
        MaskEllipse(pupil, cx - cr * 0.15f, cy, cr * 0.18f, cr * 0.7f);
        PaintFlat(img, pupil, Scale(s.core, 0.25f));
    }

    // Turrets along the hull.
    for (int i = 0; i < s.turrets; ++i) {
        float tx = W * (0.55f + 0.3f * float(i) / std::max(1, s.turrets - 1));
        float ty = i % 2 ? H * 0.3f : H * 0.7f;
        Turret(img, tx, ty, std::min(W, H) * 0.035f, MakeRamp(s.trim), std::min(W, H) * 0.08f, 180 + (i % 2 ? 15.f : -15.f));
    }
    (void)rng;
}

// A tall serpent-tower boss (stage 5): segments stacked vertically with a head at the top left.
void Tower(Image& img, float W, float H, Color body, Color trim, Color core, bool halo)
{
    if (halo) {
        Field f(img.w, img.h);
        Blob(f, W * 0.5f, H * 0.45f, W * 0.48f, H * 0.45f, 0.5f, 1.2f);
        MapField(img, f, {{0.f, Rgb(40, 20, 70)}, {0.5f, Rgb(110, 50, 150)}, {1.f, Rgb(220, 160, 255)}}, 0.12f, 5);
    }
    const Shade sh{-0.5f, -0.9f, 4, 0.15f, true, 0};
    float ox = halo ? W * 0.1f : 0, bw = halo ? W * 0.8f : W;
    for (int i = 5; i >= 0; --i) {
        float y = H * (0.18f + 0.13f * i);
        float r = bw * (0.28f - 0.02f * i);
        Mask seg(img.w, img.h);
        MaskEllipse(seg, ox + bw * 0.5f, y, r, H * 0.08f);
        PaintShaded(img, seg, MakeRamp(i % 2 ? trim : body), sh);
        Mask fin(img.w, img.h);
        MaskPoly(fin, {{ox + bw * 0.5f + r * 0.8f, y - 6}, {ox + bw * 0.98f, y - H * 0.05f}, {ox + bw * 0.5f + r * 0.9f, y + 8}});
        MaskPoly(fin, {{ox + bw * 0.5f - r * 0.8f, y - 6}, {ox + bw * 0.02f, y - H * 0.05f}, {ox + bw * 0.5f - r * 0.9f, y + 8}});
        PaintShaded(img, fin, MakeRamp(trim), {-0.5f, -0.9f, 2, 0.1f, true, 0});
    }
    // Head.
    Mask head(img.w, img.h);
    MaskPoly(head, {{ox + bw * 0.1f, H * 0.1f}, {ox + bw * 0.35f, H * 0.02f}, {ox + bw * 0.75f, H * 0.04f}, {ox + bw * 0.85f, H * 0.14f}, {ox + bw * 0.7f, H * 0.24f}, {ox + bw * 0.3f, H * 0.22f}});
    PaintShaded(img, head, MakeRamp(body), sh);
    Seams(img, head, 20, int(ox) + 10);
    PaintSphere(img, ox + bw * 0.32f, H * 0.12f, bw * 0.06f, bw * 0.05f, MakeRamp(core));
    PaintSphere(img, ox + bw * 0.5f, H * 0.5f, bw * 0.12f, bw * 0.12f, MakeRamp(core));
    for (int i = 0; i < 4; ++i)
        Turret(img, ox + bw * (i < 2 ? 0.2f : 0.8f), H * (0.4f + 0.25f * (i % 2)), bw * 0.04f, MakeRamp(trim), bw * 0.1f, i < 2 ? 180 : 0);
}

// Paints `upper` and its mirror below the middle line as one shaded part.
void MirroredPart(Image& img, const Poly& upper, float cy, const Ramp& ramp, const Shade& sh, int seamStep = 0)
{
    Mask m(img.w, img.h);
    MaskPoly(m, upper);
    MaskPoly(m, FlipV(upper, cy));
    PaintShaded(img, m, ramp, sh);
    if (seamStep) Seams(img, m, seamStep, 0);
}

// Stage 6: a flat manta, swept wings reaching to the top and bottom rear corners, a long
// narrow body with a slit visor at the nose; no claws, no spikes.
void Manta(Image& img, float W, float H, Color hull, Color wing, Color core, Color exhaust)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cy = H * 0.5f;
    for (int i = -1; i <= 1; i += 2) Exhaust(img, W * 0.9f, cy + i * H * 0.07f, W * 0.08f, H * 0.03f, exhaust);
    // Wing tips trail behind the wings, a second darker layer for depth.
    MirroredPart(img, Box({{0.62f, 0.3f}, {0.99f, 0.0f}, {0.93f, 0.16f}, {0.97f, 0.2f}, {0.8f, 0.36f}}, 0, 0, W, H), cy,
                 MakeRamp(Scale(wing, 0.7f)), mid);
    MirroredPart(img, Box({{0.22f, 0.46f}, {0.5f, 0.22f}, {0.9f, 0.04f}, {0.8f, 0.22f}, {0.86f, 0.3f}, {0.68f, 0.4f}, {0.56f, 0.5f}}, 0, 0, W, H),
                 cy, MakeRamp(wing), big, 18);
    // Ribs along each wing.
    for (int k = 0; k < 4; ++k)
        for (int side = -1; side <= 1; side += 2) {
            float x0 = W * (0.36f + 0.1f * k), x1 = W * (0.56f + 0.09f * k);
            Line(img, x0, cy + side * H * (0.12f + 0.02f * k), x1, cy + side * H * (0.3f + 0.04f * k), Scale(wing, 0.45f));
        }
    Mask body(img.w, img.h);
    MaskPoly(body, Box(MirrorY({{0.02f, 0.5f}, {0.12f, 0.42f}, {0.4f, 0.36f}, {0.8f, 0.38f}, {0.94f, 0.44f}}, 0.5f), 0, 0, W, H));
    PaintShaded(img, body, MakeRamp(hull), big);
    Seams(img, body, 26, 20);
    Lights(img, body, 10, Rgb(255, 240, 170), 61);
    // The visor: a glowing slit across the nose.
    Field slit(img.w, img.h);
    Streak(slit, W * 0.1f, cy, W * 0.3f, cy, H * 0.025f, 1.f);
    MapField(img, slit, Hot(core), 0.2f, 4);
    Core(img, W * 0.5f, cy, H * 0.07f, core);
    for (int side = -1; side <= 1; side += 2)
        Turret(img, W * 0.7f, cy + side * H * 0.3f, H * 0.03f, MakeRamp(hull), H * 0.07f, 180);
}

// Stage 7: a dark thorn-ball, long thorns radiating from a round armoured body, three red
// eyes in front and tendrils trailing behind.
void Thorn(Image& img, float W, float H, Color hull, Color thorn, Color core, Color exhaust)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cx = W * 0.5f, cy = H * 0.5f, r = H * 0.3f;
    // Tendrils waving behind.
    for (int t = 0; t < 3; ++t)
        for (int k = 0; k < 9; ++k) {
            float u = k / 8.f;
            Mask seg(img.w, img.h);
            MaskEllipse(seg, cx + r * 0.6f + W * 0.36f * u, cy + H * (0.22f * (t - 1)) + H * 0.05f * std::sin(u * 2 * Pi + t),
                        H * 0.04f * (1.1f - 0.6f * u), H * 0.04f * (1.1f - 0.6f * u));
            PaintShaded(img, seg, MakeRamp(k % 2 ? thorn : hull), mid);
        }
    Exhaust(img, cx + r * 0.9f, cy, W * 0.1f, H * 0.03f, exhaust);
    // Thorns of two lengths all round, longest to the front.
    Mask thorns(img.w, img.h);
    for (int k = 0; k < 14; ++k) {
        float a = k * 2 * Pi / 14 + 0.11f, len = r * (k % 2 ? 1.35f : 1.65f) * (std::cos(a) < 0 ? 1.1f : 0.9f);
        float ca = std::cos(a), sa = std::sin(a), w = r * 0.16f;
        MaskPoly(thorns, {{cx - sa * w, cy + ca * w}, {cx + ca * len, cy + sa * len}, {cx + sa * w, cy - ca * w}});
    }
    PaintShaded(img, thorns, MakeRamp(thorn), mid);
    Mask body(img.w, img.h);
    MaskEllipse(body, cx, cy, r, r);
    PaintShaded(img, body, MakeRamp(hull), big);
    // Armour bands circling the body.
    for (int k = 1; k < 4; ++k) {
        Mask band(img.w, img.h);
        MaskEllipse(band, cx, cy, r * (0.3f + 0.22f * k), r, 255);
        MaskEllipse(band, cx, cy, r * (0.3f + 0.22f * k) - 3, r - 3, 0);
        PaintFlat(img, band, Scale(hull, 0.55f));
    }
    Lights(img, body, 8, Rgb(255, 120, 100), 71);
    Core(img, cx - r * 0.45f, cy, r * 0.3f, core);
    for (int side = -1; side <= 1; side += 2) Eye(img, cx - r * 0.25f, cy + side * r * 0.5f, r * 0.13f, core);
}

// Stage 8: the last guardian, white and blue: a standing crystal inside a great ring with
// orbs on it, blades reaching back and a lance pointing forward.
void Halo(Image& img, float W, float H, Color hull, Color trim, Color core, Color exhaust)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cx = W * 0.55f, cy = H * 0.5f, rr = H * 0.44f;
    for (int i = -1; i <= 1; i += 2) Exhaust(img, W * 0.88f, cy + i * H * 0.12f, W * 0.1f, H * 0.025f, exhaust);
    // Blades sweeping back behind the ring.
    MirroredPart(img, Box({{0.5f, 0.42f}, {0.72f, 0.1f}, {0.98f, 0.04f}, {0.8f, 0.2f}, {0.66f, 0.44f}}, 0, 0, W, H), cy, MakeRamp(trim), mid, 14);
    Mask ring(img.w, img.h);
    MaskEllipse(ring, cx, cy, rr * 0.75f, rr);
    MaskEllipse(ring, cx, cy, rr * 0.75f - H * 0.05f, rr - H * 0.05f, 0);
    PaintShaded(img, ring, MakeRamp(hull), mid);
    // The lance.
    Mask lance(img.w, img.h);
    MaskPoly(lance, {{W * 0.01f, cy}, {cx - W * 0.1f, cy - H * 0.03f}, {cx, cy}, {cx - W * 0.1f, cy + H * 0.03f}});
    PaintShaded(img, lance, MakeRamp(trim), mid);
    // The crystal body standing in the ring.
    Mask body(img.w, img.h);
    MaskPoly(body, {{cx, cy - rr * 0.8f}, {cx + W * 0.1f, cy - H * 0.1f}, {cx + W * 0.12f, cy}, {cx + W * 0.1f, cy + H * 0.1f},
                    {cx, cy + rr * 0.8f}, {cx - W * 0.1f, cy + H * 0.1f}, {cx - W * 0.12f, cy}, {cx - W * 0.1f, cy - H * 0.1f}});
    PaintShaded(img, body, MakeRamp(hull), big);
    Line(img, cx, cy - rr * 0.8f, cx, cy + rr * 0.8f, Scale(hull, 0.6f));
    Core(img, cx, cy, H * 0.075f, core);
    // Orbs on the ring.
    for (int k = 0; k < 8; ++k) {
        float a = k * Pi / 4 + Pi / 8;
        PaintSphere(img, cx + std::cos(a) * (rr * 0.75f - H * 0.025f), cy + std::sin(a) * (rr - H * 0.025f), H * 0.035f, H * 0.035f, MakeRamp(core));
    }
}

}  // namespace

bool PaintBoss(std::string_view stem, Image& img)
{
    if (stem == "BOSS1")
        Boss(img, 400, 300, {Rgb(150, 50, 60), Rgb(190, 90, 80), Rgb(120, 110, 130), Rgb(255, 200, 60), Rgb(255, 140, 60), 1, 0.42f, 3, 4, true, 1, 0});
    else if (stem == "BOSS2")
        Boss(img, 400, 300, {Rgb(40, 120, 110), Rgb(70, 170, 140), Rgb(150, 150, 110), Rgb(120, 255, 140), Rgb(140, 255, 200), 0, 0.36f, 0, 5, false, 2, 1, false, false});
    else if (stem == "BOSS3")
        Boss(img, 400, 300, {Rgb(90, 60, 150), Rgb(150, 120, 200), Rgb(200, 170, 80), Rgb(255, 80, 200), Rgb(220, 140, 255), 0, 0.3f, 0, 6, true, 3, 2, true, false});
    else if (stem == "BOSS4BODY")
        Boss(img, 400, 300, {Rgb(80, 100, 140), Rgb(130, 150, 190), Rgb(190, 190, 200), Rgb(80, 220, 255), Rgb(120, 200, 255), 2, 0.48f, 0, 4, false, 4, 3, false, true});
    else if (stem == "BOSS5BODY")
        Tower(img, 380, 460, Rgb(150, 70, 40), Rgb(200, 150, 80), Rgb(255, 220, 80), false);
    else if (stem == "BOSS5INTRO")
        Tower(img, 480, 480, Rgb(150, 70, 40), Rgb(200, 150, 80), Rgb(255, 220, 80), true);
    else if (stem == "BOSS6BODY")
        Manta(img, 460, 400, Rgb(150, 120, 60), Rgb(210, 180, 100), Rgb(255, 110, 60), Rgb(255, 200, 120));
    else if (stem == "BOSS7BODY")
        Thorn(img, 500, 400, Rgb(60, 55, 80), Rgb(160, 40, 50), Rgb(255, 50, 50), Rgb(255, 90, 90));
    else if (stem == "BOSS8BODY")
        Halo(img, 480, 400, Rgb(200, 200, 215), Rgb(150, 170, 220), Rgb(120, 160, 255), Rgb(180, 200, 255));
    else return false;
    return true;
}

}  // namespace Gen
