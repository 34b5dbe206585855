// The lock-laser pools of the lockable enemy kinds, in the order every stage draws and moves
// them; each stage adds its own rows around this run.
#pragma once
#include "player/LockOn.h"
#include "stages/StageFrame.h"

namespace Stage {

inline constexpr std::array<LockPool, 10> EnemyLockLasers{
    Lock<&LockLaserK10::Draw, &LockLaserK10::Move>(), Lock<&LockLaserK11::Draw, &LockLaserK11::Move>(),
    Lock<&LockLaserK13::Draw, &LockLaserK13::Move>(), Lock<&LockLaserK14::Draw, &LockLaserK14::Move>(),
    Lock<&LockLaserK19::Draw, &LockLaserK19::Move>(), Lock<&LockLaserW1::Draw, &LockLaserW1::Move>(),
    Lock<&LockLaserM1::Draw, &LockLaserM1::Move>(),   Lock<&LockLaserM2::Draw, &LockLaserM2::Move>(),
    Lock<&LockLaserM3::Draw, &LockLaserM3::Move>(),   Lock<&LockLaserM4::Draw, &LockLaserM4::Move>(),
};

}  // namespace Stage
