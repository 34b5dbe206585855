// The player's two ships, their shots, the power item and the lock-on pictures.
#include <algorithm>
#include <cmath>

#include "assets/GenArt.h"
#include "assets/GenText.h"

namespace Gen {

namespace {

// Takes the polygon by value, so the caller's points stay as they were; each point is scaled by s
// about the design box's origin and then moved by (ox, oy). For example, (24, 27) with ox 40, oy
// 115 and s 2 becomes (88, 169).
Poly Xf(Poly p, float ox, float oy, float s)
{
    for (auto& q : p) q.x = ox + q.x * s, q.y = oy + q.y * s;
    return p;
}

// Both streaks run from (x, y) towards smaller x, behind a ship whose nose faces right. The outer
// one is full length and radius at 0.9; the inner one is half as long and half as wide at 0.6. The
// field is then mapped from half-bright `hot` up to white.
void EngineFlame(Image& img, float x, float y, float len, float r, Color hot)
{
    Field f(img.w, img.h);
    Streak(f, x, y, x - len, y, r, 0.9f);
    Streak(f, x, y, x - len * 0.5f, y, r * 0.5f, 0.6f);
    MapField(img, f, {{0.f, Scale(hot, 0.5f)}, {0.4f, hot}, {0.8f, Rgb(255, 250, 210)}, {1.2f, Rgb(255, 255, 255)}}, 0.22f, 5, 0, 0, false);
}

// The earlier build's ships in seven cells of 80 x 60: cell 3 level, the others rolled about
// the centre line by 24 degrees a cell, the wings foreshortened, the near one lit and the far
// one shaded.
void ShipRollStrip(Image& img, int type)
{
    // The level ship is drawn once at scale 1, and every cell samples its rows from this one copy.
    Image level(80, 60);
    Look::PlayerShip(level, type, 0, 0, 1.f);
    for (int cell = 0; cell < 7; ++cell) {
        // Cell 0 rolls by -72 degrees, cell 3 by 0 and cell 6 by +72.
        const float roll = float(cell - 3) * 24.f * 3.14159265f / 180.f;
        const float squash = std::cos(roll), tilt = std::sin(roll);
        for (int y = 0; y < 60; ++y) {
            // Dividing by cos(roll) spreads the sampled rows away from the centre line, so the
            // ship is drawn thinner. In cell 3 (squash 1) this reduces to from = y. At 72 degrees
            // (squash about 0.309), row 35 takes source row 47, and row 40 would need source row
            // 63.
            const int from = int(std::lround(30.f + (float(y) - 29.5f) / squash - 0.5f));
            // Rows whose source falls outside the 60-row picture are left empty, which is what
            // narrows the rolled ship.
            if (from < 0 || from >= 60) continue;
            // The light falls off linearly across the rows, and the sign of the tilt decides which
            // wing is lit. At +72 degrees the top row gets about 1.33 and the bottom row about
            // 0.67; the negative rolls swap them.
            const float light = 1.f - 0.35f * tilt * (float(y) - 29.5f) / 30.f;
            for (int x = 0; x < 80; ++x) {
                const Color c = level.get(x, from);
                // A colour of 0 counts as an empty pixel here, so the cell's background stays
                // empty.
                if (c == 0) continue;
                const Color lit = Scale(c, light);
                // Each channel is kept at 8 or more, so a shaded hull pixel never falls to 0 and
                // is never read as empty.
                img.set(cell * 80 + x, y, Rgb(std::max(R(lit), 8), std::max(G(lit), 8), std::max(B(lit), 8)));
            }
        }
    }
}

}  // namespace

namespace Look {

// Designed on an 80 x 60 box, nose to the right, centre line y 30.
void PlayerShip(Image& img, int type, float ox, float oy, float s)
{
    // One shade is shared by the hull parts. Its third value grows with scale: 2 at s 1 and 5 at s
    // 2. The stripes and gun bars use their own lighter settings.
    const Shade shade{-0.5f, -0.9f, std::max(2, int(2.5f * s)), 0.3f, true, 0};
    Mask m(img.w, img.h);
    // Type 1 gets the swept-wing look, and every other value gets the twin-boom one.
    if (type == 1) {
        const Ramp hull = MakeRamp(Rgb(120, 150, 210)), wing = MakeRamp(Rgb(60, 100, 190)), accent = MakeRamp(Rgb(230, 70, 60));
        const Ramp glass = MakeRamp(Rgb(80, 220, 250)), metal = MakeRamp(Rgb(120, 120, 140));
        // Drawn before anything else, so the wings and engine block are painted over the flame's
        // root. At s 1 it runs from x 12 back to x 0.
        EngineFlame(img, ox + 12 * s, oy + 30 * s, 12 * s, 4.5f * s, Rgb(80, 170, 255));
        // Swept wings, upper and lower.
        Poly wingUp{{24, 27}, {46, 24}, {36, 8}, {28, 5}, {22, 5}};
        m = Mask(img.w, img.h);
        MaskPoly(m, Xf(wingUp, ox, oy, s));
        Poly wingDown;
        // Reflects the upper wing about y 30: the point (36, 8) becomes (36, 52).
        for (auto q : wingUp) wingDown.push_back({q.x, 60 - q.y});
        MaskPoly(m, Xf(wingDown, ox, oy, s));
        PaintShaded(img, m, wing, shade);
        // Wing-tip stripes.
        Mask stripe(img.w, img.h);
        // The two stripes are mirror images about y 30: rows 5 and 55, rows 13 and 47.
        MaskPoly(stripe, Xf({{26, 5}, {30, 5}, {36, 13}, {32, 13}}, ox, oy, s));
        MaskPoly(stripe, Xf({{26, 55}, {30, 55}, {36, 47}, {32, 47}}, ox, oy, s));
        PaintShaded(img, stripe, accent, {-0.5f, -0.9f, 1, 0.2f, false, 0});
        // Engine block.
        m = Mask(img.w, img.h);
        MaskPoly(m, Xf({{6, 22}, {20, 21}, {20, 39}, {6, 38}}, ox, oy, s));
        PaintShaded(img, m, metal, shade);
        // Fuselage.
        m = Mask(img.w, img.h);
        // The half-outline runs from the tail at x 12 to the nose at x 78. The MirrorY result goes
        // into a single polygon.
        MaskPoly(m, Xf(MirrorY({{12, 24}, {30, 21}, {50, 22}, {66, 26}, {78, 29.5f}}, 30), ox, oy, s));
        PaintShaded(img, m, hull, shade);
        // Canopy.
        PaintSphere(img, ox + 52 * s, oy + 27.5f * s, 9 * s, 3.8f * s, glass);
        // Nose stripe and intake.
        Line(img, ox + 30 * s, oy + 33 * s, ox + 62 * s, oy + 33 * s, accent[2]);
        // The coordinates are truncated to ints. At s 1 the intake is a 4 x 4 patch inside the
        // engine block, which spans x 6 to 20.
        FillRect(img, int(ox + 14 * s), int(oy + 28 * s), int(ox + 18 * s), int(oy + 32 * s), metal[1]);
    } else {
        const Ramp hull = MakeRamp(Rgb(230, 140, 60)), wing = MakeRamp(Rgb(200, 90, 50)), accent = MakeRamp(Rgb(250, 230, 90));
        const Ramp glass = MakeRamp(Rgb(120, 250, 160)), metal = MakeRamp(Rgb(130, 120, 120));
        // There are two flames, one on each boom's centre line (y 18 and y 42), matching the
        // capsules drawn later.
        EngineFlame(img, ox + 10 * s, oy + 18 * s, 10 * s, 3.8f * s, Rgb(255, 150, 60));
        EngineFlame(img, ox + 10 * s, oy + 42 * s, 10 * s, 3.8f * s, Rgb(255, 150, 60));
        // Forward-swept wings joining twin booms.
        m = Mask(img.w, img.h);
        // The lower wing is given by hand as the reflection of the upper one about y 30.
        MaskPoly(m, Xf({{20, 26}, {40, 26}, {58, 6}, {50, 4}, {30, 14}}, ox, oy, s));
        MaskPoly(m, Xf({{20, 34}, {40, 34}, {58, 54}, {50, 56}, {30, 46}}, ox, oy, s));
        PaintShaded(img, m, wing, shade);
        // Booms with their engines.
        m = Mask(img.w, img.h);
        // Each boom is a capsule of radius 4.5 from x 12 to x 46. The gun bars further on start at
        // x 50, just past the boom's rounded end.
        MaskCapsule(m, ox + 12 * s, oy + 18 * s, ox + 46 * s, oy + 18 * s, 4.5f * s);
        MaskCapsule(m, ox + 12 * s, oy + 42 * s, ox + 46 * s, oy + 42 * s, 4.5f * s);
        PaintShaded(img, m, metal, shade);
        // Fuselage.
        m = Mask(img.w, img.h);
        MaskPoly(m, Xf(MirrorY({{16, 25}, {36, 22}, {56, 23}, {70, 27}, {79, 29.5f}}, 30), ox, oy, s));
        PaintShaded(img, m, hull, shade);
        PaintSphere(img, ox + 50 * s, oy + 27.5f * s, 10 * s, 4 * s, glass);
        Mask stripe(img.w, img.h);
        MaskPoly(stripe, Xf({{44, 23.5f}, {48, 23}, {40, 9}, {36, 11}}, ox, oy, s));
        MaskPoly(stripe, Xf({{44, 36.5f}, {48, 37}, {40, 51}, {36, 49}}, ox, oy, s));
        PaintShaded(img, stripe, accent, {-0.5f, -0.9f, 1, 0.2f, false, 0});
        // Gun tips on the booms.
        FillRect(img, int(ox + 50 * s), int(oy + 17 * s), int(ox + 58 * s), int(oy + 19 * s + 1), accent[4]);
        FillRect(img, int(ox + 50 * s), int(oy + 41 * s), int(ox + 58 * s), int(oy + 43 * s + 1), accent[4]);
    }
}

}  // namespace Look

namespace {

// Type 1 maps the field to blues; every other type maps it to ambers. Both run from dark at 0 to
// near-white at 0.9.
Gradient ShotGradient(int type)
{
    if (type == 1) return {{0.f, Rgb(20, 60, 160)}, {0.3f, Rgb(40, 140, 255)}, {0.6f, Rgb(130, 220, 255)}, {0.9f, Rgb(240, 255, 255)}};
    return {{0.f, Rgb(160, 50, 20)}, {0.3f, Rgb(255, 120, 30)}, {0.6f, Rgb(255, 220, 90)}, {0.9f, Rgb(255, 255, 230)}};
}

// A main shot: an elongated plasma bolt with a bright head, along the given angle.
void MainShot(Image& img, int type, float angleDeg)
{
    // dy is negated below because image y grows downward, so a positive angle points the bolt up
    // and to the right.
    float a = angleDeg * 3.14159265f / 180.f;
    // The centre is fixed at (30, 30) whatever the image size, unlike SubShot, which centres on
    // the image. With half 24 the bolt spans about 48 pixels.
    float cx = 30, cy = 30, half = 24;
    float dx = std::cos(a) * half, dy = -std::sin(a) * half;
    Field f(img.w, img.h);
    // The outer streak runs from 24 behind the centre to 0.8 of the way ahead. The core starts 0.3
    // behind, and the head blob sits 0.75 ahead. At angle 0 that puts the outer streak from x 6 to
    // 49.2 and the head at x 48.
    Streak(f, cx - dx, cy - dy, cx + dx * 0.8f, cy + dy * 0.8f, 4.5f, 0.55f);
    Streak(f, cx - dx * 0.3f, cy - dy * 0.3f, cx + dx * 0.85f, cy + dy * 0.85f, 3.f, 0.5f);
    Blob(f, cx + dx * 0.75f, cy + dy * 0.75f, 6, 6, 0.7f);
    MapField(img, f, ShotGradient(type), 0.18f, 6);
}

// A sub shot: a small dart with a glowing trail.
void SubShot(Image& img, float angleDeg)
{
    float a = angleDeg * 3.14159265f / 180.f;
    float cx = img.w / 2.f, cy = img.h / 2.f;
    // A unit direction, so the offsets below are in pixels.
    float dx = std::cos(a), dy = -std::sin(a);
    Field f(img.w, img.h);
    // The trail reaches 24 pixels behind the centre but only 6 ahead, which leaves the dart's tip
    // clear in front of it.
    Streak(f, cx - dx * 24, cy - dy * 24, cx + dx * 6, cy + dy * 6, 2.6f, 0.6f);
    MapField(img, f, {{0.f, Rgb(30, 110, 40)}, {0.4f, Rgb(90, 230, 90)}, {0.8f, Rgb(220, 255, 200)}}, 0.2f, 5);
    Mask m(img.w, img.h);
    // The direction turned a quarter turn: the sideways unit used for the dart's width.
    float px = -dy, py = dx;
    // The tip is 20 ahead. The shape is widest (4 each side) at 4 ahead, then narrows to 2.5 each
    // side at 4 behind.
    Poly dart{{cx + dx * 20, cy + dy * 20},
              {cx + dx * 4 + px * 4, cy + dy * 4 + py * 4},
              {cx - dx * 4 + px * 2.5f, cy - dy * 4 + py * 2.5f},
              {cx - dx * 4 - px * 2.5f, cy - dy * 4 - py * 2.5f},
              {cx + dx * 4 - px * 4, cy + dy * 4 - py * 4}};
    MaskPoly(m, dart);
    PaintShaded(img, m, MakeRamp(Rgb(200, 250, 160)), {-0.5f, -0.9f, 1, 0.2f, true, 0});
}

void PowerItem(Image& img)
{
    Field f(img.w, img.h);
    // Everything here is placed about the fixed point (30, 30).
    Blob(f, 30, 30, 26, 26, 0.55f, 1.6f);
    MapField(img, f, {{0.f, Rgb(90, 30, 20)}, {0.3f, Rgb(200, 80, 30)}, {0.6f, Rgb(255, 180, 60)}}, 0.16f, 4);
    PaintSphere(img, 30, 30, 17, 17, MakeRamp(Rgb(230, 60, 50)));
    // A ring around the orb.
    Mask ring(img.w, img.h);
    // The ring is built by subtraction: the calls passing 0 take area out of the mask. The inner
    // ellipse hollows the outer one. The rectangle then removes the ring's upper arc across the
    // middle, so the orb shows there and the ring reads as passing behind it.
    MaskEllipse(ring, 30, 30, 25, 8);
    MaskEllipse(ring, 30, 30, 22, 5.5f, 0);
    MaskRect(ring, 14, 22, 46, 30.5f, 0);
    PaintShaded(img, ring, MakeRamp(Rgb(250, 210, 80)), {-0.5f, -0.9f, 1, 0.1f, true, 0});
    Text::Style st{Rgb(255, 255, 255), Rgb(255, 230, 160), Rgb(90, 20, 20), 1};
    Text::Centered(img, 30, 20, "P", Text::Gothic, 22, st);
}

void LockMarker(Image& img)
{
    const Color hot = Rgb(255, 70, 60), glow = Rgb(255, 200, 80);
    Mask m(img.w, img.h);
    // The inner ellipse taken out of the outer one leaves a circle 2.5 pixels thick.
    MaskEllipse(m, 30, 30, 20, 20);
    MaskEllipse(m, 30, 30, 17.5f, 17.5f, 0);
    // There are four ticks, each 4 wide and 12 long, running in from each edge to 14 pixels.
    for (auto r : {Poly{{28, 2}, {32, 2}, {32, 14}, {28, 14}}, Poly{{28, 46}, {32, 46}, {32, 58}, {28, 58}},
                   Poly{{2, 28}, {14, 28}, {14, 32}, {2, 32}}, Poly{{46, 28}, {58, 28}, {58, 32}, {46, 32}}})
        MaskPoly(m, r);
    PaintShaded(img, m, MakeRamp(hot), {-0.5f, -0.9f, 1, 0.f, true, 0});
    for (int k = 0; k < 4; ++k) {
        // Bit 0 of k picks left or right and bit 1 picks top or bottom, so the four values of k
        // cover each corner once.
        int sx = k & 1 ? 1 : -1, sy = k & 2 ? 1 : -1;
        for (int i = 0; i < 9; ++i) {
            // Each corner is at (30 ± 28, 30 ± 28), with two 9-pixel arms running back towards the
            // centre. For k 0 these are row 2 at x 2 to 10, and column 2 at y 2 to 10.
            img.set(30 + sx * (28 - i), 30 + sy * 28, glow);
            img.set(30 + sx * 28, 30 + sy * (28 - i), glow);
        }
    }
    img.set(30, 30, glow), img.set(29, 30, glow), img.set(30, 29, glow), img.set(29, 29, glow);
}

void LockSight(Image& img)
{
    const Color line = Rgb(90, 255, 140), dim = Rgb(40, 150, 80);
    const int w = img.w, h = img.h;
    for (int k = 0; k < 4; ++k) {
        // Each corner starts one pixel in from the edge and steps inward along sx and sy.
        int x = k & 1 ? w - 2 : 1, y = k & 2 ? h - 2 : 1, sx = k & 1 ? -1 : 1, sy = k & 2 ? -1 : 1;
        for (int i = 0; i < 40; ++i)
            for (int t = 0; t < 2; ++t) img.set(x + sx * i, y + sy * t, line), img.set(x + sx * t, y + sy * i, line);
    }
    for (int x = 20; x < w - 20; x += 10) img.set(x, 8, dim), img.set(x, h - 9, dim);
    for (int y = 20; y < h - 20; y += 10) img.set(8, y, dim), img.set(w - 9, y, dim);
    // Centre crosshair with a gap, and a ring.
    int cx = w / 2, cy = h / 2;
    // The crosshair arms run from 12 to 39 pixels out, leaving a 12-pixel gap around the centre.
    for (int i = 12; i < 40; ++i) img.set(cx + i, cy, line), img.set(cx - i, cy, line), img.set(cx, cy + i, line), img.set(cx, cy - i, line);
    for (int a = 0; a < 360; a += 2) {
        float r = 26, t = a * 3.14159265f / 180.f;
        // The ring is dotted every 2 degrees, but only between 15 and 75 degrees within each
        // quarter. That leaves 30-degree gaps straddling the four crosshair arms.
        if (a % 90 > 15 && a % 90 < 75) img.set(int(cx + r * std::cos(t)), int(cy + r * std::sin(t)), line);
    }
    Text::Style st{line, dim};
    Text::Paint(img, Text::Render("LOCK ON", Text::Gothic, 12, true, 1), 14, 14, st);
    Text::Paint(img, Text::Render("RANGE 0300", Text::Gothic, 12, true, 1), w - 90, h - 26, st);
}

void ShipSelect(Image& img)
{
    const int w = img.w;
    Text::Style title{Rgb(255, 255, 255), Rgb(140, 200, 255), Rgb(20, 30, 80), 2, Rgb(12, 12, 40), 3, 3};
    Text::Centered(img, w / 2, 24, "SELECT YOUR SHIP", Text::PGothic, 34, title, 2);
    // Each panel is a 170-row box from x 20 to w - 20, lit on its top and left edges and dark on
    // the bottom and right. It holds the ship at scale 2 (160 x 120) and a text column at x 230.
    auto panel = [&](int y, int type, const char* key, const char* name, const char* note) {
        FillRect(img, 20, y, w - 20, y + 170, Rgb(16, 24, 52));
        for (int x = 20; x < w - 20; ++x) img.set(x, y, Rgb(90, 140, 230)), img.set(x, y + 169, Rgb(40, 60, 120));
        for (int yy = y; yy < y + 170; ++yy) img.set(20, yy, Rgb(90, 140, 230)), img.set(w - 21, yy, Rgb(40, 60, 120));
        Look::PlayerShip(img, type, 40, y + 25, 2.f);
        Text::Style k{Rgb(255, 240, 120), Rgb(255, 170, 60), Rgb(60, 20, 10), 1};
        Text::Style n{Rgb(255, 255, 255), Rgb(190, 210, 240), Rgb(10, 20, 50), 1};
        Text::Paint(img, Text::Render(key, Text::Gothic, 26), 230, y + 36, k);
        Text::Paint(img, Text::Render(name, Text::PGothic, 22), 230, y + 76, n);
        Text::Paint(img, Text::Render(note, Text::PGothic, 14), 230, y + 112, {Rgb(170, 190, 220), Rgb(140, 160, 200)});
    };
    // Panels at y 90 and y 290, each 170 tall, leave a 30-row gap between them.
    panel(90, 1, "F5", "STRIKER", "swift, blue plasma");
    panel(290, 2, "F6", "LANCER", "twin guns, amber plasma");
}

}  // namespace

// The stem picks one picture to paint. An unknown stem returns false before anything is drawn;
// every known stem paints and returns true. "MY" and "MYME1" both give the type 1 ship.
bool PaintPlayer(std::string_view stem, Image& img)
{
    if (stem == "MY" || stem == "MYME1") Look::PlayerShip(img, 1, 0, 0, 1.f);
    else if (stem == "MYME2") Look::PlayerShip(img, 2, 0, 0, 1.f);
    else if (stem == "MYME1BANK") ShipRollStrip(img, 1);
    else if (stem == "MYME2BANK") ShipRollStrip(img, 2);
    // Each shot points along its stream's flight: 4 up or down per 20 across for the main
    // shot's side streams, 4 per 28 and 8 per 20 for the sub shot's.
    else if (stem == "MYLZ1") MainShot(img, 1, 0);
    else if (stem == "MYLZ2") MainShot(img, 1, SlopeDeg(4, 20));
    else if (stem == "MYLZ3") MainShot(img, 1, -SlopeDeg(4, 20));
    else if (stem == "MYLZ1_1") MainShot(img, 2, 0);
    else if (stem == "MYLZ2_1") MainShot(img, 2, SlopeDeg(4, 20));
    else if (stem == "MYLZ3_1") MainShot(img, 2, -SlopeDeg(4, 20));
    else if (stem == "MYSHOT1") SubShot(img, 0);
    else if (stem == "MYSHOT1_1") SubShot(img, SlopeDeg(4, 28));
    else if (stem == "MYSHOT1_2") SubShot(img, -SlopeDeg(4, 28));
    else if (stem == "MYSHOT1_3") SubShot(img, SlopeDeg(8, 20));
    else if (stem == "MYSHOT1_4") SubShot(img, -SlopeDeg(8, 20));
    else if (stem == "POWER") PowerItem(img);
    else if (stem == "LOCKMARKER") LockMarker(img);
    else if (stem == "LOCKSIGHT") LockSight(img);
    else if (stem == "SHIPSELECT") ShipSelect(img);
    else return false;
    return true;
}

}  // namespace Gen
