// Routines of kinds whose own units come with the later stages: the stages 1 to 3 already
// move and draw these pools in their places, and nothing launches into them yet. Their
// bodies (LaterKinds.cpp) are empty; a kind's own unit replaces its lines there.
#pragma once

#define LATER_KIND_MOVE_DRAW(Kind) \
    namespace Kind {               \
    void Move(int);                \
    void Draw(int);                \
    }

// Enemy kinds of the later stages and their shot pools.
LATER_KIND_MOVE_DRAW(EnemyK20)
LATER_KIND_MOVE_DRAW(EnemyW2)
LATER_KIND_MOVE_DRAW(EnemyK21)
LATER_KIND_MOVE_DRAW(EnemyW3)
LATER_KIND_MOVE_DRAW(EnemyK21Shot1)
LATER_KIND_MOVE_DRAW(EnemyK21Shot2)
LATER_KIND_MOVE_DRAW(EnemyK21Shot3)
LATER_KIND_MOVE_DRAW(EnemyK21Shot4)
LATER_KIND_MOVE_DRAW(EnemyW3Shot1)
LATER_KIND_MOVE_DRAW(EnemyW3Shot2)
LATER_KIND_MOVE_DRAW(EnemyW3Shot3)
LATER_KIND_MOVE_DRAW(EnemyW3Shot4)
LATER_KIND_MOVE_DRAW(EnemyK09Shot1)
LATER_KIND_MOVE_DRAW(EnemyK09Shot2)
LATER_KIND_MOVE_DRAW(EnemyK09Shot3)
LATER_KIND_MOVE_DRAW(EnemyZ3Shot1)
LATER_KIND_MOVE_DRAW(EnemyZ3Shot2)
LATER_KIND_MOVE_DRAW(EnemyZ4Shot1)
LATER_KIND_MOVE_DRAW(EnemyZ4Shot2)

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
