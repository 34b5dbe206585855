// Fonts through fontconfig (which family, which file) and FreeType (monochrome glyphs).
// Faces stay open for the program's life; each size and style keeps its rendered glyphs,
// so a font made again for every line of text costs a table look-up, not a file parse.
#include "pfFont.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_BITMAP_H
#include FT_SIZES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

#include "pfSurfaceImpl.h"

namespace pf {

// Reads one character starting at `at`, which must be inside `s`, and returns its code point and
// byte length. Bytes below 0x80 stand alone. 0xC2–0xDF, 0xE0–0xEF and 0xF0–0xF4 lead sequences of
// 2, 3 and 4 bytes, and any other lead gives U+FFFD, consuming one byte. For example, C3 A9 gives
// code 3, then (3 << 6) | 0x29 = 0xE9, which is at least 0x80, so the result is {0xE9, 2}.
Utf8Char decodeUtf8(std::string_view s, size_t at)
{
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(at);
    if (c < 0x80) return {c, 1};
    int n = 0;
    char32_t code = 0, min = 0;
    if (c >= 0xC2 && c < 0xE0) n = 1, code = c & 0x1F, min = 0x80;
    else if (c >= 0xE0 && c < 0xF0) n = 2, code = c & 0x0F, min = 0x800;
    else if (c >= 0xF0 && c < 0xF5) n = 3, code = c & 0x07, min = 0x10000;
    else return {0xFFFD, 1};
    // The continuation bytes sit at at+1 through at+n, so a sequence cut off by the end of the
    // text is refused as a single bad byte, not read past the end.
    if (at + size_t(n) >= s.size()) return {0xFFFD, 1};
    for (int k = 1; k <= n; ++k) {
        const unsigned char t = byte(at + size_t(k));
        if ((t & 0xC0) != 0x80) return {0xFFFD, 1};
        code = (code << 6) | (t & 0x3F);
    }
    // Refuses overlong forms such as E0 80 80, which builds 0 but needs at least 0x800. Also
    // refuses surrogate halves and anything above U+10FFFF.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code < 0xE000)) return {0xFFFD, 1};
    return {code, n + 1};
}

namespace {

FT_Library library = nullptr;
bool started = false;
void shutdown();

// `started` is set before the libraries start, so a failed FreeType start is never retried and
// every later call returns false. The exit handler is registered on the first call either way.
bool start()
{
    if (!started) {
        started = true;
        if (FT_Init_FreeType(&library) != 0) library = nullptr;
        FcInit();
        std::atexit(shutdown);
    }
    return library != nullptr;
}

// ASCII-only case folding; bytes outside A–Z must match exactly.
bool sameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = char(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = char(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

struct Match {
    std::string file;
    int index = 0;
    std::string family;
    // `bold` and `italic` let makeInstance synthesise only the style the file lacks.
    bool bold = false, italic = false;  // what the file itself is
};

// fontconfig's best file for a pattern. With `exactFamily` the match must carry that
// family name among its names; otherwise fontconfig's nearest substitute is refused.
std::optional<Match> matchPattern(FcPattern* pattern, std::string_view exactFamily)
{
    // Takes ownership of `pattern`: it is destroyed after the match, so callers must not touch it
    // again. The two substitution passes fill in configuration and defaults that FcFontMatch
    // expects.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* found = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!found) return std::nullopt;
    Match m;
    FcChar8* text = nullptr;
    // With no family asked for, any match passes and the first family name is reported. Otherwise
    // the spelling that matched the request replaces it.
    bool familyOk = exactFamily.empty();
    for (int i = 0; FcPatternGetString(found, FC_FAMILY, i, &text) == FcResultMatch; ++i) {
        const std::string_view name = reinterpret_cast<const char*>(text);
        if (i == 0) m.family = name;
        if (!familyOk && sameName(name, exactFamily)) {
            familyOk = true;
            m.family = name;
        }
    }
    if (FcPatternGetString(found, FC_FILE, 0, &text) == FcResultMatch) m.file = reinterpret_cast<const char*>(text);
    // Index, weight and slant keep their defaults (0, regular, roman) when the match lacks them.
    FcPatternGetInteger(found, FC_INDEX, 0, &m.index);
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(found, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(found, FC_SLANT, 0, &slant);
    // Demibold or heavier counts as bold, and any slant other than roman, oblique included, counts
    // as italic.
    m.bold = weight >= FC_WEIGHT_DEMIBOLD;
    m.italic = slant != FC_SLANT_ROMAN;
    FcPatternDestroy(found);
    // The strings were copied into `m` before `found` was destroyed, so nothing here points into
    // freed memory.
    if (!familyOk || m.file.empty()) return std::nullopt;
    return m;
}

// The requested family name is also the required one, so fontconfig's nearest substitute is
// refused rather than passed off as the family.
std::optional<Match> matchFamily(std::string_view family, bool bold, bool italic)
{
    FcPattern* p = FcPatternCreate();
    const std::string name(family);
    FcPatternAddString(p, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddInteger(p, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(p, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    return matchPattern(p, family);
}

std::optional<Match> matchGeneric(const char* generic)
{
    // A fontconfig name string such as "sans-serif:lang=ja"; any family that results is accepted.
    FcPattern* p = FcNameParse(reinterpret_cast<const FcChar8*>(generic));
    if (!p) return std::nullopt;
    return matchPattern(p, {});
}

std::optional<Match> standardFace(bool mincho)
{
    if (auto m = matchFamily(mincho ? "IPAMincho" : "IPAGothic", false, false)) return m;
    return matchGeneric(mincho ? "serif:lang=ja" : "sans-serif:lang=ja");
}

// A face name to a file: the standard names, then an installed family of exactly that
// name, else the standard gothic. Results are remembered.
std::map<std::tuple<std::string, bool, bool>, std::optional<Match>> known;

// Cached per face, bold and italic together, including a final failure (nullopt), so fontconfig is
// asked at most once per key.
std::optional<Match> resolve(const std::string& face, bool bold, bool italic)
{
    const auto key = std::make_tuple(face, bold, italic);
    if (auto it = known.find(key); it != known.end()) return it->second;
    std::optional<Match> m;
    // The mincho name ignores bold and italic. The gothic name and an empty name skip the family
    // search and go straight to the gothic.
    if (face == StandardMincho) m = standardFace(true);
    else if (face != StandardGothic && !face.empty()) m = matchFamily(face, bold, italic);
    if (!m) m = standardFace(false);
    known[key] = m;
    return m;
}

// Faces are shared by every instance using the same file and index. A file that failed to open is
// remembered as null and not opened again.
std::map<std::pair<std::string, int>, FT_Face> openFaces;

FT_Face openFace(const Match& m)
{
    const auto key = std::make_pair(m.file, m.index);
    if (auto it = openFaces.find(key); it != openFaces.end()) return it->second;
    FT_Face face = nullptr;
    if (FT_New_Face(library, m.file.c_str(), m.index, &face) != 0) face = nullptr;
    openFaces[key] = face;
    return face;
}

struct Glyph {
    int left = 0, top = 0;  // bitmap offset from the pen position (top: up from the baseline)
    int width = 0, rows = 0;
    // 26.6 fixed point: 64 units a pixel.
    int advanceX = 0, advanceY = 0;  // 26.6, y up
    std::vector<uint8_t> ink;        // one byte per pixel
};

// One FT_Size per instance, because a face is shared by instances of different heights. glyphOf
// activates the right one before each load.
struct Sized {
    FT_Face face = nullptr;
    FT_Size size = nullptr;
};

// One face at one size and style, with its glyphs.
struct Instance {
    FontSpec spec;
    std::string family;
    Sized primary, fallback;  // fallback: the standard gothic, for characters the face lacks
    bool emboldenSynth = false, slantSynth = false;
    FT_Matrix matrix{0x10000, 0, 0, 0x10000};
    bool transformed = false;
    int ascent = 0, descent = 0;
    int underlinePos = 0, underlineThickness = 1;  // below the baseline, pixels
    std::unordered_map<char32_t, Glyph> glyphs;
    // `users` counts live Font handles; `lastUse` orders instances for eviction in findInstance.
    int users = 0;
    uint64_t lastUse = 0;
};

std::vector<std::unique_ptr<Instance>> instances;
constexpr size_t MaxInstances = 48;
uint64_t useClock = 0;

struct FontSlot {
    Instance* instance = nullptr;
};
// A Font is an index into this vector. A null instance marks a free slot that createFont reuses.
std::vector<FontSlot> fonts;

// Weight matters only as bold or not, at the 600 threshold, so weights 700 and 900 share one
// instance.
bool sameSpec(const FontSpec& a, const FontSpec& b)
{
    return a.face == b.face && a.height == b.height && a.escapementTenths == b.escapementTenths &&
           (a.weight >= 600) == (b.weight >= 600) && a.italic == b.italic && a.underline == b.underline;
}

// The new size is activated first because FT_Request_Size applies to the face's active size. A
// positive height is the whole cell (ascent plus descent) in pixels, a negative one is the em
// size, and 0 gives a 16-pixel em. On failure the size is freed and left null.
bool sizeFace(FT_Face face, int height, FT_Size& size)
{
    if (!face || FT_New_Size(face, &size) != 0) return false;
    FT_Activate_Size(size);
    FT_Size_RequestRec req{};
    if (height > 0) {
        req.type = FT_SIZE_REQUEST_TYPE_CELL;
        req.height = FT_Long(height) * 64;
    } else {
        req.type = FT_SIZE_REQUEST_TYPE_NOMINAL;
        req.height = FT_Long(height < 0 ? -height : 16) * 64;
    }
    if (FT_Request_Size(face, &req) != 0) {
        FT_Done_Size(size);
        size = nullptr;
        return false;
    }
    return true;
}

Instance* makeInstance(const FontSpec& spec)
{
    const bool bold = spec.weight >= 600;
    const std::optional<Match> m = resolve(spec.face, bold, spec.italic);
    if (!m) return nullptr;
    auto inst = std::make_unique<Instance>();
    inst->spec = spec;
    inst->family = m->family;
    inst->primary.face = openFace(*m);
    // The face stays in openFaces; only this instance is abandoned.
    if (!sizeFace(inst->primary.face, spec.height, inst->primary.size)) return nullptr;
    // The fallback is only a different file. If it cannot be sized it is cleared, and glyphOf then
    // looks only in the primary face.
    if (auto g = standardFace(false); g && (g->file != m->file || g->index != m->index)) {
        inst->fallback.face = openFace(*g);
        if (!sizeFace(inst->fallback.face, spec.height, inst->fallback.size)) inst->fallback = {};
    }
    inst->emboldenSynth = bold && !m->bold;
    inst->slantSynth = spec.italic && !m->italic;
    const FT_Size_Metrics& sm = inst->primary.size->metrics;
    // Metrics are 26.6; +32 then >> 6 rounds to the nearest pixel, so an ascender of 832 units
    // gives 13.
    inst->ascent = int((sm.ascender + 32) >> 6);
    inst->descent = int((-sm.descender + 32) >> 6);
    // With a cell height the descent is the remainder, so ascent plus descent equals the request:
    // height 16 with ascent 13 gives descent 3.
    if (spec.height > 0) inst->descent = std::max(0, spec.height - inst->ascent);
    FT_Face f = inst->primary.face;
    if (FT_IS_SCALABLE(f)) {
        // Font units to pixels: y_scale is 16.16 and yields 26.6, hence the two divisions.
        // FreeType's underline position is negative below the baseline, so it is negated.
        inst->underlinePos = std::max(0, int(std::lround(-double(f->underline_position) * sm.y_scale / 65536.0 / 64.0)));
        inst->underlineThickness =
            std::max(1, int(std::lround(double(f->underline_thickness) * sm.y_scale / 65536.0 / 64.0)));
    }
    // The underline stays inside the text cell, as the cell is all a caller can see.
    inst->underlinePos = std::clamp(inst->underlinePos, 0, std::max(0, inst->descent - inst->underlineThickness));
    // Slant, then rotate the baseline by the escapement.
    double xx = 1, xy = spec.italic && inst->slantSynth ? 0.2 : 0, yx = 0, yy = 1;
    // Escapement is in tenths of a degree; whole turns leave the baseline as it is.
    if (spec.escapementTenths % 3600 != 0) {
        const double a = spec.escapementTenths / 10.0 * 3.14159265358979323846 / 180.0;
        const double c = std::cos(a), s = std::sin(a);
        // The rotation [c −s; s c] is applied after the shear, so a synthesised italic leans
        // relative to the rotated baseline.
        const double nxx = c * xx - s * yx, nxy = c * xy - s * yy, nyx = s * xx + c * yx, nyy = s * xy + c * yy;
        xx = nxx, xy = nxy, yx = nyx, yy = nyy;
    }
    inst->matrix = FT_Matrix{FT_Fixed(std::lround(xx * 65536)), FT_Fixed(std::lround(xy * 65536)),
                             FT_Fixed(std::lround(yx * 65536)), FT_Fixed(std::lround(yy * 65536))};
    inst->transformed = xy != 0 || yx != 0 || xx != 1 || yy != 1;
    // Ownership passes to the caller, which findInstance wraps in a unique_ptr.
    return inst.release();
}

Instance* findInstance(const FontSpec& spec)
{
    for (auto& inst : instances)
        if (sameSpec(inst->spec, spec)) return inst.get();
    // At the cap, the least recently used instance with no users is dropped. If every instance is
    // held, none is dropped and the list grows past 48.
    if (instances.size() >= MaxInstances) {
        // Forget the least recently used size nobody holds.
        auto victim = instances.end();
        for (auto it = instances.begin(); it != instances.end(); ++it)
            if ((*it)->users == 0 && (victim == instances.end() || (*it)->lastUse < (*victim)->lastUse)) victim = it;
        if (victim != instances.end()) {
            // Only the sizes are freed; the faces stay open in openFaces for other instances.
            for (Sized* s : {&(*victim)->primary, &(*victim)->fallback})
                if (s->size) FT_Done_Size(s->size);
            instances.erase(victim);
        }
    }
    Instance* made = makeInstance(spec);
    // A failed spec is not remembered, so each createFont for it tries again.
    if (made) instances.emplace_back(made);
    return made;
}

const Glyph& glyphOf(Instance& inst, char32_t code)
{
    if (auto it = inst.glyphs.find(code); it != inst.glyphs.end()) return it->second;
    // The entry is made before loading, so a glyph that fails to load is remembered as empty: no
    // ink and no advance. unordered_map keeps references to its elements valid as it grows.
    Glyph& g = inst.glyphs[code];
    if (code < 0x20 || code == 0x7F) return g;  // control characters take no room
    Sized* use = &inst.primary;
    FT_UInt index = FT_Get_Char_Index(inst.primary.face, code);
    // Index 0 means the face lacks the character. The fallback is used only when it actually has
    // one.
    if (index == 0 && inst.fallback.face) {
        if (FT_UInt other = FT_Get_Char_Index(inst.fallback.face, code)) {
            use = &inst.fallback;
            index = other;
        }
    }
    FT_Face face = use->face;
    FT_Activate_Size(use->size);
    // The transform belongs to the shared face, so it is set for this load and cleared afterwards
    // on both paths. Otherwise other instances of the face would inherit it.
    FT_Set_Transform(face, inst.transformed ? &inst.matrix : nullptr, nullptr);
    FT_Int32 flags = FT_LOAD_TARGET_MONO;
    // Embedded bitmaps can be neither transformed nor emboldened, so outlines are forced for those
    // cases.
    if (inst.transformed || inst.emboldenSynth) flags |= FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face, index, flags) != 0) {
        FT_Set_Transform(face, nullptr, nullptr);
        return g;
    }
    FT_GlyphSlot slot = face->glyph;
    if (inst.emboldenSynth && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // One pixel wider, as a synthesised bold is.
        FT_Outline_EmboldenXY(&slot->outline, 64, 0);
        // The extra 64 units (one pixel) are turned by the same matrix, so a rotated bold still
        // advances along its baseline.
        slot->advance.x += inst.transformed ? FT_MulFix(64, inst.matrix.xx) : 64;
        slot->advance.y += inst.transformed ? FT_MulFix(64, inst.matrix.yx) : 0;
    }
    // A slot already holding a bitmap (an embedded one) needs no rendering.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP) FT_Render_Glyph(slot, FT_RENDER_MODE_MONO);
    FT_Set_Transform(face, nullptr, nullptr);
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width);
    g.rows = int(bm.rows);
    g.advanceX = int(slot->advance.x);
    g.advanceY = int(slot->advance.y);
    // Rounds to whole pixels in 26.6: an advance of 600 becomes (600 + 32) & ~63 = 576, which is 9
    // pixels.
    if (!inst.transformed) g.advanceX = (g.advanceX + 32) & ~63;  // whole pixels, as GDI steps
    g.ink.assign(size_t(g.width) * size_t(g.rows), 0);
    for (int y = 0; y < g.rows; ++y) {
        const unsigned char* row = bm.buffer + ptrdiff_t(y) * bm.pitch;
        for (int x = 0; x < g.width; ++x) {
            // Mono bitmaps pack 8 pixels a byte, leftmost in the high bit. Other pixel modes count
            // as ink from 128 up.
            const bool on = bm.pixel_mode == FT_PIXEL_MODE_MONO ? (row[x >> 3] >> (7 - (x & 7))) & 1
                                                                 : row[x] >= 128;
            g.ink[size_t(y) * size_t(g.width) + size_t(x)] = on;
        }
    }
    return g;
}

Instance* instanceOf(Font font)
{
    // Negative, out-of-range and destroyed handles all give null, so every public call below
    // treats them as doing nothing.
    if (font < 0 || size_t(font) >= fonts.size()) return nullptr;
    return fonts[size_t(font)].instance;
}

struct Clip {
    int left, top, right, bottom;
    // Half-open: right and bottom are outside.
    bool inside(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// A convex quadrilateral filled by pixel centres (the rotated background cell).
void fillQuad(Surface* s, const double (&px)[4], const double (&py)[4], uint16_t pixel, const Clip& clip)
{
    // Scans each row whose pixel centre the quadrilateral can reach, clipped, and fills that row's
    // span between its edge crossings.
    const double top = std::min({py[0], py[1], py[2], py[3]}), bottom = std::max({py[0], py[1], py[2], py[3]});
    for (int y = std::max(clip.top, int(std::floor(top))); y < std::min(clip.bottom, int(std::ceil(bottom)) + 1); ++y) {
        const double cy = y + 0.5;
        double xl = 1e18, xr = -1e18;
        for (int i = 0; i < 4; ++i) {
            const int j = (i + 1) % 4;
            const double y0 = py[i], y1 = py[j];
            // Only edges that straddle the centre line are used. Horizontal edges are skipped,
            // which also avoids dividing by y1 − y0 = 0.
            if ((cy < y0) == (cy < y1)) continue;
            const double x = px[i] + (cy - y0) * (px[j] - px[i]) / (y1 - y0);
            xl = std::min(xl, x);
            xr = std::max(xr, x);
        }
        // Pixel x is filled when its centre x + 0.5 lies in [xl, xr), and ceil(v − 0.5) is the
        // first such x. Convexity makes that one span per row.
        for (int x = std::max(clip.left, int(std::ceil(xl - 0.5))); x < std::min(clip.right, int(std::ceil(xr - 0.5))); ++x)
            s->row(y)[x] = pixel;
    }
}

// At exit: every size, face and the libraries' own state let go.
void shutdown()
{
    fonts.clear();
    // Sizes go before the faces they belong to, and faces before the library that made them.
    for (auto& inst : instances)
        for (Sized* s : {&inst->primary, &inst->fallback})
            if (s->size) FT_Done_Size(s->size);
    instances.clear();
    for (auto& [key, face] : openFaces)
        if (face) FT_Done_Face(face);
    openFaces.clear();
    known.clear();
    if (library) FT_Done_FreeType(library);
    library = nullptr;
    FcFini();  // fontconfig keeps its configuration until told to let it go
}

}  // namespace

// Lists one entry per first family name, sorted by name. The code is 2 for symbol fonts, 128 for
// fonts that support Japanese, and 0 otherwise.
std::vector<FaceInfo> listFaces()
{
    std::vector<FaceInfo> out;
    if (!start()) return out;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_SYMBOL, nullptr);
    FcFontSet* set = FcFontList(nullptr, pattern, objects);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (!set) return out;
    std::map<std::string, int> families;
    const FcChar8 japanese[] = "ja";
    for (int i = 0; i < set->nfont; ++i) {
        FcChar8* name = nullptr;
        if (FcPatternGetString(set->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch) continue;
        int charset = 0;
        FcBool symbol = FcFalse;
        FcLangSet* langs = nullptr;
        if (FcPatternGetBool(set->fonts[i], FC_SYMBOL, 0, &symbol) == FcResultMatch && symbol) charset = 2;
        else if (FcPatternGetLangSet(set->fonts[i], FC_LANG, 0, &langs) == FcResultMatch &&
                 FcLangSetHasLang(langs, japanese) == FcLangEqual)
            charset = 128;
        auto [it, fresh] = families.emplace(reinterpret_cast<const char*>(name), charset);
        // A family counts as Japanese if any of its files is. Any other code keeps whichever file
        // of the family came first.
        if (!fresh && charset == 128) it->second = 128;
    }
    FcFontSetDestroy(set);
    for (auto& [name, charset] : families) out.push_back({name, charset});
    return out;
}

Font createFont(const FontSpec& spec)
{
    if (!start()) return -1;
    Instance* inst = findInstance(spec);
    if (!inst) return -1;
    // Every handle counts as a user, and each creation also marks the instance as just used.
    ++inst->users;
    inst->lastUse = ++useClock;
    // The lowest free slot is reused before the table grows.
    for (size_t i = 0; i < fonts.size(); ++i)
        if (!fonts[i].instance) {
            fonts[i].instance = inst;
            return Font(i);
        }
    fonts.push_back({inst});
    return Font(fonts.size() - 1);
}

void destroyFont(Font font)
{
    // Clearing the slot makes a second destroy of the same handle do nothing, so users cannot go
    // below zero. The instance itself stays cached until findInstance evicts it.
    if (Instance* inst = instanceOf(font)) {
        --inst->users;
        fonts[size_t(font)].instance = nullptr;
    }
}

FontMetrics fontMetrics(Font font)
{
    const Instance* inst = instanceOf(font);
    if (!inst) return {};
    return {inst->ascent, inst->descent, inst->ascent + inst->descent};
}

std::string fontFamily(Font font)
{
    const Instance* inst = instanceOf(font);
    return inst ? inst->family : std::string();
}

// Advances are summed in 26.6 and rounded once at the end: three advances of 576 give 1728, then
// (1728 + 32) >> 6 = 27 pixels. The height is the cell, ascent plus descent.
TextExtent measureText(Font font, std::string_view text)
{
    Instance* inst = instanceOf(font);
    if (!inst) return {};
    long width = 0;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8(text, i);
        i += size_t(c.bytes);
        const Glyph& g = glyphOf(*inst, c.code);
        // Unrotated advances: for a rotated font measure its length along the baseline.
        width += inst->transformed ? long(std::lround(std::hypot(double(g.advanceX), double(g.advanceY)))) : g.advanceX;
    }
    return {int((width + 32) >> 6), inst->ascent + inst->descent};
}

void drawText(Surface* s, Font font, int x, int y, std::string_view text, const TextStyle& style)
{
    Instance* inst = instanceOf(font);
    if (!s || !inst || text.empty()) return;
    // The surface bounds are intersected with the caller's clip; an empty result draws nothing.
    Clip clip{0, 0, s->width, s->height};
    if (style.clip) {
        clip.left = std::max(clip.left, style.clip->left);
        clip.top = std::max(clip.top, style.clip->top);
        clip.right = std::min(clip.right, style.clip->right);
        clip.bottom = std::min(clip.bottom, style.clip->bottom);
    }
    if (clip.left >= clip.right || clip.top >= clip.bottom) return;
    const uint16_t ink = toPixel(Format565, style.text);
    const uint16_t paper = toPixel(Format565, style.background);

    // Baseline direction (dx, dy) and the downward normal, in screen coordinates (y down).
    const double a = inst->spec.escapementTenths / 10.0 * 3.14159265358979323846 / 180.0;
    // FreeType's y is up and the screen's is down, hence the negated sine. At 900 tenths, the
    // baseline runs up the screen (0, −1) and the normal points right (1, 0).
    const double dx = std::cos(a), dy = -std::sin(a);
    const double nx = -dy, ny = dx;
    const bool rotated = inst->spec.escapementTenths % 3600 != 0;
    // The pen starts on the baseline, one ascent below the cell's top-left corner.
    double penX = x + nx * inst->ascent, penY = y + ny * inst->ascent;

    // The background fills the measured cell: a plain rectangle when unrotated, otherwise the
    // rotated cell's four corners.
    if (style.opaque) {
        const int length = measureText(font, text).width;
        const int height = inst->ascent + inst->descent;
        if (!rotated) {
            for (int row = std::max(y, clip.top); row < std::min(y + height, clip.bottom); ++row)
                for (int col = std::max(x, clip.left); col < std::min(x + length, clip.right); ++col)
                    s->row(row)[col] = paper;
        } else {
            const double qx[4] = {double(x), x + dx * length, x + dx * length + nx * height, x + nx * height};
            const double qy[4] = {double(y), y + dy * length, y + dy * length + ny * height, y + ny * height};
            fillQuad(s, qx, qy, paper, clip);
        }
    }
    const double startX = penX, startY = penY;
    for (size_t i = 0; i < text.size();) {
        const Utf8Char c = decodeUtf8(text, i);
        i += size_t(c.bytes);
        const Glyph& g = glyphOf(*inst, c.code);
        // The pen keeps its fractional position and is rounded only per glyph, so rotated text
        // does not drift. top counts up from the baseline, hence the subtraction.
        const int ox = int(std::lround(penX)) + g.left, oy = int(std::lround(penY)) - g.top;
        for (int gy = 0; gy < g.rows; ++gy) {
            const int sy = oy + gy;
            if (sy < clip.top || sy >= clip.bottom) continue;
            uint16_t* row = s->row(sy);
            const uint8_t* src = g.ink.data() + size_t(gy) * size_t(g.width);
            for (int gx = 0; gx < g.width; ++gx) {
                const int sx = ox + gx;
                // Only ink pixels are written; the rest of the glyph box is left as it was.
                if (src[gx] && sx >= clip.left && sx < clip.right) row[sx] = ink;
            }
        }
        penX += g.advanceX / 64.0;
        // advanceY points up, so it is subtracted in screen coordinates.
        penY -= g.advanceY / 64.0;
    }
    if (inst->spec.underline) {
        // Along the baseline, under the whole run.
        const double length = std::hypot(penX - startX, penY - startY);
        for (int t = 0; t < inst->underlineThickness; ++t)
            for (int k = 0; k < int(std::lround(length)); ++k) {
                const int ux = int(std::floor(startX + dx * (k + 0.5) + nx * (inst->underlinePos + t)));
                const int uy = int(std::floor(startY + dy * (k + 0.5) + ny * (inst->underlinePos + t)));
                if (clip.inside(ux, uy)) s->row(uy)[ux] = ink;
            }
    }
}

}  // namespace pf
