// The title and level select frame by frame: entry values, the black title frame, and what
// each key does (and does not do) on the level select.
#include <gtest/gtest.h>

#include "app/GameReset.h"
#include "app/SceneList.h"
#include "app/SceneTitle.h"
#include "app/Shell.h"
#include "game/Background.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "headless_game.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "library/kzSystemInternal.h"
#include "platform/pfAutomation.h"
#include "platform/pfDisplay.h"
#include "platform/pfTypes.h"
#include "player/LaunchIntro.h"
#include "player/PowerItem.h"

namespace {

class Menus : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(StartHeadlessGame(5), 1);
        // A plain white title picture, so a black frame is told apart from a drawn one.
        ImgTITLEC = kzDraw::CreateObject(640, 480, 1);
        pf::PixelView view;
        ASSERT_EQ(pf::lockSurface(kzDraw::SlotSurface(ImgTITLEC), view), pf::Status::Ok);
        for (int y = 0; y < view.height; ++y)
            for (int x = 0; x < view.width; ++x) view.row(y)[x] = 0xFFFF;
        pf::unlockSurface(kzDraw::SlotSurface(ImgTITLEC));
        TransitionLevel = TransitionStep = 0;
    }
    void TearDown() override
    {
        TransitionLevel = TransitionStep = 0;
        kzDraw::ReleaseAll();
    }

    static uint16_t Presented(int x, int y) { return PresentedPixel(x, y); }

    // The level select as the title's Enter leaves it.
    static void EnterLevelSelect()
    {
        SceneId = Scene::Title;
        SceneChanged = 1;
        SceneTitle::Run();
        SceneChanged = 0;
        LastKey = pf::key::Enter;
        SceneTitle::Run();
        ASSERT_EQ(SceneId, Scene::LevelSelect);
        TransitionLevel = TransitionStep = 0;
    }
};

TEST_F(Menus, TitleEntrySetsItsValuesAndEveryFrame461IsBlack)
{
    // As a course left them (any of the three lengths, mouse, plain stars), and the ship
    // type of the start-up.
    StarFieldOnly = EffectsOn = 1;
    CourseEndStage1 = CourseEndStage2 = CourseEndStage3 = 1;
    MouseMode = 1;
    KeyboardMode = 0;
    ShipType = 0;
    SceneId = Scene::Title;
    SceneChanged = 1;
    SceneTitle::Run();
    EXPECT_EQ(StarFieldOnly, 0);
    EXPECT_EQ(EffectsOn, 0);
    EXPECT_EQ(ShipType, 2);
    EXPECT_EQ(CourseEndStage1, 0);
    EXPECT_EQ(CourseEndStage2, 0);
    EXPECT_EQ(CourseEndStage3, 0);
    EXPECT_EQ(MouseMode, 0);
    EXPECT_EQ(KeyboardMode, 1);
    SceneChanged = 0;

    // Frame 1 was drawn; frames 2..460 too; 461 is black and the count starts again.
    EXPECT_NE(Presented(400, 240), 0);
    for (int frame = 2; frame <= 460; ++frame) SceneTitle::Run();
    EXPECT_EQ(SceneTitle::FrameCount(), 460);
    EXPECT_NE(Presented(400, 240), 0);
    SceneTitle::Run();
    EXPECT_EQ(Presented(400, 240), 0);
    EXPECT_EQ(SceneTitle::FrameCount(), 0);
    SceneTitle::Run();
    EXPECT_NE(Presented(400, 240), 0);
    // The picture is centred in the 800-pixel width.
    EXPECT_EQ(Presented(79, 240), 0);
    EXPECT_NE(Presented(80, 240), 0);
    EXPECT_NE(Presented(719, 240), 0);
    EXPECT_EQ(Presented(720, 240), 0);

    // A new entry ('T' on the title) counts its 461 frames afresh.
    for (int frame = 0; frame < 100; ++frame) SceneTitle::Run();
    SceneChanged = 1;
    SceneTitle::Run();
    SceneChanged = 0;
    for (int frame = 2; frame <= 460; ++frame) {
        SceneTitle::Run();
        ASSERT_NE(Presented(400, 240), 0) << "frame " << frame << " after the entry";
    }
    SceneTitle::Run();
    EXPECT_EQ(Presented(400, 240), 0);
}

