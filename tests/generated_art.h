// The generated asset set for picture tests: a picture of build/bin/IMAGE loaded into a fresh
// image object keyed on black, and the back buffer written out as a BMP to look at.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <vector>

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

// Which pixels of a generated picture are drawn (not the colour key), read straight from its file.
struct InkPicture {
    int w = 0, h = 0;
    std::vector<bool> ink;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && ink[std::size_t(y) * w + x]; }
};

inline InkPicture LoadInk(const std::string& stem)
{
    std::ifstream in(std::filesystem::path(GAME_DIR) / "IMAGE" / (stem + ".BMP"), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    InkPicture p;
    const auto colors = pf::decodeBmpColors(bytes);
    if (!colors) return p;
    p.w = colors->width;
    p.h = colors->height;
    for (const pf::Rgb c : colors->pixels) p.ink.push_back((c & 0xFFFFFFu) != 0);
    return p;
}
