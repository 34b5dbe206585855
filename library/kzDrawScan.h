// kzDraw scanline effects: pictures drawn one source row (or one tile) at a time through
// BltClip (BltClipOpaque for the vertical wave), so they share its clipping to ClipRect, its
// colour key and its handling of a lost surface. The moving ones keep a phase or offsets of
// their own between calls and advance them by FrameTime after drawing, so they animate when
// called once a frame. Speeds are per second: degrees, pixels or rows.
#pragma once

namespace kzDraw {

// Rows shifted sideways by cos(k degrees) x amplitude, k = row / divisor + phase (divisor 0:
// row + phase); alternate != 0 turns every other row's shift the other way.
void BltWave(int x, int y, int amplitude, int divisor, float speed, int slot, int srcLeft,
             int srcTop, int srcRight, int srcBottom, int alternate);
// The picture tiled over the whole screen, scrolling by (vx, vy); a zero-size tile draws
// nothing.
void BltTileScroll(float vx, float vy, int slot, int srcLeft, int srcTop, int srcRight,
                   int srcBottom);
// BltWave without alternation whose rows also scroll downward through the band, wrapping.
void BltWaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed, float scrollSpeed,
                   int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Screen rows top..bottom-1 filled with the picture repeated across, waving and scrolling;
// a zero-size tile draws nothing.
void BltWaveTile(int top, int bottom, int amplitude, int divisor, float waveSpeed,
                 float scrollSpeed, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom);
// Every count-th row drawn count times (a vertical mosaic); count < 1 draws nothing.
void BltLineRepeat(int x, int y, int count, int slot, int srcLeft, int srcTop, int srcRight,
                   int srcBottom);
// count > 0: only rows srcTop + count, + 2 count, ...; count < 0: random gaps of 1..-count
// rows; 0: nothing.
void BltLineSkip(int x, int y, int count, int slot, int srcLeft, int srcTop, int srcRight,
                 int srcBottom);
// Each row moved sideways by a random -amount..amount-1; amount <= 0: one plain copy.
void BltLineJitter(int x, int y, int amount, int slot, int srcLeft, int srcTop, int srcRight,
                   int srcBottom);
// Rows stretched and squeezed along a cosine down the band, no colour key; a band of fewer
// than 2 rows draws nothing.
void BltWaveV(int x, int y, int direction, float speed, int slot, int srcLeft, int srcTop,
              int srcRight, int srcBottom);

namespace detail {
// Phases, scrolls and offsets back to their start values (0, sign +1).
void ResetScanEffects();
}  // namespace detail

}  // namespace kzDraw
