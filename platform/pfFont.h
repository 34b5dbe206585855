// Fonts and text rasterising (FreeType + fontconfig, monochrome glyphs).
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "pfDisplay.h"

namespace pf {

struct FaceInfo {
    std::string name;  // at most 31 bytes, cut on a UTF-8 boundary
    int charset = 0;   // 128 Japanese, 2 symbol, 0 other
};
std::vector<FaceInfo> listFaces();

struct FontSpec {
    std::string face;
    int height = 16;
    int escapementTenths = 0;
    int weight = 400;
    bool italic = false, underline = false;
    int charset = 128;
};
using Font = int;  // -1 = none
Font createFont(const FontSpec&);
void destroyFont(Font);
struct TextExtent {
    int width = 0, height = 0;
};
TextExtent measureText(Font, std::string_view utf8);
struct TextStyle {
    Rgb text = 0xFFFFFF, background = 0;
    bool opaque = false;
};
void drawText(Surface*, Font, int x, int y, std::string_view utf8, const TextStyle&);

}  // namespace pf
