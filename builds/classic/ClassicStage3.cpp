// The earlier build's stage 3: its own wave list, a later boss window with a lower gate, and
// the large craft blown up as the boss draws near, on the shared stage frame.
#include "app/Assets.h"
#include "app/Background.h"
#include "app/GameValues.h"
#include "app/Scenes.h"
#include "enemies/Craft.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "enemies/LaterKinds.h"
#include "kzDraw.h"
#include "stages/BossPhase.h"
#include "stages/Bosses.h"
#include "stages/StageFrame.h"
#include "stages/attacks/BossAttacks.h"

namespace ClassicStage3 {
namespace {

using namespace Stage;

// CraftL5's counter block: its bolt volley in three short windows, the counter back to 9 at 300.
void CraftL5Block()
{
    CraftSlot& craft = CraftL5::Record;
    if (craft.exploding != 0 || !(craft.hitPoints > 20.0f && craft.hitPoints < 250.0f)) return;
    int& n = craft.counters[1];
    ++n;
    if ((n >= 10 && n <= 20) || (n >= 100 && n <= 110) || (n >= 250 && n <= 270)) CraftL5TriBolt1::Tick();
    if (n >= 300) n = 9;
}
const CraftBlock CraftB1Block{&CraftB1::Record, 20, C<&CraftB1TriBolt1::Tick>, false};
const CraftBlock CraftB3Block{&CraftB3::Record, 90, C<&CraftB3TriBolt1::Tick>, false};

// No large craft is left flying when the boss comes: each one still up explodes.
void BlowUpCraft()
{
    CraftL5::Record.exploding = 1;
    CraftB1::Record.exploding = 1;
    CraftB3::Record.exploding = 1;
}

// clang-format off
constexpr BossPhase::AttackWindow Attacks[]{
    {30, 300, Boss3AimedVolley4::Tick},
    {100, 400, Boss3AimedVolley5::Tick}, {100, 400, Boss3AimedVolley6::Tick},
    {400, 600, Boss3AimedVolley4::Tick},
    {600, 800, Boss3AimedVolley5::Tick}, {600, 800, Boss3AimedVolley6::Tick},
    {700, 900, Boss3AimedVolley7::Tick},
    {900, 1200, Boss3TriBolt3::Tick},
    {1060, 1200, Boss3AimedVolley4::Tick},
    {1200, 1300, Boss3TriBolt1::Tick},
    {1300, 1500, Boss3AimedVolley7::Tick},
    {1450, 2050, Boss3TriBolt3::Tick},
    {1600, 1700, Boss3AimedVolley5::Tick}, {1600, 1700, Boss3AimedVolley6::Tick},
    {1700, 2000, Boss3TriBolt1::Tick},
};
// clang-format on

// Window 1890..11100, gate 585, the counter back to 0 once it reaches 2060, time-out from 11000.
const BossPhase::Stage Phase{3,       &ScrollPos, 1890, 11100,        585,           2059,         0,
                             11000,   11100,      {},   Attacks,      &Boss3::Move,  &Boss3::Draw, &Boss3::Defeat};

void BossPhaseStep()
{
    if (!BossPhase::InWindow(Phase)) return;
    Phase.move();
    Phase.draw();
    BossPhase::Attack(Phase);
    BossPhase::TimeOut(Phase);
}

// The corner picture over the boss fight, once CraftL5 has gone.
void CornerPicture()
{
    if (CraftL5::Record.exploding > 0 && ScrollPos > 1890.0f && ScrollPos < 11100.0f)
        kzDraw::BltClip(0, 0, ImgCG0, 0, 0, 60, 60);
}

constexpr std::array Objects{
    Kind<&EnemyS1::Move, &EnemyS1::Draw>(),
    Kind<&EnemyS2::Move, &EnemyS2::Draw>(),
    Kind<&EnemyS3::Move, &EnemyS3::Draw>(),
    Kind<&EnemyS4::Move, &EnemyS4::Draw>(),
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
    Do(&CraftL5Block),
    Open(800, 1000, C<&CraftL6::Spawn>),
    Open(1590, 1800, C<&CraftL6::Spawn>),
    Open(820, 1050, C<&CraftL7::Spawn>),
    Open(1610, 1850, C<&CraftL7::Spawn>),
    Open(820, 1050, C<&CraftL8::Spawn>),
    Open(1610, 1850, C<&CraftL8::Spawn>),
    Open(200, 260, C<&CraftB1::Spawn>),
    Counter(CraftB1Block),
    Open(1050, 1110, C<&CraftB3::Spawn>),
    Counter(CraftB3Block),
};

constexpr std::array<ItemWindow, 5> ItemWindows{{{20, 50}, {300, 350}, {500, 550}, {800, 850}, {1000, 1050}}};

// Moved, never drawn.
constexpr std::array<LockPool, 12> LockLasers{{
    {C<&LockLaserK10::Draw>, C<&LockLaserK10::Move>},
    {C<&LockLaserK11::Draw>, C<&LockLaserK11::Move>},
    {C<&LockLaserK13::Draw>, C<&LockLaserK13::Move>},
    {C<&LockLaserK14::Draw>, C<&LockLaserK14::Move>},
    {C<&LockLaserK19::Draw>, C<&LockLaserK19::Move>},
    {C<&LockLaserW1::Draw>, C<&LockLaserW1::Move>},
    {C<&LockLaserM1::Draw>, C<&LockLaserM1::Move>},
    {C<&LockLaserM2::Draw>, C<&LockLaserM2::Move>},
    {C<&LockLaserM3::Draw>, C<&LockLaserM3::Move>},
    {C<&LockLaserM4::Draw>, C<&LockLaserM4::Move>},
    {C<&BossLockLaser3A::Draw>, C<&BossLockLaser3A::Move>},
    {C<&BossLockLaser3B::Draw>, C<&BossLockLaser3B::Move>},
}};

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
    Kind<&EnemyK04Shot1::Move, &EnemyK04Shot1::Draw>(),
    Kind<&EnemyK05Shot1::Move, &EnemyK05Shot1::Draw>(),
    Kind<&CraftL1AimedVolley1::Move, &CraftL1AimedVolley1::Draw>(),
    Kind<&CraftL2AimedVolley1::Move, &CraftL2AimedVolley1::Draw>(),
    // CraftL5ZigzagBolt1's second move and draw of the frame.
    Kind<&CraftL5ZigzagBolt1::Move, &CraftL5ZigzagBolt1::Draw>(),
    Kind<&CraftB1TriBolt1::Move, &CraftB1TriBolt1::Draw>(),
    Kind<&CraftB3TriBolt1::Move, &CraftB3TriBolt1::Draw>(),
    Do(&CornerPicture),
};

constexpr std::array<Call, 2> Layers{&ScrollLayerBack2::Draw, &ScrollLayerBack1U::Draw};

const Script Script3{
    .music = "MIDI/CFGM1.MID",
    .scrollRate = 18.0f,
    .twoScrolls = false,
    .entryClearsFlags = false,
    .stars = {80, 80},
    .starsOnly = {80, 80},
    .layers = Layers,
    .bossPhase = &BossPhaseStep,
    .objects = Objects,
    .itemMovesFirst = false,
    .itemWindows = ItemWindows,
    .lockLasers = LockLasers,
    .drawsLockLasers = false,
    .shots = Shots,
    .bombWaitsForMainShot = false,
    .earlierControlRelease = 16.0f,
};

}  // namespace

void Run() { Stage::Run(Script3); }

}  // namespace ClassicStage3
