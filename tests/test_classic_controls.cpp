// The earlier build's joystick control through SDL's virtual joysticks: the axes steer and
// flip the ship type, the joystick wins an axis the keyboard also set, button 1 fires on the
// shared cadence and button 2 starts a bomb; the continue prompt clears the shots in flight.
#include <SDL.h>

#include "blit_log.h"
#include "builds/classic/ClassicShip.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzdraw_fixture.h"
#include "library/kzJoystick.h"
#include "player/Bomb.h"
#include "player/PlayerShot.h"

namespace {

class ClassicControls : public KzDisplay {
protected:
    void SetUp() override
    {
        SelectBuild(ClassicSettings);
        KzDisplay::SetUp();
        Attach();
        Stick(0, 0);
        kzJoystick::Calibrate();
        ShipType = 1;
        ShipVX = ShipVY = 0.0f;
        MainShotReady = SubShotReady = 1;
        BombRunning = 0;
        MainShotTimer = 0;
        PowerUp1 = 0;
        for (auto& a : ShotArrays) a.fill(PlayerShot{});
    }
    void TearDown() override
    {
        Detach();
        KzDisplay::TearDown();
        SelectBuild(WindowedSettings);
    }
    void Stick(int x, int y)
    {
        SDL_JoystickSetVirtualAxis(handle, 0, Sint16(x));
        SDL_JoystickSetVirtualAxis(handle, 1, Sint16(y));
    }
    void Button(int button, bool down) { SDL_JoystickSetVirtualButton(handle, button - 1, down ? 1 : 0); }

    void Attach()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 6, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        handle = SDL_JoystickOpen(index);
        id = SDL_JoystickInstanceID(handle);
    }
    void Detach()
    {
        SDL_JoystickClose(handle);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }

    SDL_Joystick* handle = nullptr;
    SDL_JoystickID id = -1;
};

TEST_F(ClassicControls, AxesSteerAndFlipTheShipType)
{
    struct Case {
        int x, y;
        int typeBefore;
        float vx, vy;
        int typeAfter;
    };
    const Case cases[] = {
        {-32768, 0, 1, -177.0f, 0.0f, 2},  // the speed is read before the flip
        {-32768, 0, 2, -200.0f, 0.0f, 2},
        {32767, 0, 2, 200.0f, 0.0f, 1},
        {0, 32767, 1, 0.0f, 177.0f, 1},    // up and down keep the type
        {0, -32768, 2, 0.0f, -200.0f, 2},
        {0, 0, 1, 0.0f, 0.0f, 1},          // centred: nothing
    };
    for (const Case& c : cases) {
        Stick(c.x, c.y);
        ShipType = c.typeBefore;
        ShipVX = ShipVY = 0.0f;
        ClassicShip::JoystickControl();
        EXPECT_EQ(ShipVX, c.vx) << c.x << "," << c.y;
        EXPECT_EQ(ShipVY, c.vy) << c.x << "," << c.y;
        EXPECT_EQ(ShipType, c.typeAfter) << c.x << "," << c.y;
    }
    // The joystick wins an axis the keyboard set earlier in the frame.
    ShipType = 1;
    ShipVX = 177.0f;
    Stick(-32768, 0);
    ClassicShip::JoystickControl();
    EXPECT_LT(ShipVX, 0.0f);
    // The move applies the velocity inside the bounds, then clears it.
    PlayerX = 5.0f;
    PlayerY = 415.0f;
    ShipVX = -200.0f;
    ShipVY = 200.0f;
    FrameTime = 0.25f;
    ClassicShip::Move();
    EXPECT_EQ(PlayerX, 0.0f);
    EXPECT_EQ(PlayerY, 420.0f);
    EXPECT_EQ(ShipVX, 0.0f);
    // The ship rolls while it flies sideways and levels out when let go; its picture's cell
    // follows the roll (level in cell 3).
    PlayerAlive = 1;
    ShipBankFrame = 3;
    ShipBankStep = 0;
    struct Roll {
        int x;
        int frames;
        int cell;
    };
    const Roll rolls[] = {{-32768, 1, 4}, {-32768, 5, 6}, {0, 1, 5}, {0, 5, 3}, {32767, 2, 1}, {32767, 5, 0}};
    for (const Roll& r : rolls) {
        Stick(r.x, 0);
        for (int f = 0; f < r.frames; ++f) {
            ClassicShip::JoystickControl();
            ClassicShip::Move();
        }
        BlitLog log;
        ClassicShip::Draw();
        ASSERT_EQ(log.Of(ImgMYME1).size(), 1u) << r.x;
        EXPECT_EQ(log.Of(ImgMYME1)[0].srcLeft, 80 * r.cell) << r.x << " for " << r.frames;
    }
}

// A pad plugged in after start-up and left at rest neither steers the ship nor overrides
// the keyboard's axes.
TEST_F(ClassicControls, APadPluggedInAfterStartUpIsNeutralAtRest)
{
    Detach();
    kzJoystick::Calibrate();  // start-up without a pad
    Attach();
    ShipType = 1;
    ShipVX = 177.0f;  // the keyboard's right arrow this frame
    ShipVY = 0.0f;
    ClassicShip::JoystickControl();
    EXPECT_EQ(ShipVX, 177.0f);
    EXPECT_EQ(ShipVY, 0.0f);
    EXPECT_EQ(ShipType, 1);
    Stick(0, 32767);
    ClassicShip::JoystickControl();
    EXPECT_EQ(ShipVY, 177.0f);
}

TEST_F(ClassicControls, ButtonOneFiresEveryFourthFrameAndButtonTwoStartsABomb)
{
    PlayerX = 100.0f;
    PlayerY = 100.0f;
    Button(1, true);
    for (int frame = 1; frame <= 8; ++frame) {
        ClassicShip::JoystickControl();
        const int flying = ShotArrayN(4)[1].active + ShotArrayN(4)[2].active;
        EXPECT_EQ(flying, frame / 4) << "frame " << frame;
    }
    EXPECT_EQ(ShotArrayN(4)[0].active, 0);  // slot 0 is never fired
    {
        // Only the main-shot arrays are drawn: this build has no sub shot.
        ShotArrayN(9)[0] = PlayerShot{100, 100, 20, 0, 1};
        BlitLog log;
        PlayerShot::Draw();
        EXPECT_EQ(log.Calls().size(), 2u);
        ShotArrayN(9)[0] = PlayerShot{};
    }
    Button(1, false);
    Button(2, true);
    ClassicShip::JoystickControl();
    EXPECT_EQ(BombRunning, 1);
    EXPECT_EQ(MainShotReady, 0);
    // Its fragments leave the ship at 40 pixels a frame.
    Bomb::Fragments[0] = BombFragment{};
    Bomb::Spawn(0);
    EXPECT_EQ(Bomb::Fragments[0].speed, 40);
    EXPECT_EQ(Bomb::Fragments[0].x, 90);
    // The continue prompt clears every shot in flight.
    Energy = 0;
    ContinuePrompt = 0;
    ClassicShip::ShowContinue();
    EXPECT_EQ(ContinuePrompt, 1);
    EXPECT_EQ(ControlLock, 1);
    for (int n = 4; n <= 8; ++n)
        for (const PlayerShot& s : ShotArrayN(n)) EXPECT_EQ(s.active, 0);
}

}  // namespace
