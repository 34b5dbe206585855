// Routines of the later stages' kinds and weapons that the stages 1 to 3 already move and
// draw in their places. The lock lasers' bodies (LaterKinds.cpp) are empty until their own
// unit replaces them.
#pragma once

#define LATER_KIND_MOVE_DRAW(Kind) \
    namespace Kind {               \
    void Move(int);                \
    void Draw(int);                \
    }

// The kinds of the later stages that the stages 1 to 3 already move and draw.
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemySwoopers.h"

// The lock-on lasers of the lockable kinds and of the bosses: nothing in the game launches
// one, so they draw and move nothing yet.
LATER_KIND_MOVE_DRAW(LockLaserK02)
LATER_KIND_MOVE_DRAW(LockLaserK03)
LATER_KIND_MOVE_DRAW(LockLaserK10)
LATER_KIND_MOVE_DRAW(LockLaserK11)
LATER_KIND_MOVE_DRAW(LockLaserK13)
LATER_KIND_MOVE_DRAW(LockLaserK14)
LATER_KIND_MOVE_DRAW(LockLaserK19)
LATER_KIND_MOVE_DRAW(LockLaserW1)
LATER_KIND_MOVE_DRAW(LockLaserM1)
LATER_KIND_MOVE_DRAW(LockLaserM2)
LATER_KIND_MOVE_DRAW(LockLaserM3)
LATER_KIND_MOVE_DRAW(LockLaserM4)
LATER_KIND_MOVE_DRAW(BossLockLaser1A)
LATER_KIND_MOVE_DRAW(BossLockLaser1B)
LATER_KIND_MOVE_DRAW(BossLockLaser2A)
LATER_KIND_MOVE_DRAW(BossLockLaser2B)
LATER_KIND_MOVE_DRAW(BossLockLaser3A)
LATER_KIND_MOVE_DRAW(BossLockLaser3B)

#undef LATER_KIND_MOVE_DRAW
