// Stage 3: a slower scroll over the second background layer, one mid-boss craft, and Boss3.
#include "app/Background.h"
#include "app/Scenes.h"
#include "enemies/Craft.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "enemies/LaterKinds.h"
#include "stages/BossPhase.h"
#include "stages/attacks/BossAttacks.h"
#include "stages/LockLaserRows.h"
#include "stages/StageFrame.h"

namespace Stage3 {
namespace {

using namespace Stage;

const CraftBlock CraftB1Block{&CraftB1::Record, 20, C<&CraftB1TriBolt1::Tick>, false};

constexpr std::array Objects{
    Kind<&EnemyK01::Move, &EnemyK01::Draw>(2),
    Kind<&EnemyM1::Move, &EnemyM1::Draw>(),
    Kind<&EnemyM2::Move, &EnemyM2::Draw>(),
    Kind<&EnemyM3::Move, &EnemyM3::Draw>(),
    Kind<&EnemyM4::Move, &EnemyM4::Draw>(),
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Kind<&EnemyS3::Move, &EnemyS3::Draw>(),
    Kind<&EnemyS4::Move, &EnemyS4::Draw>(),
    Kind<&EnemyK06::Move, &EnemyK06::Draw>(),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(),
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&CraftL5ZigzagBolt2::Move, &CraftL5ZigzagBolt2::Draw>(),
    Kind<&CraftL5::Move, &CraftL5::Draw>(),
    Kind<&CraftL1::Move, &CraftL1::Draw>(),
    Kind<&CraftL2::Move, &CraftL2::Draw>(),
    Kind<&CraftL3Laser1::Move, &CraftL3Laser1::Draw>(),
    Kind<&CraftL3::Move, &CraftL3::Draw>(),
    Kind<&CraftL4Laser1::Move, &CraftL4Laser1::Draw>(),
    Kind<&CraftL4::Move, &CraftL4::Draw>(2),
    Kind<&CraftL6Laser1::Move, &CraftL6Laser1::Draw>(),
    Kind<&CraftL6Laser2::Move, &CraftL6Laser2::Draw>(),
    Kind<&CraftL7Laser1::Move, &CraftL7Laser1::Draw>(),
    Kind<&CraftL7Laser2::Move, &CraftL7Laser2::Draw>(),
    Kind<&CraftL8Laser1::Move, &CraftL8Laser1::Draw>(),
    Kind<&CraftL8Laser2::Move, &CraftL8Laser2::Draw>(),
    Kind<&CraftL6::Move, &CraftL6::Draw>(),
    Kind<&CraftL7::Move, &CraftL7::Draw>(),
    Kind<&CraftL8::Move, &CraftL8::Draw>(),
    Kind<&CraftB1::Move, &CraftB1::Draw>(),
    Kind<&CraftB2::Move, &CraftB2::Draw>(),
    Kind<&CraftB3::Move, &CraftB3::Draw>(),
    Kind<&EnemyK04::Move, &EnemyK04::Draw>(),
    Kind<&EnemyK05::Move, &EnemyK05::Draw>(),
    Open(80, 150, C<&EnemyK04::Spawn>, C<&EnemyK04Shot1::Fire>),
    Open(150, 200, C<&EnemyK05::Spawn>, C<&EnemyK05Shot1::Fire>),
    Open(160, 200, C<&EnemyS1::Tick>),
    Open(750, 800, C<&EnemyS1::Tick>),
    Open(250, 360, C<&EnemyS2::Tick>),
    Open(650, 800, C<&EnemyS2::Tick>),
    Open(160, 200, C<&EnemyS3::Tick>),
    Open(750, 800, C<&EnemyS3::Tick>),
    Open(250, 360, C<&EnemyS4::Tick>),
    Open(650, 800, C<&EnemyS4::Tick>),
    Open(360, 500, C<&CraftL1::Spawn>, C<&CraftL1AimedVolley1::Tick>),
    Open(370, 500, C<&CraftL2::Spawn>, C<&CraftL2AimedVolley1::Tick>),
    Open(500, 700, C<&CraftL3::Spawn>, C<&CraftL3Laser1::Fire>),
    Open(500, 700, C<&CraftL4::Spawn>, C<&CraftL4Laser1::Fire>),
    Open(950, 1000, C<&EnemyK01::Spawn>),
    Open(1000, 1200, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(1050, 1200, C<&EnemyK07::Spawn>, C<&EnemyK07Shot1::Fire>),
    Open(1100, 1250, C<&EnemyK08::Move>, C<&EnemyK08::Spawn>, C<&EnemyK08Shot1::Fire>),
    Open(1200, 1300, C<&EnemyM2::Tick>, C<&EnemyM4::Tick>),
    Open(800, 900, C<&CraftL6::Spawn>),
    Open(820, 950, C<&CraftL7::Spawn>, C<&CraftL8::Spawn>),
    Open(200, 260, C<&CraftB1::Spawn>),
    Counter(CraftB1Block),
};

constexpr std::array<ItemWindow, 5> ItemWindows{{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};

// Stage 3 draws none of these pools but moves them.
constexpr auto LockLasers = Join(
    EnemyLockLasers,
    std::array{Lock<&BossLockLaser3A::Draw, &BossLockLaser3A::Move>(),
               Lock<&BossLockLaser3B::Draw, &BossLockLaser3B::Move>()});

// Stage 3 launches K06 to K08, S and M2 shots but, unlike stages 1 and 2, never moves or
// draws those pools: the shots stay unseen where they left and never reach the ship.
constexpr std::array Shots{
    Kind<&Boss3TriBolt1::Move, &Boss3TriBolt1::Draw>(),
    Kind<&Boss3TriBolt2::Move, &Boss3TriBolt2::Draw>(),
    Kind<&Boss3TriBolt3::Move, &Boss3TriBolt3::Draw>(),
    Kind<&Boss3AimedVolley7::Move, &Boss3AimedVolley7::Draw>(),
    Kind<&Boss3AimedVolley1::Move, &Boss3AimedVolley1::Draw>(),
    Kind<&Boss3AimedVolley2::Move, &Boss3AimedVolley2::Draw>(),
    Kind<&Boss3AimedVolley3::Move, &Boss3AimedVolley3::Draw>(),
    Kind<&Boss3AimedVolley4::Move, &Boss3AimedVolley4::Draw>(),
    Kind<&Boss3AimedVolley5::Move, &Boss3AimedVolley5::Draw>(),
    Kind<&Boss3AimedVolley6::Move, &Boss3AimedVolley6::Draw>(),
    Kind<&Boss3RadialRing1::Move, &Boss3RadialRing1::Draw>(),
    Kind<&Boss3RadialRing2::Move, &Boss3RadialRing2::Draw>(),
    Kind<&Boss3RadialRing3::Move, &Boss3RadialRing3::Draw>(),
    Kind<&EnemyK04Shot1::Move, &EnemyK04Shot1::Draw>(),
    Kind<&EnemyK05Shot1::Move, &EnemyK05Shot1::Draw>(),
    Kind<&CraftL1AimedVolley1::Move, &CraftL1AimedVolley1::Draw>(),
    Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>(),
    // CraftL5ZigzagBolt1's second move and draw of the frame.
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&CraftB1TriBolt1::Move, &CraftB1TriBolt1::Draw>(),
    Kind<&CraftB3TriBolt1::Move, &CraftB3TriBolt1::Draw>(),
};

constexpr std::array<Call, 2> Layers{&ScrollLayerBack2::Draw, &ScrollLayerBack1U::Draw};

const Script Script3{
    .music = "MIDI/CFGM1.MID",
    .scrollRate = 18.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {150, 150},
    .layers = Layers,
    .bossPhase = &Boss3::Phase,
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
