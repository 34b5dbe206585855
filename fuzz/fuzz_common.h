// What the fuzz targets share: the platform layer headless with a silent mixer, and a
// scratch file below the program's folder (where the loaders read).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/pfAudio.h"
#include "platform/pfAutomation.h"
#include "platform/pfSystem.h"

namespace fuzz {

inline void HeadlessAudio()
{
    static const bool ready = [] {
        pf::RunConfig config;
        config.headless = true;
        pf::setRunConfig(config);
        return pf::openAudio();
    }();
    (void)ready;
}

// Writes the input to `name` below the program's folder; returns its path.
inline std::string WriteScratch(const char* name, const uint8_t* data, size_t size)
{
    const std::string path = (pf::programDir() / name).string();
    if (std::FILE* f = std::fopen(path.c_str(), "wb")) {
        if (size) std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}

}  // namespace fuzz
