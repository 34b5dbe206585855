// The keys a player meets in the eight stages of `shooter_classic` (stage_keys.h). On the
// continue prompt 'Y' continues with the stage's bombs and frees the controls; 'N' ends the
// game in every stage: the music stops on the next frame and the title comes back 9 seconds
// later, without a transition. 'S' pauses and resumes the stage but not the prompt, and 'T'
// does nothing here. Then the arrows in a stage, and the ending's velocity left behind.
#include <gtest/gtest.h>

#include "game/Scenes.h"
#include "platform/pfTypes.h"
#include "stage_keys.h"

namespace {

// Each outcome's rows in the build's eight stages.
#define IN_THE_EARLIER_BUILD(Fixture) \
    INSTANTIATE_TEST_SUITE_P(Table, Fixture, ::testing::ValuesIn(KeyRunsOf<Fixture>({&ShooterClassic})), KeyRunName)
IN_THE_EARLIER_BUILD(KeysThatContinue);
IN_THE_EARLIER_BUILD(KeysIgnoredOnThePrompt);
IN_THE_EARLIER_BUILD(KeysThatEndTheGame);
IN_THE_EARLIER_BUILD(KeysThatPause);
IN_THE_EARLIER_BUILD(KeysThatLeaveTheStageRunning);
// 'T' starts nothing in this build.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(KeysThatStartANewGame);

class ClassicGame : public KeyGame {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Enter(ShooterClassic)); }
};

// In a stage, each arrow flies the ship its own way from its second frame held.
TEST_F(ClassicGame, EachArrowFliesTheShipItsWay)
{
    StartAt(Scene::Stage1);
    Frame();
    struct Case {
        int key;
        int dx, dy;
    };
    for (const Case& c : {Case{pf::key::Left, -1, 0}, Case{pf::key::Right, 1, 0}, Case{pf::key::Up, 0, -1},
                          Case{pf::key::Down, 0, 1}}) {
        SCOPED_TRACE(c.key);
        const float x = PlayerX, y = PlayerY;
        KeyEvent(c.key, true);
        for (int i = 0; i < 4; ++i) Frame();
        KeyEvent(c.key, false);
        Frame();
        EXPECT_EQ((PlayerX > x) - (PlayerX < x), c.dx);
        EXPECT_EQ((PlayerY > y) - (PlayerY < y), c.dy);
    }
}

// The ending flies the ship after moving it, so the velocity of its last frame is still set
// when Space leaves it for the title; the new game's reset clears it, and stage 1's first
// frames move the ship only by the keys then held.
TEST_F(ClassicGame, AVelocityLeftByTheEndingDoesNotCarryIntoTheNextGame)
{
    StartAt(Scene::Ending);
    KeyEvent(pf::key::Right, true);
    KeyEvent(pf::key::Down, true);
    for (int i = 0; i < 5; ++i) Frame();
    ASSERT_NE(ShipVX, 0.0f) << "each ending frame leaves the ship flying right and down";
    ASSERT_NE(ShipVY, 0.0f);
    KeyFrame(pf::key::Space);
    ASSERT_EQ(SceneId, Scene::Title);
    KeyEvent(pf::key::Right, false);
    KeyEvent(pf::key::Down, false);
    Frame();
    KeyFrame(pf::key::Enter);
    ASSERT_EQ(SceneId, Scene::Stage1);
    for (int i = 0; i < 5; ++i) {
        Frame();
        EXPECT_EQ(PlayerX, 60.0f) << "stage 1 frame " << i + 1;
        EXPECT_EQ(PlayerY, 210.0f) << "stage 1 frame " << i + 1;
    }
}

}  // namespace
