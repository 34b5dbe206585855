// How long each pooled kind bursts: a member hit in play is drawn exploding for its kind's
// number of frames (frames of the strip times cycles) and is parked by the Draw after the last.
#include <string>
#include <vector>

#include "enemies/EnemyCrossers.h"
#include "enemies/EnemyDivers.h"
#include "enemies/EnemyFallers.h"
#include "enemies/EnemyFighters.h"
#include "enemies/EnemyPools.h"
#include "enemies/EnemyRisers.h"
#include "enemies/EnemySwoopers.h"
#include "game/GameRandom.h"
#include "player_fixture.h"

namespace {

struct Blast {
    const char* name;
    void (*start)();  // member 0 in play and exploding
    int (*exploding)();
    void (*draw)(int);
    int frames;
};

template <auto& Pool>
void StartMember0()
{
    auto& m = Pool[0];
    m.x = 200.0f;
    m.y = 200.0f;
    m.active = 1;
    m.exploding = 1;
}
template <auto& Pool>
int ExplodingMember0()
{
    return Pool[0].exploding;
}
#define BLAST(K, frames) Blast{#K, &StartMember0<K::Members>, &ExplodingMember0<K::Members>, &K::Draw, frames}

std::vector<Blast> Blasts()
{
    return {
        BLAST(EnemyK01, 30), BLAST(EnemyK02, 32), BLAST(EnemyK03, 32), BLAST(EnemyK04, 40),
        BLAST(EnemyK05, 40), BLAST(EnemyK06, 24), BLAST(EnemyK07, 24), BLAST(EnemyK08, 32),
        BLAST(EnemyK09, 32), BLAST(EnemyK10, 32), BLAST(EnemyK11, 32), BLAST(EnemyK12, 24),
        BLAST(EnemyK13, 32), BLAST(EnemyK14, 32), BLAST(EnemyK15, 32), BLAST(EnemyK16, 24),
        BLAST(EnemyK17, 24), BLAST(EnemyK18, 24), BLAST(EnemyK19, 32), BLAST(EnemyK20, 32),
        BLAST(EnemyW1, 32),  BLAST(EnemyW2, 32),  BLAST(EnemyS1, 32),  BLAST(EnemyS2, 32),
        BLAST(EnemyS3, 32),  BLAST(EnemyS4, 32),  BLAST(EnemyZ1, 32),  BLAST(EnemyZ2, 32),
        BLAST(EnemyZ3, 32),  BLAST(EnemyZ4, 32),  BLAST(EnemyM1, 32),  BLAST(EnemyM2, 32),
        BLAST(EnemyM3, 32),  BLAST(EnemyM4, 32),
    };
}

class EnemyBlastFigures : public PlayerStage {};

TEST_F(EnemyBlastFigures, EveryKindBurstsForItsFramesThenIsParked)
{
    GameRandom::Seed(4);
    for (const Blast& b : Blasts()) {
        Enemies::ResetPools();
        b.start();
        int drawn = 0;
        while (b.exploding() != 0 && drawn < 200) {
            b.draw(0);
            ++drawn;
        }
        EXPECT_EQ(drawn, b.frames) << b.name;
    }
}

}  // namespace
