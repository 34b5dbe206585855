// Empty Move and Draw of the kinds that wait for their own units (LaterKinds.h). When a kind
// gets its unit, its line goes from here.
#include "enemies/LaterKinds.h"

#define LATER_KIND(Kind)  \
    void Kind::Move(int) {} \
    void Kind::Draw(int) {}

LATER_KIND(LockLaserK02)
LATER_KIND(LockLaserK03)
LATER_KIND(LockLaserK10)
LATER_KIND(LockLaserK11)
LATER_KIND(LockLaserK13)
LATER_KIND(LockLaserK14)
LATER_KIND(LockLaserK19)
LATER_KIND(LockLaserW1)
LATER_KIND(LockLaserM1)
LATER_KIND(LockLaserM2)
LATER_KIND(LockLaserM3)
LATER_KIND(LockLaserM4)
LATER_KIND(BossLockLaser1A)
LATER_KIND(BossLockLaser1B)
LATER_KIND(BossLockLaser2A)
LATER_KIND(BossLockLaser2B)
LATER_KIND(BossLockLaser3A)
LATER_KIND(BossLockLaser3B)
