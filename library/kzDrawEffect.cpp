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

enum class Stretched { Failed, ClippedAway, Ready };

// The stretch into the work buffer: nearest source pixel for every destination pixel. Only
// the part of the width x height stretch at (x, y) that lands inside ClipRect and the back
// buffer is made, so a stretch larger than the screen shows its own middle; that part is then
// cut to the work buffer. On Ready, (dx, dy) and cutWidth x cutHeight are what to copy.
Stretched StretchToWork(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom,
                        int width, int height, int& dx, int& dy, int& cutWidth, int& cutHeight)
{
    pf::Surface* picture = SlotSurface(slot);
    pf::Surface* work = SlotSurface(0);
    if (!picture || !work || !BackBuffer) return Stretched::Failed;
    const int sw = srcRight - srcLeft, sh = srcBottom - srcTop;
    if (srcLeft < 0 || srcTop < 0 || sw <= 0 || sh <= 0 || srcRight > pf::surfaceWidth(picture) ||
        srcBottom > pf::surfaceHeight(picture))
        return Stretched::Failed;
    if (width <= 0 || height <= 0) return Stretched::ClippedAway;

    // 64-bit so extreme positions and sizes cannot overflow the sums.
    const int64_t left = std::max<int64_t>({ClipRect.left, 0, x});
    const int64_t top = std::max<int64_t>({ClipRect.top, 0, y});
    const int64_t right =
        std::min<int64_t>({ClipRect.right, pf::surfaceWidth(BackBuffer), int64_t(x) + width});
    const int64_t bottom =
        std::min<int64_t>({ClipRect.bottom, pf::surfaceHeight(BackBuffer), int64_t(y) + height});
    if (right <= left || bottom <= top) return Stretched::ClippedAway;
    const int64_t firstCol = left - x, firstRow = top - y;  // inside the stretch
    cutWidth = int(std::min<int64_t>(right - left, pf::surfaceWidth(work)));
    cutHeight = int(std::min<int64_t>(bottom - top, pf::surfaceHeight(work)));
    dx = int(left);
    dy = int(top);

    pf::PixelView src, dst;
    if (pf::lockSurface(picture, src) != pf::Status::Ok) return Stretched::Failed;
    if (work == picture) {
        // Stretching the work buffer onto itself has no meaningful result.
        pf::unlockSurface(picture);
        return Stretched::Failed;
    }
    if (pf::lockSurface(work, dst) != pf::Status::Ok) {
        pf::unlockSurface(picture);
        return Stretched::Failed;
    }
    for (int row = 0; row < cutHeight; ++row) {
        const int sy = srcTop + int((firstRow + row) * sh / height);
        const uint16_t* sp = src.row(sy) + srcLeft;
        uint16_t* dp = dst.row(row);
        for (int col = 0; col < cutWidth; ++col) dp[col] = sp[(firstCol + col) * sw / width];
    }
    pf::unlockSurface(work);
    pf::unlockSurface(picture);
    return Stretched::Ready;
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
    int dx = 0, dy = 0, w = 0, h = 0;
    switch (StretchToWork(x, y, slot, srcLeft, srcTop, srcRight, srcBottom, width, height, dx, dy, w, h)) {
    case Stretched::Failed: return width <= 0 || height <= 0 ? 1 : 0;
    case Stretched::ClippedAway: return 1;
    case Stretched::Ready: break;
    }
    return BltClip(dx, dy, 0, 0, 0, w, h) == pf::Status::Ok ? 1 : 0;
}

void BltStretchOpaque(int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                      int srcBottom, int width, int height)
{
    int dx = 0, dy = 0, w = 0, h = 0;
    if (StretchToWork(x, y, slot, srcLeft, srcTop, srcRight, srcBottom, width, height, dx, dy, w, h) ==
        Stretched::Ready)
        BltClipOpaque(dx, dy, 0, 0, 0, w, h);
}

}  // namespace kzDraw
