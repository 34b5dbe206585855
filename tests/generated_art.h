// The generated asset set for picture tests: a picture of build/bin/IMAGE loaded into a fresh
// image object keyed on black, and the back buffer written out as a BMP to look at.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <span>
#include <string>

#include "library/kzDraw.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"

// Whether the asset set is built (the picture tests skip without it).
inline bool GeneratedArtPresent(const char* stem)
{
    return std::filesystem::exists(std::filesystem::path(GAME_DIR) / "IMAGE" / (std::string(stem) + ".BMP"));
}

inline int LoadGeneratedArt(const std::string& stem)
{
    const std::string path = std::string(GAME_DIR) + "/IMAGE/" + stem + ".BMP";
    uint16_t w = 0, h = 0;
    pf::Surface* picture = kzDraw::LoadBitmapSurface(path, &w, &h, 1);
    EXPECT_NE(picture, nullptr) << path;
    if (!picture) return 0;
    const int slot = kzDraw::CreateObject(w, h, 1);
    kzDraw::CopyBitmap(kzDraw::SlotSurface(slot), picture, 0, 0, 0, 0);
    pf::destroySurface(picture);
    kzDraw::SetColorKey(slot, 0);
    return slot;
}

// One picture of the set and the image handle that takes it.
struct ArtHandle {
    int* handle;
    const char* stem;
};

inline void LoadGeneratedArt(std::span<const ArtHandle> art)
{
    for (const ArtHandle& a : art) *a.handle = LoadGeneratedArt(a.stem);
}

inline void SaveBackBuffer(const std::string& folder, const std::string& name)
{
    std::filesystem::create_directories(folder);
    EXPECT_TRUE(pf::writeBmp24(kzDraw::BackBuffer, folder + "/" + name));
}
