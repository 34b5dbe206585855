// The end-of-frame present, screen transitions and the scroll viewer.
#include <algorithm>

#include "kzDraw.h"
#include "kzDrawInternal.h"
#include "kzGlobals.h"
#include "platform/pfSystem.h"
#include "platform/pfTypes.h"

namespace kzDraw {

namespace {
// Transitions paint pieces of this object over the new frame, opaquely and clipped, so the old
// picture hides those parts of the new one.
constexpr int ScreenCopy = 1;  // internal object holding the old picture
// Object number set by LoadFadePattern, 0 until then. Kind 0 reads a 64 x 48 strip from it for
// each level: level L reads columns 64(L-1) to 64L.
int fadePattern = 0;

// page is the tall picture the keys scroll and tile is the 64 x 48 picture drifting behind it. A
// pageHeight of 0 means nothing is loaded, and ToggleScrollView will not switch on in that state.
struct ScrollView {
    bool on = false;
    int page = 0, tile = 0;
    int pageHeight = 0;
    float pageOffset = 0.0f;
    float tileX = 0.0f, tileY = 0.0f;
} viewer;

void old(int x, int y, int left, int top, int right, int bottom)
{
    BltClipOpaque(x, y, ScreenCopy, left, top, right, bottom);
}

// Sideways jitter of kinds 3 and 4: up to S - L + 1 pixels either way.
int jitter(int steps, int level)
{
    // The result runs from -(S-L+1) to S-L. Example: S = 10 and L = 8 give 15-bit random % 6 - 3,
    // so a value from -3 to 2.
    return pf::random15() % (2 * (steps - level) + 2) - (steps - level + 1);
}

// Kinds 1 to 12 divide by the step count and kinds 3 and 4 take a modulus by
// 2 (S - L) + 2; levels run from S down to 1 into a scene and over 1..10 in a fade.
bool levelDrawable(int kind, int level, int steps)
{
    if (kind == 0) return level >= 1 && level <= 10;
    // Levels may reach 10 even when steps is smaller, because fades count to 10. steps >= 1 guards
    // the divisions, and level >= 1 guards the y % L of kinds 1 and 3.
    if (steps < 1 || level < 1 || level > std::max(steps, 10)) return false;
    // Example: S = 4 and L = 5 give 2(-1) + 2 = 0, which would make jitter's modulus zero.
    if ((kind == 3 || kind == 4) && 2 * (steps - level) + 2 == 0) return false;
    return true;
}

void drawViewer()
{
    // 11 x 11 tiles cover 640 x 480 plus one spare tile on each axis for the negative offset.
    for (int i = 0; i <= 10; ++i)
        for (int j = 0; j <= 10; ++j)
            BltClip(64 * i + int(viewer.tileX), 48 * j + int(viewer.tileY), viewer.tile, 0, 0, 64, 48);
    viewer.tileX -= FrameTime * 10.0f;
    viewer.tileY -= FrameTime * 10.0f;
    // Wrapping keeps each offset above one tile's size below 0, so the spare row and column always
    // fill the gap.
    if (viewer.tileX <= -64.0f) viewer.tileX += 64.0f;
    if (viewer.tileY <= -48.0f) viewer.tileY += 48.0f;

    const int clipWidth = ClipRect.right - ClipRect.left;
    const int clipHeight = ClipRect.bottom - ClipRect.top;
    const int p = int(viewer.pageOffset);
    // The page is shown from row p. The source rectangle's bottom is p plus the clip height.
    BltClip(ClipRect.left, ClipRect.top, viewer.page, 0, p, clipWidth, p + clipHeight);

    // Left and Right scroll three times as fast as Up and Down.
    switch (ViewerKey) {
    case pf::key::Up: viewer.pageOffset -= 100.0f * FrameTime; break;
    case pf::key::Left: viewer.pageOffset -= 300.0f * FrameTime; break;
    case pf::key::Down: viewer.pageOffset += 100.0f * FrameTime; break;
    case pf::key::Right: viewer.pageOffset += 300.0f * FrameTime; break;
    default: break;
    }
    // This keeps the blitted rows between 0 and pageHeight - clipHeight.
    if (viewer.pageOffset < 0.0f) viewer.pageOffset = 0.0f;
    const float lowest = float(viewer.pageHeight - clipHeight);
    if (viewer.pageOffset > lowest) viewer.pageOffset = lowest;
}
}  // namespace

namespace detail {
// Resetting also zeroes page, so the next LoadScrollView loads new objects instead of swapping.
void ResetScrollView() { viewer = ScrollView{}; }
}  // namespace detail

void DrawTransition(int kind, int level, int steps)
{
    if (kind < 0 || kind > 12 || !levelDrawable(kind, level, steps)) return;
    const int W = ScreenWidth, H = ScreenHeight, S = steps, L = level;
    // k grows from 1 at L = S to S at L = 1. Example: H = 480 and S = 10 in kind 6 push the old
    // picture down 48 pixels at L = 10 and 480 pixels (fully off) at L = 1.
    const int k = S - L + 1;
    switch (kind) {
    case 0:
        for (int i = 0; i < 10; ++i)
            for (int j = 0; j < 10; ++j)
                BltClip(64 * i, 48 * j, fadePattern, 64 * (L - 1), 0, 64 * (L - 1) + 64, 48);
        break;
    case 1:
        // Rows with y % L != 0 keep the old picture. At L = 2 half the rows are new, and at L = 1
        // all are.
        for (int y = 0; y < H; ++y)
            if (y % L != 0) old(0, y, 0, y, W, y + 1);
        break;
    case 2:
        // Every S-th row starts a band of L + 1 old rows. With L = S the bands overlap and cover
        // everything, and they thin as L falls.
        for (int y = 0; y < H; y += S) old(0, y, 0, y, W, y + L + 1);
        break;
    case 3:
        for (int y = 0; y < H; ++y)
            if (y % L != 0) old(jitter(S, L), y, 0, y, W, y + 1);
        break;
    case 4:
        for (int y = 0; y < H; y += S) old(jitter(S, L), y, 0, y, W, y + L + 1);
        break;
    case 5: old(0, ((-H) / S) * k, 0, 0, W, H); break;
    case 6: old(0, (H / S) * k, 0, 0, W, H); break;
    case 7: old(((-W) / S) * k, 0, 0, 0, W, H); break;
    case 8: old((W / S) * k, 0, 0, 0, W, H); break;
    case 9:
        // The top half slides up and the bottom half slides down.
        old(0, (((-H) / 2) / S) * k, 0, 0, W, H / 2);
        old(0, H / 2 + ((H / 2) / S) * k, 0, H / 2, W, H);
        break;
    case 10:
        old((((-W) / 2) / S) * k, 0, 0, 0, W / 2, H);
        old(W / 2 + ((W / 2) / S) * k, 0, W / 2, 0, W, H);
        break;
    // Kind 11 keeps the old picture's left (W/S)*L columns. Kind 12 keeps the columns from (W/S)*k
    // to the right edge.
    case 11: old(0, 0, 0, 0, (W / S) * L, H); break;
    case 12: old((W / S) * k, 0, (W / S) * k, 0, W, H); break;
    default: break;
    }
}

void Flip()
{
    // The transition counts on even without a display, so a fade-out always ends.
    if (TransitionLevel != 0) {
        if (DisplayReady()) DrawTransition(TransitionKind, TransitionLevel, TransitionSteps);
        // FadeOut counts 1 up to 10 and FadeIn counts 10 down to 1. Passing either end sets the
        // level and step back to 0, which ends the transition.
        TransitionLevel += TransitionStep;
        if ((TransitionStep == -1 && TransitionLevel < 1) || (TransitionStep == 1 && TransitionLevel > 10)) {
            TransitionLevel = 0;
            TransitionStep = 0;
        }
    }
    if (!DisplayReady() || !BackBuffer) return;
    // The viewer is drawn after the transition, so it sits on top.
    if (viewer.on) drawViewer();
    // vsync is used only when VSync is 1. After a lost surface, Restore runs and this frame is not
    // presented again.
    if (pf::present(BackBuffer, VSync == 1) == pf::Status::SurfaceLost) Restore();
}

void SetVSync(int on) { VSync = on; }

void FadeOut()
{
    TransitionLevel = 1;
    TransitionStep = 1;
}

void FadeIn()
{
    TransitionLevel = 10;
    TransitionStep = -1;
}

pf::Status Capture(int slot, int left, int top, int right, int bottom)
{
    pf::Surface* target = SlotSurface(slot);
    if (!DisplayReady() || !BackBuffer || !target) return pf::Status::NoSurface;
    const pf::Status status = pf::copyRect(target, 0, 0, BackBuffer, pf::Rect{left, top, right, bottom}, false);
    if (status == pf::Status::SurfaceLost) Restore();
    return status;
}

void LoadFadePattern(std::string_view name)
{
    SetLoadColorKey(0);
    fadePattern = LoadObject(name, 2);
}

void LoadScrollView(std::string_view pageName, std::string_view tileName, int pageHeight)
{
    SetLoadColorKey(0);
    // The first load makes two objects. Later loads swap new pictures into the same object
    // numbers.
    if (viewer.page == 0) {
        viewer.page = LoadObject(pageName, 2);
        viewer.tile = LoadObject(tileName, 2);
    } else {
        SwapObject(pageName, viewer.page, 2);
        SwapObject(tileName, viewer.tile, 2);
    }
    viewer.pageOffset = 0.0f;
    viewer.pageHeight = pageHeight;
}

void ToggleScrollView()
{
    // The viewer stays off until a page height has been given.
    if (viewer.on)
        viewer.on = false;
    else if (viewer.pageHeight != 0)
        viewer.on = true;
}

bool ScrollViewOn() { return viewer.on; }

}  // namespace kzDraw
