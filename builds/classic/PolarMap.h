// The earlier library's polar effect map: a texture position for every pixel of a map area,
// u around a centre and v a depth from the distance to it, for the map blit to draw with
// turning and rushing offsets. Nothing in the game calls it; the library carried it.
#pragma once
#include "kzDrawMap.h"

namespace kzDraw {

// The one polar map of the library.
extern EffectMap PolarMap;

// Builds PolarMap: texture and map sizes, the centre (-1: the map's middle), the divisor
// (-1: 8, at least 2), the centre's motion 0..4, the distance metric 0..6 and the depth rule
// 0..5. A map larger than the table, or a texture size of 0 or less, is refused and the map
// kept as it was; a point whose formula divides by zero stores (0, 0).
void MakePolarMap(int textureWidth, int textureHeight, int mapWidth, int mapHeight, int centreX,
                  int centreY, int divisor, int centreMotion, int distanceMetric, int depthRule);

}  // namespace kzDraw
