// kzDraw edge-extending, displacement and glow blits. Locked blits: (x, y) is where the
// source rectangle's top-left corner lands on the back buffer, cut to ClipRect; source pixel
// value 0 is transparent. Result 1: drawn, clipped away or nothing to draw; 0: no picture
// or a lock failed.
#pragma once

namespace kzDraw {

// Draws the picture and extends it to an edge of the screen by repeating one column or row
// (`edge`, taken as an unsigned 16-bit value counted from the first drawn column or row and
// kept inside the source rectangle). mode 0: column edge repeated to the right, to the
// screen's width; 1: column edge repeated to the left and, ignoring the clip rectangle,
// across screen columns 0..x-1; 2: row edge repeated down; 3: row edge repeated up and,
// ignoring the clip rectangle, over screen rows 0..y-1. Other modes draw nothing.
int BltEdgeStretch(int x, int y, int mode, int edge, int slot, int srcLeft, int srcTop,
                   int srcRight, int srcBottom);
// A heat haze: where the picture is opaque, the background is pulled up from d rows lower,
// d = its red component - trunc(31 - 31 x level) (never reaching past the block's last row).
int BltDisplace(int x, int y, float level, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom);
// Rays of fading light, up to 31 pixels long, out of every opaque pixel in the directions
// whose bits are set (0x01 down-left, 0x02 down, 0x04 down-right, 0x08 left, 0x10 right,
// 0x20 up-left, 0x40 up, 0x80 up-right), added to the background inside the clip
// rectangle. The shifts darken and shorten the rays; drawSource != 0 also draws the picture.
int BltGlow(int x, int y, int redShift, int greenShift, int blueShift, int directions,
            int drawSource, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);

namespace detail {
// The glow's random-table position back to 0.
void ResetGlowState();
}  // namespace detail

}  // namespace kzDraw
