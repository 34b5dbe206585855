/*
 * Draws the explosion pieces and steps the explosion's frame and cycle counters.
 */
#include "enemies/CraftShared.h"

#include "kzDraw.h"

namespace CraftShared {

void DrawPieces(std::span<const Piece> pieces, int x, int y, int f)
{
    for (const Piece& p : pieces) {
        // The source cell starts at size times f, so frame 3 of an 80 piece starts at 240.
        const int left = p.size * f;
        kzDraw::BltClip(x + p.dx + p.fx * f, y + p.dy + p.fy * f, *p.strip, left, 0,
                        left + p.size, p.size);
    }
}

bool AdvanceBlast(int& frame, int& cycle)
{
    if (++frame > 7) {
        frame = 0;
        ++cycle;
    }
    return cycle > 3;
}

}  // namespace CraftShared
