// Stage 2: one scroll position, three mid-boss craft with their counter blocks, and Boss2.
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

namespace Stage2 {
namespace {

using namespace Stage;

// There are three counter blocks, one per mid-boss craft. Each pairs the craft's record with a
// number and its tri-bolt Tick: B1 with 20, B2 and B3 with 90. Each passes false where stage 1's
// CraftL5 gate passes true. In Objects, each block's Counter follows its craft's spawn window.
const CraftBlock CraftB1Block{&CraftB1::Record, 20, C<&CraftB1TriBolt1::Tick>, false};
// B2 and B3 share 90 and open almost together, at 840 and 852, with both windows closing at 900.
const CraftBlock CraftB2Block{&CraftB2::Record, 90, C<&CraftB2TriBolt1::Tick>, false};
// Counter(CraftB3Block) stands after Counter(CraftB2Block) in Objects, so within a frame B2's
// block runs first.
const CraftBlock CraftB3Block{&CraftB3::Record, 90, C<&CraftB3TriBolt1::Tick>, false};

// Kinds and their windows are interleaved rather than sorted by position. The list order is the
// call order within a frame, and overlapping windows all act: during 700 to 800 both M2 and M4
// tick, and during 500 to 700 K04 and K05 both spawn and fire. Between 300 and 500, EnemyK08::Move
// runs from its window as well as from its Kind entry.
constexpr std::array Objects{
    Kind<&CraftB1::Move, &CraftB1::Draw>(),
    Kind<&CraftB2::Move, &CraftB2::Draw>(),
    Kind<&CraftB3::Move, &CraftB3::Draw>(),
    Kind<&EnemyK04::Move, &EnemyK04::Draw>(),
    Kind<&EnemyK05::Move, &EnemyK05::Draw>(),
    Open(80, 150, C<&EnemyK04::Spawn>, C<&EnemyK04Shot1::Fire>),
    Open(150, 200, C<&EnemyK05::Spawn>, C<&EnemyK05Shot1::Fire>),
    Open(300, 360, C<&CraftB1::Spawn>),
    Counter(CraftB1Block),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(2),
    Open(200, 500, C<&EnemyK07::Spawn>, C<&EnemyK07Shot1::Fire>),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(2),
    Open(300, 500, C<&EnemyK08::Move>, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Open(500, 700, C<&EnemyK04::Spawn>, C<&EnemyK04Shot1::Fire>, C<&EnemyK05::Spawn>, C<&EnemyK05Shot1::Fire>),
    Kind<&EnemyM2::Move, &EnemyM2::Draw>(),
    Open(700, 800, C<&EnemyM2::Tick>),
    Open(1220, 1380, C<&EnemyM2::Tick>),
    Kind<&EnemyM4::Move, &EnemyM4::Draw>(),
    Open(700, 800, C<&EnemyM4::Tick>),
    Open(1220, 1380, C<&EnemyM4::Tick>),
    Kind<&EnemyK01::Move, &EnemyK01::Draw>(2),
    Open(800, 850, C<&EnemyK01::Spawn>),
    // M1 is started here but never moved or drawn in this stage: its members wait unseen
    // above the field until the stage ends.
    Open(850, 1000, C<&EnemyM1::Tick>),
    Open(900, 1100, C<&EnemyK01::Spawn>),
    Open(1000, 1200, C<&EnemyK04::Spawn>, C<&EnemyK04Shot1::Fire>, C<&EnemyK05::Spawn>, C<&EnemyK05Shot1::Fire>),
    Open(840, 900, C<&CraftB2::Spawn>),
    Counter(CraftB2Block),
    Open(852, 900, C<&CraftB3::Spawn>),
    Counter(CraftB3Block),
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Open(550, 600, C<&EnemyS1::Tick>),
    Open(1000, 1100, C<&EnemyS1::Tick>),
    Open(1190, 1250, C<&EnemyS1::Tick>),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Open(550, 600, C<&EnemyS2::Tick>),
    Open(1000, 1100, C<&EnemyS2::Tick>),
    Open(1120, 1190, C<&EnemyS2::Tick>),
    Open(1230, 1260, C<&EnemyS2::Tick>),
    Kind<&EnemyS3::Move, &EnemyS3::Draw>(),
    Open(600, 650, C<&EnemyS3::Tick>),
    Open(750, 800, C<&EnemyS3::Tick>),
    Open(1180, 1230, C<&EnemyS3::Tick>),
    Kind<&EnemyS4::Move, &EnemyS4::Draw>(),
    Open(600, 650, C<&EnemyS4::Tick>),
    Open(750, 800, C<&EnemyS4::Tick>),
    Open(1180, 1230, C<&EnemyS4::Tick>),
};

// The same five bounds as LaterStages::ItemWindows; stage 1's list differs in three of its
// windows.
constexpr std::array<ItemWindow, 5> ItemWindows{{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};


// Boss2 pools come first, then the mid-boss tri bolts and the enemy shots, then the rows that
// depend on build and mode. The three If(When::MainBuilds) kinds are left out of the earlier
// build. The DoWhen rows move and draw CraftL2's volleys and twin drops only under Mode1 or
// NotMode1. CraftL3's two twin drops run without a condition.
constexpr std::array Shots{
    Kind<&Boss2StraightBolt1::Move, &Boss2StraightBolt1::Draw>(),
    Kind<&Boss2StraightBolt2::Move, &Boss2StraightBolt2::Draw>(),
    Kind<&Boss2StraightBolt3::Move, &Boss2StraightBolt3::Draw>(),
    Kind<&Boss2TriBolt2::Move, &Boss2TriBolt2::Draw>(),
    Kind<&Boss2ChainShot1::Move, &Boss2ChainShot1::Draw>(),
    Kind<&Boss2ChainShot2::Move, &Boss2ChainShot2::Draw>(),
    Kind<&Boss2SevenWayFan1::Move, &Boss2SevenWayFan1::Draw>(),
    Kind<&Boss2FiveWayFan4::Move, &Boss2FiveWayFan4::Draw>(),
    Kind<&Boss2FiveWayFan5::Move, &Boss2FiveWayFan5::Draw>(),
    Kind<&Boss2FiveWayFan2::Move, &Boss2FiveWayFan2::Draw>(),
    Kind<&Boss2FiveWayFan3::Move, &Boss2FiveWayFan3::Draw>(),
    Kind<&Boss2FiveWayFan1::Move, &Boss2FiveWayFan1::Draw>(),
    Kind<&CraftB1TriBolt1::Move, &CraftB1TriBolt1::Draw>(),
    Kind<&CraftB2TriBolt1::Move, &CraftB2TriBolt1::Draw>(),
    Kind<&CraftB3TriBolt1::Move, &CraftB3TriBolt1::Draw>(),
    Kind<&EnemyK09Shot1::Move, &EnemyK09Shot1::Draw>(),
    Kind<&EnemyK09Shot2::Move, &EnemyK09Shot2::Draw>(),
    Kind<&EnemyK09Shot3::Move, &EnemyK09Shot3::Draw>(),
    Kind<&EnemyK04Shot1::Move, &EnemyK04Shot1::Draw>(),
    Kind<&EnemyK05Shot1::Move, &EnemyK05Shot1::Draw>(),
    Kind<&EnemyK06Shot1::Move, &EnemyK06Shot1::Draw>(),
    Kind<&EnemyK07Shot1::Move, &EnemyK07Shot1::Draw>(),
    Kind<&EnemyK08Shot1::Move, &EnemyK08Shot1::Draw>(),
    Kind<&EnemyZ3Shot1::Move, &EnemyZ3Shot1::Draw>(),
    Kind<&EnemyZ3Shot2::Move, &EnemyZ3Shot2::Draw>(),
    Kind<&EnemyZ4Shot1::Move, &EnemyZ4Shot1::Draw>(),
    Kind<&EnemyZ4Shot2::Move, &EnemyZ4Shot2::Draw>(),
    Kind<&EnemyM1Shot1::Move, &EnemyM1Shot1::Draw>(),
    Kind<&EnemyM1Shot2::Move, &EnemyM1Shot2::Draw>(),
    Kind<&EnemyM2Shot1::Move, &EnemyM2Shot1::Draw>(),
    Kind<&EnemyM2Shot2::Move, &EnemyM2Shot2::Draw>(),
    Kind<&EnemyS1Shot1::Move, &EnemyS1Shot1::Draw>(),
    Kind<&EnemyS2Shot1::Move, &EnemyS2Shot1::Draw>(),
    Kind<&EnemyS3Shot1::Move, &EnemyS3Shot1::Draw>(),
    Kind<&EnemyS4Shot1::Move, &EnemyS4Shot1::Draw>(),
    Kind<&EnemyK21Shot1::Move, &EnemyK21Shot1::Draw>(),
    Kind<&EnemyK21Shot2::Move, &EnemyK21Shot2::Draw>(),
    Kind<&EnemyK21Shot3::Move, &EnemyK21Shot3::Draw>(),
    Kind<&EnemyK21Shot4::Move, &EnemyK21Shot4::Draw>(),
    Kind<&EnemyW3Shot1::Move, &EnemyW3Shot1::Draw>(),
    Kind<&EnemyW3Shot2::Move, &EnemyW3Shot2::Draw>(),
    Kind<&EnemyW3Shot3::Move, &EnemyW3Shot3::Draw>(),
    Kind<&EnemyW3Shot4::Move, &EnemyW3Shot4::Draw>(),
    // Kinds the earlier build does not have.
    If(When::MainBuilds, Kind<&Boss2TriBolt1::Move, &Boss2TriBolt1::Draw>()),
    If(When::MainBuilds, Kind<&Boss2RadialRing1::Move, &Boss2RadialRing1::Draw>()),
    If(When::MainBuilds, Kind<&Boss2RadialRing2::Move, &Boss2RadialRing2::Draw>()),
    DoWhen(When::Mode1, C<&CraftL2AimedVolley2::Move>, C<&CraftL2AimedVolley2::Draw>),
    DoWhen(When::Mode1, C<&CraftL2AimedVolley3::Move>, C<&CraftL2AimedVolley3::Draw>),
    DoWhen(When::NotMode1, C<&CraftL2AimedVolley1::Move>, C<&CraftL2AimedVolley1::Draw>),
    DoWhen(When::NotMode1, C<&CraftL2TwinDrop1::Move>, C<&CraftL2TwinDrop1::Draw>),
    DoWhen(When::NotMode1, C<&CraftL2TwinDrop2::Move>, C<&CraftL2TwinDrop2::Draw>),
    Kind<&CraftL3TwinDrop1::Move, &CraftL3TwinDrop1::Draw>(),
    Kind<&CraftL3TwinDrop2::Move, &CraftL3TwinDrop2::Draw>(),
};

// Twelve pools: the ten shared enemy pools, then Boss2's A and B. Unlike stage 1, there are no K02
// and K03 lasers ahead of them.
constexpr auto LockLasers = Join(
    EnemyLockLasers,
    std::array{Lock<&BossLockLaser2A::Draw, &BossLockLaser2A::Move>(),
               Lock<&BossLockLaser2B::Draw, &BossLockLaser2B::Move>()});

// The same two layers, in the same order, as stage 1.
constexpr std::array<Call, 2> Layers{&ScrollLayerBack1::Draw, &ScrollLayerBack1U::Draw};

// Compared with stage 1: one scroll position, no flag clearing on entry, 120 stars-only,
// itemMovesFirst true and no bomb wait for the main shot. earlierControlRelease is set to 16,
// which stages 1 and 3 leave at Script's default.
const Script Script2{
    .music = "MIDI/MBGM13.MID",
    .scrollRate = 20.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {120, 120},
    .layers = Layers,
    .bossPhase = &Boss2::Phase,
    .objects = Objects,
    .itemMovesFirst = true,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = true,
    .shots = Shots,
    .bombWaitsForMainShot = false,
    .earlierControlRelease = 16.0f,
};

}  // namespace

// Each call passes the constant Script2 to the shared Stage::Run.
void Run() { Stage::Run(Script2); }
// Returns, by reference, the same Script2 object that Run passes on.
const Stage::Script& Table() { return Script2; }

}  // namespace Stage2
