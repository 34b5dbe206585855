// The bosses: large armoured crafts, each with its own outline and colours and a glowing core.
// Bosses 1 to 3 face the ship (left) and fire ahead; bosses 4 to 8 hang over it, nose down, and
// drop their fire. Each sits in the top-left region its stage draws, with its guns where the
// stage launches its shots.
#include <cmath>
#include <span>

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
    bool ring;          // armour ring around the core
    uint64_t seed;
    int shape = 0;      // 0 claw ship, 1 dome with feelers, 2 gun fortress
    bool plates = true; // armour plates over the hull
    bool pupil = true;  // a slit pupil makes the core an eye
    float coreX = 0.36f, coreY = 0.5f;  // where the core sits, as fractions of W and H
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

// Paints `shape` and its mirror as one shaded part: about the line y = axis, or x = axis.
void MirroredPart(Image& img, const Poly& shape, float axis, const Ramp& ramp, const Shade& sh, int seamStep = 0,
                  bool aboutX = false)
{
    Mask m(img.w, img.h);
    MaskPoly(m, shape);
    Poly other = shape;
    for (auto& q : other) (aboutX ? q.x : q.y) = 2 * axis - (aboutX ? q.x : q.y);
    MaskPoly(m, other);
    PaintShaded(img, m, ramp, sh);
    if (seamStep) Seams(img, m, seamStep, 0);
}

// The glowing core every boss shows its hits on: a halo and a lit sphere.
void Core(Image& img, float cx, float cy, float r, Color core, float halo = 1.3f)
{
    Field glow(img.w, img.h);
    Blob(glow, cx, cy, r * halo, r * halo, 0.6f, 1.5f);
    MapField(img, glow, {{0.f, Scale(core, 0.5f)}, {0.5f, core}}, 0.25f, 3, 0, 0, false);
    PaintSphere(img, cx, cy, r, r, MakeRamp(core));
}

// The guns sit exactly where the stage scripts launch the boss's shots (the middle of the
// shot's first picture, as an offset from the body's top-left corner), so every attack leaves
// from a barrel, a port or a bay of the drawing. Each is painted into a small part of its own
// and copied over the body, which keeps the large pictures quick to make.
enum class Mount {
    Gun,   // a barrel ending at the place, pointing along `deg` (180 left, 90 down)
    Port,  // a round opening in the armour, for shots aimed at the ship
    Bay,   // a wide slot, for bombs and bolt streams; `deg` gives its long side
};

struct FirePlace {
    float x, y;
    Mount kind;
    float deg = 90;
    float size = 1;  // scales the mount
};

struct Fittings {
    Ramp metal;
    Color glow;
};

void PaintMount(Image& img, const FirePlace& f, const Fittings& fit)
{
    const float r = 8 * f.size, len = 24 * f.size;
    const int half = int(len + r) + 4;
    Image part(2 * half, 2 * half);
    const float px = float(half), py = float(half);
    const float a = f.deg * Pi / 180.f, ca = std::cos(a), sa = std::sin(a);
    const Shade small{-0.5f, -0.9f, 2, 0.2f, true, 0};
    Field glow(part.w, part.h);
    if (f.kind == Mount::Gun) {
        Mask barrel(part.w, part.h);
        MaskCapsule(barrel, px - ca * len, py - sa * len, px, py, r * 0.75f);
        MaskEllipse(barrel, px - ca * len, py - sa * len, r * 1.15f, r * 1.15f);
        PaintShaded(part, barrel, fit.metal, small);
        // A collar just behind the mouth.
        Mask collar(part.w, part.h);
        MaskCapsule(collar, px - ca * r * 1.2f, py - sa * r * 1.2f, px - ca * r * 0.5f, py - sa * r * 0.5f, r * 0.95f);
        PaintShaded(part, collar, MakeRamp(Scale(fit.metal[3], 0.8f)), small);
        Blob(glow, px, py, r * 0.55f, r * 0.55f, 1.f, 2.f);
    } else if (f.kind == Mount::Port) {
        PaintSphere(part, px, py, r * 1.25f, r * 1.25f, fit.metal);
        Mask hole(part.w, part.h);
        MaskEllipse(hole, px, py, r * 0.8f, r * 0.8f);
        PaintFlat(part, hole, Scale(fit.glow, 0.2f));
        Blob(glow, px, py + r * 0.1f, r * 0.6f, r * 0.6f, 1.f, 2.f);
    } else {
        const float l = r * 2.4f, w = r * 0.9f;
        Mask rim(part.w, part.h);
        MaskCapsule(rim, px - ca * l, py - sa * l, px + ca * l, py + sa * l, w + 3);
        PaintShaded(part, rim, fit.metal, small);
        Mask slot(part.w, part.h);
        MaskCapsule(slot, px - ca * l, py - sa * l, px + ca * l, py + sa * l, w);
        PaintFlat(part, slot, Scale(fit.glow, 0.2f));
        Streak(glow, px - ca * l, py - sa * l, px + ca * l, py + sa * l, w * 0.7f, 0.9f);
    }
    MapField(part, glow, Hot(fit.glow), 0.3f, 3);
    Blit(img, part, int(f.x) - half, int(f.y) - half);
}

