// The earlier build's title: Enter starts stage 1 at once with ship type 1, 777 energy and
// the stored high score, and the ship picture it loads takes one image slot however many
// games are started.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/GameReset.h"
#include "builds/classic/ClassicScenes.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "kzdraw_fixture.h"
#include "library/kzSystem.h"
#include "platform/pfTypes.h"
#include "program_folder.h"
#include "program_run.h"

namespace fs = std::filesystem;

namespace {

class ClassicTitleScene : public KzDisplay {
protected:
    ClassicTitleScene() : KzDisplay(640, 480) {}
    void SetUp() override
    {
        SelectBuild(ClassicSettings);
        KzDisplay::SetUp();
        // The ship picture is looked up in the program's folder: one of this test's own.
        program.Enter();
        fs::copy_file(fs::path(CLASSIC_DIR) / "MYME1.BMP", program.dir / "MYME1.BMP");
        work.Enter("shooter-classic-title");
    }
    void TearDown() override
    {
        work.Leave();
        program.Leave();
        TransitionLevel = TransitionStep = 0;
        KzDisplay::TearDown();
        SelectBuild(WindowedSettings);
    }
    program_run::WorkFolder work;
    program_folder::OwnProgramFolder program;
};

TEST_F(ClassicTitleScene, EnterStartsStageOneWithTheStoredHighScoreAndOneShipSlot)
{
    program_run::WriteText("score.dat", "123456" + std::string(249, '\0'));
    HighScore = 500;
    int shipSlot = -1;
    for (int game = 0; game < 2000; ++game) {
        SceneId = Scene::Title;
        SceneChanged = 1;
        ClassicTitle::Run();
        EXPECT_EQ(ShipType, 0);
        SceneChanged = 0;
        LastKey = pf::key::Enter;
        ClassicTitle::Run();
        ASSERT_EQ(SceneId, Scene::Stage1) << "game " << game;
        ASSERT_EQ(ShipType, 1);
        ASSERT_EQ(Energy, 777);
        ASSERT_EQ(LastKey, 0);
        if (game == 0) shipSlot = ImgMYME1;
        ASSERT_EQ(ImgMYME1, shipSlot) << "game " << game;
        TransitionLevel = TransitionStep = 0;
    }
    EXPECT_GT(shipSlot, 3);
    EXPECT_EQ(HighScore, 123456);
    EXPECT_EQ(kzSystem::LastBoxText(), "");
}

// The run automation's start scene begins a game as the title's Enter does: the ship picture
// and the stored high score too, not only the values every build shares.
TEST_F(ClassicTitleScene, AStartSceneBeginsTheGameAsEnterDoes)
{
    program_run::WriteText("score.dat", "654321" + std::string(249, '\0'));
    HighScore = 500;
    ImgMYME1 = 0;
    ShipType = 0;
    Game::StartAt(Scene::Stage4);
    EXPECT_EQ(SceneId, Scene::Stage4);
    EXPECT_GT(ImgMYME1, 3);
    EXPECT_EQ(HighScore, 654321);
    EXPECT_EQ(ShipType, 1);
    EXPECT_EQ(Energy, 777);
    EXPECT_EQ(kzSystem::LastBoxText(), "");
}

}  // namespace
