// The earlier build's own scenes key by key (the title's Enter, the select screen's F1 to F4
// and B, the ship select's F5 and F6, the ending's Space and its end at 820 units), what
// each key sets and where it goes, and the build's scene table whole: in process, and as
// SHOOTER_START_SCENE takes it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/CommonObjects.h"
#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "app/StageObjects.h"
#include "blit_log.h"
#include "builds/classic/ClassicScenes.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "game/Scenes.h"
#include "kzdraw_fixture.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzMidi.h"
#include "library/kzSystem.h"
#include "platform/pfDisplay.h"
#include "platform/pfInternal.h"
#include "platform/pfMusic.h"
#include "platform/pfSystem.h"
#include "platform/pfTypes.h"
#include "platform/pfWindow.h"
#include "platform_key.h"
#include "pool_views.h"
#include "program_folder.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

// Virtual-key codes of the keys these scenes read.
constexpr int Enter = 13, Space = 32, F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, KeyB = 66;

class ClassicScenes : public KzDisplay {
protected:
    ClassicScenes() : KzDisplay(640, 480) {}
    void SetUp() override
    {
        SelectBuild(ClassicSettings);
        KzDisplay::SetUp();
        pf::detail::resetEventState();
        // The ship pictures and the ending's song are looked up by bare name in the
        // program's folder: one of this test's own, holding only them.
        program.Enter();
        for (const char* name : {"MYME1.BMP", "MYME2.BMP", "MBGM14.MID"})
            fs::copy_file(fs::path(CLASSIC_DIR) / name, program.dir / name);
        work.Enter("shooter-classic-scenes");
        TransitionKind = TransitionSteps = 0;
        LastKey = 0;
        ImgMYME1 = 0;  // no picture of an earlier test's table
        KeyboardMode = 1;
        MouseMode = 0;
    }
    void TearDown() override
    {
        work.Leave();
        program.Leave();
        KzDisplay::TearDown();
        SelectBuild(WindowedSettings);
    }
    program_run::WorkFolder work;
    program_folder::OwnProgramFolder program;

    // A game part-way through: values no new game has, and every pool in play.
    static void GameUnderway()
    {
        Score = 1234;
        Energy = 55;
        BombStock = 2;
        PlayerX = 321.0f;
        PlayerY = 123.0f;
        ScrollPos = 700.0f;
        ScrollPos2 = 40.0f;
        ForEachView([](const Pools::View& v) { v.Disturb(0); });
    }
    // What this build's Game::Reset leaves.
    static void ExpectNewGameValues()
    {
        EXPECT_EQ(Score, 0);
        EXPECT_EQ(Energy, 777);
        EXPECT_EQ(BombStock, 5);
        EXPECT_EQ(PlayerX, 60.0f);
        EXPECT_EQ(PlayerY, 210.0f);
        EXPECT_EQ(ScrollPos2, 0.0f);
    }
    // Whether every pool stands as the two object resets leave it (they run again here).
    static bool PoolsReset()
    {
        std::vector<Pools::Slot> now;
        ForEachView([&](const Pools::View& v) { now.push_back(v.Read(0)); });
        CommonObjects::Reset();
        StageObjects::Reset();
        size_t i = 0;
        bool same = true;
        ForEachView([&](const Pools::View& v) {
            const Pools::Slot r = v.Read(0), n = now[i++];
            if (r.x != n.x || r.y != n.y || r.active != n.active) {
                ADD_FAILURE() << v.name << " not reset";
                same = false;
            }
        });
        return same;
    }
    // The scene that comes next and the transition the player sees on the way (its kind and
    // length); how a switch arms it is the scene machine's own test.
    static void ExpectSwitch(int scene, int kind, int steps)
    {
        EXPECT_EQ(SceneId, scene);
        EXPECT_EQ(TransitionKind, kind);
        EXPECT_EQ(TransitionSteps, steps);
    }
    // The scene stays, without a transition or a restart of its entry.
    static void ExpectNoSwitch(int scene)
    {
        EXPECT_EQ(SceneId, scene);
        EXPECT_EQ(PrevSceneId, scene);
        EXPECT_EQ(TransitionKind, 0);
        EXPECT_EQ(TransitionSteps, 0);
    }
    // One pass of `run` as scene `scene`, not its first, with `key` as the last key.
    static void Pass(int scene, SceneFunction run, int key)
    {
        SceneId = PrevSceneId = scene;
        SceneChanged = 0;
        TransitionKind = TransitionSteps = TransitionLevel = TransitionStep = 0;
        LastKey = key;
        run();
    }
    static void StoreHighScore(const std::string& digits)
    {
        program_run::WriteText("score.dat", digits + std::string(255 - digits.size(), '\0'));
    }
};

