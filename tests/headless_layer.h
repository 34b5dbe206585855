// Puts the platform layer into headless mode (virtual clock, no window or device) for a
// test that runs the library or the game in-process.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"

inline void UseHeadlessLayer(std::optional<uint32_t> seed = {})
{
    pf::RunConfig config;
    config.headless = true;
    config.seed = seed;
    pf::setRunConfig(config);
}

// A pixel of the picture presented last (0 when nothing was presented).
inline uint16_t PresentedPixel(int x, int y)
{
    auto* s = const_cast<pf::Surface*>(pf::lastPresented());
    pf::PixelView view;
    if (!s || pf::lockSurface(s, view) != pf::Status::Ok) return 0;
    const uint16_t p = view.row(y)[x];
    pf::unlockSurface(s);
    return p;
}
