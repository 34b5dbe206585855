// The earlier build played from a committed input script, headless with a fixed seed: the
// title's Enter straight into stage 1, stages 1, 2 and 3 in a row, the short ending and back
// to the title. Every pass of it is held to a 60th of a second; each stage is fought to its
// boss; the state digests pin every frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "replay_digests.h"

namespace {

using program_run::TraceTable;

TEST(ClassicReplay, PlaysStagesOneToThreeAndTheEndingBackToTheTitle)
{
    const TraceTable t = replay::Play({"classic_course", SHOOTER_CLASSIC_EXE,
                                       {{"SHOOTER_INPUT", std::string(TEST_DATA_DIR) + "/replays/classic_course.txt"},
                                        {"SHOOTER_FRAMES", "54000"},
                                        {"SHOOTER_SEED", "5"}}});
    ASSERT_FALSE(t.rows.empty());

    std::vector<int> scenes;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const int s = int(t.At(r, "scene"));
        if (scenes.empty() || scenes.back() != s) scenes.push_back(s);
    }
    ASSERT_EQ(scenes, (std::vector<int>{1, 2, 3, 4, 10, 1}));

    const size_t stage1 = t.FirstInScene(2), stage2 = t.FirstInScene(3), stage3 = t.FirstInScene(4),
                 ending = t.FirstInScene(10);
    // A new game of this build: 777 energy, five bombs, the ship at its start.
    EXPECT_EQ(t.At(stage1, "energy"), 777);
    EXPECT_EQ(t.At(stage1, "bombs"), 5);
    EXPECT_EQ(t.At(stage1, "player_x"), 60);

    const std::pair<size_t, size_t> stages[] = {{stage1, stage2}, {stage2, stage3}, {stage3, ending}};
    const char* music[] = {"XF1", "MBGM13", "CFGM1"};
    // This build's bosses attack once their hit points are below these.
    const double gates[] = {610, 590, 585};
    for (int s = 0; s < 3; ++s) {
        const auto [first, next] = stages[s];
        replay::ExpectFought(t, first, next, gates[s], "stage " + std::to_string(s + 1));
        EXPECT_EQ(t.Text(first + 100, "music"), music[s]) << "stage " << s + 1;
        // Paced to 60 frames a second: every pass of the stage takes 16 or 17 ms.
        for (size_t r = first + 2; r < next; ++r) {
            const double ms = t.At(r, "frame_ms");
            ASSERT_TRUE(ms == 16 || ms == 17) << "pass " << t.At(r, "pass") << " took " << ms << " ms";
        }
        // The ship stays inside its bounds.
        for (size_t r = first; r < next; ++r) {
            ASSERT_LE(t.At(r, "player_x"), 480);
            ASSERT_LE(t.At(r, "player_y"), 420);
        }
    }
    // Stages 2 and 3 take no input until their scroll has reached 16 units; the ship weaves
    // again soon after.
    for (const size_t first : {stage2, stage3}) {
        const double y = t.At(first, "player_y");
        size_t r = first;
        for (; r < t.rows.size() && t.At(r, "scroll_pos") < 15.9; ++r) ASSERT_EQ(t.At(r, "player_y"), y);
        bool moved = false;
        for (size_t end = r + 200; r < end && !moved; ++r) moved = t.At(r, "player_y") != y;
        EXPECT_TRUE(moved);
    }
    // Stage 1's large craft was brought down, opening the second part and the boss.
    bool secondPart = false;
    for (size_t r = stage1; r < stage2 && !secondPart; ++r)
        secondPart = t.At(r, "scroll_pos") == -100.0 && t.At(r, "scroll_pos2") > 323.0;
    EXPECT_TRUE(secondPart);
    // The ending runs its 820 units (41 s) and cuts to the title.
    const size_t title = t.FirstInScene(1, ending);
    ASSERT_LT(title, t.rows.size());
    EXPECT_NEAR(double(title - ending), 41.0 * 60.0, 60.0);
}

}  // namespace
