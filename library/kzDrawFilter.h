// kzDraw screen-area filters: in place on a rectangle of the back buffer, after a frame is
// drawn and before it is presented. They ignore ClipRect and colour keys; every area is cut
// to the back buffer (the zooms also to the work buffer, object 0). 5-bit components.
// Result 1; 0 when a lock failed.
#pragma once

namespace kzDraw {

// Pixels drift up one row per call, now and then blurred (smoke, flames); the row below the
// area is read too. The Fade variant darkens the flagged channels by one step where blurred.
int RiseArea(int left, int top, int width, int height);
int RiseAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int left, int top, int width,
                 int height);
// Four-neighbour blur inside the area (its outermost rows and columns unchanged).
int BlurArea(int left, int top, int width, int height);
int BlurAreaFade(int fadeRed, int fadeGreen, int fadeBlue, int left, int top, int width,
                 int height);
// The area doubled (or made four times larger) through the work buffer back onto the screen
// at (x, y), clipped to ClipRect; sparse != 0 writes only the top-left pixel of every block.
int ZoomArea2(int x, int y, int width, int height, int sparse);
int ZoomArea4(int x, int y, int width, int height, int sparse);
// Flat cell x cell squares, each the colour of its top-left pixel, inside the circle of
// `radius` about (x, y); a cell below 1 draws nothing.
int MosaicCircle(int x, int y, int radius, int cell);
// Adds grain (0, 1 or 2, shifted left by `shift`) to every 5-bit component, or only to the
// flagged ones.
int NoiseArea(int shift, int x, int y, int width, int height);
int NoiseAreaRgb(int noiseRed, int noiseGreen, int noiseBlue, int shift, int x, int y, int width,
                 int height);

namespace detail {
// The filters' counters and random-table positions back to 0.
void ResetFilterState();
}  // namespace detail

}  // namespace kzDraw
