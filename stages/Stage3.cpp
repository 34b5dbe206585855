// Stage 3: a slower scroll over the second background layer, one mid-boss craft, and Boss3.
#include "app/Background.h"
#include "app/Scenes.h"
#include "enemies/EnemyPools.h"
#include "enemies/LaterKinds.h"
#include "stages/StageFrame.h"

namespace Stage3 {
namespace {

using namespace Stage;

// pending: CraftB1TriBolt1::Tick
const CraftBlock CraftB1Block{&CraftB1::Record, 20, +[] {}, false};

constexpr std::array Objects{
    // pending: the kinds and craft of the list and the spawn windows 80..1300
    Counter(CraftB1Block),
};

constexpr std::array<ItemWindow, 5> ItemWindows{{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};


// pending: the Boss3 attack pools, EnemyK04Shot1, EnemyK05Shot1, the craft pools
constexpr std::array<Step, 0> Shots{};

// Stage 3 draws none of these pools but moves them.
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
    {C<&BossLockLaser3A::Draw>, C<&BossLockLaser3A::Move>},
    {C<&BossLockLaser3B::Draw>, C<&BossLockLaser3B::Move>},
}};

constexpr std::array<Call, 2> Layers{&ScrollLayerBack2::Draw, &ScrollLayerBack1U::Draw};

const Script Script3{
    .music = "MIDI/CFGM1.MID",
    .scrollRate = 18.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {150, 150},
    .layers = Layers,
    .boss = nullptr,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = false,
    .shots = Shots,
    .bombWaitsForMainShot = false,
};

}  // namespace

void Run() { Stage::Run(Script3); }

}  // namespace Stage3