TEST_F(ClassicScenes, TitleEntryThenEnterStartsStageOneAsANewGame)
{
    StoreHighScore("424242");
    HighScore = 500;
    StarFieldOnly = EffectsOn = 1;
    ShipType = 2;
    SceneId = PrevSceneId = Scene::Title;
    SceneChanged = 1;
    ClassicTitle::Run();
    EXPECT_EQ(StarFieldOnly, 0);
    EXPECT_EQ(EffectsOn, 0);
    EXPECT_EQ(ShipType, 0);

    GameUnderway();
    StarFieldOnly = EffectsOn = 1;
    DifficultyLevel = 2;
    DifficultyMode = 1;
    Pass(Scene::Title, &ClassicTitle::Run, Enter);
    ExpectSwitch(Scene::Stage1, 2, 26);
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(ShipType, 1);
    EXPECT_EQ(DifficultyLevel, 1);
    EXPECT_EQ(DifficultyMode, 0);
    EXPECT_EQ(StarFieldOnly, 0);
    EXPECT_EQ(EffectsOn, 1);  // only the title's entry clears it
    EXPECT_EQ(HighScore, 424242);
    ExpectNewGameValues();
    EXPECT_TRUE(PoolsReset());
    // The ship picture of a game, by its bare name.
    ASSERT_GE(ImgMYME1, kzDraw::FirstFreeSlot);
    EXPECT_EQ(kzDraw::kzDrawObject[ImgMYME1].name, "MYME1.BMP");
    EXPECT_EQ(kzSystem::LastBoxText(), "");
}

TEST_F(ClassicScenes, TitleTakesNoOtherKey)
{
    for (int key : {Space, F1, F4, F5, F6, KeyB, int('Y'), int('N'), 12, 14}) {
        SCOPED_TRACE(key);
        GameUnderway();
        ShipType = 0;
        DifficultyLevel = 2;
        Pass(Scene::Title, &ClassicTitle::Run, key);
        ExpectNoSwitch(Scene::Title);
        EXPECT_EQ(LastKey, key);
        EXPECT_EQ(ShipType, 0);
        EXPECT_EQ(Score, 1234);
        EXPECT_EQ(DifficultyLevel, 2);
    }
}

