// Background scroll layers: long strips of 5000 identical panels. Each layer's Draw blits
// every panel where it stands and moves it; the clip rejects all but the one or two panels on
// the screen. Game::Reset puts the panels back to their start.
#pragma once
#include <array>

struct ScrollPanel {
    float x = 0.0f, y = 0.0f;  // top-left corner, screen pixels
    int spare = 0;
    float vx = 0.0f;  // sideways speed from the ship's bank, cleared by the layer each frame
    int spare2 = 0;
};

namespace Background {
inline constexpr int PanelCount = 5000;
using PanelTable = std::array<ScrollPanel, PanelCount>;
// Panels back to their start positions (part of the new-game reset).
void ResetLayers();
}  // namespace Background

// Horizontal layers, scrolling left.
namespace ScrollLayerBack1 { inline Background::PanelTable Panels{}; void Draw(); }
namespace ScrollLayerBack2 { inline Background::PanelTable Panels{}; void Draw(); }
namespace ScrollLayerBack1U { inline Background::PanelTable Panels{}; void Draw(); }
// Vertical layers, scrolling down by a speed profile over ScrollPos.
namespace ScrollLayerVertical { inline Background::PanelTable Panels{}; void Draw(); }
namespace ScrollLayerStage5 { inline Background::PanelTable Panels{}; void Draw(); }
namespace ScrollLayerStage6 { inline Background::PanelTable Panels{}; void Draw(); }
namespace ScrollLayerStage7 { inline Background::PanelTable Panels{}; void Draw(); }
namespace ScrollLayerStage8 { inline Background::PanelTable Panels{}; void Draw(); }

// A frame of 16 opaque cells around the field; nothing calls it.
namespace SideFrame { void Draw(); }
