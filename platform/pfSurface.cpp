// Memory surfaces of 5-6-5 pixels: creation, locks, colour keys, and the validated
// copies, stretches and fills every blit of the library ends in.
#include <algorithm>
#include <cstring>
#if defined(__x86_64__)
#include <immintrin.h>
#endif
#include <new>
#include <vector>

#include "pfDisplay.h"
#include "pfInternal.h"
#include "pfSurfaceImpl.h"

namespace pf {
namespace {

constexpr int MaxSide = MaxSurfaceSide;

std::vector<Surface*>& liveSurfaces()
{
    static std::vector<Surface*> all;
    return all;
}
bool failCreation = false;
bool failLock = false;

bool emptyRect(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

bool inside(const Surface* s, const Rect& r)
{
    return r.left >= 0 && r.top >= 0 && r.right <= s->width && r.bottom <= s->height;
}

// 16 or 8 pixels at a time (AVX2 where the processor has it); the scalar tail uses the
// same select, so the row loop has no branch per pixel.
using Lanes = uint16_t __attribute__((vector_size(16)));

using Lanes16 = uint16_t __attribute__((vector_size(32)));

__attribute__((target_clones("avx2", "default"))) void keyedRow(uint16_t* d, const uint16_t* s, int n,
                                                                 uint16_t key)
{
    int i = 0;
    const Lanes16 keys16 = Lanes16{} + key;
    for (; i + 16 <= n; i += 16) {
        Lanes16 sv, dv;
        std::memcpy(&sv, s + i, sizeof sv);
        std::memcpy(&dv, d + i, sizeof dv);
        Lanes16 keep = sv == keys16;
        dv = (dv & keep) | (sv & ~keep);
        std::memcpy(d + i, &dv, sizeof dv);
    }
    const Lanes keys = Lanes{} + key;
    for (; i + 8 <= n; i += 8) {
        Lanes sv, dv;
        std::memcpy(&sv, s + i, sizeof sv);
        std::memcpy(&dv, d + i, sizeof dv);
        Lanes keep = sv == keys;  // all ones where the source is transparent
        dv = (dv & keep) | (sv & ~keep);
        std::memcpy(d + i, &dv, sizeof dv);
    }
    for (; i < n; ++i) {
        uint16_t sp = s[i];
        uint16_t keep = uint16_t(-(sp == key));
        d[i] = uint16_t((d[i] & keep) | (sp & ~keep));
    }
}

#if defined(__x86_64__)
// With AVX-512 a 32-pixel step is one load, one compare into a lane mask and one store of
// the opaque lanes only: the destination is never read and the row's tail is a masked
// step, not a scalar loop. Masked loads do not fault past the end of a row.
__attribute__((target("avx512bw"))) void keyedRowAvx512(uint16_t* d, const uint16_t* s, int n, uint16_t key)
{
    const __m512i keys = _mm512_set1_epi16(short(key));
    // On a wide row a masked first step brings the destination to a cache line, so no
    // store is split; a sprite's short rows do better without the extra step.
    int i = n >= 128 ? int(((64 - (reinterpret_cast<uintptr_t>(d) & 63)) & 63) / 2) : 0;
    if (i > 0) {
        const __mmask32 head = __mmask32((uint64_t(1) << i) - 1);
        const __m512i v = _mm512_maskz_loadu_epi16(head, s);
        _mm512_mask_storeu_epi16(d, _mm512_mask_cmpneq_epi16_mask(head, v, keys), v);
    }
    for (; i + 32 <= n; i += 32) {
        const __m512i v = _mm512_loadu_si512(s + i);
        _mm512_mask_storeu_epi16(d + i, _mm512_cmpneq_epi16_mask(v, keys), v);
    }
    if (i < n) {
        const __mmask32 tail = __mmask32((uint64_t(1) << (n - i)) - 1);
        const __m512i v = _mm512_maskz_loadu_epi16(tail, s + i);
        _mm512_mask_storeu_epi16(d + i, _mm512_mask_cmpneq_epi16_mask(tail, v, keys), v);
    }
}

using KeyedRow = void (*)(uint16_t*, const uint16_t*, int, uint16_t);
KeyedRow pickKeyedRow()
{
    __builtin_cpu_init();  // picked during static initialisation, before main
    return __builtin_cpu_supports("avx512bw") ? keyedRowAvx512 : keyedRow;
}
#else
using KeyedRow = void (*)(uint16_t*, const uint16_t*, int, uint16_t);
KeyedRow pickKeyedRow() { return keyedRow; }
#endif
const KeyedRow keyedRowBest = pickKeyedRow();

// Same-surface keyed copy moving right: walk backwards so unread source stays intact.
inline void keyedRowBackward(uint16_t* d, const uint16_t* s, int n, uint16_t key)
{
    for (int i = n - 1; i >= 0; --i)
        if (s[i] != key) d[i] = s[i];
}

}  // namespace

Surface* createSurface(int width, int height)
{
    if (failCreation) {
        failCreation = false;
        return nullptr;
    }
    if (width < 1 || height < 1 || width > MaxSide || height > MaxSide) return nullptr;
    auto* s = new (std::nothrow) Surface;
    if (!s) return nullptr;
    s->width = width;
    s->height = height;
    s->pitch = (width * 2 + 3) & ~3;
    s->bits = new (std::nothrow) uint8_t[size_t(s->pitch) * size_t(height)]();
    if (!s->bits) {
        delete s;
        return nullptr;
    }
    liveSurfaces().push_back(s);
    return s;
}

void destroySurface(Surface* s)
{
    if (!s) return;
    auto& all = liveSurfaces();
    all.erase(std::remove(all.begin(), all.end(), s), all.end());
    delete[] s->bits;
    delete s;
}

int surfaceWidth(const Surface* s) { return s ? s->width : 0; }
int surfaceHeight(const Surface* s) { return s ? s->height : 0; }
PixelFormat pixelFormat(const Surface*) { return Format565; }

Status lockSurface(Surface* s, PixelView& view)
{
    view = {};
    if (!s) return Status::NoSurface;
    if (failLock) {
        failLock = false;
        return Status::SurfaceLost;
    }
    if (s->lost) return Status::SurfaceLost;
    view.bits = s->bits;
    view.pitchBytes = s->pitch;
    view.width = s->width;
    view.height = s->height;
    return Status::Ok;
}

void unlockSurface(Surface*) {}

void setSourceKey(Surface* s, std::optional<uint16_t> key)
{
    if (s) s->key = key;
}

std::optional<uint16_t> sourceKey(const Surface* s) { return s ? s->key : std::nullopt; }

Status copyRect(Surface* dst, int x, int y, const Surface* src, Rect r, bool keyed)
{
    if (!dst || !src) return Status::NoSurface;
    if (dst->lost || src->lost) return Status::SurfaceLost;
    if (emptyRect(r)) return Status::Ok;
    const int w = r.right - r.left, h = r.bottom - r.top;
    // 64-bit so that a far-off destination cannot wrap into range.
    if (!inside(src, r) || x < 0 || y < 0 || int64_t(x) + w > dst->width ||
        int64_t(y) + h > dst->height)
        return Status::InvalidRect;

    const bool useKey = keyed && src->key.has_value();
    const uint16_t key = useKey ? *src->key : 0;
    const bool same = dst == src;
    // Within one surface, walk rows (and pixels) away from the overlap.
    const bool upward = same && y > r.top;
    const bool rightward = same && y == r.top && x > r.left;
    for (int row = 0; row < h; ++row) {
        const int k = upward ? h - 1 - row : row;
        uint16_t* d = dst->row(y + k) + x;
        const uint16_t* s = src->row(r.top + k) + r.left;
        if (!useKey)
            std::memmove(d, s, size_t(w) * 2);
        else if (rightward)
            keyedRowBackward(d, s, w, key);
        else
            keyedRowBest(d, s, w, key);
    }
    return Status::Ok;
}

Status stretchRect(Surface* dst, Rect dr, const Surface* src, Rect sr, bool keyed)
{
    if (!dst || !src) return Status::NoSurface;
    if (dst->lost || src->lost) return Status::SurfaceLost;
    if (emptyRect(dr) || emptyRect(sr)) return Status::Ok;
    if (!inside(dst, dr) || !inside(src, sr)) return Status::InvalidRect;
    const int dw = dr.right - dr.left, dh = dr.bottom - dr.top;
    const int sw = sr.right - sr.left, sh = sr.bottom - sr.top;
    const bool useKey = keyed && src->key.has_value();
    const uint16_t key = useKey ? *src->key : 0;
    // Through a scratch row when reading and writing one surface.
    static std::vector<uint16_t> scratch;
    const bool same = dst == src;
    for (int dy = 0; dy < dh; ++dy) {
        const uint16_t* s = src->row(sr.top + int(int64_t(dy) * sh / dh)) + sr.left;
        if (same) {
            scratch.assign(s, s + sw);
            s = scratch.data();
        }
        uint16_t* d = dst->row(dr.top + dy) + dr.left;
        for (int dx = 0; dx < dw; ++dx) {
            uint16_t p = s[int64_t(dx) * sw / dw];
            if (!useKey || p != key) d[dx] = p;
        }
    }
    return Status::Ok;
}

Status fillRect(Surface* s, Rect r, uint16_t pixel)
{
    if (!s) return Status::NoSurface;
    if (s->lost) return Status::SurfaceLost;
    if (emptyRect(r)) return Status::Ok;
    if (!inside(s, r)) return Status::InvalidRect;
    for (int y = r.top; y < r.bottom; ++y) std::fill_n(s->row(y) + r.left, r.right - r.left, pixel);
    return Status::Ok;
}

namespace {
struct Channel {
    int shift = 0, bits = 0;
};
Channel channelOf(uint32_t mask)
{
    Channel c;
    if (!mask) return c;
    while (!(mask & 1)) {
        mask >>= 1;
        ++c.shift;
    }
    while (mask & 1) {
        mask >>= 1;
        ++c.bits;
    }
    return c;
}
uint32_t packChannel(int value8, Channel c)
{
    if (c.bits == 0) return 0;
    uint32_t v = c.bits <= 8 ? uint32_t(value8) >> (8 - c.bits) : uint32_t(value8) << (c.bits - 8);
    return v << c.shift;
}
int unpackChannel(uint32_t pixel, uint32_t mask, Channel c)
{
    if (c.bits == 0) return 0;
    uint32_t v = (pixel & mask) >> c.shift;
    return c.bits <= 8 ? detail::widenBits(v, c.bits) : int(v >> (c.bits - 8));
}
}  // namespace

namespace detail {
int widenBits(uint32_t value, int bits)
{
    if (bits <= 0) return 0;
    uint32_t out = 0;
    int filled = 0;
    for (; filled < 8; filled += bits) out = (out << bits) | value;
    return int((out >> (filled - 8)) & 255);
}
}  // namespace detail

uint16_t toPixel(const PixelFormat& f, Rgb c)
{
    return uint16_t(packChannel(rgbRed(c), channelOf(f.redMask)) |
                    packChannel(rgbGreen(c), channelOf(f.greenMask)) |
                    packChannel(rgbBlue(c), channelOf(f.blueMask)));
}

Rgb toRgb(const PixelFormat& f, uint16_t p)
{
    return makeRgb(unpackChannel(p, f.redMask, channelOf(f.redMask)),
                   unpackChannel(p, f.greenMask, channelOf(f.greenMask)),
                   unpackChannel(p, f.blueMask, channelOf(f.blueMask)));
}

bool isLost(const Surface* s) { return s && s->lost; }

Status restoreSurface(Surface* s)
{
    if (!s) return Status::NoSurface;
    s->lost = false;  // the contents are undefined after a loss; callers redraw or reload
    return Status::Ok;
}

namespace detail {
void markAllSurfacesLost()
{
    for (Surface* s : liveSurfaces()) s->lost = true;
}
void failNextSurfaceCreation() { failCreation = true; }
void failNextLock() { failLock = true; }
}  // namespace detail

}  // namespace pf