// Where the title and the level select draw in each main build: the 640 x 480 pictures
// centred in the width and in the play field (60 lines down in the full-screen build), the
// level select over its scrolling background.
TEST_F(Menus, MenuPicturesSitInThePlayFieldOfEachBuild)
{
    struct Case {
        const char* name;
        const BuildSettings* build;
        int top;
    };
    const Case cases[] = {{"windowed", &WindowedSettings, 0}, {"full screen", &FullScreenSettings, 60}};
    constexpr uint16_t Blue = 0x001F;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kzDraw::ReleaseAll();
        ASSERT_EQ(StartHeadlessGame(5, *c.build), 1);
        ImgTITLEC = SolidPicture(640, 480, 0xFFFF);
        ImgLEVEL = SolidPicture(640, 480, 0xFFFF);
        ImgBACK2 = SolidPicture(640, 480, Blue);
        Game::StartOver();  // the background layers at their start
        for (const SceneFunction run : {&SceneTitle::Run, &SceneLevelSelect::Run}) {
            SceneId = run == &SceneTitle::Run ? Scene::Title : Scene::LevelSelect;
            SceneChanged = 1;
            LastKey = 0;
            run();
            SceneChanged = 0;
            EXPECT_EQ(Presented(80, c.top), 0xFFFF);
            EXPECT_EQ(Presented(719, c.top + 479), 0xFFFF);
            if (c.top > 0) {
                EXPECT_NE(Presented(80, c.top - 1), 0xFFFF);
                EXPECT_NE(Presented(80, c.top + 480), 0xFFFF);
            }
            EXPECT_EQ(Presented(10, c.top + 10), run == &SceneLevelSelect::Run ? Blue : 0);
        }
    }
    SelectBuild(WindowedSettings);
}

TEST_F(Menus, EnterStartsANewGameAndIsTakenOnce)
{
    Score = 777;
    Energy = 3;
    HighScore = 9000;
    DifficultyLevel = 0;  // its value at start-up
    EnterLevelSelect();
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(Score, 0);
    EXPECT_EQ(Energy, 999);
    EXPECT_EQ(BombStock, 5);
    EXPECT_EQ(HighScore, 9000);
    EXPECT_EQ(ShipType, 2);  // the title's 1 is replaced by the reset
    EXPECT_EQ(DifficultyLevel, 1);
    EXPECT_EQ(DifficultyMode, 0);
    EXPECT_EQ(TransitionKind, 2);

    // Enter does nothing on the level select.
    LastKey = pf::key::Enter;
    SceneLevelSelect::Run();
    EXPECT_EQ(SceneId, Scene::LevelSelect);
    EXPECT_EQ(LastKey, pf::key::Enter);
}

