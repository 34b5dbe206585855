// A replay of stage 1 in the two main programs: the ship holds still and fires while the
// fighters and swoopers of the stage come in. Through the trace: enemies and their shots in
// play, hits scored with the bomb-stock bonus, and the ship downed by an enemy shot; the state
// digests pin every frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "program_run.h"
#include "replay_digests.h"

namespace fs = std::filesystem;

namespace {

struct Case {
    const char* name;
    const char* exe;
};
const Case Cases[] = {{"shooter", SHOOTER_EXE}, {"shooter_full", SHOOTER_FULL_EXE}};
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class StageOneReplay : public ::testing::TestWithParam<Case> {};

TEST_P(StageOneReplay, FightersComeShootAndBurst)
{
    const Case& c = GetParam();
    if (!fs::exists(fs::path(GAME_DIR) / "IMAGE" / "ZAK1.BMP"))
        GTEST_SKIP() << "the generated asset set is not built";
    const program_run::TraceTable t =
        replay::Play({std::string("stage1_hold_fire-") + c.name, c.exe,
                      {{"SHOOTER_SEED", "7"},
                       {"SHOOTER_INPUT", std::string(TEST_DATA_DIR) + "/replays/stage1_hold_fire.txt"}}});
    const size_t first = t.FirstInScene(2);
    ASSERT_LT(first, t.rows.size()) << "stage 1 never started";

    int mostEnemies = 0, mostShots = 0, bonusHits = 0;
    bool downed = false;
    double last = t.At(first, "score");
    for (size_t r = first; r < t.rows.size(); ++r) {
        ASSERT_EQ(int(t.At(r, "scene")), 2);
        mostEnemies = std::max(mostEnemies, int(t.At(r, "enemies")));
        mostShots = std::max(mostShots, int(t.At(r, "enemy_shots")));
        if (int(t.At(r, "player_alive")) == 0) downed = true;
        const double score = t.At(r, "score");
        // A main or sub shot's 50 on a fighter, with five bombs in stock at factor 1.
        if (score - last == 55.0) ++bonusHits;
        last = score;
    }
    EXPECT_GE(mostEnemies, 3);
    EXPECT_GE(mostShots, 1);
    EXPECT_GE(bonusHits, 5);
    EXPECT_TRUE(downed) << "no enemy shot reached the ship";
}

INSTANTIATE_TEST_SUITE_P(MainBuilds, StageOneReplay, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
