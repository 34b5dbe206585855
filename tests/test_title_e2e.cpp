// The title and the level select as a player meets them, in the two main programs run
// headless: Enter, the control mode, the plain star field and the course length lead into
// stage 1 with a new game's values; 'T' returns to the title; Esc ends the program.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "program_run.h"
#include "temp_folder.h"

namespace fs = std::filesystem;

namespace {

using program_run::ReadAll;
using program_run::ReadTrace;
using program_run::RunProgram;
using program_run::TraceTable;

struct Case {
    const char* name;
    const char* exe;
    int shipStartY;   // keyboard-mode start
    bool mouse;       // 'M' (cursor at 300, 200) instead of 'K'
    bool starsOnly;   // Space before the course key
    int course;       // 1..3: F1..F3
};

const Case Cases[] = {
    {"shooter_K_Space_F2", SHOOTER_EXE, 210, false, true, 2},
    {"shooter_M_F1", SHOOTER_EXE, 210, true, false, 1},
    {"shooter_full_K_F3", SHOOTER_FULL_EXE, 240, false, false, 3},
    {"shooter_full_M_Space_F1", SHOOTER_FULL_EXE, 240, true, true, 1},
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class TitleToStage : public ::testing::TestWithParam<Case> {};

// Keys are held for a few passes so a paced scene is due while they are down.
std::string Press(int pass, const std::string& key)
{
    return std::to_string(pass) + " down " + key + "\n" + std::to_string(pass + 4) + " up " + key + "\n";
}

TEST_P(TitleToStage, NewGameStartsWithTheChosenCourse)
{
    const Case& c = GetParam();
    const temp_folder::Scoped folder(temp_folder::Fresh("shooter-title"));
    const fs::path& dir = folder.path();

    std::string input = Press(10, "Enter");
    input += "30 move 300 200\n";
    input += Press(40, c.mouse ? "M" : "K");
    if (c.starsOnly) input += Press(50, "Space");
    input += Press(60, "Enter");  // nothing on the level select
    input += Press(80, "F" + std::to_string(c.course));
    input += Press(150, "T");
    input += "200 down Esc\n";
    std::ofstream(dir / "input.txt") << input;

    const int code = RunProgram(c.exe, dir,
                         {{"SHOOTER_INPUT", (dir / "input.txt").string()},
                          {"SHOOTER_FRAMES", "1000"},
                          {"SHOOTER_SEED", "11"},
                          {"SHOOTER_TRACE", (dir / "trace.tsv").string()}});
    ASSERT_EQ(code, 0) << ReadAll(dir / "stderr.txt");

    const TraceTable t = ReadTrace(dir / "trace.tsv");
    for (const char* column : {"scene", "score", "energy", "bombs", "player_x", "player_y",
                               "course_end", "star_field_only", "enemies", "enemy_shots"})
        ASSERT_GE(t.Column(column), 0) << "trace column " << column;
    ASSERT_FALSE(t.rows.empty());
    // Esc closes the window before pass 200.
    EXPECT_EQ(t.At(t.rows.size() - 1, "pass"), 199);

    const size_t select = t.FirstInScene(11);
    ASSERT_LT(select, t.rows.size());
    EXPECT_GE(t.At(select, "pass"), 10);
    EXPECT_LT(t.At(select, "pass"), 15);
    // Enter on the level select changes nothing: it is still up at pass 79.
    EXPECT_EQ(t.At(78, "scene"), 11);

    const size_t stage = t.FirstInScene(2, select);
    ASSERT_LT(stage, t.rows.size());
    EXPECT_GE(t.At(stage, "pass"), 80);
    EXPECT_LT(t.At(stage, "pass"), 85);
    EXPECT_EQ(t.At(stage, "score"), 0);
    EXPECT_EQ(t.At(stage, "energy"), 999);
    EXPECT_EQ(t.At(stage, "bombs"), 5);
    EXPECT_EQ(t.At(stage, "course_end"), c.course);
    EXPECT_EQ(t.At(stage, "star_field_only"), c.starsOnly ? 1 : 0);
    EXPECT_EQ(t.At(stage, "enemies"), 0);
    EXPECT_EQ(t.At(stage, "enemy_shots"), 0);
    if (c.mouse) {
        // The ship starts centred on the cursor.
        EXPECT_EQ(t.At(stage, "player_x"), 260);
        EXPECT_EQ(t.At(stage, "player_y"), 170);
    } else {
        EXPECT_EQ(t.At(stage, "player_x"), 60);
        EXPECT_EQ(t.At(stage, "player_y"), c.shipStartY);
    }

    const size_t title = t.FirstInScene(1, stage);
    ASSERT_LT(title, t.rows.size());
    EXPECT_GE(t.At(title, "pass"), 150);
    EXPECT_LT(t.At(title, "pass"), 155);
    // The title's entry clears the course and the star-field choice.
    EXPECT_EQ(t.At(t.rows.size() - 1, "course_end"), 0);
    EXPECT_EQ(t.At(t.rows.size() - 1, "star_field_only"), 0);
    EXPECT_EQ(t.At(t.rows.size() - 1, "scene"), 1);
}

INSTANTIATE_TEST_SUITE_P(MainBuilds, TitleToStage, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// The title and the level select present on the display's vertical blank and then sleep past
// the next one, so they run at 30 frames a second: each frame 33 or 34 ms after the one before
// on the headless clock. From start-up, after the title's Enter, and on a level select the run
// starts in (SHOOTER_START_SCENE=11), where no scene before it has turned the wait on.
TEST(MenuPace, TheMenusRunAtThirtyFramesASecond)
{
    const temp_folder::Scoped folder(temp_folder::Fresh("shooter-menu-pace"));
    std::ofstream(folder / "input.txt") << Press(40, "Enter");
    for (const char* exe : {SHOOTER_EXE, SHOOTER_FULL_EXE}) {
        for (const char* startScene : {"", "11"}) {
            SCOPED_TRACE(std::string(exe) + " SHOOTER_START_SCENE=" + startScene);
            // A folder of each run's own: a run that writes no trace is not judged on the one
            // before, and a failed one's trace and errors stay apart for a look.
            const fs::path dir = folder / (fs::path(exe).filename().string() + "-start" + startScene);
            fs::create_directories(dir);
            std::map<std::string, std::string> vars{{"SHOOTER_INPUT", (folder / "input.txt").string()},
                                                    {"SHOOTER_FRAMES", "90"},
                                                    {"SHOOTER_TRACE", (dir / "trace.tsv").string()}};
            if (*startScene != 0) vars["SHOOTER_START_SCENE"] = startScene;
            ASSERT_EQ(RunProgram(exe, dir, vars), 0) << ReadAll(dir / "stderr.txt");
            const TraceTable t = ReadTrace(dir / "trace.tsv");
            ASSERT_EQ(t.rows.size(), 90u);
            EXPECT_EQ(t.At(89, "scene"), 11);
            // Past the first three passes of each scene, which still carry the start-up and
            // the switch.
            int checked = 0;
            for (size_t r = 3; r < t.rows.size(); ++r) {
                if (t.At(r, "scene") != t.At(r - 3, "scene") || t.At(r, "scene_ran") != 1) continue;
                EXPECT_GE(t.At(r, "frame_ms"), 33) << "pass " << t.At(r, "pass");
                EXPECT_LE(t.At(r, "frame_ms"), 34) << "pass " << t.At(r, "pass");
                ++checked;
            }
            EXPECT_GT(checked, 80);
        }
    }
}

}  // namespace
