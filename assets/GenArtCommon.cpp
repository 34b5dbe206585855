/*
 * Routes a sprite name to the painter families and holds two shared looks: a hot colour ramp and a
 * glowing bolt.
 */
#include <cmath>

#include "assets/GenArt.h"

namespace Gen {

bool Paint(std::string_view stem, Image& img)
{
    // The painters are tried in this order and the first that knows the stem stops the chain;
    // false means none knows it.
    return PaintPlayer(stem, img) || PaintEnemy(stem, img) || PaintBoss(stem, img) ||
           PaintShot(stem, img) || PaintEffect(stem, img) || PaintScene(stem, img);
}

// Returns the angle in degrees, for example SlopeDeg(3, 10) is about 16.7.
float SlopeDeg(float rise, float run) { return std::atan2(rise, run) * 180.f / 3.14159265f; }

namespace Look {

Gradient Hot(Color mid)
{
    return {{0.0f, Scale(mid, 0.45f)}, {0.35f, mid}, {0.7f, Mix(mid, Rgb(255, 255, 255), 0.55f)},
            {1.0f, Rgb(255, 255, 250)}};
}

void Bolt(Image& img, float x0, float y0, float x1, float y1, float radius, const Gradient& g, float coreBoost)
{
    Field f(img.w, img.h);
    Streak(f, x0, y0, x1, y1, radius, 0.75f);
    // A narrower second streak in the same field adds a bright core, scaled by coreBoost.
    Streak(f, x0, y0, x1, y1, radius * 0.45f, 0.45f * coreBoost);
    MapField(img, f, g, 0.16f, 6);
}

}  // namespace Look
}  // namespace Gen