void PaintMounts(Image& img, std::span<const FirePlace> places, const Fittings& fit)
{
    for (const FirePlace& f : places) PaintMount(img, f, fit);
}

void Boss(Image& img, float W, float H, const BossStyle& s)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cy = H * 0.5f;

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
    if (s.shape == 2) {
        // The gun deck hung under the fortress's front, holding the lower bolt guns.
        Mask deck(img.w, img.h);
        MaskPoly(deck, Box({{0.49f, 0.7f}, {0.76f, 0.7f}, {0.76f, 0.99f}, {0.52f, 0.99f}, {0.49f, 0.95f}}, 0, 0, W, H));
        PaintShaded(img, deck, MakeRamp(s.armor), big);
        Seams(img, deck, 16, 4);
    }
    if (s.shape == 1) {
        // A gondola under the dome's front, carrying the lower gun.
        Mask gondola(img.w, img.h);
        MaskEllipse(gondola, W * 0.45f, H * 0.86f, W * 0.1f, H * 0.06f);
        PaintShaded(img, gondola, MakeRamp(s.armor), mid);
    }
    if (s.shape == 1) {
        // Segmented feelers arching back from the dome's top and bottom.
        for (int side = -1; side <= 1; side += 2)
            for (int k = 0; k < 8; ++k) {
                float t = k / 7.f;
                float x = W * (0.46f + 0.5f * t), y = cy + side * H * (0.32f + 0.12f * std::sin(t * Pi * 0.8f));
                Mask seg(img.w, img.h);
                MaskEllipse(seg, x, y, W * 0.042f * (1.1f - 0.5f * t), H * 0.052f * (1.1f - 0.5f * t));
                PaintShaded(img, seg, MakeRamp(k % 2 ? s.trim : s.armor), mid);
            }
    }

    // Main hull.
    Mask hull(img.w, img.h);
    if (s.shape == 1) {
        MaskEllipse(hull, W * 0.58f, cy, W * 0.36f, H * 0.36f);
        MaskPoly(hull, Box({{0.6f, 0.2f}, {0.96f, 0.3f}, {0.96f, 0.7f}, {0.6f, 0.8f}}, 0, 0, W, H));
    } else if (s.shape == 2) {
        // A keep with a beaked bridge at the top; its guns stand out of the flat front below.
        MaskPoly(hull, Box({{0.2f, 0.24f}, {0.34f, 0.12f}, {0.9f, 0.12f}, {0.97f, 0.26f}, {0.97f, 0.74f}, {0.9f, 0.88f},
                            {0.49f, 0.88f}, {0.49f, 0.34f}, {0.26f, 0.34f}},
                           0, 0, W, H));
        // Battlements along the top and a watch tower at the back.
        for (float x = 0.38f; x < 0.74f; x += 0.08f) MaskRect(hull, W * x, H * 0.07f, W * (x + 0.045f), H * 0.13f);
        MaskRect(hull, W * 0.78f, H * 0.02f, W * 0.88f, H * 0.13f);
    } else {
        MaskPoly(hull, Box(MirrorY({{0.22f, 0.5f}, {0.3f, 0.34f}, {0.5f, 0.2f}, {0.78f, 0.16f}, {0.9f, 0.22f}, {0.96f, 0.32f}}, 0.5f), 0, 0, W, H));
    }
    PaintShaded(img, hull, MakeRamp(s.hull), big);
    Seams(img, hull, 24, 12);
    Lights(img, hull, 18, Rgb(255, 240, 170), s.seed);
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
    const float kx = W * s.coreX, ky = H * s.coreY, cr = std::min(W, H) * 0.11f;
    if (s.ring) {
        Mask ring(img.w, img.h);
        MaskEllipse(ring, kx, ky, cr * 1.6f, cr * 1.6f);
        MaskEllipse(ring, kx, ky, cr * 1.05f, cr * 1.05f, 0);
        PaintShaded(img, ring, MakeRamp(s.trim), mid);
        for (int k = 0; k < 8; ++k) {
            float a = k * 0.785398f;
            img.set(int(kx + std::cos(a) * cr * 1.35f), int(ky + std::sin(a) * cr * 1.35f), Rgb(255, 250, 200));
        }
    }
    Core(img, kx, ky, cr, s.core, 1.2f);
    if (s.pupil) {
        Mask pupil(img.w, img.h);
        MaskEllipse(pupil, kx - cr * 0.15f, ky, cr * 0.18f, cr * 0.7f);
        PaintFlat(img, pupil, Scale(s.core, 0.25f));
    }
}

