// Fonts and text rasterising (FreeType + fontconfig, monochrome glyphs). Text is UTF-8.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pfDisplay.h"

namespace pf {

// The two standard faces every machine answers to, whatever is installed: they resolve to
// the IPA fonts (or fontconfig's Japanese serif and sans-serif). A name no installed family
// carries falls back to the standard gothic, as a system font mapper would.
inline constexpr std::string_view StandardMincho = "標準明朝";
inline constexpr std::string_view StandardGothic = "標準ゴシック";

struct FaceInfo {
    std::string name;  // the family's first name, any length
    int charset = 0;   // 128 Japanese, 2 symbol, 0 other
};
// Every installed family once, sorted by name.
std::vector<FaceInfo> listFaces();

struct FontSpec {
    std::string face;
    int height = 16;           // > 0 cell height, < 0 character (em) height, 0 the default 16
    int escapementTenths = 0;  // baseline angle, tenths of a degree counter-clockwise
    int weight = 400;          // 0 the default; 600 and more bold
    bool italic = false, underline = false;
    int charset = 128;
};
using Font = int;  // -1 = none
// Fonts are cheap to create again: faces and rendered glyphs are cached behind the handle.
Font createFont(const FontSpec&);
void destroyFont(Font);
struct TextExtent {
    int width = 0, height = 0;
};
// Unrotated extent: the advances' sum and the cell height. Control characters take no room.
TextExtent measureText(Font, std::string_view utf8);
struct FontMetrics {
    int ascent = 0, descent = 0, height = 0;
};
FontMetrics fontMetrics(Font);
// The family the handle's glyphs come from (tests; "" for a bad handle).
std::string fontFamily(Font);

struct TextStyle {
    Rgb text = 0xFFFFFF, background = 0;
    bool opaque = false;      // fill the text cell with the background colour first
    std::optional<Rect> clip; // drawing is cut to this (and always to the surface)
};
// (x, y) is the top-left corner of the text cell (of the rotated cell for an escapement).
void drawText(Surface*, Font, int x, int y, std::string_view utf8, const TextStyle&);

// Decodes one UTF-8 character at `at`: its code point (U+FFFD for a malformed byte) and
// its length in bytes (at least 1).
struct Utf8Char {
    char32_t code;
    int bytes;
};
Utf8Char decodeUtf8(std::string_view text, size_t at);

}  // namespace pf
