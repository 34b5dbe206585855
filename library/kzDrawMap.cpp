// Effect maps: the tunnel's texture positions, built once and drawn every frame.
#include "kzDrawMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>

#include "kzDraw.h"
#include "kzDrawLocked.h"

namespace kzDraw {

// Holds the tunnel's map for MakeTunnelMap and BltTunnel. Until it is first built, its
// textureWidth is 0, so BltTunnel draws nothing and returns 1. The array has 480000 four-byte
// entries (1,920,000 bytes), so the map sits in static storage.
EffectMap TunnelMap;

namespace {

// The distance of (dx, dy) from the centre by kind; false for a kind outside 0..6.
bool Distance(int kind, int dx, int dy, int cx, float& d)
{
    // Kind 0 squares in double, so large offsets cannot overflow int. Example dx = 3, dy = -4:
    // kind 0 gives 5, 1 gives 4, 2 gives 3.5, 3 gives 3, 4 gives 3, 5 gives 4. Kind 6 ignores the
    // offsets, so it only changes where the centre moves.
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (kind) {
    case 0: d = float(std::sqrt(double(dx) * dx + double(dy) * dy)); return true;
    case 1: d = float(std::max(ax, ay)); return true;
    case 2: d = float(ax + ay) / 2.0f; return true;
    case 3: d = float(std::min(ax, ay)); return true;
    case 4: d = float(ax); return true;
    case 5: d = float(ay); return true;
    case 6: d = float(cx); return true;
    default: return false;
    }
}

// The depth divisor by kind (the scale is K / divisor); false for a kind outside 0..5. The
// halves and tenths are fractions, so only kinds 3 and 5 (and the centre) divide by zero.
bool DepthDivisor(int kind, int dx, int dy, float& divisor)
{
    // Example dx = 5, dy = -2: kind 1 gives 0.3, 2 gives 0.6, 3 gives 5, 4 gives 3.5, 5 gives 2.
    // Kinds 1 and 2 add 1 first, so they never reach zero.
    const int ax = std::abs(dx), ay = std::abs(dy);
    switch (kind) {
    case 0: divisor = 32.0f; return true;
    case 1: divisor = float(ay + 1) / 10.0f; return true;
    case 2: divisor = float(ax + 1) / 10.0f; return true;
    case 3: divisor = float(std::max(ax, ay)); return true;
    case 4: divisor = float(ax + ay) / 2.0f; return true;
    case 5: divisor = float(std::min(ax, ay)); return true;
    default: return false;
    }
}

// A value wrapped into 0..size-1 (size > 0).
int Wrap(int64_t value, int size)
{
    // C++ % keeps the dividend's sign, so a negative remainder is lifted by size: Wrap(-3, 8) is
    // -3 + 8 = 5.
    const int64_t m = value % size;
    return int(m < 0 ? m + size : m);
}

// One point of the map; (0, 0) where the position is undefined.
MapEntry Point(const MapShape& s, float depthBase, int dx, int dy, int cx, int cy)
{
    float d = 0.0f, divisor = 0.0f;
    if (!Distance(s.distanceKind, dx, dy, cx, d) || !DepthDivisor(s.depthKind, dx, dy, divisor))
        return {};
    // Checked before dividing, so the centre and a zero divisor give (0, 0) rather than an
    // infinity.
    if (d == 0.0f || divisor == 0.0f) return {};
    const float depth = std::fabs(depthBase / divisor);
    const float rim = float(std::sqrt(double(cx) * cx + double(cy) * cy));
    // atan2 gives -pi..pi, so u spans about -textureWidth/2..textureWidth/2 before wrapping. With
    // width 256, a point straight above the centre gives trunc(-pi/2 x 256 / 2pi) = -64, which
    // wraps to 192.
    const double u = std::trunc(std::atan2(double(dy), double(dx)) * s.textureWidth / (2.0 * std::numbers::pi));
    const double v = std::trunc(double(depth) * (double(rim) - double(d)) / double(d));
    // Keeps the int64 conversion below defined: a non-finite or huge v would make it undefined.
    if (!std::isfinite(v) || std::fabs(v) > 1e15) return {};
    return MapEntry{uint16_t(Wrap(int64_t(u), s.textureWidth)), uint16_t(Wrap(int64_t(v), s.textureHeight))};
}

}  // namespace

bool BuildEffectMap(EffectMap& map, const MapShape& s)
{
    // Every check comes before the first write, so a refused shape leaves the map untouched.
    if (s.textureWidth < 1 || s.textureHeight < 1 || s.textureWidth > 65535 || s.textureHeight > 65535)
        return false;
    if (s.mapWidth < 0 || s.mapHeight < 0 || int64_t(s.mapWidth) * s.mapHeight > EffectMapCapacity)
        return false;
    map.textureWidth = s.textureWidth;
    map.textureHeight = s.textureHeight;
    map.mapWidth = s.mapWidth;
    map.mapHeight = s.mapHeight;
    const int mw = s.mapWidth, mh = s.mapHeight;
    int cx = s.centreX == -1 ? mw / 2 : s.centreX;
    int cy = s.centreY == -1 ? mh / 2 : s.centreY;
    // For 8 sides, tan(pi/16) is about 0.199, so depthBase is about 2.51 x textureHeight. For 2
    // sides, tan(pi/4) = 1 gives textureHeight / 2.
    const int sides = std::max(s.sides == -1 ? 8 : s.sides, 2);
    const float depthBase =
        float(double(s.textureHeight) / (2.0 * std::tan(std::numbers::pi / sides / 2.0)));
    // The starting centres are chosen so the per-row steps below give: motion 1, cy = mh-1-i on
    // row i; motion 3, cx = mw-1 on the first row, falling to 0 and staying there; motion 4, cx =
    // 1 on the first row, rising to mw.
    switch (s.centreMotion) {
    case 1: cy = mh; break;
    case 3: cx = mw; break;
    case 4: cx = 0; break;
    default: break;
    }
    for (int i = 0; i < mh; ++i) {
        switch (s.centreMotion) {
        case 1: --cy; break;
        case 2: cx = mw; break;
        case 3: cx = std::max(cx - 1, 0); break;
        case 4: cx = std::min(cx + 1, mw); break;
        default: break;
        }
        MapEntry* row = map.entries.data() + int64_t(i) * mw;
        for (int j = 0; j < mw; ++j) {
            // Motion 2 restarts cx at mw on every row, so column j uses cx = mw-1-j and dx =
            // 2j-mw+1. The moving cx also changes rim and kind 6's distance.
            if (s.centreMotion == 2) --cx;
            row[j] = Point(s, depthBase, j - cx, i - cy, cx, cy);
        }
    }
    return true;
}

int DrawEffectMap(const EffectMap& map, int x, int y, int offsetU, int offsetV, int slot)
{
    pf::Surface* texture = SlotSurface(slot);
    pf::Surface* back = BackBuffer;
    if (!texture || !back) return 0;
    const int tw = map.textureWidth, th = map.textureHeight;
    // Checked again because a map filled by other means may break BuildEffectMap's limits.
    if (tw < 1 || th < 1 || map.mapWidth < 0 || map.mapHeight < 0 ||
        int64_t(map.mapWidth) * map.mapHeight > EffectMapCapacity)
        return 1;
    // A texture at least the map's texture size keeps every wrapped (u, v) lookup inside the
    // surface.
    if (pf::surfaceWidth(texture) < tw || pf::surfaceHeight(texture) < th) return 1;
    // The map's points that land on the back buffer.
    const int64_t i0 = std::max<int64_t>(0, -int64_t(y)), j0 = std::max<int64_t>(0, -int64_t(x));
    const int64_t i1 = std::min<int64_t>(map.mapHeight, int64_t(pf::surfaceHeight(back)) - y);
    const int64_t j1 = std::min<int64_t>(map.mapWidth, int64_t(pf::surfaceWidth(back)) - x);
    // Offsets brought into 0..size-1 once, so every point needs one compare, not a remainder.
    const int du = Wrap(offsetU, tw), dv = Wrap(offsetV, th);
    const bool ok = detail::WithLocks(texture, back, [&](const pf::PixelView& src, const pf::PixelView& dst) {
        for (int64_t i = i0; i < i1; ++i) {
            const MapEntry* e = map.entries.data() + i * map.mapWidth;
            uint16_t* dp = dst.row(int(y + i));
            for (int64_t j = j0; j < j1; ++j) {
                int u = e[j].u + du, v = e[j].v + dv;
                if (u >= tw) u -= tw;
                if (v >= th) v -= th;
                // Only a map filled by other means than BuildEffectMap can hold more.
                if (u >= tw) u %= tw;
                if (v >= th) v %= th;
                // Rows are reached through pitchBytes, because a row can be longer than its width
                // in pixels.
                dp[x + j] = reinterpret_cast<const uint16_t*>(src.bits + int64_t(v) * src.pitchBytes)[u];
            }
        }
    });
    return ok ? 1 : 0;
}

void MakeTunnelMap(int textureWidth, int textureHeight, int mapWidth, int mapHeight, int centreX,
                   int centreY, int sides, int centreMotion, int distanceKind, int depthKind)
{
    // BuildEffectMap's result is dropped, so a refused shape leaves TunnelMap as it was.
    BuildEffectMap(TunnelMap, MapShape{textureWidth, textureHeight, mapWidth, mapHeight, centreX,
                                       centreY, sides, centreMotion, distanceKind, depthKind});
}

int BltTunnel(int x, int y, int offsetU, int offsetV, int slot)
{
    return DrawEffectMap(TunnelMap, x, y, offsetU, offsetV, slot);
}

}  // namespace kzDraw
