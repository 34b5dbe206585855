// Stage 6: the longest wave list of the later stages (every group moved and drawn first,
// then one list of windows), the crossing kinds and two large craft, over the stage's
// vertical layer, then Boss6 with its wide fans and twin drops.
#include "game/Background.h"
#include "stages/LaterStages.h"
#include "stages/StageScenes.h"

namespace Stage6 {
namespace {

using namespace Stage;
using LaterStages::ItemWindows;
using enum When;

// clang-format off
#define K10_FIRES(lo, hi) Open(lo, hi, C<&EnemyK10::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK10Shot3::Fire>, C<&EnemyK10Shot4::Fire>)), Open(lo, hi, C<&EnemyK10Shot5::Fire>)
// These are copies of Stage5's macros, with the same shapes. Each .cpp file has its own macros, so
// changing the macros in one file leaves the other file's crossing fires as they were.
#define K11_FIRES(lo, hi) Open(lo, hi, C<&EnemyK11::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK11Shot3::Fire>)), Open(lo, hi, C<&EnemyK11Shot4::Fire>), If(Mode1, Open(lo, hi, C<&EnemyK11Shot5::Fire>))
// Each K13 use adds three entries: Shot5 always, and Shot3 and Shot4 under Mode1.
#define K13_FIRES(lo, hi) Open(lo, hi, C<&EnemyK13::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK13Shot3::Fire>, C<&EnemyK13Shot4::Fire>)), Open(lo, hi, C<&EnemyK13Shot5::Fire>)
// Each K14 use adds four entries: Shot4 always, and Shot3 and Shot5 under Mode1. The windows
// passed to all four macros below are the same as Stage5's.
#define K14_FIRES(lo, hi) Open(lo, hi, C<&EnemyK14::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK14Shot3::Fire>)), Open(lo, hi, C<&EnemyK14Shot4::Fire>), If(Mode1, Open(lo, hi, C<&EnemyK14Shot5::Fire>))
// All eighteen Kinds come first, then the windows. EnemyK04, EnemyK05, CraftL4 and CraftL5 have
// Kinds but no window in this list. Open rows here carry at most four calls, so the fifth call for
// EnemyK21 and for EnemyW3 goes into a second row over the same 1050 to 1200 window. Neither
// Stage4 nor Stage5 spawns EnemyK02 or EnemyK03, and RiserLasers below lists the LockLaserK02 and
// LockLaserK03 pools. CraftL2's window ticks TwinDrop1 at every difficulty but ticks AimedVolley1
// only under Mode1.
constexpr std::array Objects{
    Kind<&EnemyK02::Move, &EnemyK02::Draw>(), Kind<&EnemyK03::Move, &EnemyK03::Draw>(),
    Kind<&EnemyK01::Move, &EnemyK01::Draw>(2),
    Kind<&EnemyK20::Move, &EnemyK20::Draw>(),
    Kind<&EnemyW2::Move, &EnemyW2::Draw>(),
    Kind<&EnemyM1::Move, &EnemyM1::Draw>(),
    Kind<&EnemyM2::Move, &EnemyM2::Draw>(),
    Kind<&EnemyK04::Move, &EnemyK04::Draw>(),
    Kind<&EnemyK05::Move, &EnemyK05::Draw>(),
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Kind<&EnemyK06::Move, &EnemyK06::Draw>(),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(),
    Kind<&CraftL4::Move, &CraftL4::Draw>(),
    Kind<&CraftL5::Move, &CraftL5::Draw>(),
    Kind<&EnemyK21::Move, &EnemyK21::Draw>(),
    Kind<&EnemyW3::Move, &EnemyW3::Draw>(),
    Open(80, 160, C<&EnemyK02::Spawn>),
    Open(160, 200, C<&EnemyS1::Tick>),
    Open(200, 250, C<&EnemyS2::Tick>),
    Open(250, 300, C<&EnemyK01::Spawn>),
    Open(200, 250, C<&EnemyS1::Tick>),
    Open(200, 250, C<&EnemyS2::Tick>),
    Open(250, 350, C<&EnemyK02::Spawn>),
    Open(300, 400, C<&EnemyK03::Spawn>),
    Open(300, 350, C<&EnemyK20::Spawn>),
    Open(300, 350, C<&EnemyW2::Spawn>),
    Open(350, 450, C<&EnemyM1::Tick>),
    Open(450, 500, C<&EnemyM2::Tick>),
    Open(500, 700, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(600, 800, C<&EnemyK07::Spawn>, C<&EnemyK07Shot1::Fire>),
    Open(800, 900, C<&EnemyK08::Move>, C<&EnemyK08::Move>, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Open(750, 850, C<&EnemyM1::Tick>),
    Open(750, 850, C<&EnemyM2::Tick>),
    Open(850, 950, C<&EnemyS1::Tick>),
    Open(850, 950, C<&EnemyS2::Tick>),
    Open(900, 1000, C<&EnemyK02::Spawn>),
    Open(950, 1050, C<&EnemyK03::Spawn>),
    Open(900, 980, C<&EnemyK08::Move>, C<&EnemyK08::Move>, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Open(950, 1050, C<&EnemyK20::Spawn>),
    Open(950, 1050, C<&EnemyW2::Spawn>),
    Open(1050, 1200, C<&EnemyK21::Tick>, C<&EnemyK21Shot1::Fire>, C<&EnemyK21Shot2::Fire>, C<&EnemyK21Shot3::Fire>),
    Open(1050, 1200, C<&EnemyK21Shot4::Fire>),
    Open(1050, 1200, C<&EnemyW3::Tick>, C<&EnemyW3Shot1::Fire>, C<&EnemyW3Shot2::Fire>, C<&EnemyW3Shot3::Fire>),
    Open(1050, 1200, C<&EnemyW3Shot4::Fire>),
    Kind<&EnemyK10::Move, &EnemyK10::Draw>(), Kind<&EnemyK11::Move, &EnemyK11::Draw>(),
    K10_FIRES(600, 680), K11_FIRES(600, 680), K10_FIRES(800, 900), K11_FIRES(800, 900),
    K10_FIRES(1000, 1100), K11_FIRES(1000, 1100),
    Kind<&EnemyK13::Move, &EnemyK13::Draw>(), Kind<&EnemyK14::Move, &EnemyK14::Draw>(),
    K13_FIRES(560, 600), K14_FIRES(560, 600), K13_FIRES(800, 900), K14_FIRES(800, 900),
    K13_FIRES(1000, 1200), K14_FIRES(1000, 1200),
    // CraftL3's second volley is never moved or drawn here, so it is not fired.
    Kind<&CraftL3::Move, &CraftL3::Draw>(),
    Open(520, 950, C<&CraftL3::Spawn>),
    If(Mode1, Open(520, 950, C<&CraftL3AimedVolley1::Tick>)),
    If(Level2OrMode1, Open(520, 950, C<&CraftL3TwinDrop1::Tick>)),
    If(Mode1, Open(520, 950, C<&CraftL3TwinDrop2::Tick>)),
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    Open(600, 980, C<&CraftL2::Spawn>),
    If(Mode1, Open(600, 980, C<&CraftL2AimedVolley1::Tick>)),
    Open(600, 980, C<&CraftL2TwinDrop1::Tick>),
    If(Mode1, Open(600, 980, C<&CraftL2TwinDrop2::Tick>, C<&CraftL2AimedVolley2::Tick>, C<&CraftL2AimedVolley3::Tick>)),
};
#undef K10_FIRES
#undef K11_FIRES
#undef K13_FIRES
#undef K14_FIRES

// Boss6's fans, wide fans, volley, drop clusters and twin drops come first, with no Mode1 DoWhen
// row of their own, unlike Stage4 and Stage5. The list also has pools for kinds that this Objects
// never spawns: EnemyK15, EnemyK16, CraftL8, CraftL9 and the Z swoopers. CraftL4Shot1 and
// CraftL5Shot1 appear both before and after the DoWhen rows. CraftL2AimedVolley1 is listed once
// under If(Mode1) and once under If(NotMode1). The LevelNot1 row names only the Move calls of
// EnemyK04Shot1, EnemyK05Shot1 and EnemyK06Shot1.
constexpr std::array Shots{
    Kind<&Boss6FiveWayFan4::Move, &Boss6FiveWayFan4::Draw>(),
    Kind<&Boss6FiveWayFan5::Move, &Boss6FiveWayFan5::Draw>(),
    Kind<&Boss6FiveWayFan2::Move, &Boss6FiveWayFan2::Draw>(),
    Kind<&Boss6FiveWayFan3::Move, &Boss6FiveWayFan3::Draw>(),
    Kind<&Boss6WideFan1::Move, &Boss6WideFan1::Draw>(),
    Kind<&Boss6WideFan2::Move, &Boss6WideFan2::Draw>(),
    Kind<&Boss6FiveWayFan1::Move, &Boss6FiveWayFan1::Draw>(),
    Kind<&Boss6AimedVolley1::Move, &Boss6AimedVolley1::Draw>(),
    Kind<&Boss6DropCluster1::Move, &Boss6DropCluster1::Draw>(),
    Kind<&Boss6DropCluster2::Move, &Boss6DropCluster2::Draw>(),
    Kind<&Boss6DropCluster3::Move, &Boss6DropCluster3::Draw>(),
    Kind<&Boss6DropCluster4::Move, &Boss6DropCluster4::Draw>(),
    Kind<&Boss6DropCluster5::Move, &Boss6DropCluster5::Draw>(),
    Kind<&Boss6DropCluster6::Move, &Boss6DropCluster6::Draw>(),
    Kind<&Boss6DropCluster7::Move, &Boss6DropCluster7::Draw>(),
    Kind<&Boss6DropCluster8::Move, &Boss6DropCluster8::Draw>(),
    Kind<&Boss6DropCluster9::Move, &Boss6DropCluster9::Draw>(),
    Kind<&Boss6TwinDrop1::Move, &Boss6TwinDrop1::Draw>(),
    Kind<&Boss6TwinDrop2::Move, &Boss6TwinDrop2::Draw>(),
    Kind<&EnemyK04Shot1::Move, &EnemyK04Shot1::Draw>(),
    Kind<&EnemyK05Shot1::Move, &EnemyK05Shot1::Draw>(),
    Kind<&EnemyK06Shot1::Move, &EnemyK06Shot1::Draw>(),
    Kind<&EnemyK07Shot1::Move, &EnemyK07Shot1::Draw>(),
    Kind<&EnemyK08Shot1::Move, &EnemyK08Shot1::Draw>(),
    Kind<&EnemyK10Shot3::Move, &EnemyK10Shot3::Draw>(),
    Kind<&EnemyK10Shot4::Move, &EnemyK10Shot4::Draw>(),
    Kind<&EnemyK10Shot5::Move, &EnemyK10Shot5::Draw>(),
    Kind<&EnemyK11Shot3::Move, &EnemyK11Shot3::Draw>(),
    Kind<&EnemyK11Shot4::Move, &EnemyK11Shot4::Draw>(),
    Kind<&EnemyK11Shot5::Move, &EnemyK11Shot5::Draw>(),
    Kind<&EnemyK13Shot3::Move, &EnemyK13Shot3::Draw>(),
    Kind<&EnemyK13Shot4::Move, &EnemyK13Shot4::Draw>(),
    Kind<&EnemyK13Shot5::Move, &EnemyK13Shot5::Draw>(),
    Kind<&EnemyK14Shot3::Move, &EnemyK14Shot3::Draw>(),
    Kind<&EnemyK14Shot4::Move, &EnemyK14Shot4::Draw>(),
    Kind<&EnemyK14Shot5::Move, &EnemyK14Shot5::Draw>(),
    Kind<&EnemyS1Shot1::Move, &EnemyS1Shot1::Draw>(),
    Kind<&EnemyS2Shot1::Move, &EnemyS2Shot1::Draw>(),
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
    If(Mode1, Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>()),
    DoWhen(Mode1, C<&CraftL4Shot1::Move>, C<&CraftL5Shot1::Move>),
    DoWhen(LevelNot1, C<&EnemyK04Shot1::Move>, C<&EnemyK05Shot1::Move>, C<&EnemyK06Shot1::Move>),
    Kind<&EnemyK15Shot1::Move, &EnemyK15Shot1::Draw>(),
    Kind<&EnemyK15Shot2::Move, &EnemyK15Shot2::Draw>(),
    Kind<&EnemyK15Shot3::Move, &EnemyK15Shot3::Draw>(),
    Kind<&EnemyK16Shot1::Move, &EnemyK16Shot1::Draw>(),
    Kind<&EnemyK16Shot2::Move, &EnemyK16Shot2::Draw>(),
    Kind<&EnemyK16Shot3::Move, &EnemyK16Shot3::Draw>(),
    Kind<&EnemyK16Shot4::Move, &EnemyK16Shot4::Draw>(),
    Kind<&EnemyK16Shot5::Move, &EnemyK16Shot5::Draw>(),
    Kind<&CraftL4Shot1::Move, &CraftL4Shot1::Draw>(),
    Kind<&CraftL5Shot1::Move, &CraftL5Shot1::Draw>(),
    Kind<&CraftL8Shot1::Move, &CraftL8Shot1::Draw>(),
    Kind<&CraftL9Shot1::Move, &CraftL9Shot1::Draw>(),
    Kind<&EnemyZ1Shot1::Move, &EnemyZ1Shot1::Draw>(),
    Kind<&EnemyZ1Shot2::Move, &EnemyZ1Shot2::Draw>(),
    Kind<&EnemyZ2Shot1::Move, &EnemyZ2Shot1::Draw>(),
    Kind<&EnemyZ2Shot2::Move, &EnemyZ2Shot2::Draw>(),
    Kind<&EnemyZ3Shot1::Move, &EnemyZ3Shot1::Draw>(),
    Kind<&EnemyZ3Shot2::Move, &EnemyZ3Shot2::Draw>(),
    Kind<&EnemyZ4Shot1::Move, &EnemyZ4Shot1::Draw>(),
    Kind<&EnemyZ4Shot2::Move, &EnemyZ4Shot2::Draw>(),
    If(Mode1, Kind<&CraftL2AimedVolley2::Move, &CraftL2AimedVolley2::Draw>()), If(Mode1, Kind<&CraftL2AimedVolley3::Move, &CraftL2AimedVolley3::Draw>()),
    If(NotMode1, Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>()), If(NotMode1, Kind<&CraftL2TwinDrop1::Move, &CraftL2TwinDrop1::Draw>()), If(NotMode1, Kind<&CraftL2TwinDrop2::Move, &CraftL2TwinDrop2::Draw>()),
    Kind<&CraftL3TwinDrop1::Move, &CraftL3TwinDrop1::Draw>(),
    Kind<&CraftL3TwinDrop2::Move, &CraftL3TwinDrop2::Draw>(),
};
// clang-format on

constexpr std::array<LockPool, 2> RiserLasers{{
    {C<&LockLaserK02::Draw>, C<&LockLaserK02::Move>},
    {C<&LockLaserK03::Draw>, C<&LockLaserK03::Move>},
}};
// The count is 14, two above the 12 used by Stage4 and Stage5, matching the two RiserLasers
// entries passed ahead of the shared crosser and marker pools.
constexpr auto LockLasers = LaterStages::Lasers<14>({C<&BossLockLaser6A::Draw>, C<&BossLockLaser6A::Move>},
                                                     {C<&BossLockLaser6B::Draw>, C<&BossLockLaser6B::Move>},
                                                     RiserLasers, LaterStages::CrosserLasers, LaterStages::MarkerLasers);

// This is one vertical layer, with the array fixed at size 1 as in Stage5. Script6 pairs it with
// stars {0, 0} and the LayersOnly backdrop.
constexpr std::array<Call, 1> Layers{&ScrollLayerStage6::Draw};

// Every field equals Script5's, backdrop included, apart from the music, the 13.0f scrollRate (the
// lowest of the three scripts), starsOnly {180, 180}, the layer, Boss6::Phase and the lists. Its
// lockLasers list is the only one of the three built with Lasers<14>.
const Script Script6{
    .music = "MIDI/BRM6.MID",
    .scrollRate = 13.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {0, 0},
    .starsOnly = {180, 180},
    .layers = Layers,
    .bossPhase = &Boss6::Phase,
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
};

}  // namespace

// This is the file's one external name. It runs Script6 through the shared Stage::Run.
void Run() { Stage::Run(Script6); }

}  // namespace Stage6
