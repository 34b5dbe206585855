/*
 * Applies one weapon hit to a craft by its Effect's rule: it calls `hit`, adds the award and
 * reports whether the shot is spent.
 */
#include "enemies/CraftDamage.h"

#include "game/ScoreRule.h"
#include "kzGlobals.h"

namespace CraftDamage {

bool Apply(const Effect& e, float* hitPoints, void (*hit)())
{
    switch (e.rule) {
    case Rule::None:
        return false;
    case Rule::Kill:
        hit();
        AddScore(e.points);
        return e.usesShot;
    case Rule::Drain:
        // Once at or below 0 every further hit calls Hit again, drains on and scores again.
        if (hitPoints) {
            *hitPoints -= e.rate * FrameTime;
            if (*hitPoints <= 0.0f) hit();
        }
        AddScore(e.points);
        return true;
    case Rule::Count:
        if (hitPoints) {
            *hitPoints += 1.0f;
            // Example: 24 hit points become 25 and reach CountLimit, so hit() and the award
            // follow; below the limit nothing is scored.
            if (*hitPoints >= CountLimit) {
                hit();
                AddScore(e.points);
            }
        }
        return e.usesShot;
    case Rule::Boss:
        hit();
        AddScore(e.points);
        // Drained after hit() runs; nothing here ends the boss.
        if (hitPoints) *hitPoints -= e.rate * FrameTime;
        return true;
    }
    // Reached only for a rule value outside the enum.
    return false;
}

}  // namespace CraftDamage
