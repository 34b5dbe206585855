// Joysticks driven through SDL's virtual joysticks: directions against the rest position,
// keypad codes, button edges and holds, the virtual stick, numbers kept across plugging,
// and the neutral answers of a joystick that is not there.
#include <SDL.h>

#include <vector>

#include "kzdraw_fixture.h"
#include "library/kzJoystick.h"

namespace {

// One virtual device: SDL's handle for setting its axes and buttons.
struct Device {
    SDL_Joystick* handle = nullptr;
    SDL_JoystickID id = -1;
};

class Joysticks : public KzDisplay {
protected:
    void SetUp() override
    {
        KzDisplay::SetUp();  // kzDraw::Screen has started the joystick service
        FrameTime = 0.0f;
        devices.reserve(8);  // references stay valid while devices come and go
    }
    void TearDown() override
    {
        while (!devices.empty()) Unplug(0);
        TransitionLevel = 0;
        KzDisplay::TearDown();
    }

    Device& Plug()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 6, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        Device d;
        d.handle = SDL_JoystickOpen(index);
        d.id = SDL_JoystickInstanceID(d.handle);
        devices.push_back(d);
        return devices.back();
    }
    void Unplug(size_t which)
    {
        const SDL_JoystickID id = devices[which].id;
        SDL_JoystickClose(devices[which].handle);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        devices.erase(devices.begin() + long(which));
    }
    // Axis values in SDL's range: -32768 reads 0, 0 reads 32768, 32767 reads 65535.
    static void Move(Device& d, int x, int y)
    {
        SDL_JoystickSetVirtualAxis(d.handle, 0, Sint16(x));
        SDL_JoystickSetVirtualAxis(d.handle, 1, Sint16(y));
    }
    static void Press(Device& d, int button, bool down)
    {
        SDL_JoystickSetVirtualButton(d.handle, button - 1, down ? 1 : 0);
    }
    static void ExpectSilent(int joystick)
    {
        SCOPED_TRACE(joystick);
        int a = 9, b = 9, c = 9, d = 9;
        EXPECT_EQ(kzJoystick::Button(joystick, 1), 0);
        EXPECT_EQ(kzJoystick::ButtonState(joystick, 1), 0);
        kzJoystick::Buttons(joystick, a, b, c, d);
        EXPECT_EQ(a + b + c + d, 0);
        a = b = c = d = 9;
        kzJoystick::ButtonStates(joystick, a, b, c, d);
        EXPECT_EQ(a + b + c + d, 0);
        a = b = c = d = 9;
        kzJoystick::ButtonHolds(joystick, a, b, c, d);
        EXPECT_EQ(a + b + c + d, 0);
        kzJoystick::Direction(joystick, a, b);
        EXPECT_EQ(a, 0);
        EXPECT_EQ(b, 0);
        EXPECT_EQ(kzJoystick::Pad(joystick), 5);
        kzJoystick::Axes(joystick, a, b);
        EXPECT_EQ(a + b, 0);
        kzJoystick::Stick(joystick, a, b);
        EXPECT_EQ(a + b, 0);
    }
    std::vector<Device> devices;
};

TEST(JoystickRule, DirectionThresholdsAreHalfTheRestEitherSide)
{
    struct Case {
        int position, rest, direction;
    } cases[] = {{16383, 32767, -1}, {16384, 32767, 0}, {49149, 32767, 0}, {49150, 32767, 1},
                 {0, 0, -1},         {1, 0, 1},         {65535, 0, 1},     {32768, 32768, 0}};
    for (const Case& c : cases) EXPECT_EQ(kzJoystick::AxisDirection(c.position, c.rest), c.direction) << c.position;
}

