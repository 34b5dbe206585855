// Stages 4 to 8 played by the earlier build itself, headless with a fixed seed, each entered
// at start-up through SHOOTER_START_SCENE and driven by a committed input script: the stage
// is flown and fired through, its boss brought below its gate, the ship worn down to the
// continue prompt and 'Y' given until the boss falls to the time-out and the stage's next
// scene starts. A second run declines the prompt with 'N': the band grows for 9 seconds and
// the title returns. Each stage is its own test, so the long runs go side by side; the state
// digests pin every frame of each.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/Scenes.h"
#include "program_run.h"
#include "replay_digests.h"

namespace {

using program_run::TraceTable;

constexpr int Seed = 5;
constexpr double TimeOutScroll = 11000.0;

// Plays `script` from scene `scene` for `passes` idle passes, checks its state digests
// (`name`.digests); the run's trace.
TraceTable Play(const std::string& name, int scene, const char* script, int passes)
{
    return replay::Play({name, SHOOTER_CLASSIC_EXE,
                         {{"SHOOTER_START_SCENE", std::to_string(scene)},
                          {"SHOOTER_INPUT", std::string(TEST_DATA_DIR) + "/replays/" + script},
                          {"SHOOTER_FRAMES", std::to_string(passes)},
                          {"SHOOTER_SEED", std::to_string(Seed)}}});
}

std::vector<int> Scenes(const TraceTable& t)
{
    std::vector<int> scenes;
    for (size_t r = 0; r < t.rows.size(); ++r) {
        const int s = int(t.At(r, "scene"));
        if (scenes.empty() || scenes.back() != s) scenes.push_back(s);
    }
    return scenes;
}

bool BossShown(const TraceTable& t, size_t r) { return t.Text(r, "boss_hp") != "-"; }

// The new game that SHOOTER_START_SCENE starts: the earlier build's 777 energy, five bombs.
void ExpectNewGame(const TraceTable& t, int scene)
{
    ASSERT_FALSE(t.rows.empty());
    EXPECT_EQ(t.At(0, "scene"), scene);
    EXPECT_EQ(t.At(0, "scene_changed"), 1);
    EXPECT_EQ(t.At(0, "energy"), 777);
    EXPECT_EQ(t.At(0, "bombs"), 5);
    EXPECT_EQ(t.At(0, "score"), 0);
}

struct StageRun {
    const char* name;
    int scene;
    const char* script;
    int passes;           // a few hundred past the switch to the next scene
    int next;
    const char* music;    // "-" for none
    double bossLow;       // the boss window opens above this scroll position
    double bossHitPoints; // after the reset
    double gate;          // the boss attacks only below this
    int continueBombs;
};

const StageRun StageRuns[] = {
    {"stage4", Scene::Stage4, "stage4_course.txt", 42400, Scene::Ending, "BRM4", 1300, 800, 780, 5},
    {"stage5", Scene::Stage5, "stage5_course.txt", 48600, Scene::Stage6, "BRM5", 1300, 1000, 980, 5},
    {"stage6", Scene::Stage6, "stage6_course.txt", 51800, Scene::Stage7, "BRM6", 1250, 1000, 980, 5},
    {"stage7", Scene::Stage7, "stage7_course.txt", 34000, Scene::Ending, "BRM7", 1260, 1000, 980, 3},
    {"stage8", Scene::Stage8, "stage8_course.txt", 34000, Scene::Ending, "-", 1800, 1220, 1200, 5},
};

void PrintTo(const StageRun& c, std::ostream* out) { *out << c.name; }

class LaterReplay : public ::testing::TestWithParam<StageRun> {};

TEST_P(LaterReplay, PlaysToTheBossAndThroughItsTimeOutToTheNextScene)
{
    const StageRun& c = GetParam();
    const TraceTable t = Play(std::string(c.script).substr(0, std::string(c.script).find('.')), c.scene, c.script,
                              c.passes);
    ExpectNewGame(t, c.scene);
    ASSERT_EQ(Scenes(t), (std::vector<int>{c.scene, c.next}));
    const size_t next = t.FirstInScene(c.next);
    replay::ExpectFought(t, 0, next, c.gate, c.name);

    // The stage is flown: the ship fires, drops a bomb and moves both ways on both axes.
    bool fired = false, bombed = false;
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (size_t r = 0; r < next; ++r) {
        fired = fired || t.At(r, "player_shots") > 0;
        bombed = bombed || t.At(r, "bomb_running") == 1;
        minX = std::min(minX, t.At(r, "player_x"));
        maxX = std::max(maxX, t.At(r, "player_x"));
        minY = std::min(minY, t.At(r, "player_y"));
        maxY = std::max(maxY, t.At(r, "player_y"));
    }
    EXPECT_TRUE(fired);
    EXPECT_TRUE(bombed);
    EXPECT_GT(maxX - minX, 50);
    EXPECT_GT(maxY - minY, 200);

    // The stage's music from its entry on; a loop restarts it on the pass after it ends.
    size_t boss = 0;
    while (boss < next && !BossShown(t, boss)) ++boss;
    for (size_t r = 0; r <= boss; ++r) {
        const std::string& music = t.Text(r, "music");
        if (music == "-" && r > 0 && t.Text(r - 1, "music") != "-" && t.Text(r + 1, "music") == c.music) continue;
        ASSERT_EQ(music, c.music) << "pass " << t.At(r, "pass");
    }
    // The boss shows once the scroll has passed the window's bound, at full hit points.
    ASSERT_LT(boss, next);
    EXPECT_GT(t.At(boss, "scroll_pos"), c.bossLow);
    EXPECT_LE(t.At(boss - 1, "scroll_pos"), c.bossLow);
    EXPECT_EQ(t.At(boss, "boss_hp"), c.bossHitPoints);

    // The ship's shots bring the boss below its gate but never down: it falls to the time-out.
    double lowest = c.bossHitPoints;
    size_t timeOut = next;
    for (size_t r = boss; r < next && timeOut == next; ++r) {
        ASSERT_TRUE(BossShown(t, r)) << "pass " << t.At(r, "pass");
        const double hp = t.At(r, "boss_hp");
        if (hp <= 0) timeOut = r;
        else lowest = std::min(lowest, hp);
    }
    EXPECT_LT(lowest, c.gate);
    ASSERT_LT(timeOut, next);
    EXPECT_GE(t.At(timeOut, "scroll_pos"), TimeOutScroll);
    EXPECT_LT(t.At(timeOut - 1, "scroll_pos"), TimeOutScroll);
    // The time-out runs the defeat twice a frame: the switch comes after 3.5 s of play (a
    // prompt raised meanwhile holds it).
    int played = 0;
    for (size_t r = timeOut; r < next; ++r) played += t.At(r, "paused") == 0;
    EXPECT_NEAR(played, 210, 2);

    // The boss's attacks forced at least one continue prompt, and 'Y' took the stage's values.
    int continues = 0;
    for (size_t r = 1; r < next; ++r) {
        if (t.At(r - 1, "continue_prompt") != 1 || t.At(r, "continue_prompt") != 0) continue;
        ++continues;
        SCOPED_TRACE("continue at pass " + t.Text(r, "pass"));
        EXPECT_EQ(t.At(r - 1, "paused"), 1);
        EXPECT_EQ(t.At(r, "paused"), 0);
        EXPECT_EQ(t.At(r, "energy"), 111);
        EXPECT_EQ(t.At(r, "bombs"), c.continueBombs);
        EXPECT_EQ(t.At(r, "score"), 0);
    }
    EXPECT_GE(continues, 1);

    // The defeat stops the music, runs the resets and switches with the dissolve; the next
    // scene's first frame follows.
    ASSERT_LT(next + 1, t.rows.size());
    EXPECT_EQ(t.Text(next - 1, "music"), "-");
    EXPECT_EQ(t.At(next, "transition_kind"), 3);
    EXPECT_EQ(t.At(next, "scroll_pos"), 0);
    EXPECT_EQ(t.At(next, "continue_prompt"), 0);
    EXPECT_EQ(t.At(next + 1, "scene_changed"), 1);
}

INSTANTIATE_TEST_SUITE_P(Classic, LaterReplay, ::testing::ValuesIn(StageRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// 'N' at stage 7's first continue prompt: the game ends at once, the stage runs on under the
// growing band for 9 seconds, then the title comes back without a transition.
TEST(LaterReplayGameOver, DecliningTheContinueEndsTheGameAfterNineSeconds)
{
    const TraceTable t = Play("stage7_game_over", Scene::Stage7, "stage7_game_over.txt", 23800);
    ExpectNewGame(t, Scene::Stage7);
    ASSERT_EQ(Scenes(t), (std::vector<int>{Scene::Stage7, Scene::Title}));

    size_t prompt = 0;
    while (prompt < t.rows.size() && t.At(prompt, "continue_prompt") != 1) ++prompt;
    ASSERT_LT(prompt, t.rows.size());
    // Enemies came and their kills scored before the ship was worn down.
    bool enemies = false, killed = false;
    for (size_t r = 1; r < prompt; ++r) {
        enemies = enemies || t.At(r, "enemies") > 0;
        killed = killed || t.At(r, "score") > t.At(r - 1, "score");
    }
    EXPECT_TRUE(enemies);
    EXPECT_TRUE(killed);
    EXPECT_EQ(t.At(prompt, "paused"), 1);
    EXPECT_LE(t.At(prompt, "energy"), 0);
    // 'N' unpauses and leaves the prompt up; the next frame ends the game and stops the music.
    size_t declined = prompt;
    while (declined < t.rows.size() && t.At(declined, "paused") == 1) ++declined;
    ASSERT_LT(declined + 1, t.rows.size());
    EXPECT_EQ(t.At(declined, "continue_prompt"), 1);
    EXPECT_EQ(t.At(declined, "score"), t.At(prompt, "score"));
    EXPECT_EQ(t.Text(declined, "music"), "BRM7");
    EXPECT_EQ(t.Text(declined + 1, "music"), "-");

    // `title` is the pass that switches; the title's first frame follows.
    const size_t title = t.FirstInScene(Scene::Title);
    ASSERT_LT(title + 1, t.rows.size());
    double ms = 0;
    for (size_t r = declined + 1; r < title; ++r) {
        ASSERT_EQ(t.At(r, "continue_prompt"), 1) << "pass " << t.At(r, "pass");
        ASSERT_EQ(t.At(r, "paused"), 0) << "pass " << t.At(r, "pass");
        ms += t.At(r, "frame_ms");
        // Down and Shift held under the band neither move the ship nor fire.
        ASSERT_EQ(t.At(r, "player_x"), t.At(declined, "player_x")) << "pass " << t.At(r, "pass");
        ASSERT_EQ(t.At(r, "player_y"), t.At(declined, "player_y")) << "pass " << t.At(r, "pass");
        ASSERT_EQ(t.At(r, "player_shots"), 0) << "pass " << t.At(r, "pass");
    }
    // The stage goes on scrolling under the band.
    EXPECT_GT(t.At(title - 1, "scroll_pos"), t.At(declined, "scroll_pos") + 100);
    // 9 s of 60 passes a second, within a frame or two.
    EXPECT_NEAR(double(title - declined), 540, 3);
    EXPECT_NEAR(ms, 9000, 40);
    EXPECT_EQ(t.At(title, "transition_kind"), 0);
    EXPECT_EQ(t.At(title + 1, "scene_changed"), 1);
}

}  // namespace
