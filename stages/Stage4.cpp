// Stage 4: swoopers, crossing kinds and fallers over the first background layer with the
// star field above it, then Boss4, whose hit points release the drop clusters.
#include "game/Background.h"
#include "stages/LaterStages.h"
#include "stages/StageScenes.h"

namespace Stage4 {
namespace {

using namespace Stage;
using LaterStages::ItemWindows;
using enum When;

// clang-format off
constexpr std::array Objects{
    Kind<&EnemyZ1::Move, &EnemyZ1::Draw>(),
    Open(50, 100, C<&EnemyZ1::Tick>), Open(500, 550, C<&EnemyZ1::Tick>), Open(1300, 1350, C<&EnemyZ1::Tick>),
    Kind<&EnemyZ2::Move, &EnemyZ2::Draw>(),
    Open(150, 200, C<&EnemyZ2::Tick>), Open(500, 550, C<&EnemyZ2::Tick>), Open(1300, 1350, C<&EnemyZ2::Tick>),
    Kind<&EnemyZ3::Move, &EnemyZ3::Draw>(),
    Open(50, 100, C<&EnemyZ3::Tick>), Open(150, 200, C<&EnemyZ3::Tick>), Open(1300, 1350, C<&EnemyZ3::Tick>),
    Kind<&EnemyZ4::Move, &EnemyZ4::Draw>(),
    Open(50, 100, C<&EnemyZ4::Tick>), Open(150, 200, C<&EnemyZ4::Tick>), Open(1300, 1350, C<&EnemyZ4::Tick>),

    // The crossing kinds: aimed streams only in parts of the windows; the line pools Shot3
    // fire with DifficultyMode 1, the only value under which this stage moves and draws them.
    Kind<&EnemyK10::Move, &EnemyK10::Draw>(),
    Kind<&EnemyK11::Move, &EnemyK11::Draw>(),
    DoWhen(Mode1, C<&EnemyK10::Move>, C<&EnemyK11::Move>),
    Open(360, 500, C<&EnemyK10::Spawn>),
    If(Level2OrMode1, Open(360, 410, C<&EnemyK10Shot1::Fire>, C<&EnemyK10Shot2::Fire>)),
    If(Level2OrMode1, Open(450, 500, C<&EnemyK10Shot1::Fire>, C<&EnemyK10Shot2::Fire>)),
    If(Mode1, Open(360, 500, C<&EnemyK10Shot4::Fire>, C<&EnemyK10Shot5::Fire>, C<&EnemyK10Shot3::Fire>)),
    Open(360, 500, C<&EnemyK11::Spawn>),
    If(Level2OrMode1, Open(360, 410, C<&EnemyK11Shot1::Fire>, C<&EnemyK11Shot2::Fire>)),
    If(Level2OrMode1, Open(450, 500, C<&EnemyK11Shot1::Fire>, C<&EnemyK11Shot2::Fire>)),
    If(Mode1, Open(360, 500, C<&EnemyK11Shot4::Fire>, C<&EnemyK11Shot5::Fire>, C<&EnemyK11Shot3::Fire>)),
    Open(900, 1000, C<&EnemyK10::Spawn>),
    If(Level2OrMode1, Open(900, 950, C<&EnemyK10Shot1::Fire>, C<&EnemyK10Shot2::Fire>)),
    If(Mode1, Open(900, 1000, C<&EnemyK10Shot4::Fire>, C<&EnemyK10Shot5::Fire>, C<&EnemyK10Shot3::Fire>)),
    Open(900, 1000, C<&EnemyK11::Spawn>),
    If(Level2OrMode1, Open(900, 950, C<&EnemyK11Shot1::Fire>, C<&EnemyK11Shot2::Fire>)),
    If(Mode1, Open(900, 1000, C<&EnemyK11Shot4::Fire>, C<&EnemyK11Shot5::Fire>, C<&EnemyK11Shot3::Fire>)),

    Kind<&EnemyK13::Move, &EnemyK13::Draw>(),
    Kind<&EnemyK14::Move, &EnemyK14::Draw>(),
    DoWhen(Mode1, C<&EnemyK13::Move>, C<&EnemyK14::Move>),
    Open(360, 400, C<&EnemyK13::Spawn>),
    If(Level2OrMode1, Open(360, 400, C<&EnemyK13Shot1::Fire>, C<&EnemyK13Shot2::Fire>)),
    Open(360, 400, C<&EnemyK13Shot4::Fire>, C<&EnemyK13Shot5::Fire>),
    If(Mode1, Open(360, 400, C<&EnemyK13Shot3::Fire>)),
    Open(360, 400, C<&EnemyK14::Spawn>),
    If(Level2OrMode1, Open(360, 400, C<&EnemyK14Shot1::Fire>, C<&EnemyK14Shot2::Fire>)),
    Open(360, 400, C<&EnemyK14Shot4::Fire>, C<&EnemyK14Shot5::Fire>),
    If(Mode1, Open(360, 400, C<&EnemyK14Shot3::Fire>)),
    Open(900, 1000, C<&EnemyK13::Spawn>),
    If(Level2OrMode1, Open(950, 1000, C<&EnemyK13Shot1::Fire>, C<&EnemyK13Shot2::Fire>)),
    Open(900, 1000, C<&EnemyK13Shot4::Fire>, C<&EnemyK13Shot5::Fire>),
    If(Mode1, Open(900, 1000, C<&EnemyK13Shot3::Fire>)),
    Open(900, 1000, C<&EnemyK14::Spawn>),
    If(Level2OrMode1, Open(950, 1000, C<&EnemyK14Shot1::Fire>, C<&EnemyK14Shot2::Fire>)),
    Open(900, 1000, C<&EnemyK14Shot4::Fire>, C<&EnemyK14Shot5::Fire>),
    If(Mode1, Open(900, 1000, C<&EnemyK14Shot3::Fire>)),

    Kind<&EnemyK12::Move, &EnemyK12::Draw>(),
    Open(500, 800, C<&EnemyK12::Spawn>, C<&EnemyK12Shot1::Fire>, C<&EnemyK12Shot2::Fire>, C<&EnemyK12Shot3::Fire>),
    If(Level2OrMode1, Open(500, 800, C<&EnemyK12Shot4::Fire>, C<&EnemyK12Shot5::Fire>, C<&EnemyK12Shot6::Fire>)),
    If(Mode1, Open(500, 800, C<&EnemyK12Shot7::Fire>, C<&EnemyK12Shot8::Fire>)),

    Kind<&EnemyK17::Move, &EnemyK17::Draw>(),
    Open(550, 590, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(550, 590, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Open(1000, 1200, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(1000, 1200, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Kind<&EnemyK18::Move, &EnemyK18::Draw>(),
    Open(550, 590, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(550, 590, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),
    Open(1000, 1200, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(1000, 1200, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),

    Kind<&EnemyK19::Move, &EnemyK19::Draw>(),
    Open(700, 750, C<&EnemyK19::Spawn>), Open(900, 950, C<&EnemyK19::Spawn>),
    Kind<&EnemyW1::Move, &EnemyW1::Draw>(),
    Open(700, 750, C<&EnemyW1::Spawn>), Open(900, 950, C<&EnemyW1::Spawn>),
    Kind<&EnemyK20::Move, &EnemyK20::Draw>(),
    Kind<&EnemyW2::Move, &EnemyW2::Draw>(),
    Open(900, 1000, C<&EnemyK20::Spawn>, C<&EnemyW2::Spawn>),

    // CraftL2's second and third volleys are never moved or drawn here, so they are not fired.
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    Open(200, 500, C<&CraftL2::Spawn>),
    If(Mode1, Open(200, 500, C<&CraftL2AimedVolley1::Tick>)),
    Open(850, 950, C<&CraftL2::Spawn>, C<&CraftL2AimedVolley1::Tick>),

    Kind<&EnemyM1::Move, &EnemyM1::Draw>(),
    Open(200, 240, C<&EnemyM1::Tick>),
    Kind<&EnemyM2::Move, &EnemyM2::Draw>(),
    Open(240, 280, C<&EnemyM2::Tick>),
    Kind<&EnemyM3::Move, &EnemyM3::Draw>(),
    Open(280, 320, C<&EnemyM3::Tick>), Open(640, 680, C<&EnemyM3::Tick>),
    Kind<&EnemyM4::Move, &EnemyM4::Draw>(),
    Open(320, 360, C<&EnemyM4::Tick>), Open(640, 680, C<&EnemyM4::Tick>),

    Kind<&CraftL8::Move, &CraftL8::Draw>(),
    Kind<&CraftL9::Move, &CraftL9::Draw>(),
    Open(600, 630, C<&CraftL8::Spawn>, C<&CraftL9::Spawn>),
    Open(800, 860, C<&CraftL8::Spawn>),
    Open(830, 880, C<&CraftL9::Spawn>),
    Kind<&CraftL6::Move, &CraftL6::Draw>(),
    Kind<&CraftL7::Move, &CraftL7::Draw>(),
    Open(1200, 1270, C<&CraftL6::Spawn>, C<&CraftL7::Spawn>),

    // The swoopers fire these pools themselves.
    Kind<&EnemyZ1Shot1::Move, &EnemyZ1Shot1::Draw>(), Kind<&EnemyZ1Shot2::Move, &EnemyZ1Shot2::Draw>(),
    Kind<&EnemyZ2Shot1::Move, &EnemyZ2Shot1::Draw>(), Kind<&EnemyZ2Shot2::Move, &EnemyZ2Shot2::Draw>(),
    Kind<&EnemyZ3Shot1::Move, &EnemyZ3Shot1::Draw>(), Kind<&EnemyZ3Shot2::Move, &EnemyZ3Shot2::Draw>(),
    Kind<&EnemyZ4Shot1::Move, &EnemyZ4Shot1::Draw>(), Kind<&EnemyZ4Shot2::Move, &EnemyZ4Shot2::Draw>(),
};

// Boss4's seven five-way fans, four aimed volleys, three twin drops and nine drop clusters come
// first, then the pools that Objects fires. Each DoWhen(Mode1, ...) row names only Move calls of
// pools that already have a Kind above it, and the two fan rows between them cover all seven fans.
// Every DoWhen row here lists at most four calls, so EnemyK12's five Mode1 moves are split into a
// row of four and a row of one. EnemyK12Shot9 and Shot10 have Kinds, but Objects opens no Fire for
// them.
constexpr std::array Shots{
    Kind<&Boss4FiveWayFan6::Move, &Boss4FiveWayFan6::Draw>(),
    Kind<&Boss4FiveWayFan7::Move, &Boss4FiveWayFan7::Draw>(),
    Kind<&Boss4FiveWayFan4::Move, &Boss4FiveWayFan4::Draw>(),
    Kind<&Boss4FiveWayFan5::Move, &Boss4FiveWayFan5::Draw>(),
    Kind<&Boss4FiveWayFan2::Move, &Boss4FiveWayFan2::Draw>(),
    Kind<&Boss4FiveWayFan3::Move, &Boss4FiveWayFan3::Draw>(),
    Kind<&Boss4FiveWayFan1::Move, &Boss4FiveWayFan1::Draw>(),
    Kind<&Boss4AimedVolley3::Move, &Boss4AimedVolley3::Draw>(),
    Kind<&Boss4AimedVolley4::Move, &Boss4AimedVolley4::Draw>(),
    Kind<&Boss4AimedVolley1::Move, &Boss4AimedVolley1::Draw>(),
    Kind<&Boss4AimedVolley2::Move, &Boss4AimedVolley2::Draw>(),
    Kind<&Boss4TwinDrop1::Move, &Boss4TwinDrop1::Draw>(),
    Kind<&Boss4TwinDrop2::Move, &Boss4TwinDrop2::Draw>(),
    Kind<&Boss4TwinDrop3::Move, &Boss4TwinDrop3::Draw>(),
    Kind<&Boss4DropCluster1::Move, &Boss4DropCluster1::Draw>(),
    Kind<&Boss4DropCluster2::Move, &Boss4DropCluster2::Draw>(),
    Kind<&Boss4DropCluster3::Move, &Boss4DropCluster3::Draw>(),
    Kind<&Boss4DropCluster4::Move, &Boss4DropCluster4::Draw>(),
    Kind<&Boss4DropCluster5::Move, &Boss4DropCluster5::Draw>(),
    Kind<&Boss4DropCluster6::Move, &Boss4DropCluster6::Draw>(),
    Kind<&Boss4DropCluster7::Move, &Boss4DropCluster7::Draw>(),
    Kind<&Boss4DropCluster8::Move, &Boss4DropCluster8::Draw>(),
    Kind<&Boss4DropCluster9::Move, &Boss4DropCluster9::Draw>(),
    DoWhen(Mode1, C<&Boss4FiveWayFan6::Move>, C<&Boss4FiveWayFan7::Move>, C<&Boss4FiveWayFan4::Move>, C<&Boss4FiveWayFan5::Move>),
    DoWhen(Mode1, C<&Boss4FiveWayFan2::Move>, C<&Boss4FiveWayFan3::Move>, C<&Boss4FiveWayFan1::Move>),

    If(Mode1, Kind<&EnemyK10Shot3::Move, &EnemyK10Shot3::Draw>()),
    Kind<&EnemyK10Shot4::Move, &EnemyK10Shot4::Draw>(), Kind<&EnemyK10Shot5::Move, &EnemyK10Shot5::Draw>(),
    If(Mode1, Kind<&EnemyK11Shot3::Move, &EnemyK11Shot3::Draw>()),
    Kind<&EnemyK11Shot4::Move, &EnemyK11Shot4::Draw>(), Kind<&EnemyK11Shot5::Move, &EnemyK11Shot5::Draw>(),
    If(Mode1, Kind<&EnemyK13Shot3::Move, &EnemyK13Shot3::Draw>()),
    Kind<&EnemyK13Shot4::Move, &EnemyK13Shot4::Draw>(), Kind<&EnemyK13Shot5::Move, &EnemyK13Shot5::Draw>(),
    If(Mode1, Kind<&EnemyK14Shot3::Move, &EnemyK14Shot3::Draw>()),
    Kind<&EnemyK14Shot4::Move, &EnemyK14Shot4::Draw>(), Kind<&EnemyK14Shot5::Move, &EnemyK14Shot5::Draw>(),
    DoWhen(Mode1, C<&EnemyK10Shot3::Move>, C<&EnemyK10Shot4::Move>, C<&EnemyK10Shot5::Move>),
    DoWhen(Mode1, C<&EnemyK11Shot3::Move>, C<&EnemyK11Shot4::Move>, C<&EnemyK11Shot5::Move>),
    DoWhen(Mode1, C<&EnemyK13Shot3::Move>, C<&EnemyK13Shot4::Move>, C<&EnemyK13Shot5::Move>),
    DoWhen(Mode1, C<&EnemyK14Shot3::Move>, C<&EnemyK14Shot4::Move>, C<&EnemyK14Shot5::Move>),

    Kind<&EnemyK10Shot1::Move, &EnemyK10Shot1::Draw>(), Kind<&EnemyK10Shot2::Move, &EnemyK10Shot2::Draw>(),
    Kind<&EnemyK11Shot1::Move, &EnemyK11Shot1::Draw>(), Kind<&EnemyK11Shot2::Move, &EnemyK11Shot2::Draw>(),
    Kind<&EnemyK13Shot1::Move, &EnemyK13Shot1::Draw>(), Kind<&EnemyK13Shot2::Move, &EnemyK13Shot2::Draw>(),
    Kind<&EnemyK14Shot1::Move, &EnemyK14Shot1::Draw>(), Kind<&EnemyK14Shot2::Move, &EnemyK14Shot2::Draw>(),

    Kind<&EnemyK12Shot1::Move, &EnemyK12Shot1::Draw>(), Kind<&EnemyK12Shot2::Move, &EnemyK12Shot2::Draw>(),
    Kind<&EnemyK12Shot3::Move, &EnemyK12Shot3::Draw>(), Kind<&EnemyK12Shot4::Move, &EnemyK12Shot4::Draw>(),
    Kind<&EnemyK12Shot5::Move, &EnemyK12Shot5::Draw>(), Kind<&EnemyK12Shot6::Move, &EnemyK12Shot6::Draw>(),
    Kind<&EnemyK12Shot7::Move, &EnemyK12Shot7::Draw>(), Kind<&EnemyK12Shot8::Move, &EnemyK12Shot8::Draw>(),
    Kind<&EnemyK12Shot9::Move, &EnemyK12Shot9::Draw>(), Kind<&EnemyK12Shot10::Move, &EnemyK12Shot10::Draw>(),
    DoWhen(Mode1, C<&EnemyK12Shot1::Move>, C<&EnemyK12Shot2::Move>, C<&EnemyK12Shot3::Move>, C<&EnemyK12Shot4::Move>),
    DoWhen(Mode1, C<&EnemyK12Shot5::Move>),

    Kind<&EnemyK17Shot1::Move, &EnemyK17Shot1::Draw>(), Kind<&EnemyK17Shot2::Move, &EnemyK17Shot2::Draw>(),
    Kind<&EnemyK17Shot3::Move, &EnemyK17Shot3::Draw>(), Kind<&EnemyK17Shot4::Move, &EnemyK17Shot4::Draw>(),
    Kind<&EnemyK17Shot5::Move, &EnemyK17Shot5::Draw>(),
    Kind<&EnemyK18Shot1::Move, &EnemyK18Shot1::Draw>(), Kind<&EnemyK18Shot2::Move, &EnemyK18Shot2::Draw>(),
    Kind<&EnemyK18Shot3::Move, &EnemyK18Shot3::Draw>(), Kind<&EnemyK18Shot4::Move, &EnemyK18Shot4::Draw>(),
    Kind<&EnemyK18Shot5::Move, &EnemyK18Shot5::Draw>(),

    Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>(),
    Kind<&CraftL8Shot1::Move, &CraftL8Shot1::Draw>(),
    Kind<&CraftL9Shot1::Move, &CraftL9Shot1::Draw>(),
    Kind<&CraftL6Shot1::Move, &CraftL6Shot1::Draw>(),
    Kind<&CraftL7Shot1::Move, &CraftL7Shot1::Draw>(),
};
// clang-format on

constexpr auto LockLasers = LaterStages::Lasers<12>({C<&BossLockLaser4A::Draw>, C<&BossLockLaser4A::Move>},
                                                     {C<&BossLockLaser4B::Draw>, C<&BossLockLaser4B::Move>},
                                                     LaterStages::CrosserLasers, LaterStages::MarkerLasers);

// This is the one layer Script4 draws. The array's size is fixed at 1, so a second layer needs the
// size raised to 2, as in Stage3Rows' two-entry Layers. Of the three scripts here, only this one
// pairs its layer with nonzero stars and the StarsOverLayers backdrop.
constexpr std::array<Call, 1> Layers{&ScrollLayerBack1::Draw};

// Script4 differs from Script5 and Script6 in its music, its 16.0f scrollRate (they use 14.0f and
// 13.0f), its stars and starsOnly pairs, its layer, its boss phase, its lists and its backdrop.
// Every other field has the same value in all three. Designated initializers must follow the order
// in which Script declares its members, so a field added to Script must go in that same place
// here. Objects, Shots, LockLasers and Layers are namespace-scope constants with static storage,
// so whatever the script keeps of them stays valid for the whole program.
const Script Script4{
    .music = "MIDI/BRM4.MID",
    .scrollRate = 16.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {200, 150},
    .layers = Layers,
    .bossPhase = &Boss4::Phase,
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
    .backdrop = Backdrop::StarsOverLayers,
};

}  // namespace

// This is the file's only name with external linkage. Everything else sits in the unnamed
// namespace, so these lists cannot clash with the lists of the same names in Stage5 and Stage6. It
// hands Script4 to the shared Stage::Run, which Stage5 and Stage6 also call with their own
// scripts.
void Run() { Stage::Run(Script4); }

}  // namespace Stage4
