// A whole course played from a committed input script, headless with a fixed seed, in both
// main programs: title, level select, F3, stage 1 (its large craft brought down to open the
// second part), Boss1, stage 2, Boss2, stage 3, Boss3, the ending and back to the title. The
// trace shows the scenes in that order, each stage fought (enemies, kills, the boss below its
// gate and shooting), each boss's defeat bonus and the score carried through to the ending;
// the state digests pin every frame of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_run.h"
#include "replay_digests.h"

namespace {

using program_run::TraceTable;

struct Case {
    const char* name;
    const char* exe;
};

const Case Cases[] = {
    {"shooter", SHOOTER_EXE},
    {"shooter_full", SHOOTER_FULL_EXE},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CourseReplay : public ::testing::TestWithParam<Case> {};

TEST_P(CourseReplay, PlaysCourseThreeToTheEndingAndBackToTheTitle)
{
    const Case& c = GetParam();
    const TraceTable t = replay::Play({std::string("course_f3-") + c.name, c.exe,
                                       {{"SHOOTER_INPUT", std::string(TEST_DATA_DIR) + "/replays/course_f3.txt"},
                                        {"SHOOTER_FRAMES", "90000"},
                                        {"SHOOTER_SEED", "5"}}});
    ASSERT_FALSE(t.rows.empty());

    // Scenes in the order they came, each once.
    std::vector<int> scenes;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const int s = int(t.At(r, "scene"));
        if (scenes.empty() || scenes.back() != s) scenes.push_back(s);
    }
    ASSERT_EQ(scenes, (std::vector<int>{1, 11, 2, 3, 4, 10, 1}));

    const size_t stage1 = t.FirstInScene(2), stage2 = t.FirstInScene(3), stage3 = t.FirstInScene(4),
                 ending = t.FirstInScene(10), title = t.FirstInScene(1, ending);
    // CraftL5 brought down: the first part's scroll set back to -100 and the second part run.
    bool secondPart = false;
    for (size_t r = stage1; r < stage2 && !secondPart; ++r)
        secondPart = t.At(r, "scroll_pos") == -100.0 && t.At(r, "scroll_pos2") > 0.0;
    EXPECT_TRUE(secondPart);

    const std::pair<size_t, size_t> stages[] = {{stage1, stage2}, {stage2, stage3}, {stage3, ending}};
    const char* music[] = {"XF1", "MBGM13", "CFGM1"};
    // The bosses attack once their hit points are below these.
    const double gates[] = {610, 707, 1007};
    for (int s = 0; s < 3; ++s) {
        const auto [first, next] = stages[s];
        replay::ExpectFought(t, first, next, gates[s], "stage " + std::to_string(s + 1));
        // Each stage's song plays through it.
        EXPECT_EQ(t.Text(first + 100, "music"), music[s]) << "stage " << s + 1;
        // The boss came into its window.
        bool boss = false;
        for (size_t r = first; r < next && !boss; ++r) boss = t.Text(r, "boss_hp") != "-";
        EXPECT_TRUE(boss) << "stage " << s + 1;
        // The boss's defeat pays energy x 1000 x the stage number on its frames.
        bool bonus = false;
        for (size_t r = first + 1; r < next && !bonus; ++r) {
            const double energy = t.At(r - 1, "energy");
            bonus = energy > 0 && t.At(r, "score") - t.At(r - 1, "score") >= energy * 1000.0 * (s + 1);
        }
        EXPECT_TRUE(bonus) << "no defeat bonus in stage " << s + 1;
    }
    // The score comes through the last defeat and the ending's start unchanged.
    const double score = t.At(ending - 1, "score");
    EXPECT_GT(score, 0);
    EXPECT_EQ(t.At(ending, "score"), score);
    EXPECT_GE(t.At(ending, "high_score"), score);
    EXPECT_EQ(t.At(ending, "course_end"), 3);
    ASSERT_LT(title, t.rows.size());
}

INSTANTIATE_TEST_SUITE_P(MainBuilds, CourseReplay, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
