// Clipped blits and fills.
#include <algorithm>
#include <cstdint>

#include "kzDraw.h"
#include "kzDrawInternal.h"

namespace kzDraw {

namespace {

// The copy shared by BltClip and its siblings. The right and bottom edges are cut before
// the left and top ones, from the unshifted position, so a source wider than the clip
// rectangle loses columns on both sides. Sums are taken in 64 bits so far-off parked
// objects cannot overflow.
pf::Status clippedCopy(pf::Surface* dst, int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                       int srcBottom, bool keyed)
{
    const pf::Surface* src = SlotSurface(slot);
    if (!DisplayReady() || !dst || !src) return pf::Status::NoSurface;
    int64_t dx = x, dy = y, l = srcLeft, t = srcTop, r = srcRight, b = srcBottom;
    const pf::Rect clip = ClipRect;
    if (dx + (r - l) > clip.right) r = l + clip.right - dx;
    if (dy + (b - t) > clip.bottom) b = t + clip.bottom - dy;
    if (dx < clip.left) {
        l += clip.left - dx;
        dx = clip.left;
    }
    if (dy < clip.top) {
        t += clip.top - dy;
        dy = clip.top;
    }
    if (r < l || b < t) return pf::Status::Ok;  // clipped away
    // A source rectangle outside the picture is refused whole, as the copy below would.
    if (l < 0 || t < 0 || r > pf::surfaceWidth(src) || b > pf::surfaceHeight(src))
        return pf::Status::InvalidRect;
    const pf::Status status =
        pf::copyRect(dst, int(dx), int(dy), src, pf::Rect{int(l), int(t), int(r), int(b)}, keyed);
    if (status == pf::Status::SurfaceLost) Restore();  // the copy is dropped for this frame
    return status;
}

// Fills are cut to their surface; nothing outside it is ever written.
pf::Status cutFill(pf::Surface* surface, int left, int top, int right, int bottom, uint16_t pixel)
{
    if (!DisplayReady() || !surface) return pf::Status::NoSurface;
    const pf::Rect r{std::max(left, 0), std::max(top, 0), std::min(right, pf::surfaceWidth(surface)),
                     std::min(bottom, pf::surfaceHeight(surface))};
    if (r.right <= r.left || r.bottom <= r.top) return pf::Status::Ok;
    return pf::fillRect(surface, r, pixel);
}

uint16_t white() { return uint16_t(PixelFormat.colorMask); }

}  // namespace

void SetClip(int left, int top, int right, int bottom)
{
    // The clip rectangle never reaches outside the back buffer.
    if (ScreenWidth > 0 && ScreenHeight > 0) {
        left = std::max(left, 0);
        top = std::max(top, 0);
        right = std::min(right, ScreenWidth);
        bottom = std::min(bottom, ScreenHeight);
    }
    ClipRect = pf::Rect{left, top, right, bottom};
}

namespace detail {
namespace {
BlitObserver Observer = nullptr;
}
void SetBlitObserver(BlitObserver observer) { Observer = observer; }
void ReportBlit(BlitKind kind, int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom)
{
    if (Observer) Observer(BlitCall{kind, x, y, slot, srcLeft, srcTop, srcRight, srcBottom});
}
}  // namespace detail

pf::Status BltClip(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    detail::ReportBlit(detail::BlitKind::Keyed, x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
    return clippedCopy(BackBuffer, x, y, slot, srcLeft, srcTop, srcRight, srcBottom, true);
}

pf::Status BltClipOpaque(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    detail::ReportBlit(detail::BlitKind::Opaque, x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
    return clippedCopy(BackBuffer, x, y, slot, srcLeft, srcTop, srcRight, srcBottom, false);
}

pf::Status BltClipTo(int destSlot, int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                     int srcBottom)
{
    return clippedCopy(SlotSurface(destSlot), x, y, slot, srcLeft, srcTop, srcRight, srcBottom, true);
}

pf::Status BltClipOpaqueTo(int destSlot, int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                           int srcBottom)
{
    return clippedCopy(SlotSurface(destSlot), x, y, slot, srcLeft, srcTop, srcRight, srcBottom, false);
}

pf::Status Clear() { return cutFill(BackBuffer, 0, 0, ScreenWidth, ScreenHeight, 0); }

pf::Status ClearObject(int slot)
{
    const pf::Surface* surface = SlotSurface(slot);
    if (!surface) return pf::Status::NoSurface;
    return cutFill(SlotSurface(slot), 0, 0, kzDrawObject[slot].width, kzDrawObject[slot].height, 0);
}

pf::Status ClearRect(int left, int top, int right, int bottom)
{
    return cutFill(BackBuffer, left, top, right, bottom, 0);
}

pf::Status ClearWhite() { return cutFill(BackBuffer, 0, 0, ScreenWidth, ScreenHeight, white()); }

pf::Status WhiteRect(int left, int top, int right, int bottom)
{
    return cutFill(BackBuffer, left, top, right, bottom, white());
}

pf::Status ColorRect(int left, int top, int right, int bottom, int color)
{
    return cutFill(BackBuffer, left, top, right, bottom, uint16_t(color & 0xFFFF));
}

pf::Status OutlineRect(int left, int top, int right, int bottom)
{
    pf::Status status = cutFill(BackBuffer, left, top, right, top + 1, 0);
    status = cutFill(BackBuffer, left, bottom - 1, right, bottom, 0);
    status = cutFill(BackBuffer, left, top, left + 1, bottom, 0);
    status = cutFill(BackBuffer, right - 1, top, right, bottom, 0);
    return status;
}

int DarkenRect(int left, int top, int right, int bottom, int color)
{
    if (!DisplayReady() || !BackBuffer) return 0;
    // Cut to the clip rectangle and to the back buffer itself.
    right = std::min({right, ClipRect.right, pf::surfaceWidth(BackBuffer)});
    bottom = std::min({bottom, ClipRect.bottom, pf::surfaceHeight(BackBuffer)});
    left = std::max({left, ClipRect.left, 0});
    top = std::max({top, ClipRect.top, 0});
    if (right < left || bottom < top) return 1;
    pf::PixelView view;
    if (pf::lockSurface(BackBuffer, view) != pf::Status::Ok) return 0;
    const uint16_t half = uint16_t(PixelFormat.halfMask);
    const uint16_t tint = uint16_t(((color & 0xFFFF) >> 1) & half);
    for (int y = top; y < bottom; ++y) {
        uint16_t* row = view.row(y);
        for (int x = left; x < right; ++x) row[x] = uint16_t(((row[x] >> 1) & half) + tint);
    }
    pf::unlockSurface(BackBuffer);
    return 1;
}

}  // namespace kzDraw
