// The earlier build's keyboard: Shift and Z fire on one cadence (together every second
// frame), Ctrl and X start a bomb, the direction of travel sets the ship type, and while the
// game is over only Ctrl still acts.
#include "builds/classic/ClassicShip.h"
#include "platform/pfTypes.h"
#include "player/PlayerShot.h"
#include "player_fixture.h"

namespace {

class ClassicKeys : public PlayerStage {
protected:
    void SetUp() override
    {
        PlayerStage::SetUp();
        SelectBuild(ClassicSettings);
        ShipType = 1;
        // The ship keeps each key's edge from frame to frame, so a key an earlier test left
        // held would count as held from this test's first frame: with every key up, two
        // frames take each edge back to none.
        ClassicShip::Control();
        ClassicShip::Control();
    }
    // Frames until `count` shots of the first main array are flying, with `keys` held.
    static int FramesToShots(std::initializer_list<int> keys, int count)
    {
        Hold(keys);
        for (int frame = 1; frame <= 200; ++frame) {
            ClassicShip::Control();
            int flying = 0;
            for (const PlayerShot& s : ShotArrayN(4)) flying += s.active;
            if (flying >= count) {
                Release(keys);
                return frame;
            }
        }
        Release(keys);
        return -1;
    }
};

TEST_F(ClassicKeys, ShiftAndZShareOneCadence)
{
    using pf::key::Shift;
    const int z = pf::key::letter('Z');
    struct Case {
        std::initializer_list<int> keys;
        int frames;  // to the second shot: a key acts from its second frame
    };
    const Case cases[] = {{{Shift}, 9}, {{z}, 9}, {{Shift, z}, 5}};
    for (const Case& c : cases) {
        Player::ResetPools();
        MainShotTimer = 0;
        EXPECT_EQ(FramesToShots(c.keys, 2), c.frames);
    }
}

TEST_F(ClassicKeys, CtrlOrXStartABombAndTheDirectionSetsTheShipType)
{
    for (int key : {int(pf::key::Ctrl), pf::key::letter('X')}) {
        BombRunning = 0;
        MainShotReady = SubShotReady = 1;
        Hold({key});
        ClassicShip::Control();
        EXPECT_EQ(BombRunning, 0);  // pressed this frame: not yet
        ClassicShip::Control();
        EXPECT_EQ(BombRunning, 1);
        EXPECT_EQ(MainShotReady, 0);
        Release({key});
        ClassicShip::Control();
    }
    Hold({pf::key::Left});
    ClassicShip::Control();
    ClassicShip::Control();
    EXPECT_EQ(ShipType, 2);
    Release({pf::key::Left});
    Hold({pf::key::Right});
    ClassicShip::Control();
    ClassicShip::Control();
    EXPECT_EQ(ShipType, 1);
    Release({pf::key::Right});
    // Game over: the arrows do nothing, Ctrl still starts a bomb.
    GameOver = 1;
    BombRunning = 0;
    MainShotReady = SubShotReady = 1;
    ShipVX = 0.0f;
    Hold({pf::key::Left, pf::key::Ctrl});
    ClassicShip::Control();
    ClassicShip::Control();
    EXPECT_EQ(ShipVX, 0.0f);
    EXPECT_EQ(BombRunning, 1);
    Release({pf::key::Left, pf::key::Ctrl});
}

}  // namespace
