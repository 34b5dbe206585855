// BMP files in and out: decoding through SDL's loader (no video needed), writing our own
// 24-bit files for screenshots.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pfAutomation.h"
#include "pfDisplay.h"
#include "pfInternal.h"
#include "pfSurfaceImpl.h"
#include "pfSystem.h"

namespace pf {
namespace {

// A channel of fewer than 8 bits widened by repeating its bits (5-bit 16 -> 132).
uint8_t widen(uint32_t value, uint32_t mask, int shift, int loss)
{
    return uint8_t(detail::widenBits((value & mask) >> shift, 8 - loss));
}

uint32_t le16(std::span<const uint8_t> d, size_t at) { return uint32_t(d[at] | d[at + 1] << 8); }
uint32_t le32(std::span<const uint8_t> d, size_t at) { return le16(d, at) | le16(d, at + 2) << 16; }

// What the header claims, checked before SDL sees the file: SDL sizes its surface from
// the header alone, so a file of a few bytes could make it commit gigabytes. The picture
// must fit our surfaces and the file must hold the pixels the header implies.
bool headerFits(std::span<const uint8_t> file)
{
    constexpr size_t FileHeader = 14;
    if (file.size() < FileHeader + 12 || file[0] != 'B' || file[1] != 'M') return false;
    const uint32_t infoSize = le32(file, 14);
    int64_t width, height;
    uint32_t bits, compression = 0;
    if (infoSize == 12) {  // the old OS/2 header: 16-bit sizes
        width = le16(file, 18);
        height = le16(file, 20);
        bits = le16(file, 24);
    } else {
        if (infoSize < 16 || file.size() < FileHeader + std::min<size_t>(infoSize, 40)) return false;
        width = int32_t(le32(file, 18));
        height = int32_t(le32(file, 22));
        bits = le16(file, 28);
        if (infoSize >= 20) compression = le32(file, 30);
    }
    height = height < 0 ? -height : height;  // negative: rows top-down
    if (width < 1 || height < 1 || width > MaxSurfaceSide || height > MaxSurfaceSide) return false;
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) return false;

    const uint32_t offset = le32(file, 10);
    const uint64_t start = offset ? offset : FileHeader + infoSize;
    if (start > file.size()) return false;
    const uint64_t present = file.size() - start;
    const uint64_t pixels = uint64_t(width) * uint64_t(height);
    switch (compression) {
    case 0:  // plain rows, each padded to four bytes
    case 3:  // the same with channel masks
    case 6:
        return (uint64_t(width) * bits + 31) / 32 * 4 * uint64_t(height) <= present;
    case 1:  // run-length coded: a two-byte run gives at most 255 pixels
    case 2:
        return pixels <= present / 2 * 255;
    default:
        return false;
    }
}

// The file decoded by SDL, after the header check; sub-byte palettes widened to 32 bits.
// nullptr when it cannot be read.
SDL_Surface* loadBmp(std::span<const uint8_t> file)
{
    if (file.empty() || file.size() > size_t(INT32_MAX) || !headerFits(file)) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(file.data(), int(file.size()));
    if (!rw) return nullptr;
    SDL_Surface* loaded = SDL_LoadBMP_RW(rw, 1);
    if (loaded && loaded->format->BitsPerPixel < 8) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = wide;
    }
    return loaded;
}

// Every pixel of a decoded file as 8-bit r, g, b: `begin`(width, height) once (false stops),
// then `put`(x, y, r, g, b) row by row. Frees `loaded`; false when the pixels cannot be read.
template <typename Begin, typename Put>
bool eachPixel(SDL_Surface* loaded, Begin begin, Put put)
{
    if (!loaded) return false;
    const int bytes = loaded->format->BytesPerPixel;
    // Unreadable pixels: no picture rather than a blank one.
    bool ok = begin(loaded->w, loaded->h) && SDL_LockSurface(loaded) == 0;
    if (ok) {
        for (int y = 0; y < loaded->h; ++y) {
            const auto* in = static_cast<const uint8_t*>(loaded->pixels) + size_t(y) * size_t(loaded->pitch);
            for (int x = 0; x < loaded->w; ++x, in += bytes) {
                uint32_t value = 0;
                for (int b = 0; b < bytes; ++b) value |= uint32_t(in[b]) << (8 * b);  // little-endian
                uint8_t r = 0, g = 0, bl = 0;
                if (loaded->format->palette) {
                    SDL_GetRGB(value, loaded->format, &r, &g, &bl);
                } else {
                    r = widen(value, loaded->format->Rmask, loaded->format->Rshift, loaded->format->Rloss);
                    g = widen(value, loaded->format->Gmask, loaded->format->Gshift, loaded->format->Gloss);
                    bl = widen(value, loaded->format->Bmask, loaded->format->Bshift, loaded->format->Bloss);
                }
                put(x, y, r, g, bl);
            }
        }
        SDL_UnlockSurface(loaded);
    }
    SDL_FreeSurface(loaded);
    return ok;
}

