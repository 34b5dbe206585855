// Scanline effects: row strips through BltClip.
#include "kzDrawScan.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include "kzDraw.h"
#include "kzDrawLocked.h"
#include "kzGlobals.h"
#include "platform/pfSystem.h"

namespace kzDraw {
namespace {

// What the moving effects keep from call to call.
struct WaveState {
    // Wave angle offset in degrees, added to every row's angle; it grows by FrameTime x speed
    // after each call.
    float phase = 0.0f;
    // Flips after each row when alternation is on and is kept between calls, so with an odd row
    // count the next frame starts on the other sign.
    int sign = 1;
};
struct ScrollState {
    // scroll is a row offset into the band, kept within 0..rows by AdvanceScroll.
    float phase = 0.0f, scroll = 0.0f;
};
struct TileState {
    // Pixel offsets of the tile grid, kept within -tile..0 by WrapOffset after each call.
    float offsetX = 0.0f, offsetY = 0.0f;
};
// Each effect keeps its own state, so two effects running at once do not disturb each other's
// phases; ResetScanEffects puts them all back to their starting values.
WaveState wave;
TileState tileScroll;
ScrollState waveScroll, waveTile;
float waveVPhase = 0.0f;

// The sideways shift of wave angle k (whole degrees): trunc(cos(k x 2 pi / 360) x amplitude).
int Offset(int64_t k, int amplitude)
{
    // Truncation goes toward zero: amplitude 10 gives 10 at k = 0 and -10 at k = 180.
    return detail::TruncClamped(std::cos(double(k) * 2.0 * std::numbers::pi / 360.0) * amplitude);
}

// The wave angle of row r: r / divisor + trunc(phase), or r + trunc(phase) for divisor 0.
int64_t WaveAngle(int64_t r, int divisor, float phase)
{
    // The division truncates toward zero: r = 7, divisor 2 and phase 3.9 give 3 + 3 = 6.
    return (divisor != 0 ? r / divisor : r) + detail::TruncClamped(phase);
}

void AdvancePhase(float& phase, float speed)
{
    phase += FrameTime * speed;
    // Only one turn is taken off; the cosine repeats every 360 degrees, so the wrap only keeps the
    // float small.
    if (phase >= 360.0f) phase -= 360.0f;
}

// The scroll of a band of `rows` rows moves down by `speed` rows a second, wrapping once.
void AdvanceScroll(float& scroll, float speed, int rows)
{
    // Lowering the scroll raises the source row taken for each screen row, so the picture moves
    // down: rows 100, scroll 2 and a step of 3 give -1, then 99.
    scroll -= FrameTime * speed;
    if (scroll < 0.0f) scroll += float(rows);
    if (scroll >= float(rows)) scroll -= float(rows);
}

// One source row r with its left end at (x, y).
void Strip(int64_t x, int64_t y, int slot, int srcLeft, int64_t r, int srcRight)
{
    // Positions past the int range lie far outside any clip rectangle.
    if (x < INT32_MIN || x > INT32_MAX || y < INT32_MIN || y > INT32_MAX || r < INT32_MIN || r >= INT32_MAX)
        return;
    // A source rectangle one row high, [r, r + 1).
    BltClip(int(x), int(y), slot, srcLeft, int(r), srcRight, int(r + 1));
}

// Moves a tile offset back into -tile..0 by at most one tile each way.
void WrapOffset(float& offset, int tile)
{
    // Tile 32: -33.5 becomes -1.5 and 2 becomes -30.
    if (offset < float(-tile)) offset += float(tile);
    if (offset > 0.0f) offset -= float(tile);
}

}  // namespace

void BltWave(int x, int y, int amplitude, int divisor, float speed, int slot, int srcLeft,
             int srcTop, int srcRight, int srcBottom, int alternate)
{
    for (int64_t r = srcTop; r < srcBottom; ++r) {
        int64_t o = Offset(WaveAngle(r, divisor, wave.phase), amplitude);
        if (alternate != 0) {
            o *= wave.sign;
            wave.sign = -wave.sign;
        }
        Strip(x + o, y + r - srcTop, slot, srcLeft, r, srcRight);
    }
    // The phase moves after drawing, so the first call draws with phase 0.
    AdvancePhase(wave.phase, speed);
}

void BltTileScroll(float vx, float vy, int slot, int srcLeft, int srcTop, int srcRight,
                   int srcBottom)
{
    const int64_t tileW = int64_t(srcRight) - srcLeft, tileH = int64_t(srcBottom) - srcTop;
    // Both sizes must fit an int for WrapOffset.
    if (tileW <= 0 || tileH <= 0 || tileW > INT32_MAX || tileH > INT32_MAX) return;
    const int64_t ox = detail::TruncClamped(tileScroll.offsetX);
    const int64_t oy = detail::TruncClamped(tileScroll.offsetY);
    // With the offset in -tile..0, one extra tile covers the part cut at the start and one the
    // end: screen 640, tile 100 gives 8 tiles from ox to ox + 800.
    for (int64_t j = 0; j < ScreenHeight / tileH + 2; ++j)
        for (int64_t i = 0; i < ScreenWidth / tileW + 2; ++i) {
            const int64_t px = tileW * i + ox, py = tileH * j + oy;
            if (px < INT32_MIN || px > INT32_MAX || py < INT32_MIN || py > INT32_MAX) continue;
            BltClip(int(px), int(py), slot, srcLeft, srcTop, srcRight, srcBottom);
        }
    tileScroll.offsetX += FrameTime * vx;
    tileScroll.offsetY += FrameTime * vy;
    WrapOffset(tileScroll.offsetX, int(tileW));
    WrapOffset(tileScroll.offsetY, int(tileH));
}

void BltWaveScroll(int x, int y, int amplitude, int divisor, float waveSpeed, float scrollSpeed,
                   int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const int64_t rows = int64_t(srcBottom) - srcTop;
    for (int64_t r = srcTop; r < srcBottom; ++r) {
        const int64_t o = Offset(WaveAngle(r, divisor, waveScroll.phase), amplitude);
        int64_t q = detail::TruncClamped(waveScroll.scroll) + r;
        // One wrap is enough because the scroll stays below rows: srcTop 10, srcBottom 20, scroll
        // 3 and r 18 give q 21, then 11.
        if (q >= srcBottom) q = srcTop + (q - srcBottom);
        Strip(x + o, y + r, slot, srcLeft, q, srcRight);
    }
    AdvancePhase(waveScroll.phase, waveSpeed);
    // AdvanceScroll takes the row count as an int.
    if (rows > 0 && rows <= INT32_MAX) AdvanceScroll(waveScroll.scroll, scrollSpeed, int(rows));
}

void BltWaveTile(int top, int bottom, int amplitude, int divisor, float waveSpeed,
                 float scrollSpeed, int slot, int srcLeft, int srcTop, int srcRight, int srcBottom)
{
    const int64_t rows = int64_t(srcBottom) - srcTop, tileW = int64_t(srcRight) - srcLeft;
    if (rows <= 0 || tileW <= 0 || rows > INT32_MAX || tileW > INT32_MAX) return;
    const int64_t scroll = detail::TruncClamped(waveTile.scroll);
    for (int64_t i = 0; i < int64_t(bottom) - top; ++i) {
        int64_t row = i % rows + scroll;
        // Rows 16, scroll 5, i 20: 4 + 5 = 9.
        if (row > rows - 1) row -= rows;
        const int64_t o = Offset(WaveAngle(i, divisor, waveTile.phase), amplitude);
        for (int64_t j = 0; j < ScreenWidth / tileW + 2; ++j)
            Strip(tileW * j + o - amplitude, top + i, slot, srcLeft, srcTop + row, srcRight);
    }
    AdvancePhase(waveTile.phase, waveSpeed);
    AdvanceScroll(waveTile.scroll, scrollSpeed, int(rows));
}

void BltLineRepeat(int x, int y, int count, int slot, int srcLeft, int srcTop, int srcRight,
                   int srcBottom)
{
    // The loops below need a positive step to move on.
    if (count < 1) return;
    for (int64_t r = srcTop; r < srcBottom; r += count)
        for (int64_t k = r; k < r + count; ++k) Strip(x, y + k - srcTop, slot, srcLeft, r, srcRight);
}

void BltLineSkip(int x, int y, int count, int slot, int srcLeft, int srcTop, int srcRight,
                 int srcBottom)
{
    if (count > 0) {
        // Only every count-th row is drawn, at its own place; with count 2 and srcTop 0 the rows
        // 2, 4, 6 and so on.
        for (int64_t r = int64_t(srcTop) + count; r < srcBottom; r += count)
            Strip(x, y + r - srcTop, slot, srcLeft, r, srcRight);
    } else if (count < 0) {
        const int64_t gap = -int64_t(count);
        // Gaps of 1..gap rows are drawn at random each time.
        for (int64_t r = srcTop + pf::random15() % gap + 1; r < srcBottom; r += pf::random15() % gap + 1)
            Strip(x, y + r - srcTop, slot, srcLeft, r, srcRight);
    }
}

void BltLineJitter(int x, int y, int amount, int slot, int srcLeft, int srcTop, int srcRight,
                   int srcBottom)
{
    if (amount <= 0) {
        BltClip(x, y, slot, srcLeft, srcTop, srcRight, srcBottom);
        return;
    }
    for (int64_t r = srcTop; r < srcBottom; ++r)
        Strip(x + pf::random15() % (2 * int64_t(amount)) - amount, y + r - srcTop, slot, srcLeft, r,
              srcRight);
}

void BltWaveV(int x, int y, int direction, float speed, int slot, int srcLeft, int srcTop,
              int srcRight, int srcBottom)
{
    const int64_t rows = int64_t(srcBottom) - srcTop;
    if (rows < 2 || rows > INT32_MAX) return;  // the cosine's period is rows - 1
    const int64_t half = rows / 2;
    int64_t next = 0;
    for (int64_t line = 0; line < rows; ++line) {
        const int64_t end = detail::TruncClamped(
            std::cos((double(line) + double(waveVPhase)) * 2.0 * std::numbers::pi / double(rows - 1)) *
                double(half) +
            double(half));
        for (int64_t r = next; r <= end; ++r) {
            // Rows past the int range lie outside any clip rectangle.
            if (y + r > INT32_MAX) break;
            BltClipOpaque(x, int(y + r), slot, srcLeft, int(srcTop + line), srcRight, int(srcTop + line + 1));
        }
        next = end + 1;
    }
    // Direction 0 moves the phase down, any other value up; one wrap of rows each way keeps it
    // within 0..rows.
    if (direction == 0) {
        waveVPhase -= FrameTime * speed;
        if (waveVPhase < 0.0f) waveVPhase += float(rows);
    } else {
        waveVPhase += FrameTime * speed;
        if (waveVPhase >= float(rows)) waveVPhase -= float(rows);
    }
}

namespace detail {
// Restarts every moving effect from phase, sign, scroll and offset zero.
void ResetScanEffects()
{
    wave = WaveState{};
    tileScroll = TileState{};
    waveScroll = ScrollState{};
    waveTile = ScrollState{};
    waveVPhase = 0.0f;
}
}  // namespace detail

}  // namespace kzDraw
