// The later stages' kinds, whose routines the stages 1 to 3 already move and draw in their
// places (the lock-on lasers beside them are the player's: player/LockOn.h).
#pragma once

#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemySwoopers.h"
