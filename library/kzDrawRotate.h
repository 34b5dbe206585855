// kzDraw rotated, zoomed, tiled, mirrored and rippled locked blits. All draw onto
// kzDraw::BackBuffer; source pixel value 0 is transparent (except in the ripple).
//
// The rotated blits take a destination rectangle (right and bottom exclusive), clipped to
// ClipRect, into which the source rectangle is centred and turned by `angle` whole degrees
// counter-clockwise about the rectangle's centre (any angle: it is reduced into 0..359).
// Result 1: drawn, clipped away, or nothing to draw (a source rectangle that is empty or
// leaves the picture, a zoom that is not a finite number above 0); 0: no picture or a lock
// failed.
#pragma once

namespace kzDraw {

int BltRotate(int left, int top, int right, int bottom, int angle, int slot, int srcLeft,
              int srcTop, int srcRight, int srcBottom);
// The picture repeated without end across the rectangle (mirrored about its origin).
int BltRotateTile(int left, int top, int right, int bottom, int angle, int slot, int srcLeft,
                  int srcTop, int srcRight, int srcBottom);
// zoom > 1 enlarges the turned picture, still centred.
int BltRotateZoom(int left, int top, int right, int bottom, int angle, float zoom, int slot,
                  int srcLeft, int srcTop, int srcRight, int srcBottom);
// A rotating wallpaper: turned, scaled by zoom and repeated over the whole rectangle.
int BltRotateTileZoom(int dstLeft, int dstTop, int dstRight, int dstBottom, int angle, float zoom,
                      int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
// The same with a zoom per axis that grows by its step after every row (a perspective
// stretch; a row whose zoom is not a finite number above 0 draws nothing) and the 5-bit
// channels scaled (not clamped: a product above 31 spills into the next channel).
int BltRotateTileZoomRgb(int dstLeft, int dstTop, int dstRight, int dstBottom, int angle,
                         float zoomX, float zoomXStep, float zoomY, float zoomYStep,
                         float redScale, float greenScale, float blueScale, int slot, int srcLeft,
                         int srcTop, int srcRight, int srcBottom);

// Mirror modes: 0 plain, 1 left-right, 2 upside down, 3 both; others draw nothing.
// Clipping removes destination pixels only, it never shifts the mirrored picture.
int BltMirror(int x, int y, int mode, int slot, int srcLeft, int srcTop, int srcRight,
              int srcBottom);
// Scatters every step-th source pixel (value 0 included) over a rippled, sheared surface;
// a step below 1 draws nothing.
int BltRipple(int x, int y, int amplitude, int frequency, int step, float scale, float shear,
              int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);

}  // namespace kzDraw
