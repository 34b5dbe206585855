// kzDraw recolouring and filter blits: a recoloured or filtered copy of a picture. Locked
// blits: (x, y) is where the source rectangle's top-left corner lands, cut to ClipRect;
// source pixel value 0 is transparent. Result 1: drawn or clipped away (or nothing to
// draw); 0: no picture or a lock failed. Only BltSmoothEdge reads the back buffer.
#pragma once

namespace kzDraw {

// Keeps the channels whose flag is non-zero (none: black).
int BltChannels(int x, int y, int red, int green, int blue, int slot, int srcLeft, int srcTop,
                int srcRight, int srcBottom);
// trunc(component x factor) at full precision; factors are not clamped (a component past
// its channel spills into the next).
int BltLevel(int x, int y, float level, int slot, int srcLeft, int srcTop, int srcRight,
             int srcBottom);
int BltScaleRgb(int x, int y, float scaleR, float scaleG, float scaleB, int slot, int srcLeft,
                int srcTop, int srcRight, int srcBottom);
// max(5-bit component - (31 - level), 0): level 31 the picture, 0 black (kept to 0..31).
int BltSubLevel(int x, int y, int level, int slot, int srcLeft, int srcTop, int srcRight,
                int srcBottom);
int BltSubRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int srcLeft,
              int srcTop, int srcRight, int srcBottom);
int BltGrey(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Every opaque pixel takes the mean of the n x n block starting at it, pulled back to end
// inside the drawn rectangle and shrunk to it when n is larger; n < 1 draws nothing.
int BltBlur(int x, int y, int n, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Outline pixels take the mean of their colour and the background behind their transparent
// neighbours inside the drawn rectangle; inner pixels are copied.
int BltSmoothEdge(int x, int y, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);

}  // namespace kzDraw
