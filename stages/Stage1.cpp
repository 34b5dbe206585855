// Stage 1: the first part on ScrollPos up to the large craft CraftL5, whose destruction
// sets ScrollPos back to -100 and starts the second part and the boss on ScrollPos2.
#include "app/Background.h"
#include "app/Scenes.h"
#include "enemies/EnemyPools.h"
#include "enemies/LaterKinds.h"
#include "stages/StageFrame.h"

namespace Stage1 {
namespace {

using namespace Stage;

// pending: CraftL5TriBolt1::Tick
const CraftBlock CraftL5Gate{&CraftL5::Record, 20, +[] {}, true};

// Each kind moved, then drawn, with the spawn windows and the CraftL5 gate at their places.
constexpr std::array Objects{
    // pending: EnemyK02, EnemyK03, EnemyK01 (moved twice)
    Kind<&EnemyK20::Move, &EnemyK20::Draw>(),
    Kind<&EnemyW2::Move, &EnemyW2::Draw>(),
    // pending: EnemyM1..M4, K04, K05, S1..S4, K07, K08, CraftL5ZigzagBolt1, CraftL5ZigzagBolt2, CraftL5
    Kind<&EnemyK21::Move, &EnemyK21::Draw>(),
    Kind<&EnemyW3::Move, &EnemyW3::Draw>(),
    // pending: CraftL1, CraftL2
    // pending: spawn windows on ScrollPos (100..1840)
    Counter(CraftL5Gate),
    // pending: spawn windows on ScrollPos2 (20..300)
    // pending: CraftL3Laser1, CraftL3, CraftL4Laser1, CraftL4 (moved twice), EnemyK06,
    // CraftL6Laser1/2, CraftL7Laser1/2, CraftL8Laser1/2, CraftL6, CraftL7, CraftL8
};

constexpr std::array<ItemWindow, 6> ItemWindows{
    {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}, {1900, 1950}}};


// Every pool moved, then drawn, with the difficulty extras.
constexpr std::array Shots{
    // pending: CraftL5ZigzagBolt1 (its second move and draw), the Boss1 attack pools
    // pending: CraftL5TriBolt1, EnemyK04Shot1..K08Shot1, EnemyS1Shot1..S4Shot1, EnemyM1Shot1/2, EnemyM2Shot1/2
    Kind<&EnemyK21Shot1::Move, &EnemyK21Shot1::Draw>(),
    Kind<&EnemyK21Shot2::Move, &EnemyK21Shot2::Draw>(),
    Kind<&EnemyK21Shot3::Move, &EnemyK21Shot3::Draw>(),
    Kind<&EnemyK21Shot4::Move, &EnemyK21Shot4::Draw>(),
    Kind<&EnemyW3Shot1::Move, &EnemyW3Shot1::Draw>(),
    Kind<&EnemyW3Shot2::Move, &EnemyW3Shot2::Draw>(),
    Kind<&EnemyW3Shot3::Move, &EnemyW3Shot3::Draw>(),
    Kind<&EnemyW3Shot4::Move, &EnemyW3Shot4::Draw>(),
    // pending: CraftL3AimedVolley1, CraftL4Shot1, CraftL5Shot1, CraftL1AimedVolley1, CraftL2AimedVolley1
    // and the difficulty extras
};

constexpr std::array<LockPool, 14> LockLasers{{
    {C<&LockLaserK02::Draw>, C<&LockLaserK02::Move>},
    {C<&LockLaserK03::Draw>, C<&LockLaserK03::Move>},
    {C<&LockLaserK10::Draw>, C<&LockLaserK10::Move>},
    {C<&LockLaserK11::Draw>, C<&LockLaserK11::Move>},
    {C<&LockLaserK13::Draw>, C<&LockLaserK13::Move>},
    {C<&LockLaserK14::Draw>, C<&LockLaserK14::Move>},
    {C<&LockLaserK19::Draw>, C<&LockLaserK19::Move>},
    {C<&LockLaserW1::Draw>, C<&LockLaserW1::Move>},
    {C<&LockLaserM1::Draw>, C<&LockLaserM1::Move>},
    {C<&LockLaserM2::Draw>, C<&LockLaserM2::Move>},
    {C<&LockLaserM3::Draw>, C<&LockLaserM3::Move>},
    {C<&LockLaserM4::Draw>, C<&LockLaserM4::Move>},
    {C<&BossLockLaser1A::Draw>, C<&BossLockLaser1A::Move>},
    {C<&BossLockLaser1B::Draw>, C<&BossLockLaser1B::Move>},
}};

constexpr std::array<Call, 2> Layers{&ScrollLayerBack1::Draw, &ScrollLayerBack1U::Draw};

const Script Script1{
    .music = "MIDI/XF1.MID",
    .scrollRate = 20.0f,
    .twoScrolls = true,
    .entryClearsFlags = true,
    .stars = {80, 80},
    .starsOnly = {80, 80},
    .layers = Layers,
    .boss = nullptr,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = true,
    .shots = Shots,
    .bombWaitsForMainShot = true,
};

}  // namespace

void Run() { Stage::Run(Script1); }

}  // namespace Stage1
