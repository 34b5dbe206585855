// The tunnel map: its builder against the formulas point by point, its refusals and
// undefined points, and the map blit's wrapping and bounds.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <numbers>

#include "kzdraw_fixture.h"
#include "library/kzDrawMap.h"

namespace {

class Tunnel : public KzDisplay {
protected:
    Tunnel() : KzDisplay(64, 48) {}
};

// One point straight from the formulas: (u, v), or (0, 0) where undefined.
kzDraw::MapEntry Expected(const kzDraw::MapShape& s, int i, int j, int cx, int cy)
{
    const int dx = j - cx, dy = i - cy, ax = std::abs(dx), ay = std::abs(dy);
    const float distances[7] = {float(std::sqrt(double(dx * dx + dy * dy))), float(std::max(ax, ay)), float(ax + ay) / 2.0f,
                                float(std::min(ax, ay)), float(ax), float(ay), float(cx)};
    const int sides = std::max(s.sides == -1 ? 8 : s.sides, 2);
    const float K = float(s.textureHeight / (2 * std::tan(std::numbers::pi / sides / 2)));
    const float divisors[6] = {32.0f, float(ay + 1) / 10.0f, float(ax + 1) / 10.0f, float(std::max(ax, ay)),
                               float(ax + ay) / 2.0f, float(std::min(ax, ay))};
    const float D = distances[s.distanceKind], divisor = divisors[s.depthKind];
    if (D == 0 || divisor == 0) return {};
    const float J = std::fabs(K / divisor), R = float(std::sqrt(double(cx * cx + cy * cy)));
    long u = long(std::atan2(double(dy), double(dx)) * s.textureWidth / (2 * std::numbers::pi));
    long v = long(double(J) * (double(R) - double(D)) / double(D));
    while (u < 0) u += s.textureWidth;
    while (v < 0) v += s.textureHeight;
    return kzDraw::MapEntry{uint16_t(u % s.textureWidth), uint16_t(v % s.textureHeight)};
}

}  // namespace

TEST_F(Tunnel, MapFollowsTheFormulas)
{
    using S = kzDraw::MapShape;
    for (const S& s : {S{256, 256, 64, 48}, S{128, 64, 40, 30, 10, 5, 4, 0, 1, 0}, S{100, 90, 33, 21, -1, -1, 6, 0, 2, 4},
                       S{64, 64, 30, 20, -1, -1, 3, 0, 3, 5}, S{64, 64, 30, 20, -1, -1, 8, 0, 4, 2},
                       S{64, 64, 30, 20, -1, -1, 8, 0, 5, 1}, S{64, 64, 30, 20, -1, -1, 8, 0, 6, 3},
                       S{64, 64, 30, 20, -1, -1, 8, 3, 0, 0}, S{64, 64, 30, 20, -1, -1, 8, 4, 0, 0},
                       S{64, 64, 30, 20, -2, 25, 8, 0, 0, 0},  // only -1 means the middle
                       S{64, 64, 30, 20, -1, -1, 1, 0, 0, 0}, S{64, 64, 30, 20, -1, -1, 0, 0, 0, 0}}) {  // 2 sides
        ASSERT_TRUE(kzDraw::BuildEffectMap(kzDraw::TunnelMap, s));
        int cx = s.centreX == -1 ? s.mapWidth / 2 : s.centreX, cy = s.centreY == -1 ? s.mapHeight / 2 : s.centreY;
        if (s.centreMotion == 3) cx = s.mapWidth;
        if (s.centreMotion == 4) cx = 0;
        for (int i = 0; i < s.mapHeight; ++i) {
            if (s.centreMotion == 3) cx = std::max(cx - 1, 0);
            if (s.centreMotion == 4) cx = std::min(cx + 1, s.mapWidth);
            for (int j = 0; j < s.mapWidth; ++j) {
                const kzDraw::MapEntry want = Expected(s, i, j, cx, cy);
                const kzDraw::MapEntry got = kzDraw::TunnelMap.entries[size_t(i * s.mapWidth + j)];
                ASSERT_EQ(got.u, want.u) << s.distanceKind << "/" << s.depthKind << " at " << j << "," << i;
                ASSERT_EQ(got.v, want.v) << s.distanceKind << "/" << s.depthKind << " at " << j << "," << i;
            }
        }
    }
}

