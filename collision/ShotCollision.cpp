#include "collision/ShotCollision.h"

#include <array>

#include "collision/ShotTargets.h"
#include "game/BuildSettings.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"

namespace ShotCollision {
namespace {

// How an array moves each frame: the signs of its steps, and whether it flies up (retired
// above the field) or right (retired past the right edge).
struct ArrayMotion {
    int xSign, ySign;
    int extraUp;  // array 1 climbs 2 px a frame faster than its step
    bool upward;
};

constexpr std::array<ArrayMotion, ShotArrayCount> Motion{{
    {0, -1, 2, true},    // 1
    {-1, -1, 0, true},   // 2
    {1, -1, 0, true},    // 3
    {1, 0, 0, false},    // 4
    {1, -1, 0, false},   // 5
    {1, 1, 0, false},    // 6
    {-1, -1, 0, true},   // 7
    {1, -1, 0, true},    // 8
    {1, 0, 0, false},    // 9
    {1, -1, 0, false},   // 10
    {1, 1, 0, false},    // 11
    {1, -1, 0, false},   // 12
    {1, 1, 0, false},    // 13
}};

}  // namespace

void Run()
{
    PowerItem::PickUp();
    const int right = Build().fieldRight;
    const std::span<const Target> targets = Targets();
    for (int n = 0; n < Build().shotArrays && n < ShotArrayCount; ++n) {
        const ArrayMotion& m = Motion[n];
        for (PlayerShot& s : ShotArrays[n]) {
            if (s.active == 0) continue;
            s.x += m.xSign * s.dx;
            s.y += m.ySign * s.dy - m.extraUp;
            // Retiring clears only the flag: the shot keeps its last position, and is still
            // tested there in this pass.
            if (m.upward ? s.y < -60 : s.x > right) s.active = 0;
            const PassShot shot{s, n + 1, ColumnOf(n + 1), s.x, s.y};
            for (const Target& t : targets) t.test(shot);
        }
    }
}

}  // namespace ShotCollision
