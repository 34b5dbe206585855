// Stage 8, the last: no music, the boss pools drawn beneath the waves, the fallers moved
// twice a frame and the large craft in many windows, then Boss8, whose attack counter
// releases the drop clusters.
#include "game/Background.h"
#include "stages/LaterStages.h"
#include "stages/StageScenes.h"

namespace Stage8 {
namespace {

using namespace Stage;
using LaterStages::ItemWindows;
using enum When;

// clang-format off
constexpr std::array BossPools{
    Kind<&Boss8FiveWayFan4::Move, &Boss8FiveWayFan4::Draw>(), Kind<&Boss8FiveWayFan5::Move, &Boss8FiveWayFan5::Draw>(),
    Kind<&Boss8FiveWayFan2::Move, &Boss8FiveWayFan2::Draw>(), Kind<&Boss8FiveWayFan3::Move, &Boss8FiveWayFan3::Draw>(),
    Kind<&Boss8FiveWayFan1::Move, &Boss8FiveWayFan1::Draw>(), Kind<&Boss8AimedVolley1::Move, &Boss8AimedVolley1::Draw>(),
    Kind<&Boss8DropCluster1::Move, &Boss8DropCluster1::Draw>(), Kind<&Boss8DropCluster2::Move, &Boss8DropCluster2::Draw>(),
    Kind<&Boss8DropCluster3::Move, &Boss8DropCluster3::Draw>(), Kind<&Boss8DropCluster4::Move, &Boss8DropCluster4::Draw>(),
    Kind<&Boss8DropCluster5::Move, &Boss8DropCluster5::Draw>(), Kind<&Boss8DropCluster6::Move, &Boss8DropCluster6::Draw>(),
    Kind<&Boss8DropCluster7::Move, &Boss8DropCluster7::Draw>(), Kind<&Boss8DropCluster8::Move, &Boss8DropCluster8::Draw>(),
    Kind<&Boss8DropCluster9::Move, &Boss8DropCluster9::Draw>(),
};

// The fourth CraftL8/CraftL9 pair of the script has a window that never opens; it is left out.
constexpr std::array Objects{
    Kind<&EnemyK15::Move, &EnemyK15::Draw>(2),
    Open(30, 100, C<&EnemyK15::Spawn>, C<&EnemyK15Shot1::Fire>, C<&EnemyK15Shot2::Fire>, C<&EnemyK15Shot3::Fire>),
    Kind<&EnemyK16::Move, &EnemyK16::Draw>(2),
    Open(100, 220, C<&EnemyK16::Spawn>, C<&EnemyK16Shot1::Fire>, C<&EnemyK16Shot2::Fire>, C<&EnemyK16Shot3::Fire>),
    Open(100, 220, C<&EnemyK16Shot4::Fire>, C<&EnemyK16Shot5::Fire>),
    Kind<&EnemyK09::Move, &EnemyK09::Draw>(2),
    Open(220, 400, C<&EnemyK09::Spawn>, C<&EnemyK09Shot1::Fire>, C<&EnemyK09Shot2::Fire>, C<&EnemyK09Shot3::Fire>),
    Kind<&EnemyK12::Move, &EnemyK12::Draw>(2),
    Open(400, 550, C<&EnemyK12::Spawn>, C<&EnemyK12Shot1::Fire>, C<&EnemyK12Shot2::Fire>, C<&EnemyK12Shot3::Fire>),
    Open(400, 550, C<&EnemyK12Shot4::Fire>, C<&EnemyK12Shot5::Fire>),
    Kind<&EnemyK17::Move, &EnemyK17::Draw>(),
    Open(800, 900, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(800, 900, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Open(1120, 1170, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(1120, 1170, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Open(1480, 1550, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(1480, 1550, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Kind<&EnemyK18::Move, &EnemyK18::Draw>(),
    Open(800, 900, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(800, 900, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),
    Open(1120, 1170, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(1120, 1170, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),
    Open(1480, 1550, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(1480, 1550, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),
    Kind<&EnemyK19::Move, &EnemyK19::Draw>(),
    Open(700, 800, C<&EnemyK19::Spawn>, C<&EnemyK19Shot1::Fire>), Open(1550, 1650, C<&EnemyK19::Spawn>, C<&EnemyK19Shot1::Fire>),
    Kind<&EnemyW1::Move, &EnemyW1::Draw>(),
    Open(700, 800, C<&EnemyW1::Spawn>, C<&EnemyW1Shot1::Fire>), Open(1550, 1650, C<&EnemyW1::Spawn>, C<&EnemyW1Shot1::Fire>),
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    Open(400, 770, C<&CraftL2::Spawn>, C<&CraftL2AimedVolley1::Tick>),
    If(Mode1, Open(400, 770, C<&CraftL2AimedVolley2::Tick>, C<&CraftL2AimedVolley3::Tick>)),
    Kind<&CraftL4::Move, &CraftL4::Draw>(), Kind<&CraftL5::Move, &CraftL5::Draw>(),
    Open(600, 690, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>), Open(770, 790, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>),
    Open(1000, 1050, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>), Open(1200, 1250, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>),
    Open(1350, 1400, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>),
    Kind<&CraftL6::Move, &CraftL6::Draw>(), Kind<&CraftL7::Move, &CraftL7::Draw>(),
    Open(250, 300, C<&CraftL6::Spawn>, C<&CraftL7::Spawn>), Open(700, 750, C<&CraftL6::Spawn>, C<&CraftL7::Spawn>),
    Open(1250, 1300, C<&CraftL6::Spawn>, C<&CraftL7::Spawn>),
    Kind<&CraftL8::Move, &CraftL8::Draw>(), Kind<&CraftL9::Move, &CraftL9::Draw>(),
    Open(1300, 1350, C<&CraftL8::Spawn>, C<&CraftL9::Spawn>), Open(1070, 1120, C<&CraftL8::Spawn>, C<&CraftL9::Spawn>),
    Open(1400, 1480, C<&CraftL8::Spawn>, C<&CraftL9::Spawn>),
};

// Moved and drawn at step 13 of every unpaused frame. None of these rows is a window, and Boss8's
// pools are not here but in BossPools. Extra Moves follow each family's Kind rows. The EnemyK15
// and EnemyK09 shots get one only while DifficultyLevel is 2. The EnemyK16 and EnemyK12 shots get
// one only while DifficultyMode is 1, and their five Moves are split over two rows because a Step
// holds at most four calls. The last three rows choose by DifficultyMode. At 1, the
// CraftL2AimedVolley2 and CraftL2AimedVolley3 pools are moved and drawn; otherwise only the
// CraftL2AimedVolley1 pool is.
constexpr std::array Shots{
    Kind<&EnemyK15Shot1::Move, &EnemyK15Shot1::Draw>(), Kind<&EnemyK15Shot2::Move, &EnemyK15Shot2::Draw>(),
    Kind<&EnemyK15Shot3::Move, &EnemyK15Shot3::Draw>(),
    DoWhen(Level2, C<&EnemyK15Shot1::Move>, C<&EnemyK15Shot2::Move>, C<&EnemyK15Shot3::Move>),
    Kind<&EnemyK16Shot1::Move, &EnemyK16Shot1::Draw>(), Kind<&EnemyK16Shot2::Move, &EnemyK16Shot2::Draw>(),
    Kind<&EnemyK16Shot3::Move, &EnemyK16Shot3::Draw>(), Kind<&EnemyK16Shot4::Move, &EnemyK16Shot4::Draw>(),
    Kind<&EnemyK16Shot5::Move, &EnemyK16Shot5::Draw>(),
    DoWhen(Mode1, C<&EnemyK16Shot1::Move>, C<&EnemyK16Shot2::Move>, C<&EnemyK16Shot3::Move>, C<&EnemyK16Shot4::Move>),
    DoWhen(Mode1, C<&EnemyK16Shot5::Move>),
    Kind<&EnemyK09Shot1::Move, &EnemyK09Shot1::Draw>(), Kind<&EnemyK09Shot2::Move, &EnemyK09Shot2::Draw>(),
    Kind<&EnemyK09Shot3::Move, &EnemyK09Shot3::Draw>(),
    DoWhen(Level2, C<&EnemyK09Shot1::Move>, C<&EnemyK09Shot2::Move>, C<&EnemyK09Shot3::Move>),
    Kind<&EnemyK12Shot1::Move, &EnemyK12Shot1::Draw>(), Kind<&EnemyK12Shot2::Move, &EnemyK12Shot2::Draw>(),
    Kind<&EnemyK12Shot3::Move, &EnemyK12Shot3::Draw>(), Kind<&EnemyK12Shot4::Move, &EnemyK12Shot4::Draw>(),
    Kind<&EnemyK12Shot5::Move, &EnemyK12Shot5::Draw>(),
    DoWhen(Mode1, C<&EnemyK12Shot1::Move>, C<&EnemyK12Shot2::Move>, C<&EnemyK12Shot3::Move>, C<&EnemyK12Shot4::Move>),
    DoWhen(Mode1, C<&EnemyK12Shot5::Move>),
    Kind<&EnemyK17Shot1::Move, &EnemyK17Shot1::Draw>(), Kind<&EnemyK17Shot2::Move, &EnemyK17Shot2::Draw>(),
    Kind<&EnemyK17Shot3::Move, &EnemyK17Shot3::Draw>(), Kind<&EnemyK17Shot4::Move, &EnemyK17Shot4::Draw>(),
    Kind<&EnemyK17Shot5::Move, &EnemyK17Shot5::Draw>(),
    Kind<&EnemyK18Shot1::Move, &EnemyK18Shot1::Draw>(), Kind<&EnemyK18Shot2::Move, &EnemyK18Shot2::Draw>(),
    Kind<&EnemyK18Shot3::Move, &EnemyK18Shot3::Draw>(), Kind<&EnemyK18Shot4::Move, &EnemyK18Shot4::Draw>(),
    Kind<&EnemyK18Shot5::Move, &EnemyK18Shot5::Draw>(),
    Kind<&EnemyK19Shot1::Move, &EnemyK19Shot1::Draw>(), Kind<&EnemyK19Shot2::Move, &EnemyK19Shot2::Draw>(),
    Kind<&EnemyK19Shot3::Move, &EnemyK19Shot3::Draw>(), Kind<&EnemyK19Shot4::Move, &EnemyK19Shot4::Draw>(),
    Kind<&EnemyK19Shot5::Move, &EnemyK19Shot5::Draw>(),
    Kind<&EnemyW1Shot1::Move, &EnemyW1Shot1::Draw>(), Kind<&EnemyW1Shot2::Move, &EnemyW1Shot2::Draw>(),
    Kind<&EnemyW1Shot3::Move, &EnemyW1Shot3::Draw>(), Kind<&EnemyW1Shot4::Move, &EnemyW1Shot4::Draw>(),
    Kind<&EnemyW1Shot5::Move, &EnemyW1Shot5::Draw>(),
    Kind<&CraftL4Shot1::Move, &CraftL4Shot1::Draw>(), Kind<&CraftL5Shot1::Move, &CraftL5Shot1::Draw>(),
    Kind<&CraftL6Shot1::Move, &CraftL6Shot1::Draw>(), Kind<&CraftL7Shot1::Move, &CraftL7Shot1::Draw>(),
    Kind<&CraftL8Shot1::Move, &CraftL8Shot1::Draw>(), Kind<&CraftL9Shot1::Move, &CraftL9Shot1::Draw>(),
    If(Mode1, Kind<&CraftL2AimedVolley2::Move, &CraftL2AimedVolley2::Draw>()),
    If(Mode1, Kind<&CraftL2AimedVolley3::Move, &CraftL2AimedVolley3::Draw>()),
    If(NotMode1, Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>()),
};
// clang-format on

constexpr auto LockLasers = LaterStages::Lasers<8>({C<&BossLockLaser8A::Draw>, C<&BossLockLaser8A::Move>},
                                                    {C<&BossLockLaser8B::Draw>, C<&BossLockLaser8B::Move>},
                                                    LaterStages::CrosserLasers);

// The single background layer, drawn at step 6 with no stars. While StarFieldOnly is 1 it is
// skipped, and only the stars are drawn, at the starsOnly pair of 300.
constexpr std::array<Call, 1> Layers{&ScrollLayerStage8::Draw};

// Unlike stage 7's script, afterPlayerShots runs BossPools at step 9, right after
// PlayerShot::Draw. That puts them before the objects and before step 13's shot pools, so each
// frame Boss8's bullets are moved and drawn ahead of every wave. yields gives up the thread's time
// slice after the Flip and before ShipBuild::Input. continueBombs 5 equals the Script default. As
// in stage 7, the timed frame skips the frame count, draws the game-over band and ends with the
// game-over step. In the earlier build, the controls locked on entry are freed once ScrollPos
// reaches 16.
const Script Script8{
    .music = "",
    .scrollRate = 20.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {0, 0},
    .starsOnly = {300, 300},
    .layers = Layers,
    .bossPhase = &Boss8::Phase,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = true,
    .shots = Shots,
    .bombWaitsForMainShot = false,
    .earlierControlRelease = 16.0f,
    .timed = true,
    .continueBombs = 5,
    .backdrop = Backdrop::LayersOnly,
    .afterPlayerShots = BossPools,
    .yields = true,
};

}  // namespace

// Call this once per frame. Every part of the frame, including the boss pools' pass and the yield,
// comes from Script8 through Stage::Run. Script8's spans refer to this file's namespace-scope
// arrays, so those arrays must keep static storage.
void Run() { Stage::Run(Script8); }

}  // namespace Stage8
