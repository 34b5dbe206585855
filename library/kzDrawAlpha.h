// kzDraw alpha, cross-fade and ramp blits: a picture mixed with what is already on the back
// buffer by a weight. Locked blits: (x, y) is where the source rectangle's top-left corner
// lands, cut to ClipRect; source pixel value 0 is transparent. Result 1: drawn or clipped
// away; 0: no picture or a lock failed.
#pragma once

namespace kzDraw {

// trunc(s x alpha + d x (1 - alpha)) per channel at the channels' full precision. Alphas
// outside 0..1 are not clamped (a component past its channel spills into the next).
int BltAlpha(int x, int y, float alpha, int slot, int srcLeft, int srcTop, int srcRight,
             int srcBottom);
int BltAlphaRgb(int x, int y, float alphaR, float alphaG, float alphaB, int slot, int srcLeft,
                int srcTop, int srcRight, int srcBottom);
// The 32-level cross-fade table on 5-bit components: level 31 the picture, 0 the background
// (levels are kept to 0..31).
int BltFade(int x, int y, int level, int slot, int srcLeft, int srcTop, int srcRight,
            int srcBottom);
int BltFadeRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int srcLeft,
               int srcTop, int srcRight, int srcBottom);
// Ramps: the given alpha or level up to column (direction 0) or row (any other direction)
// `start` (its low 16 bits, unsigned), then one step more opaque every `step` columns or
// rows: 1/32 of the alpha, or one table level.
int BltAlphaRamp(int x, int y, float alphaR, float alphaG, float alphaB, int direction, int start,
                 int step, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
int BltFadeRamp(int x, int y, int levelR, int levelG, int levelB, int direction, int start,
                int step, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);

}  // namespace kzDraw
