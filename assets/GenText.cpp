/*
 * Turns UTF-8 strings into text masks and paints them onto pictures. Init must run first: it
 * starts FreeType and fontconfig and opens three faces into file-level state, which Render indexes
 * by Face and Done releases. Render lays glyphs onto an oversized canvas and crops to the ink.
 * Paint draws an optional shadow and outline from a thresholded, dilated copy of the mask before
 * the gradient fill, and Centered chains Render and Paint.
 */
#include "assets/GenText.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace Gen::Text {

namespace {
FT_Library Lib = nullptr;
FT_Face Faces[3] = {};

// Asks fontconfig for the best match to the family after its usual substitutions and returns the
// matched file's path, or an empty string; both patterns are destroyed before returning.
std::string FindFont(const char* family)
{
    std::string path;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
    if (!pat) return path;
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    if (FcPattern* match = FcFontMatch(nullptr, pat, &res)) {
        FcChar8* file = nullptr;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
            path = reinterpret_cast<const char*>(file);
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    return path;
}

std::vector<uint32_t> Decode(std::string_view s)
{
    std::vector<uint32_t> out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The lead byte sets how many continuation bytes follow, each adding six bits. A sequence
        // cut off by the end of the string keeps the bits read so far.
        int n = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        uint32_t cp = n == 0 ? c : n == 1 ? (c & 0x1F) : n == 2 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k <= n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += size_t(n) + 1;
    }
    return out;
}
// The mask cut down to the bounds of its ink (1 x 1 when there is none).
Mask CropToInk(const Mask& canvas)
{
    int x0 = canvas.w, x1 = -1, y0 = canvas.h, y1 = -1;
    // Any nonzero coverage counts as ink, including faint anti-aliased edges.
    for (int y = 0; y < canvas.h; ++y)
        for (int x = 0; x < canvas.w; ++x)
            if (canvas.get(x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return Mask(1, 1);
    Mask out(x1 - x0 + 1, y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) out.set(x - x0, y - y0, canvas.get(x, y));
    return out;
}
}  // namespace

bool Init()
{
    if (FT_Init_FreeType(&Lib)) {
        std::fprintf(stderr, "asset generator: FreeType could not start\n");
        return false;
    }
    FcInit();
    const char* families[3] = {"IPAGothic", "IPAPGothic", "IPAMincho"};
    for (int i = 0; i < 3; ++i) {
        std::string path = FindFont(families[i]);
        // Stops at the first family it cannot open, leaving faces already opened for Done to
        // release.
        if (path.empty() || FT_New_Face(Lib, path.c_str(), 0, &Faces[i])) {
            std::fprintf(stderr, "asset generator: font %s not found (install fonts-ipafont)\n", families[i]);
            return false;
        }
    }
    return true;
}

void Done()
{
    // Handles are nulled after freeing, so they are never freed twice by a later call.
    for (auto& f : Faces)
        if (f) FT_Done_Face(f), f = nullptr;
    if (Lib) FT_Done_FreeType(Lib), Lib = nullptr;
    FcFini();  // fontconfig keeps its configuration until told to let it go
}

Mask Render(std::string_view utf8, Face which, int size, bool mono, int tracking)
{
    FT_Face face = Faces[which];
    FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
    auto cps = Decode(utf8);
    // The canvas is sized generously, and glyphs falling outside it are clipped by Mask::set. A
    // 10-pixel string of three code points with no tracking gets 20 + 3 * 12 = 56 by 30, with the
    // baseline 20 down so ascenders and descenders fit.
    int width = size * 2 + int(cps.size()) * (size + tracking + 2);
    int height = size * 3;
    Mask canvas(width, height);
    int penX = size / 2, baseline = size * 2;
    FT_Int32 flags = FT_LOAD_RENDER | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    for (uint32_t cp : cps) {
        // Characters the face cannot load are skipped without moving the pen.
        if (FT_Load_Char(face, cp, flags)) continue;
        FT_GlyphSlot g = face->glyph;
        const FT_Bitmap& bm = g->bitmap;
        for (unsigned r = 0; r < bm.rows; ++r)
            for (unsigned c = 0; c < bm.width; ++c) {
                int a;
                const unsigned char* row = bm.buffer + int(r) * bm.pitch;
                // Monochrome bitmaps pack eight pixels per byte, most significant bit first.
                if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
                    a = (row[c >> 3] & (0x80 >> (c & 7))) ? 255 : 0;
                else
                    a = row[c];
                int x = penX + g->bitmap_left + int(c), y = baseline - g->bitmap_top + int(r);
                // Where glyphs overlap, the stronger coverage wins.
                canvas.set(x, y, std::max(canvas.get(x, y), a));
            }
        // advance.x is 26.6 fixed point, so shifting by 6 gives whole pixels.
        penX += int(g->advance.x >> 6) + tracking;
    }
    return CropToInk(canvas);
}

void Paint(Image& img, const Mask& m, int x, int y, const Style& s)
{
    // Coverage of 100 or more counts as solid for the shadow and outline.
    Mask solid(m.w, m.h);
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i) solid.set(i, j, m.get(i, j) >= 100 ? 255 : 0);
    // The padding leaves room for the dilation and the shadow offset so neither runs into the mask
    // edge.
    const int pad = s.outlineWidth + std::max(std::abs(s.shadowDx), std::abs(s.shadowDy)) + 1;
    Mask big(m.w + 2 * pad, m.h + 2 * pad);
    for (int j = 0; j < m.h; ++j)
        for (int i = 0; i < m.w; ++i) big.set(i + pad, j + pad, solid.get(i, j));
    Mask grown = s.outline ? Dilate(big, s.outlineWidth, s.squareOutline) : big;
    // Drawing order matters: shadow first, then the outline over it, then the fill on top.
    if (s.shadow)
        for (int j = 0; j < grown.h; ++j)
            for (int i = 0; i < grown.w; ++i)
                if (grown.get(i, j) >= 128) img.set(x - pad + i + s.shadowDx, y - pad + j + s.shadowDy, s.shadow);
    if (s.outline)
        for (int j = 0; j < grown.h; ++j)
            for (int i = 0; i < grown.w; ++i)
                if (grown.get(i, j) >= 128) img.set(x - pad + i, y - pad + j, s.outline);
    for (int j = 0; j < m.h; ++j) {
        // A vertical gradient across the ink height; a one-row mask uses the top colour.
        Color fill = Mix(s.top, s.bottom, m.h > 1 ? float(j) / float(m.h - 1) : 0.f);
        for (int i = 0; i < m.w; ++i) {
            int a = m.get(i, j);
            if (!a) continue;
            Color under = img.get(x + i, y + j);
            // Over existing colour, the fill blends by coverage, which anti-aliases it against the
            // outline. Over see-through pixels only coverage of 100 or more is drawn, since
            // blending with the key would darken the edge.
            if (under)
                img.set(x + i, y + j, Mix(under, fill, a / 255.f));
            else if (a >= 100)
                img.set(x + i, y + j, fill);
        }
    }
}

int Centered(Image& img, int cx, int y, std::string_view s, Face f, int size, const Style& st, int tracking)
{
    Mask m = Render(s, f, size, false, tracking);
    // The left edge is cx - w / 2 with integer halving.
    Paint(img, m, cx - m.w / 2, y, st);
    return m.h;
}

}  // namespace Gen::Text