// The plain circular tunnel: u runs once around the centre, 0 straight right of it and half
// the width straight left; v grows toward the centre.
TEST_F(Tunnel, CircleRunsAroundTheCentre)
{
    kzDraw::MakeTunnelMap(256, 256, 64, 48, -1, -1, -1, 0, 0, 0);
    const auto at = [](int j, int i) { return kzDraw::TunnelMap.entries[size_t(i * 64 + j)]; };
    EXPECT_EQ(at(40, 24).u, 0);
    EXPECT_EQ(at(10, 24).u, 128);
    EXPECT_EQ(at(32, 40).u, 64);  // straight down: a quarter turn (y grows downward)
    EXPECT_GT(at(34, 24).v, at(50, 24).v);
    EXPECT_EQ(at(32, 24).u, 0);  // the centre itself is undefined
    EXPECT_EQ(at(32, 24).v, 0);
    // Centre motion 1: row i has the centre on row mapHeight - i - 1, so dy = 2i - 47.
    kzDraw::MakeTunnelMap(256, 256, 64, 48, -1, -1, -1, 1, 5, 0);
    for (int i = 0; i < 48; ++i)
        EXPECT_EQ(at(3, i).v, Expected(kzDraw::MapShape{256, 256, 64, 48, -1, -1, -1, 1, 5, 0}, i, 3, 32, 48 - i - 1).v) << i;
    // Centre motion 2: column j has the centre on column mapWidth - j - 1 in every row.
    kzDraw::MakeTunnelMap(256, 256, 64, 48, -1, -1, -1, 2, 4, 0);
    for (int j = 0; j < 64; ++j)
        EXPECT_EQ(at(j, 7).v, Expected(kzDraw::MapShape{256, 256, 64, 48, -1, -1, -1, 2, 4, 0}, 7, j, 64 - j - 1, 24).v) << j;
}

// A centre sliding left (motion 3) stops at column 0 and one sliding right (motion 4) at the
// map's width, after which every row is that of a still centre there.
TEST_F(Tunnel, SlidingCentresStopAtTheMapsSides)
{
    using S = kzDraw::MapShape;
    struct Case {
        const char* what;
        S shape, same;
        int fromRow;
    };
    const Case cases[] = {
        // 10 wide, 30 tall: from column 10 one a row, at 0 from row 9 on.
        {"motion 3 stops at 0", S{64, 64, 10, 30, -1, -1, 8, 3}, S{64, 64, 10, 30, 0, -1, 8}, 9},
        // From column 0 one a row, at 10 from row 9 on.
        {"motion 4 stops at the width", S{64, 64, 10, 30, -1, -1, 8, 4}, S{64, 64, 10, 30, 10, -1, 8}, 9},
    };
    static kzDraw::EffectMap plain;  // too large for the stack
    for (const Case& c : cases) {
        ASSERT_TRUE(kzDraw::BuildEffectMap(plain, c.same));
        ASSERT_TRUE(kzDraw::BuildEffectMap(kzDraw::TunnelMap, c.shape));
        for (int i = c.fromRow; i < c.shape.mapHeight; ++i)
            for (int j = 0; j < c.shape.mapWidth; ++j) {
                const size_t at = size_t(i * c.shape.mapWidth + j);
                ASSERT_EQ(kzDraw::TunnelMap.entries[at].u, plain.entries[at].u) << c.what << " at " << j << "," << i;
                ASSERT_EQ(kzDraw::TunnelMap.entries[at].v, plain.entries[at].v) << c.what << " at " << j << "," << i;
            }
    }
}

