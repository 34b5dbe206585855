// The game run in-process on the headless layer, as at start-up: a build chosen, the shell's
// and the library's own state fresh, and the display that build asks for.
#pragma once
#include <cstdint>

#include "app/Shell.h"
#include "game/BuildSettings.h"
#include "headless_layer.h"
#include "library/kzDraw.h"
#include "library/kzSystemInternal.h"

// kzDraw::Screen's answer: 1 when the display is up.
inline int StartHeadlessGame(uint32_t seed, const BuildSettings& build = WindowedSettings)
{
    UseHeadlessLayer(seed);
    SelectBuild(build);
    Shell::ResetAppState();
    kzSystem::detail::ResetForTest();
    return kzDraw::Screen(build.screenWidth, build.screenHeight, 2);
}