// A jet of exhaust leaving (x, y) along `deg`, its glow kept inside the picture.
void Jet(Image& img, float x, float y, float len, float r, float deg, Color c)
{
    const float a = deg * Pi / 180.f;
    Field f(img.w, img.h);
    Streak(f, x, y, x + std::cos(a) * len, y + std::sin(a) * len, r, 0.85f);
    Blob(f, x, y, r * 0.9f, r * 0.9f, 0.5f);
    MapField(img, f, {{0.f, Scale(c, 0.5f)}, {0.4f, c}, {0.85f, Mix(c, Rgb(255, 255, 255), 0.7f)}}, 0.24f, 4, 0, 0, false);
}

// Mirrors a left outline (top to bottom) about the vertical line x = axis into a closed shape.
Poly MirrorX(const Poly& left, float axis)
{
    Poly out = left;
    for (auto it = left.rbegin(); it != left.rend(); ++it) out.push_back({2 * axis - it->x, it->y});
    return out;
}

// Stage 4: a heavy bomber seen from above, nose down, the one boss that drops its fire on the
// ship from overhead: a broad gun deck across the top with its engines behind, a gun nacelle
// at each end, two legs ending in bomb bays and a keel between them holding the core.
// Gunmetal with amber hazard trim, against the stage's cold starfield.
void Gantry(Image& img, Color hull, Color armor, Color trim, Color core, Color exhaust)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    constexpr float ax = 220;  // every launch place pairs about this column
    for (float dx : {-50.f, 50.f}) Jet(img, ax + dx, 22, 18, 6, -90, exhaust);
    Jet(img, ax, 18, 16, 7, -90, exhaust);
    // Legs under the deck, each ending in a bomb bay.
    MirroredPart(img, {{96, 90}, {158, 90}, {156, 170}, {148, 214}, {96, 214}, {86, 170}}, ax, MakeRamp(armor), big, 16, true);
    // Keel: the bomb bay and the core.
    Mask keel(img.w, img.h);
    MaskPoly(keel, MirrorX({{ax, 96}, {186, 100}, {166, 150}, {178, 200}, {ax, 232}}, ax));
    PaintShaded(img, keel, MakeRamp(hull), big);
    Seams(img, keel, 14, 8);
    // The deck.
    Mask deck(img.w, img.h);
    MaskPoly(deck, MirrorX({{ax, 16}, {150, 18}, {100, 30}, {60, 56}, {56, 92}, {96, 108}, {160, 100}, {ax, 112}}, ax));
    PaintShaded(img, deck, MakeRamp(hull), big);
    Seams(img, deck, 20, 10);
    Lights(img, deck, 14, Rgb(255, 220, 150), 41);
    // Armour plates over the deck's shoulders and the hazard bands across the legs.
    MirroredPart(img, {{104, 32}, {160, 24}, {168, 58}, {112, 66}}, ax, MakeRamp(armor), mid, 0, true);
    for (float y : {126.f, 150.f})
        MirroredPart(img, {{92, y}, {154, y - 4}, {154, y + 8}, {90, y + 12}}, ax, MakeRamp(trim), mid, 0, true);
    // Gun nacelles at the deck's ends.
    for (float x : {70.f, 370.f}) {
        Mask pod(img.w, img.h);
        MaskEllipse(pod, x, 74, 24, 34);
        PaintShaded(img, pod, MakeRamp(armor), mid);
        Mask cap(img.w, img.h);
        MaskEllipse(cap, x, 56, 14, 14);
        PaintShaded(img, cap, MakeRamp(trim), mid);
    }
    // The core, in a ring on the keel.
    Mask ring(img.w, img.h);
    MaskEllipse(ring, ax, 160, 31, 31);
    MaskEllipse(ring, ax, 160, 22, 22, 0);
    PaintShaded(img, ring, MakeRamp(trim), mid);
    Core(img, ax, 160, 21, core, 1.2f);
}

