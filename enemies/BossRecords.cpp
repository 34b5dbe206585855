/*
 * Resets a stage boss to its Starts row and marks weapon hits. Reset clears the whole state, then
 * places the body, picks the build's hit points, and parks both blast sets and the entry picture.
 */
#include "enemies/BossRecords.h"

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "kzSound.h"

namespace Bosses {

BossIntro ParkedIntro()
{
    if (Build().kind == BuildKind::Classic) return BossIntro{-500.0f, Build().parkY, 0.0f};
    return BossIntro{};
}

void Reset(int stage)
{
    Boss* boss = OfStage(stage);
    // Stage numbers outside 1..8 are ignored.
    if (!boss) return;
    const Start& s = Starts[std::size_t(stage - 1)];
    BossState& b = boss->state;
    b = BossState{};
    b.x = s.x;
    b.y = s.parked ? Build().parkY : s.y;
    // Example: Classic stage 3 starts with 600 hit points, other builds with 1020.
    b.hitPoints = Build().kind == BuildKind::Classic ? s.classicHitPoints : s.hitPoints;
    for (BossBlast& blast : boss->bigBlasts) blast = BossBlast{0, -500.0f, Build().parkY};
    for (BossBlast& blast : boss->smallBlasts) blast = BossBlast{0, -500.0f, Build().parkY};
    boss->intro = ParkedIntro();
}

void Hit(BossState& boss)
{
    boss.hitFlag = 1;
    kzSound::Play(SndBOM, -1);
}

}  // namespace Bosses
