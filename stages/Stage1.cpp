// Stage 1: the first part on ScrollPos up to the large craft CraftL5, whose destruction
// sets ScrollPos back to -100 and starts the second part and the boss on ScrollPos2.
#include "enemies/Craft.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "enemies/LaterKinds.h"
#include "game/Background.h"
#include "player/LockOn.h"
#include "stages/BossPhase.h"
#include "stages/LockLaserRows.h"
#include "stages/StageFrame.h"
#include "stages/StageScenes.h"
#include "stages/attacks/BossAttacks.h"

namespace Stage1 {
namespace {

using namespace Stage;

// This is the stage's only counter block. It pairs CraftL5's record with 20 and CraftL5TriBolt1's
// Tick, the same 20 that stage 2 gives CraftB1. Its last flag is true, where stage 2's three
// blocks pass false. Objects runs it through Counter right after CraftL5's spawn window (1720 to
// 1840), and the Open2 windows on ScrollPos2 follow it in the list.
const CraftBlock CraftL5Gate{&CraftL5::Record, 20, C<&CraftL5TriBolt1::Tick>, true};

// Each kind moved, then drawn, with the spawn windows and the CraftL5 gate at their places.
constexpr std::array Objects{
    Kind<&EnemyK02::Move, &EnemyK02::Draw>(),
    Kind<&EnemyK03::Move, &EnemyK03::Draw>(),
    Kind<&EnemyK01::Move, &EnemyK01::Draw>(2),
    Kind<&EnemyK20::Move, &EnemyK20::Draw>(),
    Kind<&EnemyW2::Move, &EnemyW2::Draw>(),
    Kind<&EnemyM1::Move, &EnemyM1::Draw>(),
    Kind<&EnemyM2::Move, &EnemyM2::Draw>(),
    Kind<&EnemyM3::Move, &EnemyM3::Draw>(),
    Kind<&EnemyM4::Move, &EnemyM4::Draw>(),
    Kind<&EnemyK04::Move, &EnemyK04::Draw>(),
    Kind<&EnemyK05::Move, &EnemyK05::Draw>(),
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Kind<&EnemyS3::Move, &EnemyS3::Draw>(),
    Kind<&EnemyS4::Move, &EnemyS4::Draw>(),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(),
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&CraftL5ZigzagBolt2::Move, &CraftL5ZigzagBolt2::Draw>(),
    Kind<&CraftL5::Move, &CraftL5::Draw>(),
    Kind<&EnemyK21::Move, &EnemyK21::Draw>(),
    Kind<&EnemyW3::Move, &EnemyW3::Draw>(),
    Kind<&CraftL1::Move, &CraftL1::Draw>(),
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    // The first part's spawn windows on ScrollPos.
    Open(100, 150, C<&EnemyK01::Spawn>),
    Open(150, 300, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(300, 700, C<&EnemyK07::Spawn>, C<&EnemyK07Shot1::Fire>),
    Open(400, 800, C<&EnemyK08::Move>, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Open(600, 800, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(800, 900, C<&EnemyK01::Spawn>),
    Open(900, 950, C<&EnemyM1::Tick>),
    Open(950, 1000, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(1000, 1050, C<&EnemyM2::Tick>),
    Open(1050, 1100, C<&EnemyM1::Tick>, C<&EnemyM3::Tick>),
    Open(1100, 1300, C<&CraftL1::Spawn>, C<&CraftL1AimedVolley1::Tick>),
    Open(1180, 1350, C<&CraftL2::Spawn>, C<&CraftL2AimedVolley1::Tick>),
    Open(1350, 1620, C<&CraftL3::Spawn>, C<&CraftL3Laser1::Fire>),
    Open(1350, 1650, C<&CraftL4::Spawn>, C<&CraftL4Laser1::Fire>),
    Open(1460, 1620, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(1720, 1840, C<&CraftL5::Spawn>),
    Counter(CraftL5Gate),
    // The second part's spawn windows on ScrollPos2.
    Open2(20, 120, C<&EnemyM2::Tick>, C<&EnemyM4::Tick>),
    Open2(115, 210, C<&CraftL6::Spawn>),
    Open2(210, 300, C<&CraftL7::Spawn>, C<&CraftL8::Spawn>),
    Kind<&CraftL3Laser1::Move, &CraftL3Laser1::Draw>(),
    Kind<&CraftL3::Move, &CraftL3::Draw>(),
    Kind<&CraftL4Laser1::Move, &CraftL4Laser1::Draw>(),
    Kind<&CraftL4::Move, &CraftL4::Draw>(2),
    Kind<&EnemyK06::Move, &EnemyK06::Draw>(),
    Kind<&CraftL6Laser1::Move, &CraftL6Laser1::Draw>(),
    Kind<&CraftL6Laser2::Move, &CraftL6Laser2::Draw>(),
    Kind<&CraftL7Laser1::Move, &CraftL7Laser1::Draw>(),
    Kind<&CraftL7Laser2::Move, &CraftL7Laser2::Draw>(),
    Kind<&CraftL8Laser1::Move, &CraftL8Laser1::Draw>(),
    Kind<&CraftL8Laser2::Move, &CraftL8Laser2::Draw>(),
    Kind<&CraftL6::Move, &CraftL6::Draw>(),
    Kind<&CraftL7::Move, &CraftL7::Draw>(),
    Kind<&CraftL8::Move, &CraftL8::Draw>(),
};

// These are the low and high bounds of the power-item windows: six here, against five in stage 2
// and stages 4 to 8. The first opens at 100 instead of 20, 950 to 1000 stands where the others
// have 1000 to 1050, and 1900 to 1950 is added beyond CraftL5's spawn window.
constexpr std::array<ItemWindow, 6> ItemWindows{
    {{100, 150}, {300, 350}, {500, 550}, {800, 850}, {950, 1000}, {1900, 1950}}};


// Every pool moved, then drawn, with the difficulty extras.
constexpr std::array Shots{
    // CraftL5ZigzagBolt1's second move and draw of the frame.
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&Boss1TriBolt1::Move, &Boss1TriBolt1::Draw>(),
    Kind<&Boss1ZigzagBolt1::Move, &Boss1ZigzagBolt1::Draw>(),
    Kind<&Boss1ZigzagBolt2::Move, &Boss1ZigzagBolt2::Draw>(),
    Kind<&Boss1ZigzagBolt3::Move, &Boss1ZigzagBolt3::Draw>(),
    Kind<&Boss1ZigzagBolt4::Move, &Boss1ZigzagBolt4::Draw>(),
    Kind<&Boss1AimedBurst1::Move, &Boss1AimedBurst1::Draw>(),
    Kind<&Boss1ChainShot1::Move, &Boss1ChainShot1::Draw>(),
    Kind<&Boss1ChainShot2::Move, &Boss1ChainShot2::Draw>(),
    Kind<&Boss1AimedVolley3::Move, &Boss1AimedVolley3::Draw>(),
    Kind<&Boss1AimedVolley1::Move, &Boss1AimedVolley1::Draw>(2),
    Kind<&Boss1AimedVolley2::Move, &Boss1AimedVolley2::Draw>(),
    Kind<&Boss1TwinDrop3::Move, &Boss1TwinDrop3::Draw>(),
    Kind<&Boss1TwinDrop4::Move, &Boss1TwinDrop4::Draw>(),
    Kind<&Boss1TwinDrop1::Move, &Boss1TwinDrop1::Draw>(),
    Kind<&Boss1TwinDrop2::Move, &Boss1TwinDrop2::Draw>(),
    Kind<&Boss1ThreeWayFan1::Move, &Boss1ThreeWayFan1::Draw>(),
    Kind<&Boss1ThreeWayFan2::Move, &Boss1ThreeWayFan2::Draw>(),
    Kind<&Boss1SevenWayFan1::Move, &Boss1SevenWayFan1::Draw>(),
    Kind<&Boss1DropCluster1::Move, &Boss1DropCluster1::Draw>(),
    Kind<&Boss1DropCluster2::Move, &Boss1DropCluster2::Draw>(),
    Kind<&Boss1DropCluster3::Move, &Boss1DropCluster3::Draw>(),
    DoWhen(When::Mode1, C<&Boss1ThreeWayFan1::Move>, C<&Boss1ThreeWayFan2::Move>),
    Kind<&CraftL5TriBolt1::Move, &CraftL5TriBolt1::Draw>(),
    Kind<&EnemyK04Shot1::Move, &EnemyK04Shot1::Draw>(),
    Kind<&EnemyK05Shot1::Move, &EnemyK05Shot1::Draw>(),
    Kind<&EnemyK06Shot1::Move, &EnemyK06Shot1::Draw>(),
    Kind<&EnemyK07Shot1::Move, &EnemyK07Shot1::Draw>(),
    Kind<&EnemyK08Shot1::Move, &EnemyK08Shot1::Draw>(),
    Kind<&EnemyS1Shot1::Move, &EnemyS1Shot1::Draw>(),
    Kind<&EnemyS2Shot1::Move, &EnemyS2Shot1::Draw>(),
    Kind<&EnemyS3Shot1::Move, &EnemyS3Shot1::Draw>(),
    Kind<&EnemyS4Shot1::Move, &EnemyS4Shot1::Draw>(),
    Kind<&EnemyM1Shot1::Move, &EnemyM1Shot1::Draw>(),
    Kind<&EnemyM1Shot2::Move, &EnemyM1Shot2::Draw>(),
    Kind<&EnemyM2Shot1::Move, &EnemyM2Shot1::Draw>(),
    Kind<&EnemyM2Shot2::Move, &EnemyM2Shot2::Draw>(),
    Kind<&EnemyK21Shot1::Move, &EnemyK21Shot1::Draw>(),
    Kind<&EnemyK21Shot2::Move, &EnemyK21Shot2::Draw>(),
    Kind<&EnemyK21Shot3::Move, &EnemyK21Shot3::Draw>(),
    Kind<&EnemyK21Shot4::Move, &EnemyK21Shot4::Draw>(),
    Kind<&EnemyW3Shot1::Move, &EnemyW3Shot1::Draw>(),
    Kind<&EnemyW3Shot2::Move, &EnemyW3Shot2::Draw>(),
    Kind<&EnemyW3Shot3::Move, &EnemyW3Shot3::Draw>(),
    Kind<&EnemyW3Shot4::Move, &EnemyW3Shot4::Draw>(),
    Kind<&CraftL3AimedVolley1::Move, &CraftL3AimedVolley1::Draw>(),
    Kind<&CraftL4Shot1::Move, &CraftL4Shot1::Draw>(),
    Kind<&CraftL5Shot1::Move, &CraftL5Shot1::Draw>(),
    Kind<&CraftL1AimedVolley1::Move, &CraftL1AimedVolley1::Draw>(),
    Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>(),
    DoWhen(When::Mode1, C<&CraftL2AimedVolley1::Move>, C<&CraftL2AimedVolley1::Draw>, C<&CraftL4Shot1::Move>,
           C<&CraftL5Shot1::Move>),
    DoWhen(When::LevelNot1, C<&EnemyK04Shot1::Move>, C<&EnemyK05Shot1::Move>, C<&EnemyK06Shot1::Move>),
};

// Fourteen pools (2 + 10 + 2) are joined in draw and move order. Stage 1's own K02 and K03 lasers
// come first, then the ten shared enemy pools, then Boss1's A and B pools last, the same tail
// position stage 2 gives its boss. Script1 sets drawsLockLasers, which stage 3 leaves false.
constexpr auto LockLasers = Join(
    std::array{Lock<&LockLaserK02::Draw, &LockLaserK02::Move>(),
               Lock<&LockLaserK03::Draw, &LockLaserK03::Move>()},
    EnemyLockLasers,
    std::array{Lock<&BossLockLaser1A::Draw, &BossLockLaser1A::Move>(),
               Lock<&BossLockLaser1B::Draw, &BossLockLaser1B::Move>()});

// Two background layer draws, ScrollLayerBack1 then ScrollLayerBack1U; stage 2 lists the same pair
// in the same order.
constexpr std::array<Call, 2> Layers{&ScrollLayerBack1::Draw, &ScrollLayerBack1U::Draw};

// Compared with stage 2's script: twoScrolls is true, matching the Open and Open2 windows on
// ScrollPos and ScrollPos2, and entry clears the flags. The stars-only counts are 80 rather than
// 120, and itemMovesFirst is false where stage 2's is true. bombWaitsForMainShot is true, which
// neither stage 2 nor stage 3 sets. earlierControlRelease is left out, so it takes Script's
// default, where stage 2 sets 16. scrollRate 20 matches stage 2; stage 3 runs at 18.
const Script Script1{
    .music = "MIDI/XF1.MID",
    .scrollRate = 20.0f,
    .twoScrolls = true,
    .entryClearsFlags = true,
    .stars = {80, 80},
    .starsOnly = {80, 80},
    .layers = Layers,
    .bossPhase = &Boss1::Phase,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = true,
    .shots = Shots,
    .bombWaitsForMainShot = true,
};

}  // namespace

// Each call passes the same constant Script1 to Stage::Run, so everything stage-specific lives in
// the tables above, and this function keeps no state of its own.
void Run() { Stage::Run(Script1); }
// Returns a reference to the same namespace-scope constant that Run passes on, valid for the whole
// program, so a reader sees exactly the tables that are played.
const Stage::Script& Table() { return Script1; }

}  // namespace Stage1
