// Puts the platform layer into headless mode (virtual clock, no window or device) for a
// test that runs the library or the game in-process.
#pragma once
#include <cstdint>
#include <optional>

#include "platform/pfAutomation.h"

inline void UseHeadlessLayer(std::optional<uint32_t> seed = {})
{
    pf::RunConfig config;
    config.headless = true;
    config.seed = seed;
    pf::setRunConfig(config);
}