TEST_F(Menus, LevelSelectKeys)
{
    struct Case {
        bool started;  // entered as SHOOTER_START_SCENE=11 enters it (course F3), else by Enter
        int first;     // a key pressed on the level select before, 0 none
        int key;
        int scene;
        int course1, course2, course3;
        int mouse, keyboard, starsOnly;
    };
    const int M = pf::key::letter('M'), K = pf::key::letter('K');
    const Case cases[] = {
        // From the title's choices: keyboard, no course, full background.
        {false, 0, pf::key::function(1), Scene::Stage1, 1, 0, 0, 0, 1, 0},
        {false, 0, pf::key::function(2), Scene::Stage1, 0, 1, 0, 0, 1, 0},
        {false, 0, pf::key::function(3), Scene::Stage1, 0, 0, 1, 0, 1, 0},
        {false, 0, M, Scene::LevelSelect, 0, 0, 0, 1, 0, 0},
        {false, 0, K, Scene::LevelSelect, 0, 0, 0, 0, 1, 0},
        {false, 0, pf::key::Space, Scene::LevelSelect, 0, 0, 0, 0, 1, 1},
        {false, 0, pf::key::function(4), Scene::LevelSelect, 0, 0, 0, 0, 1, 0},
        // K takes back an M; the course keys keep the mode and the plain stars chosen.
        {false, M, K, Scene::LevelSelect, 0, 0, 0, 0, 1, 0},
        {false, M, pf::key::function(1), Scene::Stage1, 1, 0, 0, 1, 0, 0},
        {false, pf::key::Space, pf::key::function(3), Scene::Stage1, 0, 0, 1, 0, 1, 1},
        // Started on the level select, with the longest course already chosen: a shorter one
        // replaces it; the other keys leave it.
        {true, 0, pf::key::function(1), Scene::Stage1, 1, 0, 0, 0, 1, 0},
        {true, 0, pf::key::function(2), Scene::Stage1, 0, 1, 0, 0, 1, 0},
        {true, 0, M, Scene::LevelSelect, 0, 0, 1, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.started ? "started, " : "") << c.first << " then " << c.key);
        if (c.started) {
            Game::StartAt(Scene::LevelSelect);
            ASSERT_EQ(CourseEndStage3, 1);
            TransitionLevel = TransitionStep = 0;
        } else {
            EnterLevelSelect();
        }
        if (c.first != 0) {
            LastKey = c.first;
            SceneLevelSelect::Run();
        }
        LastKey = c.key;
        SceneLevelSelect::Run();
        EXPECT_EQ(SceneId, c.scene);
        EXPECT_EQ(CourseEndStage1, c.course1);
        EXPECT_EQ(CourseEndStage2, c.course2);
        EXPECT_EQ(CourseEndStage3, c.course3);
        EXPECT_EQ(MouseMode, c.mouse);
        EXPECT_EQ(KeyboardMode, c.keyboard);
        EXPECT_EQ(StarFieldOnly, c.starsOnly);
        EXPECT_EQ(DifficultyLevel, 1);  // bonus factor 1
        EXPECT_EQ(DifficultyMode, 0);
        EXPECT_EQ(LastKey, c.key == pf::key::function(4) ? c.key : 0);
        if (c.scene == Scene::Stage1) {
            EXPECT_EQ(TransitionKind, 3);
        }
    }
}

// Every switch a menu makes: where it goes and the dissolve it arms (pattern and presents),
// the way the title's wipe to the level select, the level select's to stage 1 and the ship
// select's back to the level select are meant to look.
TEST_F(Menus, EachMenuSwitchArmsItsTransition)
{
    struct Case {
        const char* name;
        int from;
        SceneFunction run;
        int key;
        int to, kind, steps;
    };
    const Case cases[] = {
        {"title Enter", Scene::Title, &SceneTitle::Run, pf::key::Enter, Scene::LevelSelect, 2, 26},
        {"level select F1", Scene::LevelSelect, &SceneLevelSelect::Run, pf::key::function(1), Scene::Stage1, 3, 26},
        {"level select F2", Scene::LevelSelect, &SceneLevelSelect::Run, pf::key::function(2), Scene::Stage1, 3, 26},
        {"level select F3", Scene::LevelSelect, &SceneLevelSelect::Run, pf::key::function(3), Scene::Stage1, 3, 26},
        {"ship select F5", Scene::ShipSelect, &SceneShipSelect::Run, pf::key::function(5), Scene::LevelSelect, 1, 26},
        {"ship select F6", Scene::ShipSelect, &SceneShipSelect::Run, pf::key::function(6), Scene::LevelSelect, 1, 26},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneId = PrevSceneId = c.from;
        SceneChanged = 1;
        TransitionKind = TransitionSteps = TransitionLevel = TransitionStep = 0;
        LastKey = c.key;
        c.run();
        EXPECT_EQ(SceneId, c.to);
        EXPECT_EQ(PrevSceneId, 0);
        EXPECT_EQ(TransitionKind, c.kind);
        EXPECT_EQ(TransitionSteps, c.steps);
        EXPECT_EQ(TransitionLevel, c.steps);
        EXPECT_EQ(TransitionStep, -1);
        SceneChanged = 0;
    }
}

