/*
 * Checks that asset paths keep their folder in the windowed build and drop it in the classic
 * build.
 */
#include <gtest/gtest.h>

#include "game/BuildSettings.h"

TEST(BuildSettings, AssetNamesFollowTheBuild)
{
    SelectBuild(WindowedSettings);
    EXPECT_EQ(AssetName("IMAGE/ZBAK1B.BMP"), "IMAGE/ZBAK1B.BMP");
    SelectBuild(ClassicSettings);
    EXPECT_EQ(AssetName("IMAGE/ZBAK1B.BMP"), "ZBAK1B.BMP");
    // Switches back to the windowed build so that later tests start from it.
    SelectBuild(WindowedSettings);
}
