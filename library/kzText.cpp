// Fonts and text through the platform's font service: the face table, selections,
// colours and text at a point, and kzDraw's one-line conveniences.
#include "kzText.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

#include "kzDraw.h"
#include "kzTextInternal.h"
#include "platform/pfClock.h"

namespace kzText {

// Filled by EnumFontProc in the platform's enumeration order; only the first FaceCount entries are
// in use.
std::array<FaceEntry, MaxFaces> FaceTable{};
int FaceCount = 0;

namespace {
// What a selection leaves unset, such as the face for a SelectFont code other than 0 or 1, stays
// as the last selection set it.
FontDescription description;
int fontHeight = 0;

void Describe(int height, int angle, int weight, int italic, int underline)
{
    description.height = height;
    // Degrees become tenths, so 45 becomes 450; weight 0 maps to 400, 1 to 700, and anything else
    // to 0.
    description.escapement = angle * 10;
    description.weight = weight == 0 ? 400 : weight == 1 ? 700 : 0;
    description.italic = italic != 0;
    description.underline = underline != 0;
    fontHeight = height;
}

}  // namespace

namespace detail {
Held Selection;
uint32_t StoredText = 0xFFFFFF, StoredBack = 0;
int Transparent = 0;

void Hold(pf::Surface* target)
{
    // Any earlier font is destroyed first, so at most one font is held at a time.
    Let();
    pf::FontSpec spec;
    spec.face = description.face;
    spec.height = description.height;
    spec.escapementTenths = description.escapement;
    spec.weight = description.weight;
    spec.italic = description.italic != 0;
    spec.underline = description.underline != 0;
    spec.charset = description.charset;
    // FontSelected treats a handle of 0 or more as a font.
    Selection.font = pf::createFont(spec);
    Selection.target = target;
}

void Let()
{
    // Only a valid handle is destroyed; Selection then returns to Held's defaults.
    if (Selection.font >= 0) pf::destroyFont(Selection.font);
    Selection = Held{};
}

pf::TextStyle Style()
{
    pf::TextStyle style;
    style.text = StoredText;
    style.background = StoredBack;
    // With transparent 0 the style is opaque, so the text cell is filled with the background.
    style.opaque = Transparent == 0;
    return style;
}

void SetFontHeight(int height) { fontHeight = height; }
FontDescription& EditDescription() { return description; }

// The first face with a matching name wins; an unknown name gives 128, the same charset SelectFont
// uses.
int CharsetOf(std::string_view name)
{
    for (int i = 0; i < FaceCount; ++i)
        if (FaceTable[size_t(i)].name == name) return FaceTable[size_t(i)].charset;
    return 128;
}
}  // namespace detail

const FontDescription& Description() { return description; }
int FontHeight() { return fontHeight; }
uint32_t TextColor() { return detail::StoredText; }
uint32_t BackColor() { return detail::StoredBack; }

void InitFonts()
{
    detail::Let();  // a selection left over from an earlier display would point at its buffer
    description = FontDescription{};
    FaceTable.fill(FaceEntry{});
    FaceCount = 0;
    // The enumeration stops at the first face EnumFontProc refuses, which happens once 200 faces
    // are stored.
    for (const pf::FaceInfo& face : pf::listFaces())
        if (EnumFontProc(face) == 0) break;
}

int EnumFontProc(const pf::FaceInfo& face)
{
    if (FaceCount >= MaxFaces) return 0;
    FaceEntry& e = FaceTable[size_t(FaceCount)];
    e.name = face.name;
    // Charset 128 gives kind 1 and charset 2 gives kind 3; every other charset gives kind 2 and is
    // stored cut to 8 bits.
    e.kind = face.charset == 128 ? 1 : face.charset == 2 ? 3 : 2;
    e.charset = uint8_t(face.charset);
    ++FaceCount;
    return 1;
}

void FreeFonts()
{
    detail::Let();
    description = FontDescription{};
}

void SelectFont(int face, int height, int angle, int weight, int italic, int underline)
{
    if (face == 0) description.face = pf::StandardMincho;
    else if (face == 1) description.face = pf::StandardGothic;
    Describe(height, angle, weight, italic, underline);
    // SelectFont always uses charset 128, whatever face is used.
    description.charset = 128;
    detail::Hold(kzDraw::BackBuffer);
}

void SelectFace(std::string_view name, int height, int angle, int weight, int italic, int underline)
{
    description.face = name;
    Describe(height, angle, weight, italic, underline);
    description.charset = detail::CharsetOf(name);
    detail::Hold(kzDraw::BackBuffer);
}

void ReleaseFont() { detail::Let(); }
bool FontSelected() { return detail::Selection.font >= 0; }

void SetColor(uint32_t text, uint32_t background, int transparent)
{
    // Only the low 24 bits are kept, so 0xFF00FF00 is stored as 0x00FF00.
    detail::StoredText = text & 0xFFFFFF;
    detail::StoredBack = background & 0xFFFFFF;
    detail::Transparent = transparent;
}

void Draw(int x, int y, std::string_view text)
{
    // Without a font or a target surface nothing is drawn.
    if (!FontSelected() || !detail::Selection.target) return;
    pf::drawText(detail::Selection.target, detail::Selection.font, x, y, text, detail::Style());
}

}  // namespace kzText

namespace kzDraw {

namespace {
// Frame-rate line state: the first call ends an empty window and shows 0.0.
int fpsFrames = 0;
uint64_t fpsNext = 0;
// fpsMin starts high so the first nonzero rate replaces it.
float fps = 0.0f, fpsMax = 0.0f, fpsMin = 999.9f;
std::string fpsLine;
}  // namespace

void Text(int x, int y, std::string_view text)
{
    // Each call selects and then releases its own 12-high font in white on navy, so an earlier
    // selection and its colours are gone afterwards.
    kzText::SelectFont(1, 12, 0, 0, 0, 0);
    kzText::SetColor(pf::makeRgb(255, 255, 255), pf::makeRgb(0, 0, 128), 0);
    kzText::Draw(x, y, text);
    kzText::ReleaseFont();
}

void TextF(int x, int y, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    // The length is measured through args and the text written through the copy; on a format error
    // an empty line is drawn.
    const int length = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    std::string line;
    if (length > 0) {
        line.resize(size_t(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, again);
        line.resize(size_t(length));
    }
    va_end(again);
    Text(x, y, line);
}

void ShowFps()
{
    const uint64_t now = pf::millis();
    if (now >= fpsNext) {
        // The rate is the frames counted in a 2-second window divided by 2, so 120 calls give
        // 60.0; a zero rate never sets the minimum.
        fps = float(fpsFrames) / 2.0f;
        if (fps > fpsMax) fpsMax = fps;
        if (fps > 0.0f && fps < fpsMin) fpsMin = fps;
        fpsNext = now + 2000;
        fpsFrames = 0;
    }
    // The count is capped at 999; the call that closes a window is counted in the next one.
    if (fpsFrames < 999) ++fpsFrames;
    char line[96];
    std::snprintf(line, sizeof line, "%3.1f fps ( max %3.1f / min %3.1f )", double(fps), double(fpsMax),
                  double(fpsMin));
    fpsLine = line;
    Text(0, 0, fpsLine);
}

// The line last built by ShowFps; it is empty before the first call.
const std::string& FpsLine() { return fpsLine; }

}  // namespace kzDraw
