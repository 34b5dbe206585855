// kzDraw effect maps: a texture position (u, v) for every pixel of a map area, computed once
// (the trigonometry), then drawn every frame by looking a texture up at those positions plus
// two scroll offsets. The tunnel effect keeps its map in TunnelMap; any other map (a polar
// map of another build) is an EffectMap of its own, built and drawn by the same two routines.
#pragma once
#include <array>
#include <cstdint>

namespace kzDraw {

struct MapEntry {
    uint16_t u = 0, v = 0;  // inside the texture: 0..textureWidth-1, 0..textureHeight-1
};
// The largest map: the largest screen of the three builds.
inline constexpr int EffectMapCapacity = 800 * 600;

struct EffectMap {
    int textureWidth = 0, textureHeight = 0;  // 0: nothing built yet
    int mapWidth = 0, mapHeight = 0;
    std::array<MapEntry, EffectMapCapacity> entries{};  // row i, column j at i * mapWidth + j
};

// How a map is shaped. centreX, centreY: -1 the map's middle. sides: the tunnel's number of
// sides, -1 for 8, at least 2. centreMotion: 0 still, 1 the centre climbs a row per row,
// 2 it moves a column left per column, 3 and 4 it slides left or right a column per row.
// distanceKind 0..6: circle, square, diamond, cross, vertical walls, horizontal walls, the
// centre's x. depthKind 0..5: how the depth scale follows the offsets.
struct MapShape {
    int textureWidth, textureHeight, mapWidth, mapHeight;
    int centreX = -1, centreY = -1, sides = -1;
    int centreMotion = 0, distanceKind = 0, depthKind = 0;
};

// Fills `map` for `shape`. Points whose position is undefined (the centre itself, a zero
// depth divisor, a kind outside its range) store (0, 0). Refused, leaving the map as it was:
// a texture size outside 1..65535, a negative map size, or more points than the capacity.
bool BuildEffectMap(EffectMap& map, const MapShape& shape);
// Draws `map` with its top-left corner at (x, y) of the back buffer: every point takes the
// texture pixel (counted from the slot surface's top-left corner) at its (u, v) plus the
// offsets, wrapped to the texture size. No transparency, no clip rectangle; only points on
// the back buffer are written. 1: drawn (or nothing to draw: no map yet, or a texture
// smaller than the map's texture size); 0: no picture or a lock failed.
int DrawEffectMap(const EffectMap& map, int x, int y, int offsetU, int offsetV, int slot);

extern EffectMap TunnelMap;
void MakeTunnelMap(int textureWidth, int textureHeight, int mapWidth, int mapHeight, int centreX,
                   int centreY, int sides, int centreMotion, int distanceKind, int depthKind);
// Moving offsetV makes the texture rush along the tunnel, offsetU turns it.
int BltTunnel(int x, int y, int offsetU, int offsetV, int slot);

}  // namespace kzDraw
