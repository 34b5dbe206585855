// The bosses' launch tests: the stage PlayerStage leaves, one fixed random sequence, the ship
// out of play, and every stage's boss at (BossX, BossY), where its muzzles are counted from.
#pragma once
#include "enemies/BossRecords.h"
#include "game/GameRandom.h"
#include "player_fixture.h"
#include "stages/Bosses.h"

inline constexpr float BossX = 200.0f, BossY = 100.0f;

class BossLaunchStage : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        GameRandom::Seed(5);
        PlayerAlive = 0;
        for (int stage = 1; stage <= 8; ++stage) {
            BossState& b = Bosses::OfStage(stage)->state;
            b.x = BossX;
            b.y = BossY;
        }
    }
};
