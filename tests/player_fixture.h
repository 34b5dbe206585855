// A stage-like starting point for the ship's routines: headless input, fresh pools and the
// values a new game and an object reset leave, one frame time that adds up exactly.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>

#include "enemies/EnemyPools.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "headless_layer.h"
#include "library/kzGlobals.h"
#include "platform/pfAutomation.h"
#include "platform/pfInternal.h"
#include "platform/pfWindow.h"
#include "platform_key.h"
#include "player/Player.h"
#include "player/PlayerReset.h"

// A base fixture: BossLaunchStage derives from it, and continue tests can compare against
// ContinueTaken, whose expected values differ from these (Energy 111 against 999 here).
class PlayerStage : public ::testing::Test {
protected:
    // Derived fixtures call this first and then override values, as BossLaunchStage does with
    // PlayerAlive and the random seed.
    void SetUp() override
    {
        UseHeadlessLayer();
        pf::detail::resetEventState();
        SelectBuild(WindowedSettings);
        Enemies::ResetPools();
        Player::ResetPools();
        PowerItem::ResetForNewGame();
        PlayerKeys.fill(0);
        TransitionLevel = 0;
        LeftButtonHeld = RightButtonHeld = LeftDoubleClick = 0;
        KeyboardMode = 1;
        MouseMode = 0;
        ShipType = 2;
        ShipVX = ShipVY = 0.0f;
        MainShotTimer = SubShotTimer = 0;
        MainShotReady = SubShotReady = 1;
        BombRunning = BombFrame = 0;
        PlayerAlive = 1;
        RespawnGrace = RespawnGraceFrames = 0;
        GameOver = Paused = ContinuePrompt = 0;
        Score = 0;
        HighScore = 500;
        BombStock = 5;
        Energy = 999;
        DifficultyLevel = 1;
        DifficultyMode = 0;
        PowerUp1 = PowerUp2 = 0;
        PlayerX = 100.0f;
        PlayerY = 200.0f;
        // One sixty-fourth is a power of two, so frame sums are exact in binary floating point: 64
        // frames add to exactly 1.0.
        FrameTime = 1.0f / 64.0f;
    }
    // SelectBuild changes global state, so a test that picks another build must not leave it for
    // the next one.
    void TearDown() override { SelectBuild(WindowedSettings); }

    // Pushes each key down through the platform with no window procedure, so only the platform's
    // key state changes; keys stay down until Release.
    static void Hold(std::initializer_list<int> keys)
    {
        for (int k : keys) PlatformKey(k, true);
    }
    static void Release(std::initializer_list<int> keys)
    {
        for (int k : keys) PlatformKey(k, false);
    }
};