// Whether SDL's own conversion to 5-6-5 gives exactly our values for this source. It
// truncates 8-bit channels (and palette colours) as we do, and a 5-6-5 source is copied;
// other channels of fewer than 8 bits (5-5-5) it shifts instead of widening, which gives
// another green, so those keep our loop. Proven over the BMP suite and the generated set.
bool sdlConvertsAsWe(const SDL_PixelFormat* format)
{
    if (format->palette) return true;
    if (format->format == SDL_PIXELFORMAT_RGB565) return true;
    return format->Rloss == 0 && format->Gloss == 0 && format->Bloss == 0;
}

// Our own conversion, pixel by pixel, where SDL's would differ.
Surface* convertByPixel(SDL_Surface* loaded)
{
    Surface* out = nullptr;
    const bool ok = eachPixel(
        loaded, [&](int w, int h) { return (out = createSurface(w, h)) != nullptr; },
        [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
            // Truncate each channel: r >> 3, g >> 2, b >> 3.
            out->row(y)[x] = uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
        });
    if (!ok && out) {
        destroySurface(out);
        out = nullptr;
    }
    return out;
}

}  // namespace

Surface* decodeBmp(std::span<const uint8_t> file)
{
    SDL_Surface* loaded = loadBmp(file);
    if (!loaded) return nullptr;
    if (!sdlConvertsAsWe(loaded->format)) return convertByPixel(loaded);
    if (loaded->format->palette) {
        SDL_Surface* wide = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
        SDL_FreeSurface(loaded);
        loaded = wide;
        if (!loaded) return nullptr;
    }
    Surface* out = createSurface(loaded->w, loaded->h);
    if (out && SDL_LockSurface(loaded) == 0) {  // unreadable pixels: no picture
        const int w = loaded->w, h = loaded->h;
        uint32_t from = loaded->format->format;
        const void* pixels = loaded->pixels;
        int pitch = loaded->pitch;
        // SDL has no direct path from 24 bits to 5-6-5, only its generic one; by way of
        // 32 bits (in a block kept for the next picture) it takes two fast ones, with the
        // same result.
        static std::vector<uint32_t> wide;
        bool ok = true;
        if (loaded->format->BytesPerPixel == 3) {
            wide.resize(size_t(w) * size_t(h));
            ok = SDL_ConvertPixels(w, h, from, pixels, pitch, SDL_PIXELFORMAT_XRGB8888, wide.data(), w * 4) == 0;
            from = SDL_PIXELFORMAT_XRGB8888;
            pixels = wide.data();
            pitch = w * 4;
        }
        ok = ok && SDL_ConvertPixels(w, h, from, pixels, pitch, SDL_PIXELFORMAT_RGB565, out->bits, out->pitch) == 0;
        SDL_UnlockSurface(loaded);
        if (!ok) {
            destroySurface(out);
            out = nullptr;
        }
    } else if (out) {
        destroySurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(loaded);
    return out;
}

std::optional<BmpColors> decodeBmpColors(std::span<const uint8_t> file)
{
    BmpColors out;
    const bool ok = eachPixel(
        loadBmp(file),
        [&](int w, int h) {
            if (w < 1 || h < 1 || w > MaxSurfaceSide || h > MaxSurfaceSide) return false;
            out.width = w;
            out.height = h;
            out.pixels.assign(size_t(w) * size_t(h), 0);
            return true;
        },
        [&](int x, int y, uint8_t r, uint8_t g, uint8_t b) {
            out.pixels[size_t(y) * size_t(out.width) + size_t(x)] = makeRgb(r, g, b);
        });
    if (!ok) return std::nullopt;
    return out;
}

bool writeBmp24(const Surface* s, const std::string& path)
{
    if (!s || s->width < 1 || s->height < 1) return false;
    const uint32_t rowBytes = (uint32_t(s->width) * 3 + 3) & ~3u;
    const uint32_t imageBytes = rowBytes * uint32_t(s->height);
    const uint32_t fileBytes = 54 + imageBytes;
    uint8_t header[54] = {'B', 'M'};
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i) header[at + i] = uint8_t(v >> (8 * i));
    };
    put32(2, fileBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(s->width));
    put32(22, uint32_t(s->height));  // positive: rows bottom-up
    header[26] = 1;
    header[28] = 24;
    put32(34, imageBytes);
    put32(38, 2835);  // 72 dpi
    put32(42, 2835);

    FILE* f = openFile(path, OpenFor::Write).file;
    if (!f) return false;
    bool ok = std::fwrite(header, 1, sizeof header, f) == sizeof header;
    std::vector<uint8_t> row(rowBytes, 0);
    for (int y = s->height - 1; ok && y >= 0; --y) {
        const uint16_t* in = s->row(y);
        for (int x = 0; x < s->width; ++x) {
            Rgb c = toRgb(Format565, in[x]);
            row[size_t(x) * 3 + 0] = uint8_t(rgbBlue(c));
            row[size_t(x) * 3 + 1] = uint8_t(rgbGreen(c));
            row[size_t(x) * 3 + 2] = uint8_t(rgbRed(c));
        }
        ok = std::fwrite(row.data(), 1, rowBytes, f) == rowBytes;
    }
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
    return ok;
}

}  // namespace pf