// A tall serpent-tower boss (stage 5): segments stacked vertically with a head at the top left.
void Tower(Image& img, float W, float H, Color body, Color trim, Color core)
{
    const Shade sh{-0.5f, -0.9f, 4, 0.15f, true, 0};
    const float bw = W;
    for (int i = 5; i >= 0; --i) {
        float y = H * (0.18f + 0.13f * i);
        float r = bw * (0.28f - 0.02f * i);
        Mask seg(img.w, img.h);
        MaskEllipse(seg, bw * 0.5f, y, r, H * 0.08f);
        PaintShaded(img, seg, MakeRamp(i % 2 ? trim : body), sh);
        Mask fin(img.w, img.h);
        MaskPoly(fin, {{bw * 0.5f + r * 0.8f, y - 6}, {bw * 0.98f, y - H * 0.05f}, {bw * 0.5f + r * 0.9f, y + 8}});
        MaskPoly(fin, {{bw * 0.5f - r * 0.8f, y - 6}, {bw * 0.02f, y - H * 0.05f}, {bw * 0.5f - r * 0.9f, y + 8}});
        PaintShaded(img, fin, MakeRamp(trim), {-0.5f, -0.9f, 2, 0.1f, true, 0});
    }
    // Head.
    Mask head(img.w, img.h);
    MaskPoly(head, {{bw * 0.1f, H * 0.1f}, {bw * 0.35f, H * 0.02f}, {bw * 0.75f, H * 0.04f}, {bw * 0.85f, H * 0.14f}, {bw * 0.7f, H * 0.24f}, {bw * 0.3f, H * 0.22f}});
    PaintShaded(img, head, MakeRamp(body), sh);
    Seams(img, head, 20, 10);
    PaintSphere(img, bw * 0.32f, H * 0.12f, bw * 0.06f, bw * 0.05f, MakeRamp(core));
    PaintSphere(img, bw * 0.5f, H * 0.5f, bw * 0.12f, bw * 0.12f, MakeRamp(core));
    // Guns under the head and on the fin tips: the body's fire places, scaled with the picture.
    constexpr FirePlace Guns[]{
        {135, 92, Mount::Gun, 90}, {245, 92, Mount::Gun, 90}, {195, 86, Mount::Bay, 0, 1.2f},
        {190, 125, Mount::Gun, 90, 1.1f}, {60, 90, Mount::Port, 0, 0.9f},
        {40, 140, Mount::Port, 0, 0.9f}, {340, 140, Mount::Port, 0, 0.9f},
    };
    const Fittings fit{MakeRamp(trim), Rgb(255, 190, 70)};
    // The ports clear of the segments hang on arms from the spine.
    const auto at = [&](float x, float y) { return Pt{x * bw / 380.f, y * H / 460.f}; };
    Mask arms(img.w, img.h);
    for (auto [from, to] : {std::pair{at(100, 146), at(40, 140)}, {at(280, 146), at(340, 140)}, {at(96, 92), at(60, 90)}})
        MaskCapsule(arms, from.x, from.y, to.x, to.y, bw * 0.012f);
    PaintShaded(img, arms, MakeRamp(Scale(trim, 0.8f)), {-0.5f, -0.9f, 1, 0.f, true, 0});
    for (FirePlace f : Guns) {
        f.x = f.x * bw / 380.f;
        f.y = f.y * H / 460.f;
        PaintMount(img, f, fit);
    }
}

// Stage 5's entry picture, which flies up the field before the boss comes down into its
// place: the same tower a little smaller, climbing head first on three engines.
void TowerArriving(Image& img, Color body, Color trim, Color core, Color exhaust)
{
    constexpr float S = 0.85f, W = 380 * S, H = 460 * S;
    const float ox = (float(img.w) - W) * 0.5f, cx = float(img.w) * 0.5f;
    Image tower{int(W), int(H)};
    Tower(tower, W, H, body, trim, core);
    // Engine bells under the last segment, the jets below them.
    const float bellY = H * 0.9f;
    for (float dx : {-0.11f * W, 0.f, 0.11f * W}) {
        const float w = dx == 0 ? W * 0.05f : W * 0.04f;
        Mask bell(tower.w, tower.h);
        MaskPoly(bell, {{cx - ox + dx - w * 0.6f, bellY - 10}, {cx - ox + dx + w * 0.6f, bellY - 10},
                        {cx - ox + dx + w, bellY + 12}, {cx - ox + dx - w, bellY + 12}});
        PaintShaded(tower, bell, MakeRamp(Scale(trim, 0.7f)), {-0.5f, -0.9f, 1, 0.2f, true, 0});
    }
    Blit(img, tower, int(ox), 0);
    // Flames narrowing and cooling as they fall behind.
    Field flame(img.w, img.h);
    for (float dx : {-0.11f * W, 0.f, 0.11f * W}) {
        const float len = dx == 0 ? 84.f : 64.f, r = dx == 0 ? 12.f : 9.f;
        constexpr int Steps = 24;
        for (int k = 0; k <= Steps; ++k) {
            const float t = float(k) / Steps;
            Blob(flame, cx + dx, bellY + 14 + len * t, r * (1.f - 0.65f * t), r * (1.3f - 0.5f * t), 0.35f * (1.f - t), 1.5f);
        }
    }
    MapField(img, flame, {{0.f, Scale(exhaust, 0.45f)}, {0.5f, exhaust}, {1.f, Mix(exhaust, Rgb(255, 255, 255), 0.85f)}}, 0.2f, 5, 0, 0,
             false);
}

