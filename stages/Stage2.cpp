// Stage 2: one scroll position, three mid-boss craft with their counter blocks, and Boss2.
#include "app/Background.h"
#include "app/Scenes.h"
#include "enemies/EnemyPools.h"
#include "enemies/LaterKinds.h"
#include "stages/StageFrame.h"

namespace Stage2 {
namespace {

using namespace Stage;

// pending: CraftB1TriBolt1::Tick .. CraftB3TriBolt1::Tick
const CraftBlock CraftB1Block{&CraftB1::Record, 20, +[] {}, false};
const CraftBlock CraftB2Block{&CraftB2::Record, 90, +[] {}, false};
const CraftBlock CraftB3Block{&CraftB3::Record, 90, +[] {}, false};

constexpr std::array Objects{
    // pending: CraftB1, CraftB2, CraftB3, EnemyK04, EnemyK05 and the windows 80..360
    Counter(CraftB1Block),
    // pending: EnemyK07 (moved twice) .. EnemyS4 and their windows
    Counter(CraftB2Block),
    Counter(CraftB3Block),
};

constexpr std::array<ItemWindow, 5> ItemWindows{{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};


constexpr std::array Shots{
    // pending: the Boss2 attack pools, CraftB1TriBolt1..B3TriBolt1
    Kind<&EnemyK09Shot1::Move, &EnemyK09Shot1::Draw>(),
    Kind<&EnemyK09Shot2::Move, &EnemyK09Shot2::Draw>(),
    Kind<&EnemyK09Shot3::Move, &EnemyK09Shot3::Draw>(),
    // pending: EnemyK04Shot1 .. EnemyK08Shot1
    Kind<&EnemyZ3Shot1::Move, &EnemyZ3Shot1::Draw>(),
    Kind<&EnemyZ3Shot2::Move, &EnemyZ3Shot2::Draw>(),
    Kind<&EnemyZ4Shot1::Move, &EnemyZ4Shot1::Draw>(),
    Kind<&EnemyZ4Shot2::Move, &EnemyZ4Shot2::Draw>(),
    // pending: EnemyM1Shot1/2, EnemyM2Shot1/2, EnemyS1Shot1..S4Shot1
    Kind<&EnemyK21Shot1::Move, &EnemyK21Shot1::Draw>(),
    Kind<&EnemyK21Shot2::Move, &EnemyK21Shot2::Draw>(),
    Kind<&EnemyK21Shot3::Move, &EnemyK21Shot3::Draw>(),
    Kind<&EnemyK21Shot4::Move, &EnemyK21Shot4::Draw>(),
    Kind<&EnemyW3Shot1::Move, &EnemyW3Shot1::Draw>(),
    Kind<&EnemyW3Shot2::Move, &EnemyW3Shot2::Draw>(),
    Kind<&EnemyW3Shot3::Move, &EnemyW3Shot3::Draw>(),
    Kind<&EnemyW3Shot4::Move, &EnemyW3Shot4::Draw>(),
    // pending: Boss2TriBolt1, Boss2RadialRing1/2, the CraftL2 and CraftL3 pools
};

constexpr std::array<LockPool, 12> LockLasers{{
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
    {C<&BossLockLaser2A::Draw>, C<&BossLockLaser2A::Move>},
    {C<&BossLockLaser2B::Draw>, C<&BossLockLaser2B::Move>},
}};

constexpr std::array<Call, 2> Layers{&ScrollLayerBack1::Draw, &ScrollLayerBack1U::Draw};

const Script Script2{
    .music = "MIDI/MBGM13.MID",
    .scrollRate = 20.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {120, 120},
    .layers = Layers,
    .boss = nullptr,
    .objects = Objects,
    .itemMovesFirst = true,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = true,
    .shots = Shots,
    .bombWaitsForMainShot = false,
};

}  // namespace

void Run() { Stage::Run(Script2); }

}  // namespace Stage2
