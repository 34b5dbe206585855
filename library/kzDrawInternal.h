// Library-internal hooks of kzDraw (not for the game).
#pragma once
#include <cstdint>

namespace kzDraw::detail {

void SetReady(bool on);
// The key the loaders give a new object: -1 (its top-left pixel) in the top-left mode,
// else the load colour key.
int RuleColorKey();
// Gives the slot a new surface of this size and the record CreateObject makes ("*", not
// from a pack); false, with the slot left as it was, when no surface can be made.
bool FillNewSlot(int slot, int width, int height);
// Viewer handles back to 0, page and tile offsets to 0, viewer off.
void ResetScrollView();

// Tests watch what is drawn: every blit onto the back buffer is reported to the observer
// before it is made, as asked (before clipping). nullptr stops the reports.
enum class BlitKind { Keyed, Opaque, Add, Half, Sub };
struct BlitCall {
    BlitKind kind;
    int x, y, slot;
    int srcLeft, srcTop, srcRight, srcBottom;
};
using BlitObserver = void (*)(const BlitCall&);
void SetBlitObserver(BlitObserver);
void ReportBlit(BlitKind, int x, int y, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom);

// Lines are reported the same way: end points, colour and pen width, before clipping.
struct LineCall {
    int x1, y1, x2, y2;
    uint32_t color;
    int width;
};
using LineObserver = void (*)(const LineCall&);
void SetLineObserver(LineObserver);

}  // namespace kzDraw::detail