TEST_F(Joysticks, AbsentJoysticksAndOtherNumbersGiveTheNeutralValues)
{
    for (int joystick : {0, 1}) ExpectSilent(joystick);
    Device& d = Plug();
    Press(d, 1, true);
    kzJoystick::Init();
    for (int joystick : {-1, 2, 7}) ExpectSilent(joystick);
    int x = 5, y = 5;
    kzJoystick::GetRest(2, x, y);
    EXPECT_EQ(x + y, 0);
    kzJoystick::SetRamp(-1, 1, 1);  // ignored, nothing written out of the tables
    // Buttons outside 1 to 4 read 0 however the device's buttons stand.
    for (int button : {0, 5, -3, 33}) {
        Press(d, 5, true);
        EXPECT_EQ(kzJoystick::Button(0, button), 0) << button;
        EXPECT_EQ(kzJoystick::ButtonState(0, button), 0) << button;
        EXPECT_EQ(kzJoystick::ButtonHold(0, button), 0) << button;
    }
    EXPECT_EQ(kzJoystick::Button(0, 1), 1);
}

TEST_F(Joysticks, DirectionsAndKeypadCodesAgainstTheRestPosition)
{
    Device& d = Plug();
    kzJoystick::Init();  // calibrates on the centred stick
    int restX = 0, restY = 0;
    kzJoystick::GetRest(0, restX, restY);
    EXPECT_EQ(restX, 32768);
    EXPECT_EQ(restY, 32768);
    struct Case {
        int x, y, pad;
    } cases[] = {{-32768, -32768, 7}, {0, -32768, 8}, {32767, -32768, 9}, {-32768, 0, 4}, {0, 0, 5},
                 {32767, 0, 6},       {-32768, 32767, 1}, {0, 32767, 2},  {32767, 32767, 3},
                 // 16384 and 49152 are the thresholds of rest 32768.
                 {16384 - 32768, 0, 4}, {16385 - 32768, 0, 5}, {49151 - 32768, 0, 5}, {49152 - 32768, 0, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        Move(d, c.x, c.y);
        EXPECT_EQ(kzJoystick::Pad(0), c.pad);
        int dx = 9, dy = 9;
        kzJoystick::Direction(0, dx, dy);
        EXPECT_EQ(5 + dx - 3 * dy, c.pad);
        int ax = 0, ay = 0;
        kzJoystick::Axes(0, ax, ay);
        EXPECT_EQ(ax, c.x + 32768);
    }
    // Close to the centre the dead zone reads the centre itself.
    Move(d, 300, -300);
    int ax = 0, ay = 0;
    kzJoystick::Axes(0, ax, ay);
    EXPECT_EQ(ax, 32768);
    EXPECT_EQ(ay, 32768);
}

TEST_F(Joysticks, ButtonEdgesFollowTheKeyboardsRules)
{
    Device& d = Plug();
    kzJoystick::Init();
    Press(d, 2, true);
    EXPECT_EQ(kzJoystick::Button(0, 2), 1);
    EXPECT_EQ(kzJoystick::Button(0, 1), 0);  // button n is bit n - 1
    EXPECT_EQ(kzJoystick::ButtonState(0, 2), 1);
    EXPECT_EQ(kzJoystick::ButtonState(0, 2), 3);
    EXPECT_EQ(kzJoystick::ButtonState(0, 2), 3);
    Press(d, 2, false);
    EXPECT_EQ(kzJoystick::ButtonState(0, 2), 2);
    EXPECT_EQ(kzJoystick::ButtonState(0, 2), 0);

    // During a transition every edge reads 0, and a release during it is not seen after.
    Press(d, 1, true);
    Press(d, 4, true);
    int s1 = 9, s2 = 9, s3 = 9, s4 = 9;
    kzJoystick::ButtonStates(0, s1, s2, s3, s4);
    EXPECT_EQ(s1, 1);
    EXPECT_EQ(s4, 1);
    TransitionLevel = 10;
    kzJoystick::ButtonStates(0, s1, s2, s3, s4);
    EXPECT_EQ(s1 + s2 + s3 + s4, 0);
    Press(d, 1, false);
    kzJoystick::ButtonStates(0, s1, s2, s3, s4);
    TransitionLevel = 0;
    kzJoystick::ButtonStates(0, s1, s2, s3, s4);
    EXPECT_EQ(s1, 0);
    EXPECT_EQ(s4, 1);  // still held: pressed anew
    int b1 = 9, b2 = 9, b3 = 9, b4 = 9;
    kzJoystick::Buttons(0, b1, b2, b3, b4);
    EXPECT_EQ(b1 + b2 + b3, 0);
    EXPECT_EQ(b4, 1);
}

TEST_F(Joysticks, HoldRampsAndTheVirtualStickMoveWithTheFrameTime)
{
    Device& d = Plug();
    kzJoystick::Init();
    kzJoystick::SetRamp(0, 200.0f, 50.0f);
    FrameTime = 0.5f;
    Press(d, 3, true);
    for (int expected : {25, 50, 75, 100, 100}) EXPECT_EQ(kzJoystick::ButtonHold(0, 3), expected);
    Press(d, 3, false);
    EXPECT_EQ(kzJoystick::ButtonHold(0, 3), 0);

    FrameTime = 0.25f;
    Move(d, 32767, -32768);
    int x = 0, y = 0;
    for (int expected : {50, 100, 100}) {
        kzJoystick::Stick(0, x, y);
        EXPECT_EQ(x, expected);
        EXPECT_EQ(y, -expected);
    }
    Move(d, 0, 0);
    for (int expected : {50, 0, 0}) {
        kzJoystick::Stick(0, x, y);
        EXPECT_EQ(x, expected);
        EXPECT_EQ(y, -expected);
    }
    // Pushed the other way from a deflection it passes through 0 at the same rate.
    Move(d, 32767, 0);
    kzJoystick::Stick(0, x, y);
    kzJoystick::Stick(0, x, y);
    Move(d, -32768, 0);
    for (int expected : {50, 0, -50}) {
        kzJoystick::Stick(0, x, y);
        EXPECT_EQ(x, expected);
    }
    kzJoystick::Reset();
    EXPECT_EQ(kzJoystick::State[0].stickX, 0.0f);
    EXPECT_EQ(kzJoystick::State[0].stickRate, 200.0f);
}

// Reset puts both sticks and the hold ramps back to 0 and keeps the rates and the edge
// states; Init clears the records entirely, rates included, so nothing ramps until SetRamp.
TEST_F(Joysticks, ResetKeepsRatesAndEdgesInitClearsEverything)
{
    Device& d = Plug();
    kzJoystick::Init();
    const auto wind = [&] {
        kzJoystick::SetRamp(0, 200.0f, 50.0f);
        FrameTime = 0.25f;
        Press(d, 1, true);
        Press(d, 3, true);
        Move(d, 32767, 32767);
        int x = 0, y = 0;
        kzJoystick::Stick(0, x, y);
        kzJoystick::ButtonHold(0, 3);
        kzJoystick::ButtonState(0, 1);
        Move(d, 0, 0);
        return x + y;
    };
    EXPECT_EQ(wind(), 100);
    EXPECT_EQ(kzJoystick::State[0].hold[2], 12.5f);
    kzJoystick::Reset();
    for (int joystick : {0, 1}) {
        const kzJoystick::JoystickState& s = kzJoystick::State[joystick];
        EXPECT_EQ(s.stickX, 0.0f);
        EXPECT_EQ(s.stickY, 0.0f);
        for (float hold : s.hold) EXPECT_EQ(hold, 0.0f);
    }
    EXPECT_EQ(kzJoystick::State[0].stickRate, 200.0f);
    EXPECT_EQ(kzJoystick::State[0].holdRate, 50.0f);
    EXPECT_EQ(kzJoystick::ButtonState(0, 1), 3);  // still held, not pressed anew
    EXPECT_EQ(kzJoystick::ButtonHold(0, 3), 12);  // the ramp starts again from 0

    wind();
    kzJoystick::Init();
    const kzJoystick::JoystickState cleared{};
    const kzJoystick::JoystickState& s = kzJoystick::State[0];
    EXPECT_EQ(s.stickX, cleared.stickX);
    EXPECT_EQ(s.stickY, cleared.stickY);
    EXPECT_EQ(s.stickRate, 0.0f);
    EXPECT_EQ(s.holdRate, 0.0f);
    for (int b = 0; b < 4; ++b) {
        EXPECT_EQ(s.hold[b], 0.0f) << b;
        EXPECT_EQ(s.edge[b], 0) << b;
    }
    Move(d, 32767, 32767);
    int x = 9, y = 9;
    kzJoystick::Stick(0, x, y);
    EXPECT_EQ(x + y, 0);  // rate 0: the stick does not move
    EXPECT_EQ(kzJoystick::ButtonHold(0, 3), 0);
}

// Numbers stay with their devices: an unplugged joystick stops answering, the other keeps
// its number, and a new one takes the lowest free number.
TEST_F(Joysticks, HotPluggingKeepsTheNumbersAsADriverDoes)
{
    kzJoystick::Init();  // nothing plugged in: rest 0
    Device& first = Plug();
    Press(first, 1, true);
    EXPECT_EQ(kzJoystick::Pad(0), 5);
    EXPECT_EQ(kzJoystick::Button(0, 1), 1);
    EXPECT_EQ(kzJoystick::Button(1, 1), 0);

    Device& second = Plug();
    Press(second, 2, true);
    EXPECT_EQ(kzJoystick::Button(1, 2), 1);
    kzJoystick::SetRamp(1, 0.0f, 100.0f);
    FrameTime = 0.1f;
    EXPECT_EQ(kzJoystick::ButtonHold(1, 2), 10);

    Unplug(0);
    EXPECT_EQ(kzJoystick::Button(0, 1), 0);
    EXPECT_EQ(kzJoystick::Pad(0), 5);
    EXPECT_EQ(kzJoystick::Button(1, 2), 1);  // the second keeps number 1

    // A silent joystick's ramps stay through ButtonHolds but fall through ButtonHold.
    Unplug(0);
    int h1, h2, h3, h4;
    kzJoystick::ButtonHolds(1, h1, h2, h3, h4);
    EXPECT_EQ(h2, 0);
    EXPECT_FLOAT_EQ(kzJoystick::State[1].hold[1], 10.0f);
    EXPECT_EQ(kzJoystick::ButtonHold(1, 2), 0);
    EXPECT_EQ(kzJoystick::State[1].hold[1], 0.0f);

    Device& third = Plug();
    Press(third, 4, true);
    EXPECT_EQ(kzJoystick::Button(0, 4), 1);  // the lowest free number
    EXPECT_EQ(kzJoystick::Button(1, 4), 0);
}

// A stick plugged in after start-up takes its rest where it stands when it is attached, as
// one present at start-up does at calibration; the rest of 0 it had would read full right
// and down. A stick unplugged and plugged in again takes its rest anew.
TEST_F(Joysticks, AStickPluggedInLaterTakesItsRestWhenAttached)
{
    kzJoystick::Init();
    int x = 9, y = 9;
    kzJoystick::GetRest(0, x, y);
    EXPECT_EQ(x + y, 0);
    Device& d = Plug();
    int dx = 9, dy = 9;
    kzJoystick::Direction(0, dx, dy);  // the first query after the attach
    EXPECT_EQ(dx, 0);
    EXPECT_EQ(dy, 0);
    EXPECT_EQ(kzJoystick::Pad(0), 5);
    kzJoystick::GetRest(0, x, y);
    EXPECT_EQ(x, 32768);
    EXPECT_EQ(y, 32768);
    Move(d, 32767, -32768);
    EXPECT_EQ(kzJoystick::Pad(0), 9);
    Move(d, 0, 0);
    kzJoystick::Direction(0, dx, dy);
    EXPECT_EQ(dx + dy, 0);

    // The second number likewise; the first keeps its rest.
    Device& second = Plug();
    Move(second, 8000, 0);  // held a little right as it is attached: that is its rest
    EXPECT_EQ(kzJoystick::Pad(1), 5);
    kzJoystick::GetRest(1, x, y);
    EXPECT_EQ(x, 40768);
    EXPECT_EQ(y, 32768);
    Unplug(0);
    Unplug(0);
    Device& again = Plug();
    EXPECT_EQ(kzJoystick::Pad(0), 5);
    kzJoystick::GetRest(0, x, y);
    EXPECT_EQ(x, 32768);
    Move(again, -32768, 32767);
    EXPECT_EQ(kzJoystick::Pad(0), 1);
}

}  // namespace
