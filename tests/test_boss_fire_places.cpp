// Every shot a boss launches leaves from its drawing: each stage's attack windows are run
// through a whole counter cycle on the real pools, and wherever a boss shot comes into play the
// generated boss picture holds a part (a barrel, a port, a bay) under the shot's first picture.
#include <string>
#include <vector>

#include "platform/pfDisplay.h"
#include "stages/BossPhase.h"
#include "stages/Bosses.h"
#include "boss_fixture.h"
#include "generated_art.h"

namespace {

class BossFirePlaces : public BossStage {};

TEST_F(BossFirePlaces, EveryShotLeavesFromThePictureOfItsBoss)
{
    if (!GeneratedArtPresent("BOSS1")) GTEST_SKIP() << "the generated asset set is not built";
    struct Case {
        int stage;
        const char* stem;
        int w, h;  // the part of the picture the stage draws
    };
    const Case cases[] = {
        {1, "BOSS1", 400, 300},     {2, "BOSS2", 400, 300},     {3, "BOSS3", 400, 300},
        {4, "BOSS4BODY", 400, 300}, {5, "BOSS5BODY", 380, 460}, {6, "BOSS6BODY", 460, 400},
        {7, "BOSS7BODY", 500, 400}, {8, "BOSS8BODY", 480, 400},
    };
    constexpr float BossX = 100, BossY = 60;
    constexpr int Cell = 32;  // the first pictures of the shots are 16 to 60 pixels a side
    // The earlier build fires some kinds of its own (stage 2's chain lightning) from the same pictures.
    for (const BuildSettings* build : {&WindowedSettings, &ClassicSettings})
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stem) + (build == &ClassicSettings ? " (earlier build)" : ""));
        const InkPicture picture = LoadInk(c.stem);
        ASSERT_GT(picture.w, 0);
        SelectBuild(*build);
        Restart();
        DifficultyLevel = 2;  // stage 4 releases its drop clusters above the lowest level
        const BossPhase::Stage& phase = *BossPhase::Of(c.stage);
        BossState& boss = Bosses::OfStage(c.stage)->state;
        boss.x = BossX;
        boss.y = BossY;
        // Stage 4's clusters leave while the hit points lie in 740 to 770, under its gate 780.
        boss.hitPoints = phase.gate - 20.0f;
        const std::string prefix = "Boss" + std::to_string(c.stage);
        std::vector<Pools::View> pools;
        for (const Pools::Group& g : StageObjects::Manifest())
            for (const Pools::View& v : g.pools())
                if (v.name.starts_with(prefix) && v.activeAt != Pools::NoFlag) pools.push_back(v);
        std::vector<std::vector<int>> was(pools.size());
        for (std::size_t p = 0; p < pools.size(); ++p)
            for (int i = 0; i < pools[p].count; ++i) was[p].push_back(pools[p].Read(i).active);
        int launched = 0;
        for (int pass = 0; pass <= phase.wrapAbove; ++pass) {
            BossPhase::Attack(phase);
            for (std::size_t p = 0; p < pools.size(); ++p)
                for (int i = 0; i < pools[p].count; ++i) {
                    const Pools::Slot s = pools[p].Read(i);
                    const bool fresh = s.active && !was[p][std::size_t(i)];
                    was[p][std::size_t(i)] = s.active;
                    if (!fresh) continue;
                    ++launched;
                    const int x0 = int(s.x - BossX), y0 = int(s.y - BossY);
                    int ink = 0;
                    for (int y = y0; y < y0 + Cell && y < c.h; ++y)
                        for (int x = x0; x < x0 + Cell && x < c.w; ++x) ink += picture.at(x, y);
                    EXPECT_GE(ink, Cell * Cell / 10) << pools[p].name << " slot " << i << " at " << x0 << "," << y0;
                }
        }
        EXPECT_GT(launched, 0);
    }
}

}  // namespace
