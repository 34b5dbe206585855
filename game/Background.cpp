#include "game/Background.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace {

using Background::PanelCount;
using Background::PanelTable;

// A window of ScrollPos (both ends included) and its speed; `to` < 0 is open-ended.
struct SpeedWindow {
    float from, to;
    float speed;  // pixels a second; < 0 stands for the build's rush speed
};
constexpr float Rush = -1.0f;

// Each window that holds ScrollPos applies in turn; at a shared end both apply.
void ApplyProfile(float& value, float sign, std::span<const SpeedWindow> profile)
{
    for (const SpeedWindow& w : profile) {
        if (ScrollPos < w.from || (w.to >= 0 && ScrollPos > w.to)) continue;
        const float speed = w.speed == Rush ? Build().rushLayerSpeed : w.speed;
        value += sign * speed * FrameTime;
    }
}

constexpr SpeedWindow Back1UProfile[] = {
    {0, 500, 130},    {500, 530, 150},  {530, 560, 250},  {560, 590, 350},  {590, 620, 450},
    {620, 650, 550},  {650, 1000, 350}, {1000, 1150, 250}, {1150, -1, 160},
};
constexpr SpeedWindow VerticalProfile[] = {
    {0, 400, 140},    {400, 450, 200},  {450, 500, 250},   {500, 550, 320}, {550, 600, 390},
    {600, 650, 450},  {650, 1000, 400}, {1000, 1150, 360}, {1150, -1, 140},
};
constexpr SpeedWindow Stage5Profile[] = {
    {0, 500, 150},    {500, 530, 150},  {530, 560, 250},    {560, 590, 350}, {590, 620, 450},
    {620, 650, Rush}, {650, 1000, 600}, {1000, 1150, Rush}, {1150, -1, 400},
};
constexpr SpeedWindow Stage6Profile[] = {
    {0, 600, 140},    {600, 650, 200},  {650, 700, 250},   {700, 750, 300}, {750, 800, 370},
    {800, 850, 430},  {850, 900, 530},  {900, 1150, 320},  {1150, -1, 140},
};
constexpr SpeedWindow Stage7Profile[] = {
    {0, 500, 150},    {500, 530, 200},  {530, 560, 300},   {560, 590, 400}, {590, 620, Rush},
    {620, 650, 600},  {650, 1000, 640}, {1000, 1150, 360}, {1150, -1, 200},
};
constexpr SpeedWindow Stage8Profile[] = {
    {0, 500, 150},    {500, 530, 200},  {530, 560, 300},   {560, 590, 400}, {590, 620, Rush},
    {620, 650, 600},  {650, 1000, 450}, {1000, 1150, 300}, {1150, -1, 140},
};

struct Horizontal {
    PanelTable& panels;
    int image;
    int height;  // source rows
    int top;     // y in the windowed build
};

// Each strip moves as one: panel 0 holds the layer's position and every panel in line is
// drawn 640 (or 480 down the vertical strips) from its neighbour, all from that one
// position. Panels that each truncated their own float drifted apart and opened one-pixel
// seams.
int Pixel(float v) { return int(std::floor(v)); }

// `speed` < 0: the BACK1U profile.
void DrawHorizontal(const Horizontal& layer, float speed)
{
    PanelTable& panels = layer.panels;
    ScrollPanel& last = panels[PanelCount - 1];
    const float lastHome = float(640 * (PanelCount - 1));
    const float at = panels[0].x;
    // Only the last panel leaves the line: once it has run out it starts again alone.
    const bool lastInLine = last.x == at + lastHome;
    for (int i = 0; i < PanelCount; ++i) {
        const ScrollPanel& p = panels[i];
        const int x = i < PanelCount - 1 || lastInLine ? Pixel(at) + 640 * i : int(p.x);
        kzDraw::BltClip(x, int(p.y), layer.image, 0, 0, 640, layer.height);
    }

    const auto move = [speed](float& x) {
        if (speed >= 0) {
            x -= speed * FrameTime;
        } else {
            ApplyProfile(x, -1.0f, Back1UProfile);
            if (ScrollPos2 >= 0.0f) x -= 160.0f * FrameTime;
        }
    };
    float next = at;
    move(next);
    const float y = float(layer.top + Build().fieldTop);
    for (int i = 0; i < PanelCount - 1; ++i) {
        panels[i].x = next + float(640 * i);
        panels[i].y = y;
    }
    last.y = y;
    if (lastInLine)
        last.x = next + lastHome;
    else
        move(last.x);
    if (last.x < 0.0f) last.x = lastHome;
}