// F1 to F4: a new game at stage 1 with one difficulty pair each, and so one bonus factor.
TEST_F(ClassicScenes, SelectKeysStartStageOneWithTheirDifficulty)
{
    struct Case {
        int key, level, mode, factor;
    };
    const Case cases[] = {{F1, 1, 0, 1}, {F2, 2, 0, 2}, {F3, 1, 1, 6}, {F4, 2, 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        StoreHighScore("31337");
        HighScore = 500;
        GameUnderway();
        ShipType = 2;
        EffectsOn = 0;
        DifficultyLevel = DifficultyMode = 7;
        Pass(Scene::LevelSelect, &ClassicLevelSelect::Run, c.key);
        ExpectSwitch(Scene::Stage1, 3, 26);
        EXPECT_EQ(LastKey, 0);
        EXPECT_EQ(DifficultyLevel, c.level);
        EXPECT_EQ(DifficultyMode, c.mode);
        EXPECT_EQ(HighScore, 31337);
        EXPECT_EQ(ShipType, 2);  // the select screen keeps the ship
        EXPECT_EQ(EffectsOn, 0);
        ExpectNewGameValues();
        EXPECT_TRUE(PoolsReset());
        // 100 points with the five bombs of a new game in stock.
        EXPECT_EQ(AddScore(100), 100 + 5 * c.factor);
    }
}

TEST_F(ClassicScenes, SelectBTurnsTheBlendedExplosionsOnAndOtherKeysDoNothing)
{
    GameUnderway();
    EffectsOn = 0;
    Pass(Scene::LevelSelect, &ClassicLevelSelect::Run, KeyB);
    EXPECT_EQ(EffectsOn, 1);
    EXPECT_EQ(LastKey, KeyB);  // not cleared: B stays taken until it is let go
    ExpectNoSwitch(Scene::LevelSelect);
    EXPECT_EQ(Score, 1234);

    // Beside F1..F4: the codes next to them, the main builds' select keys, Enter, F5, F6.
    for (int key : {111, F5, F6, Enter, Space, int('M'), int('K'), int('A'), int('C')}) {
        SCOPED_TRACE(key);
        GameUnderway();
        EffectsOn = StarFieldOnly = 0;
        DifficultyLevel = DifficultyMode = 7;
        Pass(Scene::LevelSelect, &ClassicLevelSelect::Run, key);
        ExpectNoSwitch(Scene::LevelSelect);
        EXPECT_EQ(LastKey, key);
        EXPECT_EQ(EffectsOn, 0);
        EXPECT_EQ(DifficultyLevel, 7);
        EXPECT_EQ(Score, 1234);
        EXPECT_EQ(StarFieldOnly, 0);
    }
}

// F5 keeps the ship picture, F6 takes the second one ("MYME2.BMP", by its bare name, once)
// and ship type 2; both go to the select screen, and neither clears the key.
TEST_F(ClassicScenes, ShipSelectKeys)
{
    const int firstShip = kzDraw::CreateObject(80, 60, 1);
    ImgMYME1 = firstShip;
    ShipType = 1;
    Pass(Scene::ShipSelect, &SceneShipSelect::Run, F5);
    ExpectSwitch(Scene::LevelSelect, 1, 26);
    EXPECT_EQ(LastKey, F5);
    EXPECT_EQ(ImgMYME1, firstShip);
    EXPECT_EQ(ShipType, 1);

    int secondShip = -1;
    for (int choice = 0; choice < 3; ++choice) {
        SCOPED_TRACE(choice);
        ImgMYME1 = firstShip;
        ShipType = 1;
        Pass(Scene::ShipSelect, &SceneShipSelect::Run, F6);
        ExpectSwitch(Scene::LevelSelect, 1, 26);
        EXPECT_EQ(LastKey, F6);
        EXPECT_EQ(ShipType, 2);
        ASSERT_GE(ImgMYME1, kzDraw::FirstFreeSlot);
        EXPECT_EQ(kzDraw::kzDrawObject[ImgMYME1].name, "MYME2.BMP");
        if (choice == 0) secondShip = ImgMYME1;
        EXPECT_EQ(ImgMYME1, secondShip);  // one slot however often it is chosen
    }
    EXPECT_NE(secondShip, firstShip);
    EXPECT_EQ(kzSystem::LastBoxText(), "");

    for (int key : {F4, 118, Enter, Space, KeyB}) {
        SCOPED_TRACE(key);
        ImgMYME1 = firstShip;
        ShipType = 1;
        Pass(Scene::ShipSelect, &SceneShipSelect::Run, key);
        ExpectNoSwitch(Scene::ShipSelect);
        EXPECT_EQ(LastKey, key);
        EXPECT_EQ(ImgMYME1, firstShip);
        EXPECT_EQ(ShipType, 1);
    }
}

// Both ship pictures are kept from game to game, but a picture table released and set up
// again (the display opened anew) holds neither: each is loaded again, not drawn from a slot
// that now holds another picture.
TEST_F(ClassicScenes, ShipPicturesAreLoadedAgainAfterTheTableWasReleased)
{
    const auto expectBothShips = [] {
        Pass(Scene::Title, &ClassicTitle::Run, Enter);
        ASSERT_GE(ImgMYME1, kzDraw::FirstFreeSlot);
        EXPECT_EQ(kzDraw::kzDrawObject[ImgMYME1].name, "MYME1.BMP");
        Pass(Scene::ShipSelect, &SceneShipSelect::Run, F6);
        ASSERT_GE(ImgMYME1, kzDraw::FirstFreeSlot);
        EXPECT_EQ(kzDraw::kzDrawObject[ImgMYME1].name, "MYME2.BMP");
    };
    expectBothShips();
    kzDraw::ReleaseAll();
    ASSERT_EQ(kzDraw::Screen(640, 480, 2), 1);
    for (int i = 0; i < 8; ++i) kzDraw::CreateObject(8, 8, 1);  // the freed slots taken again
    SCOPED_TRACE("after the release");
    expectBothShips();
    EXPECT_EQ(kzSystem::LastBoxText(), "");
}

class ClassicEndingScene : public ClassicScenes {
protected:
    // The ending's first pass, at ScrollPos 0.
    static void FirstPass()
    {
        SceneId = PrevSceneId = Scene::Ending;
        SceneChanged = 1;
        LastKey = 0;
        FrameTime = 0.0f;
        ScrollPos = 500.0f;
        ClassicEnding::Run();
        SceneChanged = 0;
    }
    // A later pass that leaves ScrollPos at `before` + 20 x `frameTime`.
    static void PassAt(float before, float frameTime, int key = 0)
    {
        SceneId = PrevSceneId = Scene::Ending;
        SceneChanged = 0;
        LastKey = key;
        ScrollPos = before;
        FrameTime = frameTime;
        ClassicEnding::Run();
    }
};

TEST_F(ClassicEndingScene, EntryStartsItsSongLoopedAndItsClockAtZero)
{
    FirstPass();
    EXPECT_EQ(ScrollPos, 0.0f);
    EXPECT_EQ(pf::musicStem(), "MBGM14");
    EXPECT_EQ(kzMidi::IsLooping(), 1);
    EXPECT_EQ(SceneId, Scene::Ending);
}

// The two pictures by their windows, both bounds held; the end on the pass that reaches 820.
TEST_F(ClassicEndingScene, PicturesByScrollPosAndTheEndAt820)
{
    ImgMYGOODN = kzDraw::CreateObject(300, 100, 1);
    ImgZEROG1 = kzDraw::CreateObject(440, 480, 1);
    FirstPass();
    BlitLog log;
    struct Case {
        float at;
        bool goodn, zero;
    };
    const Case cases[] = {{49.5f, false, false}, {50.0f, true, false},  {300.0f, true, false},
                          {300.5f, false, false}, {350.5f, false, false}, {351.0f, false, true},
                          {819.5f, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.at);
        log.Clear();
        PassAt(c.at, 0.0f);
        EXPECT_EQ(SceneId, Scene::Ending);
        const auto goodn = log.Of(ImgMYGOODN), zero = log.Of(ImgZEROG1);
        ASSERT_EQ(goodn.size(), c.goodn ? 1u : 0u);
        ASSERT_EQ(zero.size(), c.zero ? 1u : 0u);
        for (const auto& b : goodn) {
            EXPECT_EQ(b.x, 170);
            EXPECT_EQ(b.y, 190);
            EXPECT_EQ(b.srcRight - b.srcLeft, 300);
            EXPECT_EQ(b.srcBottom - b.srcTop, 100);
        }
        for (const auto& b : zero) {
            EXPECT_EQ(b.x, 200);
            EXPECT_EQ(b.y, 0);
            EXPECT_EQ(b.srcRight - b.srcLeft, 440);
            EXPECT_EQ(b.srcBottom - b.srcTop, 480);
        }
    }

    // 810 + 0.5 s x 20 = 820 exactly: the picture's last pass and the ending's, a cut to the
    // title with the objects reset but the game's values kept.
    GameUnderway();
    log.Clear();
    PassAt(810.0f, 0.5f);
    EXPECT_EQ(log.Of(ImgZEROG1).size(), 1u);
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_EQ(PrevSceneId, 0);
    EXPECT_EQ(TransitionStep, 0);
    EXPECT_EQ(Score, 1234);
    EXPECT_EQ(Energy, 55);
    EXPECT_TRUE(PoolsReset());
}

TEST_F(ClassicEndingScene, SpaceCutsToTheTitleWithANewGame)
{
    FirstPass();
    struct Case {
        const char* name;
        float before, frameTime;
    };
    // Mid-way, and on the pass that also reaches 820: both ends run, the new game's included.
    const Case cases[] = {{"mid-way", 100.0f, 0.0f}, {"at 820", 810.0f, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameUnderway();
        TransitionKind = 5;
        TransitionStep = 0;
        PassAt(c.before, c.frameTime, Space);
        EXPECT_EQ(SceneId, Scene::Title);
        EXPECT_EQ(PrevSceneId, 0);
        EXPECT_EQ(TransitionKind, 5);  // no transition
        EXPECT_EQ(TransitionStep, 0);
        ExpectNewGameValues();
        EXPECT_EQ(ScrollPos, 0.0f);
        EXPECT_TRUE(PoolsReset());
    }
    for (int key : {Enter, F1, KeyB, int('Y')}) {
        SCOPED_TRACE(key);
        GameUnderway();
        PassAt(100.0f, 0.0f, key);
        EXPECT_EQ(SceneId, Scene::Ending);
        EXPECT_EQ(Score, 1234);
    }
}

// The ship can still be flown in the ending.
TEST_F(ClassicEndingScene, TheArrowsStillMoveTheShip)
{
    FirstPass();
    ShipType = 1;
    PlayerAlive = 1;
    PlayerX = 100.0f;
    PlayerY = 200.0f;
    PlatformKey(pf::key::Right, true);
    for (int pass = 0; pass < 10; ++pass) PassAt(100.0f, 1.0f / 64.0f);
    PlatformKey(pf::key::Right, false);
    EXPECT_GT(PlayerX, 110.0f);
    EXPECT_EQ(PlayerY, 200.0f);
}

// The table wires every number 1 to 12 to its own function; 0 and anything outside none.
TEST(ClassicSceneTable, EachNumberRunsItsScene)
{
    struct Case {
        int scene;
        SceneFunction run;
    };
    const Case cases[] = {
        {-1, nullptr},
        {0, nullptr},
        {1, &ClassicTitle::Run},
        {2, &Stage1::Run},
        {3, &Stage2::Run},
        {4, &ClassicStage3::Run},
        {5, &Stage4::Run},
        {6, &Stage5::Run},
        {7, &Stage6::Run},
        {8, &Stage7::Run},
        {9, &Stage8::Run},
        {10, &ClassicEnding::Run},
        {11, &ClassicLevelSelect::Run},
        {12, &SceneShipSelect::Run},
        {13, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(SceneMachine::Lookup(c.scene), c.run) << "scene " << c.scene;
}

// The program as a user starts it: a fresh working folder of its own for each run. A run not
// waited for (its test stopped early) is stopped and waited for before its folder goes.
struct ProgramRun {
    fs::path dir;
    pid_t pid = -1;
    ProgramRun() = default;
    ProgramRun(const ProgramRun&) = delete;
    ProgramRun& operator=(const ProgramRun&) = delete;
    // Its folder, then the program started there.
    void Open(const std::string& name) { dir = temp_folder::Fresh("classic-scenes-" + name); }
    void Start(std::map<std::string, std::string> vars, const std::string& input = "")
    {
        vars.emplace("SHOOTER_TRACE", (dir / "trace.tsv").string());
        if (!input.empty()) {
            program_run::WriteText(dir / "input.txt", input);
            vars.emplace("SHOOTER_INPUT", (dir / "input.txt").string());
        }
        pid = program_run::StartProgram(SHOOTER_CLASSIC_EXE, dir, vars);
    }
    // Its exit code (-1 when it did not start or end normally, Hung when it had to be killed).
    int Wait()
    {
        int status = 0;
        const pid_t started = std::exchange(pid, -1);
        if (started < 0) return -1;
        if (!program_run::WaitWithin(started, status)) return program_run::Hung;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    program_run::TraceTable Trace() const { return program_run::ReadTrace(dir / "trace.tsv"); }
    std::string Said() const { return program_run::ReadAll(dir / "stderr.txt"); }
    ~ProgramRun()
    {
        if (pid > 0) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        if (!dir.empty()) fs::remove_all(dir);
    }
};

// Starts every run of `runs` (by `start`), then waits for them all: the exit codes in order.
template <class Start>
std::vector<int> RunAll(std::vector<ProgramRun>& runs, Start start)
{
    for (size_t i = 0; i < runs.size(); ++i) start(i, runs[i]);
    std::vector<int> codes;
    for (ProgramRun& r : runs) codes.push_back(r.Wait());
    return codes;
}

// A BMP file's colours; none when it cannot be read or decoded.
std::optional<pf::BmpColors> BmpFile(const fs::path& path)
{
    const auto bytes = pf::readFile(path);
    return bytes ? pf::decodeBmpColors(*bytes) : std::nullopt;
}

// How many pixels of the picture `stem` of the build's folder differ in the screenshot `shot`
// with the picture placed at (x, y): every pixel but the black of its colour key, as the 5-6-5
// display shows it. -1 when a file cannot be read or the picture is black throughout.
int PictureMisses(const fs::path& shot, const std::string& stem, int x, int y)
{
    const auto screen = BmpFile(shot);
    const auto picture = BmpFile(fs::path(CLASSIC_DIR) / (stem + ".BMP"));
    if (!screen || !picture) return -1;
    int misses = 0, inked = 0;
    for (int py = 0; py < picture->height; ++py)
        for (int px = 0; px < picture->width; ++px) {
            const pf::Rgb c = picture->pixels[size_t(py * picture->width + px)];
            if ((c & 0xFFFFFFu) == 0) continue;
            ++inked;
            const int sx = x + px, sy = y + py;
            const bool inside = sx < screen->width && sy < screen->height;
            if (!inside || screen->pixels[size_t(sy * screen->width + sx)] !=
                               pf::toRgb(pf::Format565, pf::toPixel(pf::Format565, c)))
                ++misses;
        }
    return inked == 0 ? -1 : misses;
}

// SHOOTER_START_SCENE enters the scene each number of the table stands for, as something only
// that scene does shows: the song it opens, how fast it scrolls, whether the arrows fly the
// ship from the start (stages 2 to 8 hold it for their first 16 units), and for the scenes
// without a song of their own or a scroll the first picture they show. (The keys each takes
// are the next test's; a number outside the table is refused in test_later_stages.)
TEST(ClassicStartScene, EveryNumberOfTheTableEntersItsOwnScene)
{
    struct Case {
        int scene;
        const char* song;  // "-": none
        double scrollRate;  // units a second
        bool shipFlies;  // Right held from the first pass moves the ship
        const char* picture = nullptr;  // shown at (x, y) on pass `shotAt`; none for the stages
        int x = 0, y = 0, shotAt = 1;
    };
    const Case cases[] = {
        {1, "-", 0, false, "TITLE"},
        {2, "XF1", 20, true},
        {3, "MBGM13", 20, false},
        {4, "CFGM1", 18, false},
        {5, "BRM4", 16, false},
        {6, "BRM5", 14, false},
        {7, "BRM6", 13, false},
        {8, "BRM7", 20, false},
        {9, "-", 20, false},
        {10, "MBGM14", 20, true, "MYGOODN", 170, 190, 300},  // its first picture from 50 units
        {11, "-", 0, false, "LEVEL"},
        {12, "-", 0, false, "SHIPSELECT", 100, 0},
    };
    const auto frames = [](const Case& c) { return std::max(20, c.shotAt); };
    std::vector<ProgramRun> runs(std::size(cases));
    const std::vector<int> codes = RunAll(runs, [&](size_t i, ProgramRun& r) {
        const Case& c = cases[i];
        r.Open("scene" + std::to_string(c.scene));
        r.Start({{"SHOOTER_START_SCENE", std::to_string(c.scene)},
                 {"SHOOTER_FRAMES", std::to_string(frames(c))},
                 {"SHOOTER_SCREENSHOT_DIR", (r.dir / "shots").string()},
                 {"SHOOTER_SCREENSHOT_AT", std::to_string(c.shotAt)}},
                "1 down Right\n");
    });
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        ProgramRun& r = runs[i];
        SCOPED_TRACE(c.scene);
        EXPECT_EQ(codes[i], 0) << r.Said();
        const program_run::TraceTable t = r.Trace();
        if (t.rows.size() != size_t(frames(c))) {
            ADD_FAILURE() << t.rows.size() << " passes traced";
            continue;
        }
        EXPECT_EQ(t.At(0, "scene"), c.scene);
        EXPECT_EQ(t.At(0, "scene_changed"), 1);
        const size_t last = t.rows.size() - 1;
        EXPECT_EQ(t.At(last, "scene"), c.scene);
        EXPECT_EQ(t.Text(last, "music"), c.song);
        double ms = 0;
        for (size_t row = 1; row <= last; ++row) ms += t.At(row, "frame_ms");
        EXPECT_NEAR(t.At(last, "scroll_pos") * 1000.0 / ms, c.scrollRate, 0.5);
        EXPECT_EQ(t.At(last, "player_x") > t.At(0, "player_x"), c.shipFlies);
        if (c.picture != nullptr) {
            const fs::path shot = r.dir / "shots" / ("pass-" + std::to_string(c.shotAt) + ".bmp");
            EXPECT_EQ(PictureMisses(shot, c.picture, c.x, c.y), 0) << c.picture;
        }
    }
}

// Scenes no flow enters, keyed as a user would: the select screen from SHOOTER_START_SCENE=11
// ignores B and Enter as switches and takes F4; the ship select from 12 takes F6 to the select
// screen, whose F1 then starts stage 1; the ending from 10 cuts to the title on Space.
TEST(ClassicStartScene, KeysOfTheScenesNoFlowEnters)
{
    struct Case {
        const char* name;
        int start;
        std::string input;
        // pass -> scene, transition kind and level after it
        std::vector<std::array<int, 4>> rows;
    };
    const Case cases[] = {
        {"select",
         11,
         "3 down B\n4 up B\n5 down Enter\n6 up Enter\n7 down F4\n8 up F4\n",
         {{3, 11, 0, 0}, {5, 11, 0, 0}, {6, 11, 0, 0}, {7, 2, 3, 26}, {8, 2, 3, 25}}},
        {"ship select",
         12,
         "3 down Enter\n4 up Enter\n5 down F6\n6 up F6\n9 down F1\n10 up F1\n",
         {{3, 12, 0, 0}, {4, 12, 0, 0}, {5, 11, 1, 26}, {8, 11, 1, 23}, {9, 2, 3, 26}}},
        {"ending", 10, "5 down Enter\n6 up Enter\n7 down Space\n8 up Space\n", {{5, 10, 0, 0}, {6, 10, 0, 0}, {7, 1, 0, 0}}},
    };
    std::vector<ProgramRun> runs(std::size(cases));
    const std::vector<int> codes = RunAll(runs, [&](size_t i, ProgramRun& r) {
        r.Open(std::to_string(i));
        r.Start({{"SHOOTER_START_SCENE", std::to_string(cases[i].start)}, {"SHOOTER_FRAMES", "12"}}, cases[i].input);
    });
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codes[i], 0) << runs[i].Said();
        const program_run::TraceTable t = runs[i].Trace();
        if (t.rows.size() != 12u) {
            ADD_FAILURE() << t.rows.size() << " passes traced";
            continue;
        }
        for (const auto& [pass, scene, kind, level] : c.rows) {
            SCOPED_TRACE(pass);
            const size_t r = size_t(pass - 1);
            EXPECT_EQ(t.At(r, "pass"), pass);
            EXPECT_EQ(t.At(r, "scene"), scene);
            EXPECT_EQ(t.At(r, "transition_kind"), kind);
            EXPECT_EQ(t.At(r, "transition_level"), level);
        }
    }
}

}  // namespace
