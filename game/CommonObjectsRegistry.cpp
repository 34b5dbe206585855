/*
 * Reads and writes any pool's records through the byte offsets a View holds, so one routine serves
 * every record layout. Read widens an int or float position to double and copies the in-play flag
 * when there is one; Disturb writes the fixed place (300, 200) and sets that flag to 1.
 */
#include "game/CommonObjectsRegistry.h"

#include <cstring>

namespace Pools {

Slot View::Read(int i) const
{
    // Record i starts i strides past base; i is not checked against count, so callers keep it in
    // 0..count-1.
    const char* rec = static_cast<const char*>(base) + std::size_t(i) * stride;
    Slot s{};
    if (integerPosition) {
        int x, y;
        std::memcpy(&x, rec + xAt, sizeof x);
        std::memcpy(&y, rec + yAt, sizeof y);
        s.x = x;
        s.y = y;
    } else {
        float x, y;
        std::memcpy(&x, rec + xAt, sizeof x);
        std::memcpy(&y, rec + yAt, sizeof y);
        s.x = x;
        s.y = y;
    }
    // With no flag, active stays 0 from the value-initialised Slot.
    if (activeAt != NoFlag) std::memcpy(&s.active, rec + activeAt, sizeof s.active);
    return s;
}

void View::Disturb(int i) const
{
    char* rec = static_cast<char*>(base) + std::size_t(i) * stride;
    const int one = 1;
    if (integerPosition) {
        const int x = 300, y = 200;
        std::memcpy(rec + xAt, &x, sizeof x);
        std::memcpy(rec + yAt, &y, sizeof y);
    } else {
        const float x = 300.0f, y = 200.0f;
        std::memcpy(rec + xAt, &x, sizeof x);
        std::memcpy(rec + yAt, &y, sizeof y);
    }
    if (activeAt != NoFlag) std::memcpy(rec + activeAt, &one, sizeof one);
}

}  // namespace Pools