TEST_F(Tunnel, RefusedMapsLeaveTheTableAlone)
{
    kzDraw::MakeTunnelMap(32, 16, 20, 10, -1, -1, -1, 0, 0, 0);
    static kzDraw::EffectMap before;  // too large for the stack
    before = kzDraw::TunnelMap;
    using S = kzDraw::MapShape;
    for (const S& s : {S{0, 16, 20, 10}, S{32, -1, 20, 10}, S{70000, 16, 20, 10}, S{32, 16, 801, 600},
                       S{32, 16, 100000, 100000}, S{32, 16, -20, 10}})
        EXPECT_FALSE(kzDraw::BuildEffectMap(kzDraw::TunnelMap, s));
    EXPECT_EQ(kzDraw::TunnelMap.textureWidth, 32);
    EXPECT_EQ(kzDraw::TunnelMap.mapWidth, 20);
    EXPECT_EQ(std::memcmp(&before, &kzDraw::TunnelMap, sizeof before), 0);
    EXPECT_TRUE(kzDraw::BuildEffectMap(kzDraw::TunnelMap, S{32, 16, 800, 600}));
    // Kinds outside their ranges leave every point undefined: (0, 0).
    ASSERT_TRUE(kzDraw::BuildEffectMap(kzDraw::TunnelMap, S{32, 16, 20, 10, -1, -1, -1, 0, 7, 0}));
    ASSERT_TRUE(kzDraw::BuildEffectMap(kzDraw::TunnelMap, S{32, 16, 20, 10, -1, -1, -1, 0, 0, -1}));
    for (int i = 0; i < 200; ++i) EXPECT_EQ(kzDraw::TunnelMap.entries[size_t(i)].u + kzDraw::TunnelMap.entries[size_t(i)].v, 0);
}

TEST_F(Tunnel, BlitWrapsTheOffsetsAndStaysOnTheScreen)
{
    const int tw = 16, th = 8;
    const int texture = Sprite(20, 10, [](int x, int y) { return Mark(x, y); });
    kzDraw::MakeTunnelMap(tw, th, 30, 20, -1, -1, -1, 0, 0, 0);
    const auto entry = [](int j, int i) { return kzDraw::TunnelMap.entries[size_t(i * 30 + j)]; };
    struct Case {
        int x, y, offsetU, offsetV;
    };
    for (const Case c : {Case{0, 0, 0, 0}, Case{5, 4, 3, 5}, Case{5, 4, tw + 3, 5 - 2 * th}, Case{-7, 35, -1, -100},
                         Case{50, -9, INT32_MIN, INT32_MAX}}) {
        FillBack(0x0101);
        ASSERT_EQ(kzDraw::BltTunnel(c.x, c.y, c.offsetU, c.offsetV, texture), 1);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int j = x - c.x, i = y - c.y;
                uint16_t want = 0x0101;
                if (j >= 0 && j < 30 && i >= 0 && i < 20) {
                    const int u = int(((int64_t(entry(j, i).u) + c.offsetU) % tw + tw) % tw);
                    const int v = int(((int64_t(entry(j, i).v) + c.offsetV) % th + th) % th);
                    want = Mark(u, v);
                }
                ASSERT_EQ(Back(x, y), want) << c.x << "," << c.y << " at " << x << "," << y;
            }
    }
    // A texture of exactly the map's texture size is drawn.
    const int exact = Sprite(tw, th, [](int x, int y) { return Mark(x, y); });
    FillBack(0x0101);
    ASSERT_EQ(kzDraw::BltTunnel(0, 0, 0, 0, exact), 1);
    EXPECT_EQ(Back(3, 3), Mark(entry(3, 3).u, entry(3, 3).v));
    // A texture smaller than the map's texture size draws nothing.
    const int small = Sprite(15, 8, [](int x, int y) { return Mark(x, y); });
    FillBack(0x0101);
    EXPECT_EQ(kzDraw::BltTunnel(0, 0, 0, 0, small), 1);
    EXPECT_EQ(Back(3, 3), 0x0101);
}
