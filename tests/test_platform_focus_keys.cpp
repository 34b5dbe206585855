// The window's focus and keys as the game sees them: the program is active only while its
// window has the focus and is shown and not minimised, whatever order the window system
// reports those in; and the keypad's 8, 4, 6 and 2 with NumLock off are the arrows, through
// SDL's events on its dummy video driver up to the ship they move.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "enemies/EnemyPools.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "library/kzGlobals.h"
#include "platform/pfAutomation.h"
#include "platform/pfInternal.h"
#include "platform/pfSdl.h"
#include "platform/pfTypes.h"
#include "platform/pfWindow.h"
#include "player/Player.h"
#include "player/PlayerReset.h"

namespace {

// -- Activation ---------------------------------------------------------------------------

using State = pf::detail::WindowState;
constexpr State Focused{true, false, false}, Unfocused{false, false, false};
constexpr State Minimized{false, true, true};         // minimised: unmapped, focus gone
constexpr State MinimizedFocused{true, true, true};   // the focus left on it, or handed to it
constexpr State HiddenFocused{true, false, true};

enum Report { None, Active, Inactive };

struct ActivationCase {
    const char* name;
    std::vector<std::pair<State, Report>> steps;  // each state change and what it reports
};

const ActivationCase ActivationCases[] = {
    {"focus activates, its loss deactivates", {{Focused, Active}, {Unfocused, Inactive}}},
    // Under a window manager the focus can go to the manager's own window without a focus
    // event: minimised alone is enough.
    {"minimised with the focus never reported lost", {{Focused, Active}, {MinimizedFocused, Inactive}}},
    {"focus handed to the minimised window", {{Minimized, None}, {MinimizedFocused, None}}},
    {"hidden with the focus", {{Focused, Active}, {HiddenFocused, Inactive}}},
    {"focus lost, then minimised: one deactivation",
     {{Focused, Active}, {Unfocused, Inactive}, {Minimized, None}}},
    {"restored without the focus stays inactive until the focus comes",
     {{Focused, Active}, {MinimizedFocused, Inactive}, {Unfocused, None}, {Focused, Active}}},
    {"restored with the focus kept", {{Focused, Active}, {MinimizedFocused, Inactive}, {Focused, Active}}},
};

TEST(WindowActivation, OnlyAFocusedShownWindowIsActive)
{
    for (const ActivationCase& c : ActivationCases) {
        SCOPED_TRACE(c.name);
        pf::detail::resetActivation();
        for (size_t i = 0; i < c.steps.size(); ++i) {
            SCOPED_TRACE(i);
            pf::Event e;
            const bool reported = pf::detail::activationEvent(c.steps[i].first, e);
            Report got = None;
            if (reported) got = e.kind == pf::EventKind::Activated ? Active : Inactive;
            EXPECT_EQ(got, c.steps[i].second);
        }
    }
}

// -- Keypad arrows ------------------------------------------------------------------------

class KeypadKeys : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        pf::RunConfig config;
        config.headless = false;
        pf::setRunConfig(config);
        pf::detail::resetEventState();
        ASSERT_TRUE(pf::createWindow({"keypad", 800, 480, false, false}));
        ASSERT_NE(pf::detail::sdlWindow, nullptr);
        Drain();  // whatever the window's creation sent
    }
    void TearDown() override
    {
        pf::destroyWindow();
        unsetenv("SDL_VIDEODRIVER");
        pf::detail::resetEventState();
    }

    // A key event as SDL delivers it.
    static void Send(bool down, SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod, bool repeat = false)
    {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.key.repeat = repeat ? 1 : 0;
        e.key.windowID = SDL_GetWindowID(pf::detail::sdlWindow);
        e.key.keysym.sym = sym;
        e.key.keysym.scancode = scancode;
        e.key.keysym.mod = mod;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    // The key events that reach the game, as "down 38" / "up 38".
    static std::vector<std::string> Drain()
    {
        std::vector<std::string> got;
        pf::Event e;
        while (pf::pollEvent(e)) {
            if (e.kind == pf::EventKind::KeyDown) got.push_back("down " + std::to_string(e.key));
            if (e.kind == pf::EventKind::KeyUp) got.push_back("up " + std::to_string(e.key));
        }
        return got;
    }
};

