// kzDraw: the display, the image object table, clipped blits and fills, and the
// end-of-frame present with its screen transitions.
#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/pfDisplay.h"
#include "platform/pfTypes.h"

// The one clip rectangle of every blit (right and bottom exclusive). Kept inside the back
// buffer by kzDraw::SetClip; a collapsed wipe may leave left > right.
extern pf::Rect ClipRect;

namespace kzDraw {

// --- Display --------------------------------------------------------------------------

// The display's pixel format as the software blits use it.
struct PixelFormatRecord {
    uint16_t redShift = 0, greenShift = 0, blueShift = 0;
    uint32_t redMax = 0, greenMax = 0, blueMax = 0;
    uint16_t red5Shift = 0, green5Shift = 0, blue5Shift = 0;
    uint32_t redMask = 0, greenMask = 0, blueMask = 0;
    uint32_t halfMask = 0;   // every channel's top bit clear
    uint32_t colorMask = 0;  // white
};

extern pf::Surface* BackBuffer;  // every frame is drawn here and presented by Flip
extern int ScreenWidth, ScreenHeight;
extern int DisplayDepth;  // 16 unless SetDisplayDepths asked otherwise
extern int CanStretch;
extern int VSync;         // wait for the vertical blank before presenting
extern PixelFormatRecord PixelFormat;

// Colour tables (built at 16 bits per pixel; all zero otherwise). Channel numbers: 0 red,
// 1 green, 2 blue. Results are pixel bits already shifted into the channel's place.
inline constexpr int SineTableSize = 450;
inline constexpr int FadeTableSize = 3 * 32 * 32 * 32;
inline constexpr int SubTableSize = 3 * 32 * 32;
inline constexpr int GreyTableSize = 94;
inline constexpr int RandomTableSize = 10000;
extern std::array<int, SineTableSize> SineTable;  // sin(i degrees) x 360, i + 90 is the cosine
extern std::array<std::array<uint8_t, 3>, 65536> PixelRgbTable;  // 5-bit r, g, b of a pixel
extern std::array<uint16_t, FadeTableSize> FadeTable;  // [ch*32768 + level*1024 + a*32 + b]
extern std::array<uint16_t, FadeTableSize> AddTable;   // same index
extern std::array<uint16_t, SubTableSize> SubTable;    // [ch*1024 + a*32 + b]
extern std::array<uint16_t, GreyTableSize> GreyTable;  // [r + g + b] -> grey level
extern std::array<uint8_t, RandomTableSize> RandomTable;  // 0, 1 or 2

// Table builders: pure functions of the pixel format, so any 16-bit layout can be checked.
// DescribeFormat is false for a format with a zero channel mask (a palette display).
bool DescribeFormat(const pf::PixelFormat&, PixelFormatRecord& out);
void FillSineTable(std::span<int, SineTableSize>);
void FillPixelRgbTable(const PixelFormatRecord&, std::span<std::array<uint8_t, 3>, 65536>);
void FillFadeTable(const PixelFormatRecord&, std::span<uint16_t, FadeTableSize>);
void FillAddTable(const PixelFormatRecord&, std::span<uint16_t, FadeTableSize>);
void FillSubTable(const PixelFormatRecord&, std::span<uint16_t, SubTableSize>);
void FillGreyTable(std::span<uint16_t, GreyTableSize>);

// Opens the display and initialises every library module. width -1: the shell's window
// size. memoryKind is kept for the callers' sake (every surface is system memory here).
// 1 when ready; 0 after an error box.
int Screen(int width, int height, int memoryKind);
void SetDisplayDepths(int depth, int fallback1, int fallback2);
// True between a successful Screen and ReleaseAll.
bool DisplayReady();

// --- Image object table ---------------------------------------------------------------

struct ImageObject {
    pf::Surface* surface = nullptr;
    std::string name;      // empty: free slot; "*": made by CreateObject
    int fromPack = 0;
    int reloadKind = 2;
    int colorKey = 0;      // 0x00BBGGRR; -1 the top-left pixel's colour
    uint16_t width = 0, height = 0;
};
inline constexpr int MaxImageSlots = 1024;
inline constexpr int FirstFreeSlot = 4;  // 0..3 are the internal objects
extern std::array<ImageObject, MaxImageSlots> kzDrawObject;
int ImageSlotCount();  // 500 in the main builds, 1024 in the earlier build
// The table's size for the program; its build sets it at start-up (500 until then).
void SetImageSlotCount(int slots);
// The slot's surface, or null for a slot outside the table or without a surface.
pf::Surface* SlotSurface(int slot);

int LoadObject(std::string_view name, int memoryKind);
int CreateObject(int width, int height, int memoryKind);
int SwapObject(std::string_view name, int slot, int memoryKind);
void ReleaseObject(int slot);
void ReleaseAll();
void Restore();
void SetLoadColorKey(int rgb);
void SetLoadColorKeyTopLeft();
void SetColorKey(int slot, int rgb);
void SetColorKeyTopLeft(int slot);
void CopyColorKey(int toSlot, int fromSlot);
// The pixel value a surface stores for an RGB colour; for -1 its top-left pixel.
// Reads only, so the picture is never touched. -1 when the surface cannot be read.
uint32_t ColorMatch(pf::Surface*, int rgb);
pf::Status SetSurfaceColorKey(pf::Surface*, int rgb);
// Stretches `picture` (or its (x, y, width, height) part; 0 means the whole) over the surface.
pf::Status CopyBitmap(pf::Surface* surface, const pf::Surface* picture, int x, int y, int width,
                      int height);
// A new surface holding the BMP at path (or the program's bitmap resource of that name);
// nullptr, and *why says why when asked, when it cannot be read.
pf::Surface* LoadBitmapSurface(std::string_view path, uint16_t* width, uint16_t* height,
                               int memoryKind, std::string* why = nullptr);

// --- Image pack file ------------------------------------------------------------------
// Entries of u16 width, u16 height, an upper-case NUL-ended name and width x height
// 15-bit pixels (0x7FFF white, 0 only for true black), back to back to the end of the file.

void SetPackFile(std::string_view name);  // the pack of the loaders: program folder + name
int LoadPack(std::string_view name, int memoryKind);             // new slot, or 0
int SwapPack(std::string_view name, int slot, int memoryKind);   // the slot, or 0
// Appends an entry for every BMP of the program's folder (or its `folder`); 1.
int Convert(std::string_view packName, std::string_view folder, int deleteFirst);
void AppendPackEntry(std::string_view packName, std::string_view fileName);
// The pack value of an 8-bit colour: black 0, any other colour never 0.
uint16_t PackPixel(int red, int green, int blue);

// --- Clipped blits and fills ----------------------------------------------------------

void SetClip(int left, int top, int right, int bottom);
// Copy the slot's source rectangle with its top-left corner at (x, y), cut to ClipRect.
// Ok also when clipped away; NoSurface for a slot without a picture; InvalidRect when the
// source rectangle leaves the picture (nothing drawn).
pf::Status BltClip(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
pf::Status BltClipOpaque(int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                         int srcBottom);
pf::Status BltClipTo(int destSlot, int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                     int srcBottom);
pf::Status BltClipOpaqueTo(int destSlot, int x, int y, int slot, int srcLeft, int srcTop,
                           int srcRight, int srcBottom);

pf::Status Clear();
pf::Status ClearObject(int slot);
pf::Status ClearRect(int left, int top, int right, int bottom);
pf::Status ClearWhite();
pf::Status WhiteRect(int left, int top, int right, int bottom);
pf::Status ColorRect(int left, int top, int right, int bottom, int color);
pf::Status OutlineRect(int left, int top, int right, int bottom);
// 50 % tint of a back-buffer rectangle towards color; 0 when the lock fails, else 1.
int DarkenRect(int left, int top, int right, int bottom, int color);

// --- Clip-rectangle wipes -------------------------------------------------------------

struct WipeRecord {
    int state = 0;   // 0 idle, 1 opening, 2 closing, -1 closed (ClipRect collapsed)
    int close = 0;
    int kind = 0;    // 1..9
    float speed = 0; // pixels a second each moving edge travels
    int band = 0;    // band width of kinds 8 and 9
    pf::Rect saved;  // the full clip rectangle
};
extern WipeRecord Wipe;
void ResetWipe();  // collapses ClipRect (nothing drawn) and remembers the full one
int StartWipe(int close, int kind, float speed, int band);  // 0 while one runs; kind 0 random
int StepWipe();    // once a frame before drawing; 0 when none runs
// Scene change: a running wipe gives back the full rectangle and stops.
void CancelWipe();

// --- Present and transitions ----------------------------------------------------------

void Flip();
void SetVSync(int on);
void FadeOut();
void FadeIn();
pf::Status Capture(int slot, int left, int top, int right, int bottom);
void LoadFadePattern(std::string_view name);
void LoadScrollView(std::string_view pageName, std::string_view tileName, int pageHeight);
void ToggleScrollView();
bool ScrollViewOn();
// Draws the overlay of one transition kind at one level over the back buffer (Flip's first
// step, without advancing the level). Out-of-range kinds, levels or step counts draw nothing.
void DrawTransition(int kind, int level, int steps);

// --- Primitives and screenshot (kzDrawGdi.cpp) ------------------------------------------

// Drawn on the back buffer in 0x00BBGGRR colours, cut to the back buffer's edges and not
// to ClipRect. A pen of width 1 or less is one pixel wide and leaves out its end point; a
// wider pen is centred on the path with round ends and joins.
int GetBackDC();      // 0 when the back buffer is taken for drawing, else 1
int ReleaseBackDC();  // 0 when it was held, else 1
void Line(int x1, int y1, int x2, int y2, uint32_t color, int width);
// A rectangle (right and bottom exclusive) filled with fillColor and outlined by the pen.
void FillRect(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t penColor,
              int penWidth);
// fill 0 outline only; otherwise a diagonal cross-hatch in color, its gaps background
// (fill 2: gaps left as they are).
void Polygon(std::span<const pf::Point> points, uint32_t color, uint32_t background, int penWidth,
             int fill);
// Cubic Bezier pieces: 1 + 3n points (any other count draws nothing).
void Bezier(std::span<const pf::Point> points, uint32_t color, int width);
void InvertRect(int left, int top, int right, int bottom);
void SetPixel(int x, int y, uint32_t color);
// 255, 255, 255 outside the back buffer.
void GetPixel(int x, int y, int* r, int* g, int* b);
// The back buffer's (0, 0, width, height), cut to its size, as a 24-bit BMP at program
// folder + fileName. 1 written; 0 when nothing or not all of it could be written (no file
// is left behind, an older file of that name stays).
int SaveBitmap(std::string_view fileName, int width, int height);

// --- Text (kzText.cpp) ------------------------------------------------------------------

// One line in the standard small font (the standard gothic, 12 pixels), white on navy.
void Text(int x, int y, std::string_view text);
void TextF(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Counts a frame and shows the frame rate of the last 2-second window at (0, 0).
void ShowFps();
const std::string& FpsLine();  // what ShowFps drew last

}  // namespace kzDraw
