// The rows stage 3's script shares with the earlier build's own stage 3 (builds/classic/):
// the large craft's counter blocks, the large craft and low fighters both move and draw, the
// shot pools around the boss's rings (which only the later script has), the lock lasers, the
// item windows and the layers.
#pragma once
#include <array>

#include "enemies/Craft.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "enemies/LaterKinds.h"
#include "game/Background.h"
#include "player/LockOn.h"
#include "stages/LockLaserRows.h"
#include "stages/StageFrame.h"
#include "stages/attacks/BossAttacks.h"

namespace Stage3Rows {

using namespace Stage;

// The counter blocks of the large craft both scripts list (each has its own CraftL5 block).
inline const CraftBlock CraftB1Block{&CraftB1::Record, 20, C<&CraftB1TriBolt1::Tick>, false};
inline const CraftBlock CraftB3Block{&CraftB3::Record, 90, C<&CraftB3TriBolt1::Tick>, false};

// From CraftL5's bolts to the low fighters, after each script's own enemy kinds.
inline constexpr std::array Craft{
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&CraftL5ZigzagBolt2::Move, &CraftL5ZigzagBolt2::Draw>(),
    Kind<&CraftL5::Move, &CraftL5::Draw>(),
    Kind<&CraftL1::Move, &CraftL1::Draw>(),
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    Kind<&CraftL3Laser1::Move, &CraftL3Laser1::Draw>(),
    Kind<&CraftL3::Move, &CraftL3::Draw>(),
    Kind<&CraftL4Laser1::Move, &CraftL4Laser1::Draw>(),
    Kind<&CraftL4::Move, &CraftL4::Draw>(2),
    Kind<&CraftL6Laser1::Move, &CraftL6Laser1::Draw>(),
    Kind<&CraftL6Laser2::Move, &CraftL6Laser2::Draw>(),
    Kind<&CraftL7Laser1::Move, &CraftL7Laser1::Draw>(),
    Kind<&CraftL7Laser2::Move, &CraftL7Laser2::Draw>(),
    Kind<&CraftL8Laser1::Move, &CraftL8Laser1::Draw>(),
    Kind<&CraftL8Laser2::Move, &CraftL8Laser2::Draw>(),
    Kind<&CraftL6::Move, &CraftL6::Draw>(),
    Kind<&CraftL7::Move, &CraftL7::Draw>(),
    Kind<&CraftL8::Move, &CraftL8::Draw>(),
    Kind<&CraftB1::Move, &CraftB1::Draw>(),
    Kind<&CraftB2::Move, &CraftB2::Draw>(),
    Kind<&CraftB3::Move, &CraftB3::Draw>(),
    Kind<&EnemyK04::Move, &EnemyK04::Draw>(),
    Kind<&EnemyK05::Move, &EnemyK05::Draw>(),
};

// The boss's bolts and volleys, moved then drawn.
inline constexpr std::array BossShots{
    Kind<&Boss3TriBolt1::Move, &Boss3TriBolt1::Draw>(),
    Kind<&Boss3TriBolt2::Move, &Boss3TriBolt2::Draw>(),
    Kind<&Boss3TriBolt3::Move, &Boss3TriBolt3::Draw>(),
    Kind<&Boss3AimedVolley7::Move, &Boss3AimedVolley7::Draw>(),
    Kind<&Boss3AimedVolley1::Move, &Boss3AimedVolley1::Draw>(),
    Kind<&Boss3AimedVolley2::Move, &Boss3AimedVolley2::Draw>(),
    Kind<&Boss3AimedVolley3::Move, &Boss3AimedVolley3::Draw>(),
    Kind<&Boss3AimedVolley4::Move, &Boss3AimedVolley4::Draw>(),
    Kind<&Boss3AimedVolley5::Move, &Boss3AimedVolley5::Draw>(),
    Kind<&Boss3AimedVolley6::Move, &Boss3AimedVolley6::Draw>(),
};

// The fighters' and the craft's shots, after the boss's.
inline constexpr std::array CraftShots{
    Kind<&EnemyK04Shot1::Move, &EnemyK04Shot1::Draw>(),
    Kind<&EnemyK05Shot1::Move, &EnemyK05Shot1::Draw>(),
    Kind<&CraftL1AimedVolley1::Move, &CraftL1AimedVolley1::Draw>(),
    Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>(),
    // CraftL5ZigzagBolt1's second move and draw of the frame.
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&CraftB1TriBolt1::Move, &CraftB1TriBolt1::Draw>(),
    Kind<&CraftB3TriBolt1::Move, &CraftB3TriBolt1::Draw>(),
};

// Moved, never drawn.
inline constexpr auto LockLasers = Join(
    EnemyLockLasers,
    std::array{Lock<&BossLockLaser3A::Draw, &BossLockLaser3A::Move>(),
               Lock<&BossLockLaser3B::Draw, &BossLockLaser3B::Move>()});

inline constexpr std::array<ItemWindow, 5> ItemWindows{
    {{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};

inline constexpr std::array<Call, 2> Layers{&ScrollLayerBack2::Draw, &ScrollLayerBack1U::Draw};

}  // namespace Stage3Rows
