// Display surfaces and the present. Every surface is 16-bit 5-6-5 memory with a pitch
// rounded up to 4 bytes; copies, fills and stretches refuse any rectangle that leaves
// its surface (nothing drawn, InvalidRect).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pfTypes.h"

namespace pf {

struct PixelFormat {
    uint32_t redMask, greenMask, blueMask;
    int bitsPerPixel;
};
constexpr PixelFormat Format565{0xF800, 0x07E0, 0x001F, 16};

struct Surface;  // opaque

Surface* createSurface(int width, int height);  // nullptr unless 1..16384 a side
void destroySurface(Surface*);
int surfaceWidth(const Surface*);
int surfaceHeight(const Surface*);
PixelFormat pixelFormat(const Surface*);

struct PixelView {
    uint8_t* bits = nullptr;
    int pitchBytes = 0;
    int width = 0, height = 0;
    uint16_t* row(int y) const { return reinterpret_cast<uint16_t*>(bits + y * pitchBytes); }
};
Status lockSurface(Surface*, PixelView&);  // whole surface
void unlockSurface(Surface*);

void setSourceKey(Surface*, std::optional<uint16_t>);
std::optional<uint16_t> sourceKey(const Surface*);

// Empty rectangles are Ok and draw nothing. A rectangle not wholly inside its surface: InvalidRect.
Status copyRect(Surface* dst, int x, int y, const Surface* src, Rect srcRect, bool keyed);
Status stretchRect(Surface* dst, Rect dstRect, const Surface* src, Rect srcRect, bool keyed);
Status fillRect(Surface*, Rect, uint16_t pixel);

uint16_t toPixel(const PixelFormat&, Rgb);  // per-channel truncation
Rgb toRgb(const PixelFormat&, uint16_t);    // top bits repeated (31 -> 255); toPixel(toRgb(p)) == p

bool isLost(const Surface*);
Status restoreSurface(Surface*);

// The largest side of a surface (createSurface refuses more).
inline constexpr int MaxSurfaceSide = 16384;

// BMP file bytes to a 5-6-5 surface (truncating each channel); nullptr on malformed input,
// and on a header whose picture would pass the surface limits or whose pixel data the
// file does not hold (checked before anything is decoded).
Surface* decodeBmp(std::span<const uint8_t> file);
// The same file's colours as stored, 8 bits a channel, rows top to bottom.
struct BmpColors {
    int width = 0, height = 0;
    std::vector<Rgb> pixels;
};
std::optional<BmpColors> decodeBmpColors(std::span<const uint8_t> file);
// The largest BMP file worth reading: a picture of the largest size at 32 bits a pixel.
inline constexpr uint64_t MaxBmpFileBytes =
    uint64_t(MaxSurfaceSide) * MaxSurfaceSide * 4 + 14 + 124 + 256 * 4;

struct DisplayConfig {
    int width = 800, height = 480;
    bool fullScreen = false;
};
Status openDisplay(const DisplayConfig&);  // needs the window (pfWindow.h)
void closeDisplay();
bool displayOpen();
int displayDepth();  // always 16
Status setFullScreenMode(int width, int height, int depth);  // Unsupported unless depth == 16
bool canStretch();                                            // false: the library's software path
Status present(const Surface* back, bool waitVBlank);

}  // namespace pf
