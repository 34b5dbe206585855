// Stage 3: a slower scroll over the second background layer, one mid-boss craft, and Boss3.
#include "stages/BossPhase.h"
#include "stages/Stage3Rows.h"
#include "stages/StageScenes.h"

namespace Stage3 {
namespace {

using namespace Stage;

// CraftL5 is never spawned here, but its counter block stands in the list, in the form the
// other large craft's blocks have.
const CraftBlock CraftL5Block{&CraftL5::Record, 20, C<&CraftL5TriBolt1::Tick>, false};

// Its own kinds, the craft and low fighters it shares with the earlier stage 3, its windows.
constexpr auto Objects = Join(std::array{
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
}, Stage3Rows::Craft, std::array{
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
    Counter(CraftL5Block),
    Open(800, 900, C<&CraftL6::Spawn>),
    Open(820, 950, C<&CraftL7::Spawn>, C<&CraftL8::Spawn>),
    Open(200, 260, C<&CraftB1::Spawn>),
    Counter(Stage3Rows::CraftB1Block),
    Counter(Stage3Rows::CraftB3Block),
});

// Stage 3 launches K06 to K08, S and M2 shots but, unlike stages 1 and 2, never moves or
// draws those pools: the shots stay unseen where they left and never reach the ship.
constexpr auto Shots = Join(Stage3Rows::BossShots,
                            std::array{
                                Kind<&Boss3RadialRing1::Move, &Boss3RadialRing1::Draw>(),
                                Kind<&Boss3RadialRing2::Move, &Boss3RadialRing2::Draw>(),
                                Kind<&Boss3RadialRing3::Move, &Boss3RadialRing3::Draw>(),
                            },
                            Stage3Rows::CraftShots);

const Script Script3{
    .music = "MIDI/CFGM1.MID",
    .scrollRate = 18.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {150, 150},
    .layers = Stage3Rows::Layers,
    .bossPhase = &Boss3::Phase,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = Stage3Rows::ItemWindows,
    .lockLasers = Stage3Rows::LockLasers,
    .drawsLockLasers = false,
    .shots = Shots,
    .bombWaitsForMainShot = false,
};

}  // namespace

void Run() { Stage::Run(Script3); }
const Stage::Script& Table() { return Script3; }

}  // namespace Stage3
