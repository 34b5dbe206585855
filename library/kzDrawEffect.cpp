// Software effect blits over locked 16-bit pixels, and the stretched blits.
#include "kzDrawEffect.h"

#include <algorithm>
#include <cstdint>

#include "kzDraw.h"
#include "kzDrawInternal.h"
#include "kzDrawLocked.h"

namespace kzDraw {

namespace detail {

bool ClipBlit(int x, int y, int srcLeft, int srcTop, int srcRight, int srcBottom,
              const pf::Surface* back, Span& out)
{
    // 64-bit so extreme positions cannot overflow the sums.
    const int64_t left = std::max<int64_t>(ClipRect.left, 0);
    const int64_t top = std::max<int64_t>(ClipRect.top, 0);
    const int64_t right = std::min<int64_t>(ClipRect.right, pf::surfaceWidth(back));
    const int64_t bottom = std::min<int64_t>(ClipRect.bottom, pf::surfaceHeight(back));
    int64_t dx = x, dy = y, sx = srcLeft, sy = srcTop;
    int64_t w = int64_t(srcRight) - srcLeft, h = int64_t(srcBottom) - srcTop;
    if (dx + w > right) w = right - dx;
    if (dy + h > bottom) h = bottom - dy;
    if (dx < left) { sx += left - dx; w -= left - dx; dx = left; }
    if (dy < top) { sy += top - dy; h -= top - dy; dy = top; }
    if (w <= 0 || h <= 0) return false;
    out = Span{int(dx), int(dy), int(sx), int(sy), int(w), int(h)};
    return true;
}

bool InsidePicture(const Span& s, const pf::Surface* picture)
{
    return s.sx >= 0 && s.sy >= 0 && s.sx + s.w <= pf::surfaceWidth(picture) &&
           s.sy + s.h <= pf::surfaceHeight(picture);
}

bool SourceInside(const pf::Surface* picture, int srcLeft, int srcTop, int srcRight,
                  int srcBottom)
{
    return picture && srcLeft >= 0 && srcTop >= 0 && srcRight > srcLeft && srcBottom > srcTop &&
           srcRight <= pf::surfaceWidth(picture) && srcBottom <= pf::surfaceHeight(picture);
}

}  // namespace detail

namespace {

using detail::LockedBlit;

// Additive blend of 5-bit components through AddTable at one level (0: full sum).
int AddAtLevel(int x, int y, int level, int slot, int srcLeft, int srcTop, int srcRight,
               int srcBottom)
{
    const auto* rgb = PixelRgbTable.data();
    const uint16_t* red = AddTable.data() + level * 1024;
    const uint16_t* green = red + 32768;
    const uint16_t* blue = red + 65536;
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t d) -> uint16_t {
                          const auto& a = rgb[s];
                          const auto& b = rgb[d];
                          return uint16_t(red[a[0] * 32 + b[0]] | green[a[1] * 32 + b[1]] |
                                          blue[a[2] * 32 + b[2]]);
                      });
}

// The stretch into the work buffer: nearest source pixel for every destination pixel,
// cut to the work buffer. false when the source rectangle leaves the picture.
bool StretchToWork(int slot, int srcLeft, int srcTop, int srcRight, int srcBottom, int width,
                   int height, int& cutWidth, int& cutHeight)
{
    pf::Surface* picture = SlotSurface(slot);
    pf::Surface* work = SlotSurface(0);
    if (!picture || !work) return false;
    const int sw = srcRight - srcLeft, sh = srcBottom - srcTop;
    if (srcLeft < 0 || srcTop < 0 || sw <= 0 || sh <= 0 || srcRight > pf::surfaceWidth(picture) ||
        srcBottom > pf::surfaceHeight(picture))
        return false;
    cutWidth = std::min(width, pf::surfaceWidth(work));
    cutHeight = std::min(height, pf::surfaceHeight(work));
    if (cutWidth <= 0 || cutHeight <= 0) return false;

    pf::PixelView src, dst;
    if (pf::lockSurface(picture, src) != pf::Status::Ok) return false;
    if (work == picture) {
        // Stretching the work buffer onto itself has no meaningful result.
        pf::unlockSurface(picture);
        return false;
    }
    if (pf::lockSurface(work, dst) != pf::Status::Ok) {
        pf::unlockSurface(picture);
        return false;
    }
    for (int row = 0; row < cutHeight; ++row) {
        const int sy = srcTop + int(int64_t(row) * sh / height);
        const uint16_t* sp = src.row(sy) + srcLeft;
        uint16_t* dp = dst.row(row);
        for (int col = 0; col < cutWidth; ++col) dp[col] = sp[int64_t(col) * sw / width];
    }
    pf::unlockSurface(work);
    pf::unlockSurface(picture);
    return true;
}

}  // namespace

int BltHalf(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    detail::ReportBlit(detail::BlitKind::Half, x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
    const uint16_t half = uint16_t(PixelFormat.halfMask);
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t d) -> uint16_t {
                          return uint16_t(((s >> 1) & half) + ((d >> 1) & half));
                      });
}

int BltAdd(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    detail::ReportBlit(detail::BlitKind::Add, x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
    return AddAtLevel(x, y, 0, slot, srcLeft, srcTop, srcRight, srcBottom);
}

int BltAddLevel(int x, int y, float level, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom)
{
    // A level outside 0..1 would index past the table's 32 levels.
    if (!(level >= 0.0f)) level = 0.0f;
    if (level > 1.0f) level = 1.0f;
    const int tableLevel = int(31.0f - 31.0f * level);
    detail::ReportBlit(detail::BlitKind::Add, x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
    return AddAtLevel(x, y, tableLevel, slot, srcLeft, srcTop, srcRight, srcBottom);
}

int BltSub(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    detail::ReportBlit(detail::BlitKind::Sub, x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
    const auto* rgb = PixelRgbTable.data();
    const uint16_t* red = SubTable.data();
    const uint16_t* green = red + 1024;
    const uint16_t* blue = red + 2048;
    return LockedBlit(x, y, slot, srcLeft, srcTop, srcRight, srcBottom,
                      [=](uint16_t s, uint16_t d) -> uint16_t {
                          const int mask = rgb[s][0];
                          const auto& b = rgb[d];
                          return uint16_t(red[b[0] * 32 + mask] | green[b[1] * 32 + mask] |
                                          blue[b[2] * 32 + mask]);
                      });
}

// The display offers no hardware stretch (CanStretch 0), so both stretches take the
// work-buffer path.
int BltStretch(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom,
               int width, int height)
{
    int w = 0, h = 0;
    if (!StretchToWork(slot, srcLeft, srcTop, srcRight, srcBottom, width, height, w, h))
        return width <= 0 || height <= 0 ? 1 : 0;
    return BltClip(x, y, 0, 0, 0, w, h) == pf::Status::Ok ? 1 : 0;
}

void BltStretchOpaque(int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                      int srcBottom, int width, int height)
{
    int w = 0, h = 0;
    if (StretchToWork(slot, srcLeft, srcTop, srcRight, srcBottom, width, height, w, h))
        BltClipOpaque(x, y, 0, 0, 0, w, h);
}

}  // namespace kzDraw
