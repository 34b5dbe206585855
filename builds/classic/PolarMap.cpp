#include "builds/classic/PolarMap.h"

namespace kzDraw {

EffectMap PolarMap;

void MakePolarMap(int textureWidth, int textureHeight, int mapWidth, int mapHeight, int centreX,
                  int centreY, int divisor, int centreMotion, int distanceMetric, int depthRule)
{
    // The same shape as the tunnel's, kept in a table of its own.
    BuildEffectMap(PolarMap, {textureWidth, textureHeight, mapWidth, mapHeight, centreX, centreY, divisor,
                              centreMotion, distanceMetric, depthRule});
}

}  // namespace kzDraw
