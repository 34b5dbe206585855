#include "app/CommonObjects.h"

#include <array>

#include "app/SceneEnding.h"
#include "enemies/EnemyPools.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "kzSystem.h"
#include "player/LockOn.h"
#include "player/PlayerReset.h"

namespace CommonObjects {
namespace {

// The per-stage game values, in the order the reset writes them.
void GameValues()
{
    StageFrame = 0;
    ShipVX = ShipVY = 0.0f;
    MainShotTimer = SubShotTimer = 0;
    RespawnGrace = 0;
    RespawnGraceFrames = 0;
    MainShotReady = SubShotReady = 1;
    BombRunning = 0;
    BombFrame = 0;
    TimeLeft = 800;
    ScrollPos = 0.0f;
    PlayerAlive = 1;
    GameOver = 0;
    // The earlier build keeps the ship type its caller chose.
    if (Build().kind != BuildKind::Classic) ShipType = 2;
    Paused = 0;
    ContinuePrompt = 0;
    TimeLimitOn = 0;
    ControlLock = 0;
    // A new stage or game starts with the game-over timer unarmed: one left expired by an
    // earlier game over would send the next game's first stage frame back to the title.
    kzSystem::InitWait(1);
}

std::span<const Pools::View> NoPools() { return {}; }

// Each owner's reset, in the order the pass covers them, after the seeding. Random
// animation phases are drawn in this order, so it is part of the game. The lock-on sight,
// the bosses' lock points, the lock lasers and the ending slides join at their places.
const std::array manifest{
    Pools::Group{"power item", &PowerItem::Reset, &PowerItem::PoolViews},
    Pools::Group{"game values", &GameValues, &NoPools},
    Pools::Group{"lock-on sight", &LockSight::Reset, &LockSight::PoolViews},
    Pools::Group{"lock markers", &Enemies::ResetMarkers, &Enemies::MarkerViews},
    Pools::Group{"boss lock points and lock lasers", &LockLasers::ResetPointsAndLasers,
                 &LockLasers::PoolViews},
    Pools::Group{"player objects", &Player::ResetPools, &Player::PoolViews},
    Pools::Group{"ending slides", &EndingSlidesBuild::Reset, &EndingSlidesBuild::PoolViews},
    Pools::Group{"enemy kinds and large craft", &Enemies::ResetPools, &Enemies::PoolViews},
};

}  // namespace

std::span<const Pools::Group> Manifest() { return manifest; }

void Reset()
{
    GameRandom::SeedFromTime();
    for (const Pools::Group& g : manifest) g.reset();
}

}  // namespace CommonObjects
