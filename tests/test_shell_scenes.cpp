// The scene machine: the main builds' table, the scene-change flag across paced passes,
// and the switch protocol (capture, numbers, transition armed).
#include <gtest/gtest.h>

#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "app/Shell.h"
#include "game/Scenes.h"
#include "library/kzDraw.h"
#include "library/kzGlobals.h"
#include "platform/pfDisplay.h"
#include "platform/pfWindow.h"

namespace {

class SceneFlag : public ::testing::Test {
protected:
    void SetUp() override { Shell::ResetAppState(); }

    // One idle pass around a scene that may or may not be due; returns the flag the scene
    // saw (-1 when it did not run). `body` stands for what the scene does in its frame.
    template <typename Body>
    int Pass(bool due, Body body)
    {
        SceneMachine::BeforeDispatch();
        int seen = -1;
        if (due) {
            seen = SceneChanged;
            body();
        }
        SceneMachine::AfterDispatch(due);
        return seen;
    }
    int Pass(bool due) { return Pass(due, [] {}); }
};

TEST_F(SceneFlag, FirstFrameAfterStartUpSeesTheChange)
{
    SceneId = Scene::Title;  // the asset loader sets it, PrevSceneId 0
    EXPECT_EQ(Pass(true), 1);
    EXPECT_EQ(PrevSceneId, Scene::Title);
    EXPECT_EQ(Pass(true), 0);
}

TEST_F(SceneFlag, FlagSurvivesPassesTheSceneIsNotDue)
{
    SceneMachine::SwitchNow(Scene::Title);
    EXPECT_EQ(Pass(false), -1);
    EXPECT_EQ(Pass(false), -1);
    EXPECT_EQ(Pass(true), 1);
    EXPECT_EQ(Pass(true), 0);
}

TEST_F(SceneFlag, SwitchInsideAFrameReachesTheNewScenesFirstFrameOnly)
{
    SceneMachine::SwitchNow(Scene::Title);
    Pass(true);
    EXPECT_EQ(Pass(true, [] { SceneMachine::Switch(Scene::LevelSelect, 13, 26); }), 0);
    EXPECT_EQ(SceneChanged, 1);  // raised in the same pass
    EXPECT_EQ(PrevSceneId, Scene::LevelSelect);
    EXPECT_EQ(Pass(false), -1);
    EXPECT_EQ(Pass(true), 1);
    EXPECT_EQ(Pass(true), 0);
}

TEST_F(SceneFlag, TheTitleRestartsItsEntryAfterAnImmediateSwitchToItself)
{
    SceneMachine::SwitchNow(Scene::Title);
    Pass(true);
    Pass(true);
    SceneMachine::SwitchNow(Scene::Title);  // 'T' on the title
    EXPECT_EQ(Pass(true), 1);
}

// The whole table, number by number from below it to past its end: the function each wired
// number runs (the title, stages 1 to 3, the ending, the select), and nothing for stages 4
// to 8, the ship select and 0.
TEST(SceneTable, EachNumberRunsItsOwnScene)
{
    struct Case {
        int scene;
        SceneFunction run;
    };
    const Case cases[] = {
        {-1, nullptr},
        {0, nullptr},
        {1, &SceneTitle::Run},
        {2, &Stage1::Run},
        {3, &Stage2::Run},
        {4, &Stage3::Run},
        {5, nullptr},
        {6, nullptr},
        {7, nullptr},
        {8, nullptr},
        {9, nullptr},
        {10, &SceneEnding::Run},
        {11, &SceneLevelSelect::Run},
        {12, nullptr},
        {13, nullptr},
        {14, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(SceneMachine::Lookup(c.scene), c.run) << "scene " << c.scene;
}

TEST(SceneTable, AnUnwiredSceneRunsNothingAndKeepsItsNumber)
{
    Shell::ResetAppState();
    for (int scene : {0, int(Scene::Stage6), int(Scene::ShipSelect), 13, 99}) {
        SCOPED_TRACE(scene);
        SceneId = scene;
        PrevSceneId = 0;
        SceneMachine::BeforeDispatch();
        EXPECT_FALSE(SceneMachine::Dispatch());
        SceneMachine::AfterDispatch(false);
        EXPECT_EQ(SceneId, scene);
    }
}

// The switch protocol on a headless display, so the capture has a picture to take.
class SceneSwitch : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        pf::WindowConfig config;
        config.title = "scene switch";
        ASSERT_TRUE(pf::createWindow(config));
        ASSERT_EQ(kzDraw::Screen(800, 480, 2), 1);
    }
    void SetUp() override
    {
        SceneId = Scene::Title;
        PrevSceneId = Scene::Title;
        TransitionKind = TransitionLevel = TransitionStep = TransitionSteps = 0;
    }
};

TEST_F(SceneSwitch, CapturesTheBackBufferAndArmsTheTransition)
{
    kzDraw::ColorRect(0, 0, 800, 480, 0x0000FF);
    kzDraw::ColorRect(100, 50, 300, 200, 0x00FF00);

    SceneMachine::Switch(Scene::LevelSelect, 2, 26);

    EXPECT_EQ(SceneId, Scene::LevelSelect);
    EXPECT_EQ(PrevSceneId, 0);
    EXPECT_EQ(TransitionKind, 2);
    EXPECT_EQ(TransitionSteps, 26);
    EXPECT_EQ(TransitionLevel, 26);
    EXPECT_EQ(TransitionStep, -1);

    pf::Surface* captured = kzDraw::SlotSurface(1);
    ASSERT_NE(captured, nullptr);
    pf::PixelView a, b;
    ASSERT_EQ(pf::lockSurface(kzDraw::BackBuffer, a), pf::Status::Ok);
    ASSERT_EQ(pf::lockSurface(captured, b), pf::Status::Ok);
    for (int y : {0, 60, 199, 479})
        for (int x : {0, 150, 299, 799}) EXPECT_EQ(a.row(y)[x], b.row(y)[x]) << x << "," << y;
    pf::unlockSurface(captured);
    pf::unlockSurface(kzDraw::BackBuffer);
}

TEST_F(SceneSwitch, KindThirteenTakesNoPicture)
{
    kzDraw::ColorRect(0, 0, 800, 480, 0x0000FF);
    SceneMachine::Switch(Scene::Stage1, 3, 26);  // object 1 now holds blue
    kzDraw::ColorRect(0, 0, 800, 480, 0x00FF00);

    SceneMachine::Switch(Scene::LevelSelect, 13, 10);

    EXPECT_EQ(SceneId, Scene::LevelSelect);
    EXPECT_EQ(TransitionLevel, 10);
    pf::PixelView a, b;
    ASSERT_EQ(pf::lockSurface(kzDraw::BackBuffer, a), pf::Status::Ok);
    ASSERT_EQ(pf::lockSurface(kzDraw::SlotSurface(1), b), pf::Status::Ok);
    EXPECT_NE(a.row(10)[10], b.row(10)[10]);
    pf::unlockSurface(kzDraw::SlotSurface(1));
    pf::unlockSurface(kzDraw::BackBuffer);
}

TEST_F(SceneSwitch, FadeOutDefersTheNumberToItsEnd)
{
    SceneMachine::Switch(Scene::Ending, 0, 10);
    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_EQ(NextSceneId, Scene::Ending);
    ASSERT_EQ(TransitionStep, 1);
    // The loop presents alone until the fade has run its course, then takes the number.
    int presents = 0;
    while (TransitionStep == 1 && presents < 100) {
        EXPECT_FALSE(SceneMachine::Dispatch());
        ++presents;
        if (TransitionStep == 1) {
            EXPECT_EQ(SceneId, Scene::Title) << "after present " << presents;
        }
    }
    EXPECT_EQ(SceneId, Scene::Ending);
    EXPECT_EQ(presents, 10);
}

}  // namespace
