// Stage 7: the older fighters moved several times a frame, the fallers, the corner divers
// with their spreads and all six large craft over the stage's vertical layer, then Boss7 after
// its entry picture. The only stage whose continue gives three bombs.
#include "game/Background.h"
#include "stages/LaterStages.h"
#include "stages/StageScenes.h"

namespace Stage7 {
namespace {

using namespace Stage;
using LaterStages::ItemWindows;
using enum When;

// clang-format off
constexpr std::array Objects{
    Do(C<&EnemyK01::Move>, C<&EnemyK01::Move>, C<&EnemyK01::Move>, C<&EnemyK01::Draw>),
    Open(100, 200, C<&EnemyK01::Spawn>),
    DoWhen(Mode1, C<&EnemyK09::Move>), Kind<&EnemyK09::Move, &EnemyK09::Draw>(),
    Open(200, 400, C<&EnemyK09::Spawn>, C<&EnemyK09Shot1::Fire>, C<&EnemyK09Shot2::Fire>, C<&EnemyK09Shot3::Fire>),
    Open(900, 1200, C<&EnemyK09::Spawn>, C<&EnemyK09Shot1::Fire>, C<&EnemyK09Shot2::Fire>, C<&EnemyK09Shot3::Fire>),
    DoWhen(Mode1, C<&EnemyK06::Move>), Kind<&EnemyK06::Move, &EnemyK06::Draw>(),
    Open(500, 650, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(2),
    Open(600, 750, C<&EnemyK07::Spawn>, C<&EnemyK07Shot1::Fire>),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(2),
    Open(650, 900, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Kind<&EnemyK17::Move, &EnemyK17::Draw>(),
    Open(500, 650, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(500, 650, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Open(920, 1000, C<&EnemyK17::Spawn>, C<&EnemyK17Shot1::Fire>, C<&EnemyK17Shot2::Fire>, C<&EnemyK17Shot3::Fire>),
    Open(920, 1000, C<&EnemyK17Shot4::Fire>, C<&EnemyK17Shot5::Fire>),
    Kind<&EnemyK18::Move, &EnemyK18::Draw>(),
    Open(500, 650, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(500, 650, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),
    Open(920, 1000, C<&EnemyK18::Spawn>, C<&EnemyK18Shot1::Fire>, C<&EnemyK18Shot2::Fire>, C<&EnemyK18Shot3::Fire>),
    Open(920, 1000, C<&EnemyK18Shot4::Fire>, C<&EnemyK18Shot5::Fire>),
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Open(50, 100, C<&EnemyS1::Tick>), Open(430, 500, C<&EnemyS1::Tick>), Open(830, 900, C<&EnemyS1::Tick>), Open(920, 1000, C<&EnemyS1::Tick>),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Open(50, 100, C<&EnemyS2::Tick>), Open(400, 500, C<&EnemyS2::Tick>), Open(850, 900, C<&EnemyS2::Tick>), Open(920, 1000, C<&EnemyS2::Tick>),
    Kind<&EnemyK19::Move, &EnemyK19::Draw>(),
    Open(820, 900, C<&EnemyK19::Spawn>, C<&EnemyK19Shot1::Fire>, C<&EnemyK19Shot4::Fire>, C<&EnemyK19Shot5::Fire>),
    Open(1100, 1310, C<&EnemyK19::Spawn>, C<&EnemyK19Shot2::Fire>, C<&EnemyK19Shot3::Fire>, C<&EnemyK19Shot4::Fire>),
    Open(1100, 1310, C<&EnemyK19Shot5::Fire>),
    Kind<&EnemyW1::Move, &EnemyW1::Draw>(),
    Open(820, 900, C<&EnemyW1::Spawn>, C<&EnemyW1Shot1::Fire>, C<&EnemyW1Shot4::Fire>, C<&EnemyW1Shot5::Fire>),
    Open(1100, 1310, C<&EnemyW1::Spawn>, C<&EnemyW1Shot2::Fire>, C<&EnemyW1Shot3::Fire>, C<&EnemyW1Shot4::Fire>),
    Open(1100, 1310, C<&EnemyW1Shot5::Fire>),
    Kind<&EnemyK21::Move, &EnemyK21::Draw>(), Kind<&EnemyW3::Move, &EnemyW3::Draw>(),
    Open(1220, 1310, C<&EnemyK21::Tick>, C<&EnemyK21Shot1::Fire>, C<&EnemyK21Shot2::Fire>, C<&EnemyK21Shot3::Fire>),
    Open(1220, 1310, C<&EnemyK21Shot4::Fire>, C<&EnemyW3::Tick>, C<&EnemyW3Shot1::Fire>, C<&EnemyW3Shot2::Fire>),
    Open(1220, 1310, C<&EnemyW3Shot3::Fire>, C<&EnemyW3Shot4::Fire>),
    Kind<&CraftL4::Move, &CraftL4::Draw>(), Kind<&CraftL5::Move, &CraftL5::Draw>(),
    Open(600, 640, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>), Open(770, 790, C<&CraftL4::Spawn>, C<&CraftL5::Spawn>),
    Kind<&CraftL6::Move, &CraftL6::Draw>(), Kind<&CraftL7::Move, &CraftL7::Draw>(),
    Open(250, 300, C<&CraftL6::Spawn>, C<&CraftL7::Spawn>), Open(660, 690, C<&CraftL6::Spawn>, C<&CraftL7::Spawn>),
    Kind<&CraftL8::Move, &CraftL8::Draw>(), Kind<&CraftL9::Move, &CraftL9::Draw>(),
    Open(700, 750, C<&CraftL8::Spawn>, C<&CraftL9::Spawn>),
};

// Moved and drawn in full at step 13 of every unpaused frame, after the ship and before the panel.
// No row here is a spawn window, so these pools run whatever the scroll position is; their Fire
// calls sit in the Objects windows. Each Kind row is one Move then one Draw. A DoWhen(Mode1) row
// adds a second Move only while DifficultyMode is 1, which doubles that pool's speed. The EnemyK09
// shots get their extra Move after their Draw, and the EnemyK06 and EnemyK07 shots get it before.
// The Boss7 pools are moved and drawn before any enemy shot pool.
constexpr std::array Shots{
    Kind<&Boss7AimedVolley1::Move, &Boss7AimedVolley1::Draw>(), Kind<&Boss7AimedVolley2::Move, &Boss7AimedVolley2::Draw>(),
    Kind<&Boss7FiveWayFan4::Move, &Boss7FiveWayFan4::Draw>(), Kind<&Boss7FiveWayFan5::Move, &Boss7FiveWayFan5::Draw>(),
    Kind<&Boss7WideFan1::Move, &Boss7WideFan1::Draw>(), Kind<&Boss7WideFan2::Move, &Boss7WideFan2::Draw>(),
    Kind<&Boss7FiveWayFan2::Move, &Boss7FiveWayFan2::Draw>(), Kind<&Boss7FiveWayFan3::Move, &Boss7FiveWayFan3::Draw>(),
    Kind<&Boss7FiveWayFan1::Move, &Boss7FiveWayFan1::Draw>(),
    Kind<&Boss7TwinDrop1::Move, &Boss7TwinDrop1::Draw>(), Kind<&Boss7TwinDrop2::Move, &Boss7TwinDrop2::Draw>(),
    Kind<&Boss7DropCluster1::Move, &Boss7DropCluster1::Draw>(), Kind<&Boss7DropCluster2::Move, &Boss7DropCluster2::Draw>(),
    Kind<&Boss7DropCluster3::Move, &Boss7DropCluster3::Draw>(), Kind<&Boss7DropCluster4::Move, &Boss7DropCluster4::Draw>(),
    Kind<&Boss7DropCluster5::Move, &Boss7DropCluster5::Draw>(), Kind<&Boss7DropCluster6::Move, &Boss7DropCluster6::Draw>(),
    Kind<&Boss7DropCluster7::Move, &Boss7DropCluster7::Draw>(), Kind<&Boss7DropCluster8::Move, &Boss7DropCluster8::Draw>(),
    Kind<&Boss7DropCluster9::Move, &Boss7DropCluster9::Draw>(),
    Kind<&EnemyK09Shot1::Move, &EnemyK09Shot1::Draw>(), Kind<&EnemyK09Shot2::Move, &EnemyK09Shot2::Draw>(),
    Kind<&EnemyK09Shot3::Move, &EnemyK09Shot3::Draw>(),
    DoWhen(Mode1, C<&EnemyK09Shot1::Move>, C<&EnemyK09Shot2::Move>, C<&EnemyK09Shot3::Move>),
    DoWhen(Mode1, C<&EnemyK06Shot1::Move>), Kind<&EnemyK06Shot1::Move, &EnemyK06Shot1::Draw>(),
    DoWhen(Mode1, C<&EnemyK07Shot1::Move>), Kind<&EnemyK07Shot1::Move, &EnemyK07Shot1::Draw>(),
    Kind<&EnemyK08Shot1::Move, &EnemyK08Shot1::Draw>(),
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
    Kind<&EnemyK21Shot1::Move, &EnemyK21Shot1::Draw>(), Kind<&EnemyK21Shot2::Move, &EnemyK21Shot2::Draw>(),
    Kind<&EnemyK21Shot3::Move, &EnemyK21Shot3::Draw>(), Kind<&EnemyK21Shot4::Move, &EnemyK21Shot4::Draw>(),
    Kind<&EnemyW3Shot1::Move, &EnemyW3Shot1::Draw>(), Kind<&EnemyW3Shot2::Move, &EnemyW3Shot2::Draw>(),
    Kind<&EnemyW3Shot3::Move, &EnemyW3Shot3::Draw>(), Kind<&EnemyW3Shot4::Move, &EnemyW3Shot4::Draw>(),
    Kind<&EnemyS1Shot1::Move, &EnemyS1Shot1::Draw>(), Kind<&EnemyS2Shot1::Move, &EnemyS2Shot1::Draw>(),
    Kind<&CraftL4Shot1::Move, &CraftL4Shot1::Draw>(), Kind<&CraftL5Shot1::Move, &CraftL5Shot1::Draw>(),
    Kind<&CraftL6Shot1::Move, &CraftL6Shot1::Draw>(), Kind<&CraftL7Shot1::Move, &CraftL7Shot1::Draw>(),
    Kind<&CraftL8Shot1::Move, &CraftL8Shot1::Draw>(), Kind<&CraftL9Shot1::Move, &CraftL9Shot1::Draw>(),
};
// clang-format on

constexpr auto LockLasers = LaterStages::Lasers<8>({C<&BossLockLaser7A::Draw>, C<&BossLockLaser7A::Move>},
                                                    {C<&BossLockLaser7B::Draw>, C<&BossLockLaser7B::Move>},
                                                    LaterStages::CrosserLasers);

// The single background layer. Under Backdrop::LayersOnly, step 6 calls it with no star field. The
// exception is while StarFieldOnly is 1: then only the stars are drawn, at the starsOnly pair, and
// this layer is skipped.
constexpr std::array<Call, 1> Layers{&ScrollLayerStage7::Draw};

// Stage::Run reads this every frame. Because timed is true, the music is started only on a frame
// where SceneChanged is 1, and StageFrame is never counted. ScrollPos alone advances, by 20 times
// FrameTime, since twoScrolls is false. In the earlier build the entry locks the controls, and
// they are freed once ScrollPos reaches 16, which is 0.8 s of scrolling at 20 units a second.
// stars is never read under LayersOnly. The power item is drawn before it moves. The bomb ticks
// whenever BombRunning is 1, with no wait on MainShotReady. continueBombs 3 is handed to the
// continue prompt's answer.
const Script Script7{
    .music = "MIDI/BRM7.MID",
    .scrollRate = 20.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {0, 0},
    .starsOnly = {200, 200},
    .layers = Layers,
    .bossPhase = &Boss7::Phase,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = true,
    .shots = Shots,
    .bombWaitsForMainShot = false,
    .earlierControlRelease = 16.0f,
    .timed = true,
    .continueBombs = 3,
    .backdrop = Backdrop::LayersOnly,
};

}  // namespace

// Call this once per frame. Entry work runs only when SceneChanged is 1, and a paused frame
// returns before anything is cleared or drawn. Script7 holds spans over this file's
// namespace-scope arrays, so those tables must keep static storage for the spans to stay valid.
void Run() { Stage::Run(Script7); }

}  // namespace Stage7