TEST_F(Menus, ChoicesStayUntilTheCourseStarts)
{
    EnterLevelSelect();
    FrameTime = 0.05f;  // the level select's background scrolls meanwhile
    for (int key : {int(pf::key::Space), pf::key::letter('M'), pf::key::letter('K'),
                    pf::key::letter('M')}) {
        LastKey = key;
        SceneLevelSelect::Run();
    }
    ASSERT_LT(ScrollLayerBack2::Panels[0].x, 0.0f);
    MouseX = 0;
    MouseY = 0;
    Score = 50;
    // F2 during the transition into the level select starts at once.
    TransitionLevel = 10;
    TransitionStep = -1;
    LastKey = pf::key::function(2);
    SceneLevelSelect::Run();
    EXPECT_EQ(SceneId, Scene::Stage1);
    EXPECT_EQ(StarFieldOnly, 1);
    EXPECT_EQ(CourseEndStage2, 1);
    EXPECT_EQ(Score, 0);
    // The course starts its backgrounds from their start, not where the select left them.
    EXPECT_EQ(ScrollLayerBack2::Panels[0].x, 0.0f);
    EXPECT_EQ(ScrollLayerBack2::Panels[1].x, 640.0f);
    // Mouse mode: the ship starts centred on the cursor, here partly off the field.
    EXPECT_EQ(PlayerX, -40.0f);
    EXPECT_EQ(PlayerY, -30.0f);
}