struct KeypadCase {
    const char* name;
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int arrow;
};
// The system the game was made for reports the keypad's 8, 4, 6 and 2 without NumLock as
// the arrow keys' codes (Up 38, Left 37, Right 39, Down 40).
const KeypadCase KeypadCases[] = {
    {"keypad 8", SDLK_KP_8, SDL_SCANCODE_KP_8, 38},
    {"keypad 4", SDLK_KP_4, SDL_SCANCODE_KP_4, 37},
    {"keypad 6", SDLK_KP_6, SDL_SCANCODE_KP_6, 39},
    {"keypad 2", SDLK_KP_2, SDL_SCANCODE_KP_2, 40},
    // A backend that names the key by its place alone.
    {"keypad 8 by its scancode", SDLK_UNKNOWN, SDL_SCANCODE_KP_8, 38},
};

TEST_F(KeypadKeys, NumLockOffGivesTheArrowsNumLockOnNothingNew)
{
    for (const KeypadCase& c : KeypadCases) {
        SCOPED_TRACE(c.name);
        const std::string down = "down " + std::to_string(c.arrow), up = "up " + std::to_string(c.arrow);
        // NumLock off: the arrow, held until released (auto-repeat included).
        Send(true, c.sym, c.scancode, KMOD_NONE);
        EXPECT_EQ(Drain(), std::vector<std::string>{down});
        EXPECT_TRUE(pf::keyDown(c.arrow));
        Send(true, c.sym, c.scancode, KMOD_NONE, true);
        EXPECT_EQ(Drain(), std::vector<std::string>{down});
        Send(false, c.sym, c.scancode, KMOD_NONE);
        EXPECT_EQ(Drain(), std::vector<std::string>{up});
        EXPECT_FALSE(pf::keyDown(c.arrow));
        // NumLock on: no arrow (the keypad's digits are not the game's keys).
        Send(true, c.sym, c.scancode, KMOD_NUM);
        Send(false, c.sym, c.scancode, KMOD_NUM);
        EXPECT_EQ(Drain(), std::vector<std::string>{});
        // NumLock switched on while the arrow is held: it is still released as the arrow.
        Send(true, c.sym, c.scancode, KMOD_NONE);
        Send(true, c.sym, c.scancode, KMOD_NUM, true);
        Send(false, c.sym, c.scancode, KMOD_NUM);
        EXPECT_EQ(Drain(), (std::vector<std::string>{down, down, up}));
        EXPECT_FALSE(pf::keyDown(c.arrow));
    }
    // The arrow keys themselves, and the row's digit 8, as before.
    Send(true, SDLK_UP, SDL_SCANCODE_UP, KMOD_NUM);
    Send(true, SDLK_8, SDL_SCANCODE_8, KMOD_NONE);
    EXPECT_EQ(Drain(), (std::vector<std::string>{"down 38", "down 56"}));
}

// Keypad 8 then 4 held move the ship up, then left, as the arrows do.
TEST_F(KeypadKeys, KeypadArrowsMoveTheShip)
{
    SelectBuild(WindowedSettings);
    Enemies::ResetPools();
    Player::ResetPools();
    PlayerKeys.fill(0);
    TransitionLevel = 0;
    KeyboardMode = 1;
    MouseMode = 0;
    ShipType = 2;
    PlayerAlive = 1;
    GameOver = Paused = ContinuePrompt = 0;
    MainShotReady = SubShotReady = 1;
    BombRunning = 0;
    LeftButtonHeld = RightButtonHeld = LeftDoubleClick = 0;
    PlayerX = 300.0f;
    PlayerY = 200.0f;
    FrameTime = 1.0f / 64.0f;  // 200 a second: 3.125 a frame

    // A key counts as held from the frame after the one that sees it pressed.
    Send(true, SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE);
    Drain();
    Player::Move();
    Player::Move();
    EXPECT_FLOAT_EQ(PlayerY, 200.0f - 3.125f);
    EXPECT_FLOAT_EQ(PlayerX, 300.0f);
    Send(false, SDLK_KP_8, SDL_SCANCODE_KP_8, KMOD_NONE);
    Send(true, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE);
    Drain();
    Player::Move();
    Player::Move();
    EXPECT_FLOAT_EQ(PlayerY, 200.0f - 3.125f);
    EXPECT_FLOAT_EQ(PlayerX, 300.0f - 3.125f);
    // Released: the ship stands.
    Send(false, SDLK_KP_4, SDL_SCANCODE_KP_4, KMOD_NONE);
    Drain();
    Player::Move();
    Player::Move();
    EXPECT_FLOAT_EQ(PlayerX, 300.0f - 3.125f);
}

}  // namespace