// Turns a picture a quarter to the right: what faced left faces down.
Image TurnDown(const Image& src)
{
    Image out(src.h, src.w);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.set(x, y, src.get(src.w - 1 - y, x));
    return out;
}

// Stage 6: a flat manta diving nose down, its swept wings reaching to the top corners over a
// long narrow body with a slit visor at the nose; the gun row lies along the wings' trailing
// edges and the bomb bays under the wings. No claws, no spikes.
void Manta(Image& img, Color hull, Color wing, Color core, Color exhaust)
{
    // Drawn facing left in a frame turned on its side, then turned; the light comes from
    // where it will be the top left.
    const float W = float(img.h), H = float(img.w);
    Image side(img.h, img.w);
    const Shade big{0.9f, -0.5f, 4, 0.35f, true, 0};
    const Shade mid{0.9f, -0.5f, 3, 0.25f, true, 0};
    const float cy = H * 0.5f;
    for (int i = -1; i <= 1; i += 2) Exhaust(side, W * 0.9f, cy + i * H * 0.07f, W * 0.08f, H * 0.03f, exhaust);
    // Wing tips trail behind the wings, a second darker layer for depth.
    MirroredPart(side, Box({{0.62f, 0.3f}, {0.99f, 0.0f}, {0.93f, 0.16f}, {0.97f, 0.2f}, {0.8f, 0.36f}}, 0, 0, W, H), cy,
                 MakeRamp(Scale(wing, 0.7f)), mid);
    MirroredPart(side, Box({{0.22f, 0.46f}, {0.46f, 0.2f}, {0.76f, 0.02f}, {0.8f, 0.22f}, {0.86f, 0.3f}, {0.68f, 0.4f}, {0.56f, 0.5f}}, 0, 0, W, H),
                 cy, MakeRamp(wing), big, 18);
    // Ribs along each wing.
    for (int k = 0; k < 4; ++k)
        for (int side2 = -1; side2 <= 1; side2 += 2) {
            float x0 = W * (0.36f + 0.1f * k), x1 = W * (0.56f + 0.06f * k);
            Line(side, x0, cy + side2 * H * (0.12f + 0.02f * k), x1, cy + side2 * H * (0.3f + 0.04f * k), Scale(wing, 0.45f));
        }
    Mask body(side.w, side.h);
    MaskPoly(body, Box(MirrorY({{0.02f, 0.5f}, {0.12f, 0.42f}, {0.4f, 0.36f}, {0.8f, 0.38f}, {0.94f, 0.44f}}, 0.5f), 0, 0, W, H));
    PaintShaded(side, body, MakeRamp(hull), big);
    Seams(side, body, 26, 20);
    Lights(side, body, 10, Rgb(255, 240, 170), 61);
    // The visor: a glowing slit along the nose.
    Field slit(side.w, side.h);
    Streak(slit, W * 0.08f, cy, W * 0.26f, cy, H * 0.025f, 1.f);
    MapField(side, slit, Hot(core), 0.2f, 4);
    Blit(img, TurnDown(side), 0, 0);
    Core(img, img.w * 0.5f, img.h * 0.46f, H * 0.065f, core);
    constexpr FirePlace Guns[]{
        {230, 135, Mount::Gun, 90}, {110, 95, Mount::Gun, 90, 0.85f}, {350, 95, Mount::Gun, 90, 0.85f},
        {190, 95, Mount::Gun, 90, 0.85f}, {270, 95, Mount::Gun, 90, 0.85f}, {130, 72, Mount::Port, 0, 0.8f},
        {330, 72, Mount::Port, 0, 0.8f}, {174, 62, Mount::Port, 0, 0.7f}, {286, 62, Mount::Port, 0, 0.7f},
        {110, 210, Mount::Bay, 0, 1.1f}, {350, 210, Mount::Bay, 0, 1.1f},
    };
    PaintMounts(img, Guns, {MakeRamp(Scale(hull, 0.8f)), Rgb(255, 120, 60)});
}

