// The game run in-process on the headless layer, as at start-up: a build chosen, the shell's
// and the library's own state fresh, and the display that build asks for.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "app/Shell.h"
#include "game/BuildSettings.h"
#include "headless_layer.h"
#include "library/kzDraw.h"
#include "library/kzSystemInternal.h"
#include "platform/pfWindow.h"
#include "platform_key.h"

// kzDraw::Screen's answer: 1 when the display is up.
inline int StartHeadlessGame(uint32_t seed, const BuildSettings& build = WindowedSettings)
{
    UseHeadlessLayer(seed);
    SelectBuild(build);
    Shell::ResetAppState();
    kzSystem::detail::ResetForTest();
    return kzDraw::Screen(build.screenWidth, build.screenHeight, 2);
}

// A picture made in memory, all of one colour, so a presented pixel tells which was drawn.
inline int SolidPicture(int w, int h, uint16_t value)
{
    const int slot = kzDraw::CreateObject(w, h, 1);
    pf::PixelView view;
    EXPECT_EQ(pf::lockSurface(kzDraw::SlotSurface(slot), view), pf::Status::Ok);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) view.row(y)[x] = value;
    pf::unlockSurface(kzDraw::SlotSurface(slot));
    return slot;
}

// A key pressed or let go, through the platform and the window procedure, as the message loop
// passes it on.
inline void ShellKey(int key, bool down) { PlatformKey(key, down, &Shell::WndProc); }
