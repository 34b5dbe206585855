// The later stages' kinds and the lock-on lasers, whose routines the stages 1 to 3 already
// move and draw in their places.
#pragma once

#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemySwoopers.h"
#include "player/LockOn.h"