// Stage 7: a dark thorn-ball hanging over the ship: long thorns radiating from a round
// armoured body, two broad gun antlers raised above it, tendrils trailing down to the sides, and a
// gaping core under a row of mouths.
void Thorn(Image& img, float W, float H, Color hull, Color thorn, Color core, Color exhaust)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cx = W * 0.5f, cy = H * 0.5f, r = H * 0.3f;
    // Tendrils sweeping out and down from the body's flanks.
    for (int side = -1; side <= 1; side += 2)
        for (int t = 0; t < 2; ++t)
            for (int k = 0; k < 10; ++k) {
                float u = k / 9.f;
                float x = cx + side * (r * 0.7f + W * (0.2f + 0.06f * t) * u);
                float y = cy + H * (0.06f + 0.12f * t) + H * (0.22f - 0.04f * t) * u * u + H * 0.03f * std::sin(u * 2 * Pi + t);
                Mask seg(img.w, img.h);
                MaskEllipse(seg, x, y, H * 0.04f * (1.1f - 0.6f * u), H * 0.04f * (1.1f - 0.6f * u));
                PaintShaded(img, seg, MakeRamp(k % 2 ? thorn : hull), mid);
            }
    Jet(img, cx, cy - r * 0.9f, H * 0.08f, H * 0.03f, -90, exhaust);
    // Thorns of two lengths all round, longest to the sides.
    Mask thorns(img.w, img.h);
    for (int k = 0; k < 14; ++k) {
        float a = k * 2 * Pi / 14 + 0.11f, len = r * (k % 2 ? 1.35f : 1.6f) * (0.9f + 0.15f * std::abs(std::cos(a)));
        float ca = std::cos(a), sa = std::sin(a), w = r * 0.16f;
        MaskPoly(thorns, {{cx - sa * w, cy + ca * w}, {cx + ca * len, cy + sa * len}, {cx + sa * w, cy - ca * w}});
    }
    PaintShaded(img, thorns, MakeRamp(thorn), mid);
    // Gun horns raised from the shoulders, their guns at the tips.
    MirroredPart(img, {{cx - r * 0.45f, cy - r * 0.8f}, {W * 0.33f, H * 0.15f}, {W * 0.24f, H * 0.1f}, {W * 0.14f, H * 0.11f},
                       {W * 0.16f, H * 0.17f}, {W * 0.22f, H * 0.25f}, {cx - r * 0.8f, cy - r * 0.45f}},
                 cx, MakeRamp(Mix(thorn, hull, 0.4f)), mid, 0, true);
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
    Core(img, cx, cy + r * 0.25f, r * 0.3f, core);
    for (int side = -1; side <= 1; side += 2) Eye(img, cx + side * r * 0.45f, cy + r * 0.05f, r * 0.11f, core);
    constexpr FirePlace Guns[]{
        {130, 92, Mount::Gun, 90}, {370, 92, Mount::Gun, 90}, {220, 98, Mount::Gun, 90, 0.8f},
        {280, 98, Mount::Gun, 90, 0.8f}, {250, 138, Mount::Gun, 90, 1.1f}, {148, 138, Mount::Port, 0, 0.9f},
        {352, 138, Mount::Port, 0, 0.9f}, {172, 158, Mount::Bay, 0, 0.7f}, {328, 158, Mount::Bay, 0, 0.7f},
    };
    PaintMounts(img, Guns, {MakeRamp(Scale(thorn, 0.8f)), Rgb(255, 70, 50)});
}

