// Stage 5: the crossing kinds without their aimed streams, the older fighters and CraftL3
// over the stage's vertical layer, then Boss5 after its entry picture.
#include "game/Background.h"
#include "stages/LaterStages.h"
#include "stages/StageScenes.h"

namespace Stage5 {
namespace {

using namespace Stage;
using LaterStages::ItemWindows;
using enum When;

// Each crossing kind's window: its Spawn, then its line pools under their difficulty values.
// clang-format off
#define K10_FIRES(lo, hi) Open(lo, hi, C<&EnemyK10::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK10Shot3::Fire>, C<&EnemyK10Shot4::Fire>)), Open(lo, hi, C<&EnemyK10Shot5::Fire>)
// Unlike K10_FIRES, EnemyK11's windows fire Shot4 at every difficulty and keep Shot3 and Shot5 for
// Mode1. For example, K11_FIRES(600, 680) expands to four entries over the window 600 to 680:
// Spawn, If(Mode1, Shot3), Shot4 and If(Mode1, Shot5).
#define K11_FIRES(lo, hi) Open(lo, hi, C<&EnemyK11::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK11Shot3::Fire>)), Open(lo, hi, C<&EnemyK11Shot4::Fire>), If(Mode1, Open(lo, hi, C<&EnemyK11Shot5::Fire>))
// This has the same shape as K10_FIRES, for EnemyK13: three entries per use, with Shot3 and Shot4
// only under Mode1 and Shot5 always.
#define K13_FIRES(lo, hi) Open(lo, hi, C<&EnemyK13::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK13Shot3::Fire>, C<&EnemyK13Shot4::Fire>)), Open(lo, hi, C<&EnemyK13Shot5::Fire>)
// This has the same shape as K11_FIRES, for EnemyK14. Each macro expands lo and hi more than once,
// which does no harm with the integer literals passed below. All four macros are undefined right
// after Objects, so they do not reach Shots.
#define K14_FIRES(lo, hi) Open(lo, hi, C<&EnemyK14::Spawn>), If(Mode1, Open(lo, hi, C<&EnemyK14Shot3::Fire>)), Open(lo, hi, C<&EnemyK14Shot4::Fire>), If(Mode1, Open(lo, hi, C<&EnemyK14Shot5::Fire>))
// Each enemy group's Kind comes before its windows. Each macro use puts its whole sequence into
// the braced list, so the deduced array length grows by three for each K10 or K13 use and by four
// for each K11 or K14 use. EnemyK12 has one long window, 500 to 1100, which fires Shot1 under
// Level2, Shot2 to Shot5 under Mode1 and Shot6 always. EnemyK09's first window fires Shot2 and
// Shot3 only under Level2, while its second fires them always. CraftL2 spawns only under
// LevelNot1. EnemyM1 to M4 start 40 apart, at 200, 240, 280 and 320, and then share later windows.
constexpr std::array Objects{
    Kind<&EnemyK10::Move, &EnemyK10::Draw>(), Kind<&EnemyK11::Move, &EnemyK11::Draw>(),
    K10_FIRES(600, 680), K11_FIRES(600, 680), K10_FIRES(800, 900), K11_FIRES(800, 900),
    K10_FIRES(1000, 1100), K11_FIRES(1000, 1100),
    Kind<&EnemyK13::Move, &EnemyK13::Draw>(), Kind<&EnemyK14::Move, &EnemyK14::Draw>(),
    K13_FIRES(560, 600), K14_FIRES(560, 600), K13_FIRES(800, 900), K14_FIRES(800, 900),
    K13_FIRES(1000, 1200), K14_FIRES(1000, 1200),
    Kind<&EnemyK12::Move, &EnemyK12::Draw>(),
    Open(500, 1100, C<&EnemyK12::Spawn>),
    If(Level2, Open(500, 1100, C<&EnemyK12Shot1::Fire>)),
    If(Mode1, Open(500, 1100, C<&EnemyK12Shot2::Fire>, C<&EnemyK12Shot3::Fire>, C<&EnemyK12Shot4::Fire>, C<&EnemyK12Shot5::Fire>)),
    Open(500, 1100, C<&EnemyK12Shot6::Fire>),
    Kind<&EnemyK01::Move, &EnemyK01::Draw>(),
    Open(30, 200, C<&EnemyK01::Spawn>),
    Kind<&EnemyK09::Move, &EnemyK09::Draw>(),
    Open(240, 590, C<&EnemyK09::Spawn>),
    If(Mode1, Open(240, 590, C<&EnemyK09Shot1::Fire>)),
    If(Level2, Open(240, 590, C<&EnemyK09Shot2::Fire>, C<&EnemyK09Shot3::Fire>)),
    Open(900, 1200, C<&EnemyK09::Spawn>),
    If(Mode1, Open(900, 1200, C<&EnemyK09Shot1::Fire>)),
    Open(900, 1200, C<&EnemyK09Shot2::Fire>, C<&EnemyK09Shot3::Fire>),
    Kind<&EnemyK06::Move, &EnemyK06::Draw>(),
    Open(590, 700, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(),
    Open(700, 750, C<&EnemyK07::Spawn>, C<&EnemyK07Shot1::Fire>),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(),
    Open(960, 1200, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Kind<&EnemyK19::Move, &EnemyK19::Draw>(),
    Open(100, 200, C<&EnemyK19::Spawn>), Open(400, 500, C<&EnemyK19::Spawn>), Open(1180, 1260, C<&EnemyK19::Spawn>),
    Kind<&EnemyW1::Move, &EnemyW1::Draw>(),
    Open(100, 200, C<&EnemyW1::Spawn>), Open(400, 500, C<&EnemyW1::Spawn>), Open(1180, 1260, C<&EnemyW1::Spawn>),
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    If(LevelNot1, Open(600, 800, C<&CraftL2::Spawn>, C<&CraftL2AimedVolley1::Tick>)),
    Kind<&CraftL3::Move, &CraftL3::Draw>(),
    Open(640, 900, C<&CraftL3::Spawn>, C<&CraftL3AimedVolley1::Tick>),
    If(Mode1, Open(640, 900, C<&CraftL3AimedVolley2::Tick>)),
    Kind<&EnemyM1::Move, &EnemyM1::Draw>(),
    Open(200, 240, C<&EnemyM1::Tick>), Open(400, 480, C<&EnemyM1::Tick>), Open(1150, 1260, C<&EnemyM1::Tick>), Open(1260, 1300, C<&EnemyM1::Tick>),
    Kind<&EnemyM2::Move, &EnemyM2::Draw>(),
    Open(240, 280, C<&EnemyM2::Tick>), Open(400, 480, C<&EnemyM2::Tick>), Open(1150, 1260, C<&EnemyM2::Tick>), Open(1260, 1300, C<&EnemyM2::Tick>),
    Kind<&EnemyM3::Move, &EnemyM3::Draw>(),
    Open(280, 320, C<&EnemyM3::Tick>), Open(400, 480, C<&EnemyM3::Tick>), Open(640, 680, C<&EnemyM3::Tick>), Open(1150, 1260, C<&EnemyM3::Tick>), Open(1260, 1300, C<&EnemyM3::Tick>),
    Kind<&EnemyM4::Move, &EnemyM4::Draw>(),
    Open(320, 360, C<&EnemyM4::Tick>), Open(400, 480, C<&EnemyM4::Tick>), Open(640, 680, C<&EnemyM4::Tick>), Open(1150, 1260, C<&EnemyM4::Tick>), Open(1260, 1300, C<&EnemyM4::Tick>),
};
#undef K10_FIRES
#undef K11_FIRES
#undef K13_FIRES
#undef K14_FIRES

// Unlike Stage4, every crossing kind's Shot3, Shot4 and Shot5 pool has an unconditional Kind here.
// The four DoWhen rows carry four Move calls each. They name fans 1, 4, 5, 6 and 7, volleys 3 and
// 4, and all nine drop clusters, but not fans 2 and 3 or volleys 1 and 2. EnemyK12Shot7 to Shot10
// have Kinds, although Objects fires only Shot1 to Shot6. CraftL3's two volleys come last,
// AimedVolley2 under Mode1 and AimedVolley1 under NotMode1.
constexpr std::array Shots{
    Kind<&Boss5FiveWayFan1::Move, &Boss5FiveWayFan1::Draw>(), Kind<&Boss5FiveWayFan2::Move, &Boss5FiveWayFan2::Draw>(),
    Kind<&Boss5FiveWayFan3::Move, &Boss5FiveWayFan3::Draw>(), Kind<&Boss5FiveWayFan6::Move, &Boss5FiveWayFan6::Draw>(),
    Kind<&Boss5FiveWayFan7::Move, &Boss5FiveWayFan7::Draw>(), Kind<&Boss5FiveWayFan4::Move, &Boss5FiveWayFan4::Draw>(),
    Kind<&Boss5FiveWayFan5::Move, &Boss5FiveWayFan5::Draw>(),
    Kind<&Boss5AimedVolley1::Move, &Boss5AimedVolley1::Draw>(), Kind<&Boss5AimedVolley2::Move, &Boss5AimedVolley2::Draw>(),
    Kind<&Boss5AimedVolley3::Move, &Boss5AimedVolley3::Draw>(), Kind<&Boss5AimedVolley4::Move, &Boss5AimedVolley4::Draw>(),
    Kind<&Boss5DropCluster1::Move, &Boss5DropCluster1::Draw>(), Kind<&Boss5DropCluster2::Move, &Boss5DropCluster2::Draw>(),
    Kind<&Boss5DropCluster3::Move, &Boss5DropCluster3::Draw>(), Kind<&Boss5DropCluster4::Move, &Boss5DropCluster4::Draw>(),
    Kind<&Boss5DropCluster5::Move, &Boss5DropCluster5::Draw>(), Kind<&Boss5DropCluster6::Move, &Boss5DropCluster6::Draw>(),
    Kind<&Boss5DropCluster7::Move, &Boss5DropCluster7::Draw>(), Kind<&Boss5DropCluster8::Move, &Boss5DropCluster8::Draw>(),
    Kind<&Boss5DropCluster9::Move, &Boss5DropCluster9::Draw>(),
    DoWhen(Mode1, C<&Boss5FiveWayFan1::Move>, C<&Boss5FiveWayFan6::Move>, C<&Boss5FiveWayFan7::Move>, C<&Boss5FiveWayFan4::Move>),
    DoWhen(Mode1, C<&Boss5FiveWayFan5::Move>, C<&Boss5AimedVolley3::Move>, C<&Boss5AimedVolley4::Move>, C<&Boss5DropCluster1::Move>),
    DoWhen(Mode1, C<&Boss5DropCluster2::Move>, C<&Boss5DropCluster3::Move>, C<&Boss5DropCluster4::Move>, C<&Boss5DropCluster5::Move>),
    DoWhen(Mode1, C<&Boss5DropCluster6::Move>, C<&Boss5DropCluster7::Move>, C<&Boss5DropCluster8::Move>, C<&Boss5DropCluster9::Move>),
    Kind<&EnemyK10Shot3::Move, &EnemyK10Shot3::Draw>(), Kind<&EnemyK10Shot4::Move, &EnemyK10Shot4::Draw>(), Kind<&EnemyK10Shot5::Move, &EnemyK10Shot5::Draw>(),
    Kind<&EnemyK11Shot3::Move, &EnemyK11Shot3::Draw>(), Kind<&EnemyK11Shot4::Move, &EnemyK11Shot4::Draw>(), Kind<&EnemyK11Shot5::Move, &EnemyK11Shot5::Draw>(),
    Kind<&EnemyK13Shot3::Move, &EnemyK13Shot3::Draw>(), Kind<&EnemyK13Shot4::Move, &EnemyK13Shot4::Draw>(), Kind<&EnemyK13Shot5::Move, &EnemyK13Shot5::Draw>(),
    Kind<&EnemyK14Shot3::Move, &EnemyK14Shot3::Draw>(), Kind<&EnemyK14Shot4::Move, &EnemyK14Shot4::Draw>(), Kind<&EnemyK14Shot5::Move, &EnemyK14Shot5::Draw>(),
    Kind<&EnemyK12Shot1::Move, &EnemyK12Shot1::Draw>(), Kind<&EnemyK12Shot2::Move, &EnemyK12Shot2::Draw>(),
    Kind<&EnemyK12Shot3::Move, &EnemyK12Shot3::Draw>(), Kind<&EnemyK12Shot4::Move, &EnemyK12Shot4::Draw>(),
    Kind<&EnemyK12Shot5::Move, &EnemyK12Shot5::Draw>(), Kind<&EnemyK12Shot6::Move, &EnemyK12Shot6::Draw>(),
    Kind<&EnemyK12Shot7::Move, &EnemyK12Shot7::Draw>(), Kind<&EnemyK12Shot8::Move, &EnemyK12Shot8::Draw>(),
    Kind<&EnemyK12Shot9::Move, &EnemyK12Shot9::Draw>(), Kind<&EnemyK12Shot10::Move, &EnemyK12Shot10::Draw>(),
    Kind<&EnemyK09Shot1::Move, &EnemyK09Shot1::Draw>(), Kind<&EnemyK09Shot2::Move, &EnemyK09Shot2::Draw>(),
    Kind<&EnemyK09Shot3::Move, &EnemyK09Shot3::Draw>(),
    Kind<&EnemyK06Shot1::Move, &EnemyK06Shot1::Draw>(), Kind<&EnemyK07Shot1::Move, &EnemyK07Shot1::Draw>(),
    Kind<&EnemyK08Shot1::Move, &EnemyK08Shot1::Draw>(),
    Kind<&EnemyM1Shot1::Move, &EnemyM1Shot1::Draw>(), Kind<&EnemyM1Shot2::Move, &EnemyM1Shot2::Draw>(),
    Kind<&EnemyM2Shot1::Move, &EnemyM2Shot1::Draw>(), Kind<&EnemyM2Shot2::Move, &EnemyM2Shot2::Draw>(),
    Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>(),
    If(Mode1, Kind<&CraftL3AimedVolley2::Move, &CraftL3AimedVolley2::Draw>()),
    If(NotMode1, Kind<&CraftL3AimedVolley1::Move, &CraftL3AimedVolley1::Draw>()),
};
// clang-format on

constexpr auto LockLasers = LaterStages::Lasers<12>({C<&BossLockLaser5A::Draw>, C<&BossLockLaser5A::Move>},
                                                     {C<&BossLockLaser5B::Draw>, C<&BossLockLaser5B::Move>},
                                                     LaterStages::CrosserLasers, LaterStages::MarkerLasers);

// This is the single layer. Script5 pairs it with stars {0, 0} and Backdrop::LayersOnly, as
// Script6 does with its own layer, whereas Script4 pairs its layer with StarsOverLayers.
constexpr std::array<Call, 1> Layers{&ScrollLayerStage5::Draw};

// This has the same fields as Script4 apart from the music, the lower 14.0f scrollRate, stars {0,
// 0} with starsOnly {220, 200}, the layer, Boss5::Phase, the lists and the LayersOnly backdrop.
// Its lockLasers list reuses LaterStages' crosser and marker pools with Boss5's two lock lasers,
// under the same Lasers<12> count that Stage4 uses.
const Script Script5{
    .music = "MIDI/BRM5.MID",
    .scrollRate = 14.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {0, 0},
    .starsOnly = {220, 200},
    .layers = Layers,
    .bossPhase = &Boss5::Phase,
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

// This is the file's only entry point. It passes Script5 to Stage::Run, as Stage4 and Stage6 pass
// theirs.
void Run() { Stage::Run(Script5); }

}  // namespace Stage5