// Everything a new game starts from, whatever the game before left behind: each value is
// spoiled, the reset runs, and each must hold its new-game value (the high score its own).
TEST_F(Menus, NewGameResetSetsEveryValueOfANewGame)
{
    struct IntValue {
        const char* name;
        int* value;
        int want;
    };
    struct FloatValue {
        const char* name;
        float* value;
        float want;
    };
    const IntValue ints[] = {
        {"Score", &Score, 0},
        {"BombStock", &BombStock, 5},
        {"Energy", &Energy, 999},
        {"PowerUp1", &PowerUp1, 0},
        {"PowerUp2", &PowerUp2, 0},
        {"PowerItemCount", &PowerItemCount, 0},
        {"power item active", &PowerItem::Item.active, 0},
        {"power item collected", &PowerItem::Item.collected, 0},
        {"launch picture 1 counter", &LaunchIntro::States[0].counter, 0},
        {"launch picture 1 done", &LaunchIntro::States[0].done, 0},
        {"launch picture 2 counter", &LaunchIntro::States[1].counter, 0},
        {"launch picture 2 done", &LaunchIntro::States[1].done, 0},
        {"HighScore (kept)", &HighScore, 4321},
    };
    const FloatValue floats[] = {
        {"ScrollPos", &ScrollPos, 0.0f},
        {"ScrollPos2", &ScrollPos2, 0.0f},
        {"power item x", &PowerItem::Item.x, -500.0f},
        {"power item y", &PowerItem::Item.y, 2550.0f},
        {"power item speed", &PowerItem::Item.speed, 0.0f},
        {"launch picture 1 x", &LaunchIntro::States[0].x, -500.0f},
        {"launch picture 1 y", &LaunchIntro::States[0].y, 2550.0f},
        {"launch picture 2 x", &LaunchIntro::States[1].x, -500.0f},
        {"launch picture 2 y", &LaunchIntro::States[1].y, 2550.0f},
    };
    // Panel i of each layer: x and y as functions of i.
    struct LayerStart {
        const char* name;
        Background::PanelTable& panels;
        float x0, dx, y0, dy;
    };
    const LayerStart layers[] = {
        {"BACK1", ScrollLayerBack1::Panels, 0, 640, 1, 0},
        {"BACK2", ScrollLayerBack2::Panels, 0, 640, 0, 0},
        {"BACK1U", ScrollLayerBack1U::Panels, 0, 640, 0, 0},
        {"vertical", ScrollLayerVertical::Panels, 0, 0, 0, 640},
        {"stage 5", ScrollLayerStage5::Panels, 0, 0, 0, 640},
        {"stage 6", ScrollLayerStage6::Panels, 0, 0, 0, 640},
        {"stage 7", ScrollLayerStage7::Panels, 0, 0, 0, 640},
        {"stage 8", ScrollLayerStage8::Panels, -500, 0, 0, 640},
    };

    for (const IntValue& v : ints) *v.value = 4321;
    for (const FloatValue& v : floats) *v.value = 321.5f;
    for (const LayerStart& l : layers)
        for (ScrollPanel& p : l.panels) p = ScrollPanel{-77.5f, -88.5f, 0, 0.0f, 0};
    Game::Reset();

    for (const IntValue& v : ints) EXPECT_EQ(*v.value, v.want) << v.name;
    for (const FloatValue& v : floats) EXPECT_EQ(*v.value, v.want) << v.name;
    for (const LayerStart& l : layers) {
        for (int i : {0, 1, 2, 4998, 4999}) {
            EXPECT_EQ(l.panels[std::size_t(i)].x, l.x0 + l.dx * float(i)) << l.name << " panel " << i;
            EXPECT_EQ(l.panels[std::size_t(i)].y, l.y0 + l.dy * float(i)) << l.name << " panel " << i;
        }
    }
}

// Where a new game puts the ship: parked, then at (60, 210) by the keyboard (240 in full
// screen), then centred on the cursor by the mouse, which wins when both are set.
TEST_F(Menus, NewGamePlacesTheShipByTheControlMode)
{
    struct Case {
        const BuildSettings* build;
        int keyboard, mouse;
        float x, y;
    };
    const Case cases[] = {
        {&WindowedSettings, 1, 0, 60.0f, 210.0f},
        {&FullScreenSettings, 1, 0, 60.0f, 240.0f},
        {&WindowedSettings, 0, 1, 460.0f, 270.0f},
        {&WindowedSettings, 1, 1, 460.0f, 270.0f},
        {&FullScreenSettings, 0, 1, 460.0f, 270.0f},
        {&WindowedSettings, 0, 0, -500.0f, 2550.0f},  // neither: the ship stays parked
    };
    MouseX = 500;
    MouseY = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "keyboard " << c.keyboard << ", mouse " << c.mouse
                                        << ", fieldTop " << c.build->fieldTop);
        SelectBuild(*c.build);
        KeyboardMode = c.keyboard;
        MouseMode = c.mouse;
        PlayerX = PlayerY = 123.0f;
        Game::Reset();
        EXPECT_EQ(PlayerX, c.x);
        EXPECT_EQ(PlayerY, c.y);
    }
    SelectBuild(WindowedSettings);
}

TEST_F(Menus, NewGameInTheEarlierBuildIgnoresTheControlMode)
{
    SelectBuild(ClassicSettings);
    MouseMode = 1;
    KeyboardMode = 0;
    MouseX = 500;
    MouseY = 300;
    Game::Reset();
    EXPECT_EQ(PlayerX, 60.0f);
    EXPECT_EQ(PlayerY, 210.0f);
    EXPECT_EQ(Energy, 777);
    SelectBuild(WindowedSettings);
}

}  // namespace