// Stage 8: the last guardian, white and blue: a standing crystal inside a great ring, a gun
// yoke across the ring, blades sweeping up behind it and a lance pointing down at the ship.
void Halo(Image& img, float W, float H, Color hull, Color trim, Color core, Color exhaust)
{
    const Shade big{-0.5f, -0.9f, 4, 0.35f, true, 0};
    const Shade mid{-0.5f, -0.9f, 3, 0.25f, true, 0};
    const float cx = W * 0.5f, cy = H * 0.5f, rx = W * 0.31f, ry = H * 0.43f, band = H * 0.05f;
    for (int i = -1; i <= 1; i += 2) Jet(img, cx + i * W * 0.08f, H * 0.2f, H * 0.14f, H * 0.025f, -90, exhaust);
    // Blades sweeping up behind the ring to the top corners.
    MirroredPart(img, Box({{0.44f, 0.42f}, {0.2f, 0.16f}, {0.02f, 0.02f}, {0.22f, 0.06f}, {0.42f, 0.24f}}, 0, 0, W, H), cx,
                 MakeRamp(trim), mid, 14, true);
    // The lance.
    Mask lance(img.w, img.h);
    MaskPoly(lance, {{cx, H * 0.99f}, {cx - W * 0.025f, cy + H * 0.2f}, {cx, cy}, {cx + W * 0.025f, cy + H * 0.2f}});
    PaintShaded(img, lance, MakeRamp(trim), mid);
    Mask ring(img.w, img.h);
    MaskEllipse(ring, cx, cy, rx, ry);
    MaskEllipse(ring, cx, cy, rx - band, ry - band, 0);
    PaintShaded(img, ring, MakeRamp(hull), mid);
    // The crystal body standing in the ring.
    Mask body(img.w, img.h);
    MaskPoly(body, {{cx, cy - ry * 0.8f}, {cx + W * 0.1f, cy - H * 0.1f}, {cx + W * 0.12f, cy}, {cx + W * 0.1f, cy + H * 0.1f},
                    {cx, cy + ry * 0.8f}, {cx - W * 0.1f, cy + H * 0.1f}, {cx - W * 0.12f, cy}, {cx - W * 0.1f, cy - H * 0.1f}});
    PaintShaded(img, body, MakeRamp(hull), big);
    Line(img, cx, cy - ry * 0.8f, cx, cy + ry * 0.8f, Scale(hull, 0.6f));
    // The yoke across the ring's upper part, carrying the guns.
    Mask yoke(img.w, img.h);
    MaskRect(yoke, cx - rx + band * 0.5f, H * 0.21f, cx + rx - band * 0.5f, H * 0.31f);
    PaintShaded(img, yoke, MakeRamp(trim), mid);
    Core(img, cx, H * 0.43f, H * 0.065f, core);
    // Orbs round the ring's lower part.
    for (int k = 0; k < 5; ++k) {
        float a = Pi * (0.1f + 0.2f * k);
        PaintSphere(img, cx + std::cos(a) * (rx - band * 0.5f), cy + std::sin(a) * (ry - band * 0.5f), H * 0.035f, H * 0.035f, MakeRamp(core));
    }
    constexpr FirePlace Guns[]{
        {120, 95, Mount::Gun, 90}, {360, 95, Mount::Gun, 90}, {200, 98, Mount::Gun, 90, 0.8f},
        {280, 98, Mount::Gun, 90, 0.8f}, {240, 135, Mount::Port, 0, 0.9f}, {160, 118, Mount::Port, 0, 0.6f},
        {210, 118, Mount::Port, 0, 0.6f}, {270, 118, Mount::Port, 0, 0.6f}, {320, 118, Mount::Port, 0, 0.6f},
        {190, 158, Mount::Port, 0, 0.6f}, {290, 158, Mount::Port, 0, 0.6f}, {240, 208, Mount::Port, 0, 0.7f},
        {240, 240, Mount::Port, 0, 0.8f},
    };
    PaintMounts(img, Guns, {MakeRamp(trim), Rgb(140, 190, 255)});
}

