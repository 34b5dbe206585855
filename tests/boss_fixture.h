// A stage in progress for the boss tests: a headless display, fresh pools and new-game
// values, a frame time that adds up exactly (1/64 s), the ship at rest out of every boss's way.
#pragma once
#include <gtest/gtest.h>

#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/Shell.h"
#include "app/StageObjects.h"
#include "enemies/BossRecords.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "headless_game.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystemInternal.h"

class BossStage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(11), 1);
        // Handles of their own, so the blits of each picture can be told apart (no picture
        // is loaded: the blits are only watched).
        int slot = 400;
        for (int* handle : {&ImgBOSS1, &ImgBOSS2, &ImgBOSS3, &ImgZBAK3B, &ImgZBAK4B, &ImgBBAK1,
                             &ImgZBAK1B, &ImgVAL2024, &ImgVAL201, &ImgDropShot, &ImgHLB1, &ImgHLB11,
                             &ImgHLBT1, &ImgBLZ1, &ImgBLZ2, &ImgBLZ3, &ImgBLZS1_1, &ImgBLZS1_2,
                             &ImgBLZS1_3, &ImgBLZS10, &ImgBSLZ2, &ImgShipLaunch1, &ImgShipLaunch2,
                             &ImgBoss4Body, &ImgBoss5Body, &ImgBoss5Intro, &ImgBoss6Body, &ImgBoss7Body,
                             &ImgBoss8Body, &ImgLockMarker})
            *handle = slot++;
        Restart();
    }
    void TearDown() override
    {
        kzDraw::ReleaseAll();
        SelectBuild(WindowedSettings);
    }
    // A new game's pools and values in the build in force.
    static void Restart()
    {
        CommonObjects::Reset();
        StageObjects::Reset();
        Game::Reset();
        CourseEndStage1 = CourseEndStage2 = 0;
        CourseEndStage3 = 1;
        DifficultyLevel = 1;
        DifficultyMode = 0;
        TransitionLevel = TransitionStep = TransitionKind = 0;
        FrameTime = 1.0f / 64.0f;
        PlayerX = 0.0f;
        PlayerY = 400.0f;
        PlayerAlive = 1;
    }
};