struct Vertical {
    PanelTable& panels;
    int image;
    int width;
    std::span<const SpeedWindow> profile;
    bool banks;          // shifts sideways with the ship; stage 8 stands at x 100
    bool restackAtZero;  // restack once the last panel reaches y 0 (else only past it)
};

void DrawVertical(const Vertical& layer)
{
    PanelTable& panels = layer.panels;
    ScrollPanel& first = panels[0];
    const auto restackDue = [&] {
        const float lastY = panels[PanelCount - 1].y;
        return layer.restackAtZero ? lastY >= 0.0f : lastY > 0.0f;
    };
    const auto moveFirst = [&] {
        if (!layer.banks) first.x = 100.0f;
        ApplyProfile(first.y, 1.0f, layer.profile);
        if (layer.banks) first.x = std::clamp(first.x + first.vx * FrameTime, -100.0f, 100.0f);
    };
    // Panel 0 covers the screen, the rest wait above it, all at panel 0's x; the bank speed
    // is spent for the whole strip.
    const auto line = [&](float top) {
        for (int j = 0; j < PanelCount; ++j) {
            panels[j].x = first.x;
            panels[j].y = top - float(480 * j);
            panels[j].vx = 0.0f;
        }
    };

    // Right after Game::Reset the last panel already stands low: panel 0 alone is drawn and
    // moved, then the strip restacks and this pass ends.
    if (restackDue()) {
        kzDraw::BltClip(Pixel(first.x), Pixel(first.y), layer.image, 0, 0, layer.width, 480);
        moveFirst();
        line(0.0f);
        return;
    }
    const int x = Pixel(first.x), top = Pixel(first.y);
    for (int j = 0; j < PanelCount; ++j)
        kzDraw::BltClip(x, top - 480 * j, layer.image, 0, 0, layer.width, 480);
    moveFirst();
    line(first.y);
    if (restackDue()) line(0.0f);
}

}  // namespace

namespace Background {

void ResetLayers()
{
    for (int i = 0; i < PanelCount; ++i) {
        const float x = float(640 * i);
        const float down = float(640 * i);
        ScrollLayerBack1::Panels[i].x = x;
        ScrollLayerBack1::Panels[i].y = 1.0f;
        ScrollLayerBack2::Panels[i].x = x;
        ScrollLayerBack2::Panels[i].y = 0.0f;
        ScrollLayerBack1U::Panels[i].x = x;
        ScrollLayerBack1U::Panels[i].y = 0.0f;
        for (PanelTable* t : {&ScrollLayerVertical::Panels, &ScrollLayerStage5::Panels,
                              &ScrollLayerStage6::Panels, &ScrollLayerStage7::Panels}) {
            (*t)[i].x = 0.0f;
            (*t)[i].y = down;
        }
        ScrollLayerStage8::Panels[i].x = -500.0f;
        ScrollLayerStage8::Panels[i].y = down;
    }
}

}  // namespace Background

namespace ScrollLayerBack1 {
void Draw() { DrawHorizontal({Panels, ImgBACK1, 478, 1}, 140.0f); }
}
namespace ScrollLayerBack2 {
void Draw() { DrawHorizontal({Panels, ImgBACK2, 480, 0}, 100.0f); }
}
namespace ScrollLayerBack1U {
void Draw() { DrawHorizontal({Panels, ImgBACK1U, 480, 0}, -1.0f); }
}
namespace ScrollLayerVertical {
void Draw() { DrawVertical({Panels, ImgLayerVertical, 640, VerticalProfile, true, false}); }
}
namespace ScrollLayerStage5 {
void Draw() { DrawVertical({Panels, ImgLayerStage5, 640, Stage5Profile, true, true}); }
}
namespace ScrollLayerStage6 {
void Draw() { DrawVertical({Panels, ImgLayerStage6, 640, Stage6Profile, true, true}); }
}
namespace ScrollLayerStage7 {
void Draw() { DrawVertical({Panels, ImgLayerStage7, 640, Stage7Profile, true, true}); }
}
namespace ScrollLayerStage8 {
void Draw() { DrawVertical({Panels, ImgLayerStage8, 440, Stage8Profile, false, true}); }
}

namespace SideFrame {
void Draw()
{
    for (int x : {0, 50, 540, 590})
        for (int y : {0, 120, 240, 360}) kzDraw::BltClipOpaque(x, y, ImgSideFrame, 0, 0, 50, 120);
}
}  // namespace SideFrame
