// kzText: fonts and text on the back buffer, and laid-out, boxed and smoothed text.
// Text is UTF-8; a character is one code point however many bytes it takes.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/pfFont.h"
#include "platform/pfTypes.h"

namespace kzText {

// --- Faces, selections, colours, output -------------------------------------------------

struct FaceEntry {
    std::string name;     // empty when free
    int kind = -1;        // 1 Japanese face, 3 symbol face, 2 any other, -1 free
    uint8_t charset = 0;  // 128 Japanese, 2 symbol, 0 other
};
inline constexpr int MaxFaces = 200;
extern std::array<FaceEntry, MaxFaces> FaceTable;
extern int FaceCount;

// The description every font is created from. It lives across selections: what a
// selection does not set stays as the last one left it.
struct FontDescription {
    std::string face;
    int height = 0;
    int escapement = 0;  // tenths of a degree
    int weight = 0;
    int italic = 0, underline = 0;
    int charset = 0;
};
const FontDescription& Description();
int FontHeight();  // the height of the last selection (doubled for smoothed text)
uint32_t TextColor();
uint32_t BackColor();

// Called once by kzDraw::Screen: clears the face table and fills it from the platform.
void InitFonts();
// One face of the enumeration: 1 stored, 0 when the table is full (the enumeration stops).
int EnumFontProc(const pf::FaceInfo& face);
// Called by kzSystem::Quit.
void FreeFonts();

// face 0 the standard mincho, 1 the standard gothic, any other the last face name.
// weight 0 normal, 1 bold, any other the platform's default. angle in degrees.
void SelectFont(int face, int height, int angle, int weight, int italic, int underline);
void SelectFace(std::string_view name, int height, int angle, int weight, int italic, int underline);
void ReleaseFont();
bool FontSelected();
// Colours are 0x00BBGGRR. transparent 0: the text cell is filled with the background.
void SetColor(uint32_t text, uint32_t background, int transparent);
// The text with the top-left of its cell at (x, y); nothing without a selection.
void Draw(int x, int y, std::string_view text);

// --- Laid-out, boxed and smoothed text --------------------------------------------------

inline constexpr int FlagShadow = 0x100, FlagWiden = 0x200, FlagThicken = 0x400;
inline constexpr int MaxCells = 3200;
// Entry 0: the bounding box of the last layout; 1 .. CellCount() - 1 the characters drawn.
const std::array<pf::Rect, MaxCells>& Cells();
int CellCount();
const pf::Rect& MeasuredBox();  // the rectangle MeasureBox fitted

void DrawLayout(int left, int top, int right, int bottom, std::string_view text, int flags);
void DrawLayoutReset(int left, int top, int right, int bottom, std::string_view text, int flags);
// Word-wrapped text cut to the box; align 0 left, 1 centred, 2 right, others nothing.
void DrawBox(int left, int top, int right, int bottom, std::string_view text, int align);
void MeasureBox(int left, int top, int right, int bottom, std::string_view text);

void SelectSmoothFont(int face, int height);
void SelectSmoothFace(std::string_view name, int height);
void ReleaseSmoothFont();
void DrawSmooth(int left, int top, int right, int bottom, std::string_view text, int flags);
void DrawSmoothReset(int left, int top, int right, int bottom, std::string_view text, int flags);
// Reduces a font-buffer rectangle 2:1 into the font surface over the back buffer: 1 done,
// 0 when a surface cannot be locked.
int ReduceSmooth(int dx, int dy, int sx, int sy, int sr, int sb);
// Shows the prepared characters one an interval: 1 once the whole text is shown.
int Reveal(float interval);

}  // namespace kzText
