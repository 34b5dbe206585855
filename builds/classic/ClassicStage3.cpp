// The earlier build's stage 3: its own wave list, a later boss window with a lower gate, and
// the large craft blown up as the boss draws near, on the shared stage frame.
#include "builds/classic/ClassicScenes.h"
#include "game/Assets.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "kzDraw.h"
#include "stages/BossPhase.h"
#include "stages/Bosses.h"
#include "stages/Stage3Rows.h"

namespace ClassicStage3 {
namespace {

using namespace Stage;

// CraftL5's counter block: its bolt volley in the first three windows, the counter back to 9
// at 300.
const CraftBlock CraftL5Block{&CraftL5::Record, 20, C<&CraftL5TriBolt1::Tick>, false, 2, 299};

// No large craft is left flying when the boss comes: each one still up explodes.
void BlowUpCraft()
{
    CraftL5::Record.exploding = 1;
    CraftB1::Record.exploding = 1;
    CraftB3::Record.exploding = 1;
}

// The corner picture over the boss fight, once CraftL5 has gone.
void CornerPicture()
{
    if (CraftL5::Record.exploding > 0 && ScrollPos > 1890.0f && ScrollPos < 11100.0f)
        kzDraw::BltClip(0, 0, ImgCG0, 0, 0, 60, 60);
}

// Its own kinds, the craft and low fighters it shares with the later stage 3, its windows.
constexpr auto Objects = Join(std::array{
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Kind<&EnemyS3::Move, &EnemyS3::Draw>(),
    Kind<&EnemyS4::Move, &EnemyS4::Draw>(),
    Kind<&EnemyK07::Move, &EnemyK07::Draw>(),
    Kind<&EnemyK08::Move, &EnemyK08::Draw>(),
}, Stage3Rows::Craft, std::array{
    Open(80, 150, C<&EnemyK04::Spawn>, C<&EnemyK04Shot1::Fire>),
    Open(150, 200, C<&EnemyK05::Spawn>, C<&EnemyK05Shot1::Fire>),
    Open(160, 200, C<&EnemyS1::Tick>),
    Open(750, 800, C<&EnemyS1::Tick>),
    Open(1300, 1500, C<&EnemyS1::Tick>),
    Open(250, 360, C<&EnemyS2::Tick>),
    Open(650, 800, C<&EnemyS2::Tick>),
    Open(1230, 1280, C<&EnemyS2::Tick>),
    Open(1340, 1500, C<&EnemyS2::Tick>),
    Open(160, 200, C<&EnemyS3::Tick>),
    Open(750, 800, C<&EnemyS3::Tick>),
    Open(1300, 1500, C<&EnemyS3::Tick>),
    Open(250, 360, C<&EnemyS4::Tick>),
    Open(650, 800, C<&EnemyS4::Tick>),
    Open(1230, 1280, C<&EnemyS4::Tick>),
    Open(1340, 1500, C<&EnemyS4::Tick>),
    Open(360, 500, C<&CraftL1::Spawn>, C<&CraftL1AimedVolley1::Tick>),
    Open(370, 500, C<&CraftL2::Spawn>, C<&CraftL2AimedVolley1::Tick>),
    Open(500, 700, C<&CraftL3::Spawn>, C<&CraftL3Laser1::Fire>),
    Open(1430, 1600, C<&CraftL3::Spawn>, C<&CraftL3Laser1::Fire>),
    Open(500, 700, C<&CraftL4::Spawn>, C<&CraftL4Laser1::Fire>),
    Open(1430, 1600, C<&CraftL4::Spawn>, C<&CraftL4Laser1::Fire>),
    // K06 is launched here but, as in the stage as it was made, never moved or drawn.
    Open(1460, 1620, C<&EnemyK06::Spawn>, C<&EnemyK06Shot1::Fire>),
    Open(1065, 1120, C<&CraftL5::Spawn>),
    Open(1750, 11100, &BlowUpCraft),
    Counter(CraftL5Block),
    Open(800, 1000, C<&CraftL6::Spawn>),
    Open(1590, 1800, C<&CraftL6::Spawn>),
    Open(820, 1050, C<&CraftL7::Spawn>),
    Open(1610, 1850, C<&CraftL7::Spawn>),
    Open(820, 1050, C<&CraftL8::Spawn>),
    Open(1610, 1850, C<&CraftL8::Spawn>),
    Open(200, 260, C<&CraftB1::Spawn>),
    Counter(Stage3Rows::CraftB1Block),
    Open(1050, 1110, C<&CraftB3::Spawn>),
    Counter(Stage3Rows::CraftB3Block),
});

// Its boss has no rings; the corner picture over the boss fight comes last.
constexpr auto Shots = Join(Stage3Rows::BossShots, Stage3Rows::CraftShots, std::array{Do(&CornerPicture)});

const Script Script3{
    .music = "MIDI/CFGM1.MID",
    .scrollRate = 18.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {80, 80},
    .layers = Stage3Rows::Layers,
    // This build's boss phase of stage 3: window from 1890, gate 585, counter back at 2060.
    .bossPhase = &Boss3::Phase,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = Stage3Rows::ItemWindows,
    .lockLasers = Stage3Rows::LockLasers,
    .drawsLockLasers = false,
    .shots = Shots,
    .bombWaitsForMainShot = false,
    .earlierControlRelease = 16.0f,
};

}  // namespace

void Run() { Stage::Run(Script3); }
const Stage::Script& Table() { return Script3; }

}  // namespace ClassicStage3
