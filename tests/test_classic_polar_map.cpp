// The earlier library's polar map: built on the shared effect-map builder, in a table of its own.
#include <gtest/gtest.h>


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