// The fire places of the bosses of stages 1 to 3, whose shots leave forward (left) or are aimed.
constexpr FirePlace Boss1Guns[]{
    {168, 104, Mount::Gun, 180, 0.85f}, {172, 162, Mount::Gun, 180, 0.85f}, {160, 80, Mount::Gun, 180, 0.8f},
    {160, 240, Mount::Gun, 180, 0.8f}, {220, 140, Mount::Port, 0, 1}, {155, 230, Mount::Port, 0, 0.9f},
    {280, 110, Mount::Port, 0, 0.8f}, {340, 160, Mount::Port, 0, 0.8f},
};
constexpr FirePlace Boss2Guns[]{
    {150, 90, Mount::Gun, 180}, {150, 262, Mount::Gun, 180}, {130, 110, Mount::Port, 0, 0.8f},
    {172, 110, Mount::Port, 0, 0.8f}, {192, 130, Mount::Bay, 90, 1.6f},
    {194, 48, Mount::Port, 0, 0.8f}, {194, 244, Mount::Port, 0, 0.8f},  // the earlier build's chain lightning
};
constexpr FirePlace Boss3Guns[]{
    {172, 120, Mount::Gun, 180, 1.3f}, {172, 150, Mount::Gun, 180, 1.3f}, {172, 180, Mount::Gun, 180, 1.3f},
    {172, 232, Mount::Gun, 180, 1.3f}, {172, 262, Mount::Gun, 180, 1.3f}, {172, 288, Mount::Gun, 180, 1.1f},
    {220, 90, Mount::Port, 0, 0.9f}, {220, 140, Mount::Port, 0, 0.9f}, {220, 190, Mount::Port, 0, 0.9f},
    {232, 230, Mount::Port, 0, 0.9f},
};
constexpr FirePlace Boss4Guns[]{
    {70, 110, Mount::Gun, 90}, {370, 110, Mount::Gun, 90}, {100, 58, Mount::Gun, 90, 0.8f},
    {340, 58, Mount::Gun, 90, 0.8f}, {160, 86, Mount::Gun, 90, 0.8f}, {220, 86, Mount::Gun, 90, 0.8f},
    {280, 86, Mount::Gun, 90, 0.8f}, {120, 206, Mount::Bay, 0, 1.2f}, {320, 206, Mount::Bay, 0, 1.2f},
    {140, 118, Mount::Port, 0, 0.6f}, {190, 118, Mount::Port, 0, 0.6f}, {250, 118, Mount::Port, 0, 0.6f},
    {300, 118, Mount::Port, 0, 0.6f}, {170, 158, Mount::Port, 0, 0.6f}, {270, 158, Mount::Port, 0, 0.6f},
    {220, 210, Mount::Port, 0, 0.7f},
};

void Boss(Image& img, float W, float H, const BossStyle& s, std::span<const FirePlace> guns)
{
    Boss(img, W, H, s);
    PaintMounts(img, guns, {MakeRamp(s.trim), Mix(s.core, Rgb(255, 255, 255), 0.2f)});
}

}  // namespace

bool PaintBoss(std::string_view stem, Image& img)
{
    // hull, armour, trim, core, exhaust, pincer pairs, reach, spikes, ring, seed, shape, plates, pupil, core x, y
    if (stem == "BOSS1")
        Boss(img, 400, 300, {Rgb(150, 50, 60), Rgb(190, 90, 80), Rgb(120, 110, 130), Rgb(255, 200, 60), Rgb(255, 140, 60), 1, 0.42f, 3, true, 1, 0, true, true, 0.295f, 0.473f},
             Boss1Guns);
    else if (stem == "BOSS2")
        Boss(img, 400, 300, {Rgb(40, 120, 110), Rgb(70, 170, 140), Rgb(150, 150, 110), Rgb(120, 255, 140), Rgb(140, 255, 200), 0, 0.36f, 0, false, 2, 1, false, false, 0.36f, 0.53f},
             Boss2Guns);
    else if (stem == "BOSS3")
        Boss(img, 400, 300, {Rgb(90, 60, 150), Rgb(150, 120, 200), Rgb(200, 170, 80), Rgb(255, 80, 200), Rgb(220, 140, 255), 0, 0.3f, 0, true, 3, 2, true, false, 0.75f, 0.5f},
             Boss3Guns);
    else if (stem == "BOSS4BODY") {
        Gantry(img, Rgb(92, 100, 118), Rgb(64, 74, 100), Rgb(225, 160, 60), Rgb(90, 230, 255), Rgb(120, 200, 255));
        PaintMounts(img, Boss4Guns, {MakeRamp(Rgb(120, 125, 140)), Rgb(255, 160, 60)});
    } else if (stem == "BOSS5BODY")
        Tower(img, 380, 460, Rgb(150, 70, 40), Rgb(200, 150, 80), Rgb(255, 220, 80));
    else if (stem == "BOSS5INTRO")
        TowerArriving(img, Rgb(150, 70, 40), Rgb(200, 150, 80), Rgb(255, 220, 80), Rgb(255, 190, 90));
    else if (stem == "BOSS6BODY")
        Manta(img, Rgb(150, 120, 60), Rgb(210, 180, 100), Rgb(255, 110, 60), Rgb(255, 200, 120));
    else if (stem == "BOSS7BODY")
        Thorn(img, 500, 400, Rgb(60, 55, 80), Rgb(160, 40, 50), Rgb(255, 50, 50), Rgb(255, 90, 90));
    else if (stem == "BOSS8BODY")
        Halo(img, 480, 400, Rgb(200, 200, 215), Rgb(150, 170, 220), Rgb(120, 160, 255), Rgb(180, 200, 255));
    else return false;
    return true;
}

}  // namespace Gen
