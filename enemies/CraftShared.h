// What the large craft share: their explosions of eight or fourteen pieces, each piece an
// 80 x 80 (or 40 x 40 flame) cell of a strip placed about the craft's truncated corner and
// drawn with plain clipped blits; four cycles of eight frames.
#pragma once
#include <span>

#include "game/Assets.h"

namespace CraftShared {

struct Piece {
    const int* strip;  // image handle, read at draw time
    int dx, dy;        // offset from the craft's truncated corner
    int fx = 0, fy = 0;  // further offset per explosion frame (the flames fly outwards)
    int size = 80;
};

// Blits every piece of a set, all showing frame f.
void DrawPieces(std::span<const Piece> pieces, int x, int y, int f);
// One drawn explosion frame further: the frame wraps after 7 and counts a cycle; true once
// the fourth cycle is done (the frame is then 0, the cycle count still past 3).
bool AdvanceBlast(int& frame, int& cycle);

// The eight-piece set (L4, L6 to L8, and L1, L3); L2 draws pieces 5 to 7 from the other strip.
inline constexpr Piece EightPieces[] = {
    {&ImgZBAK3B, -25, 35}, {&ImgZBAK3B, 135, 35}, {&ImgZBAK3B, 55, -45}, {&ImgZBAK3B, 55, 115},
    {&ImgZBAK2B, -2, -22}, {&ImgZBAK2B, 112, -22}, {&ImgZBAK2B, -2, 92}, {&ImgZBAK3B, 112, 92},
};
inline constexpr Piece EightPiecesL2[] = {
    {&ImgZBAK3B, -25, 35}, {&ImgZBAK3B, 135, 35}, {&ImgZBAK3B, 55, -45}, {&ImgZBAK3B, 55, 115},
    {&ImgZBAK3B, -2, -22}, {&ImgZBAK3B, 112, -22}, {&ImgZBAK3B, -2, 92}, {&ImgZBAK3B, 112, 92},
};
// CraftL9's set: the outer four one pixel further out.
inline constexpr Piece EightPiecesShifted[] = {
    {&ImgZBAK3B, -25, 35}, {&ImgZBAK3B, 135, 35}, {&ImgZBAK3B, 55, -45}, {&ImgZBAK3B, 55, 115},
    {&ImgZBAK2B, -3, -23}, {&ImgZBAK2B, 113, -23}, {&ImgZBAK2B, -3, 93}, {&ImgZBAK3B, 113, 93},
};
// L5 and the mid-boss craft: the eight, a centre piece and five flames flying out.
inline constexpr Piece FourteenPieces[] = {
    {&ImgZBAK3B, -25, 35}, {&ImgZBAK3B, 135, 35}, {&ImgZBAK3B, 55, -45}, {&ImgZBAK3B, 55, 115},
    {&ImgZBAK2B, -2, -22}, {&ImgZBAK2B, 112, -22}, {&ImgZBAK2B, -2, 92}, {&ImgZBAK3B, 112, 92},
    {&ImgZBAK2B, 55, 35},
    {&ImgZBAK6B, 75, 55, 4, 6, 40}, {&ImgZBAK6B, 75, 55, -6, -5, 40},
    {&ImgZBAK6B, 75, 55, 6, -3, 40}, {&ImgZBAK6B, 75, 55, -6, 6, 40},
    {&ImgZBAK6B, 75, 55, -5, 5, 40},
};

}  // namespace CraftShared
