// The hit box shared by the shot pass and the bomb's fragments, which lie on opposite sides
// of the pools they test.
#pragma once

namespace HitBoxes {

// A hit box as offsets from a target's top-left corner; all four bounds inclusive.
struct HitBox {
    int left, right, top, bottom;
};

// The common member test after the guards: the target's position (x, y) truncated toward
// zero, then the point (sx, sy) inside the box (whole pixels, inclusive bounds).
inline bool InBox(float x, float y, int sx, int sy, const HitBox& box)
{
    const int ex = int(x), ey = int(y);
    return ex + box.left <= sx && sx <= ex + box.right && ey + box.top <= sy &&
           sy <= ey + box.bottom;
}

}  // namespace HitBoxes
