// The earlier library's polar map: built on the shared effect-map builder, in a table of its own.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "builds/classic/PolarMap.h"

namespace {

using kzDraw::PolarMap;

const kzDraw::MapEntry& At(int column, int row) { return PolarMap.entries[size_t(row * PolarMap.mapWidth + column)]; }

TEST(PolarMap, DefaultsTurnAroundTheMiddleAndDeepenTowardIt)
{
    kzDraw::MakePolarMap(256, 256, 640, 480, -1, -1, -1, 0, 0, 0);
    ASSERT_EQ(PolarMap.mapWidth, 640);
    ASSERT_EQ(PolarMap.mapHeight, 480);
    EXPECT_EQ(At(400, 240).u, 0);              // right of the centre
    EXPECT_NEAR(At(200, 240).u, 128, 1);       // left of it
    EXPECT_EQ(At(320, 240).u, 0);              // the centre itself: (0, 0)
    EXPECT_EQ(At(320, 240).v, 0);
    for (const kzDraw::MapEntry& e : PolarMap.entries) {
        ASSERT_LT(e.u, 256);
        ASSERT_LT(e.v, 256);
    }
}

// The halves and tenths of metric 2 and depth rules 1, 2 and 4 are fractions: next to the
// centre they give a depth, not a division by zero, and they follow the formulas exactly.
TEST(PolarMap, HalvesAndTenthsAreFractions)
{
    struct Case {
        int metric, rule;
        int dx, dy;  // from the centre of a 100 x 100 map
    };
    const Case cases[] = {{2, 0, 1, 0}, {0, 1, 5, 3}, {0, 2, 3, 5}, {0, 4, 1, 0}, {2, 4, 0, 1}};
    const float base = float(64.0 / (2.0 * std::tan(std::numbers::pi / 8.0 / 2.0)));
    const float rim = float(std::sqrt(50.0 * 50.0 + 50.0 * 50.0));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "metric " << c.metric << " rule " << c.rule << " at " << c.dx << "," << c.dy);
        kzDraw::MakePolarMap(64, 64, 100, 100, -1, -1, -1, 0, c.metric, c.rule);
        const float ax = float(std::abs(c.dx)), ay = float(std::abs(c.dy));
        const float distance = c.metric == 2 ? (ax + ay) / 2.0f : float(std::sqrt(double(ax * ax + ay * ay)));
        const float divisor = c.rule == 0 ? 32.0f : c.rule == 1 ? (ay + 1.0f) / 10.0f : c.rule == 2 ? (ax + 1.0f) / 10.0f : (ax + ay) / 2.0f;
        long v = long(double(base / divisor) * (double(rim) - double(distance)) / double(distance));
        v = ((v % 64) + 64) % 64;
        EXPECT_EQ(At(50 + c.dx, 50 + c.dy).v, v);
    }
}

TEST(PolarMap, OversizedMapsAndEmptyTexturesAreRefused)
{
    kzDraw::MakePolarMap(64, 64, 100, 100, -1, -1, -1, 0, 0, 0);
    struct Case {
        int tw, th, mw, mh;
    };
    const Case refused[] = {{64, 64, 1000, 1000}, {0, 64, 100, 100}, {64, -5, 100, 100}, {64, 64, -1, 100}};
    for (const Case& c : refused) {
        kzDraw::MakePolarMap(c.tw, c.th, c.mw, c.mh, -1, -1, -1, 0, 0, 0);
        EXPECT_EQ(PolarMap.mapWidth, 100);
        EXPECT_EQ(PolarMap.textureWidth, 64);
    }
    // Rule 3 divides by the larger offset: zero on the centre pixel, which stores (0, 0).
    kzDraw::MakePolarMap(64, 64, 100, 100, -1, -1, -1, 0, 1, 3);
    EXPECT_EQ(At(50, 50).u, 0);
    EXPECT_EQ(At(50, 50).v, 0);
}

}  // namespace
