// The window procedure and the key handler: what each event does to the input globals and
// the pause, 'T' back to the title, and the idle pass's one-pass double click.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/Shell.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "game/Scenes.h"
#include "library/kzGlobals.h"
#include "library/kzSystem.h"
#include "platform/pfAutomation.h"
#include "platform/pfClock.h"
#include "platform/pfTypes.h"
#include "platform/pfWindow.h"

namespace {

pf::Event Key(pf::EventKind kind, int key, bool systemKey = false, bool repeat = false)
{
    pf::Event e;
    e.kind = kind;
    e.key = key;
    e.systemKey = systemKey;
    e.repeat = repeat;
    return e;
}
pf::Event Down(int key) { return Key(pf::EventKind::KeyDown, key); }
pf::Event Up(int key) { return Key(pf::EventKind::KeyUp, key); }
pf::Event Mouse(pf::EventKind kind, int button, int x = 0, int y = 0)
{
    pf::Event e;
    e.kind = kind;
    e.button = button;
    e.x = x;
    e.y = y;
    return e;
}

struct Case {
    std::string name;
    std::function<void()> arrange;
    std::vector<pf::Event> events;
    std::function<void()> verify;
};

// Asks the pacer until a frame is due, a few times at most: on the headless clock each
// refusal moves time to the due moment, so a pacer that never lets a frame through fails here
// rather than hanging the test.
bool FrameComesDue()
{
    for (int tries = 0; tries < 10; ++tries)
        if (kzSystem::FrameDue()) return true;
    return false;
}

class ShellInput : public ::testing::Test {
protected:
    void SetUp() override
    {
        Shell::ResetAppState();
        Paused = 0;
        ContinuePrompt = 0;
    }
};

TEST_F(ShellInput, EventsSetTheInputGlobals)
{
    using K = pf::EventKind;
    const int S = 'S', A = 'A';
    const std::vector<Case> cases = {
        {"S pauses and is the last key", [] {}, {Down(S)},
         [] { EXPECT_EQ(Paused, 1); EXPECT_EQ(LastKey, 'S'); EXPECT_EQ(LastKeyDown, 'S'); }},
        {"S again resumes", [] { Paused = 1; }, {Down(S)}, [] { EXPECT_EQ(Paused, 0); }},
        {"every auto-repeat of S toggles", [] {},
         {Down(S), Key(K::KeyDown, S, false, true), Key(K::KeyDown, S, false, true)},
         [] { EXPECT_EQ(Paused, 1); }},
        {"S does nothing while the continue prompt is up", [] { ContinuePrompt = 1; Paused = 1; },
         {Down(S)}, [] { EXPECT_EQ(Paused, 1); EXPECT_EQ(LastKey, 'S'); }},
        {"releasing the last key clears LastKey only", [] {}, {Down(A), Up(A)},
         [] { EXPECT_EQ(LastKey, 0); EXPECT_EQ(LastKeyDown, 'A'); }},
        {"releasing another key keeps LastKey", [] {}, {Down(A), Up('B')},
         [] { EXPECT_EQ(LastKey, 'A'); }},
        {"a press and release between passes leaves only LastKeyDown", [] {},
         {Down(pf::key::Enter), Up(pf::key::Enter)},
         [] { EXPECT_EQ(LastKey, 0); EXPECT_EQ(LastKeyDown, pf::key::Enter); }},
        {"key capture takes the key instead", [] { KeyCapture = 1; }, {Down(S)},
         [] { EXPECT_EQ(CapturedKey, 'S'); EXPECT_EQ(LastKey, 0); EXPECT_EQ(Paused, 0); }},
        {"release clears the captured key and counts the counted key",
         [] { KeyCapture = 1; CountedKey = A; }, {Down(A), Up(A), Down(A), Up(A)},
         [] { EXPECT_EQ(CapturedKey, 0); EXPECT_EQ(KeyCount, 2); }},
        {"system keys are swallowed in mode 0", [] { AltKeyMode = 0; },
         {Key(K::KeyDown, pf::key::F10, true)}, [] { EXPECT_EQ(LastKey, 0); }},
        {"mode 2 swallows Alt alone", [] { AltKeyMode = 2; },
         {Key(K::KeyDown, pf::key::Alt, true)}, [] { EXPECT_EQ(LastKey, 0); }},
        {"mode 2 passes other system keys", [] { AltKeyMode = 2; },
         {Key(K::KeyDown, pf::key::F10, true)}, [] { EXPECT_EQ(LastKey, pf::key::F10); }},
        {"mouse move", [] {}, {Mouse(K::MouseMove, 0, 321, 123)},
         [] { EXPECT_EQ(MouseX, 321); EXPECT_EQ(MouseY, 123); }},
        {"a move dragged past the top-left corner keeps the unsigned 16 bits", [] {},
         {Mouse(K::MouseMove, 0, -1, -2)}, [] { EXPECT_EQ(MouseX, 65535); EXPECT_EQ(MouseY, 65534); }},
        {"left press", [] {}, {Mouse(K::ButtonDown, 1)},
         [] {
             EXPECT_EQ(LeftButtonHeld, 1);
             EXPECT_EQ(MouseButtonHeld, 1);
             EXPECT_EQ(LastMouseButton, 1);
         }},
        {"right press then left release keeps the right one", [] {},
         {Mouse(K::ButtonDown, 2), Mouse(K::ButtonUp, 1)},
         [] {
             EXPECT_EQ(RightButtonHeld, 1);
             EXPECT_EQ(MouseButtonHeld, 2);
             EXPECT_EQ(LastMouseButton, 2);
         }},
        {"left release", [] {}, {Mouse(K::ButtonDown, 1), Mouse(K::ButtonUp, 1)},
         [] { EXPECT_EQ(LeftButtonHeld, 0); EXPECT_EQ(MouseButtonHeld, 0); EXPECT_EQ(LastMouseButton, 1); }},
        {"left press then right release keeps the left one", [] {},
         {Mouse(K::ButtonDown, 1), Mouse(K::ButtonUp, 2)},
         [] {
             EXPECT_EQ(LeftButtonHeld, 1);
             EXPECT_EQ(MouseButtonHeld, 1);
             EXPECT_EQ(RightButtonHeld, 0);
         }},
        {"right release", [] {}, {Mouse(K::ButtonDown, 2), Mouse(K::ButtonUp, 2)},
         [] { EXPECT_EQ(RightButtonHeld, 0); EXPECT_EQ(MouseButtonHeld, 0); EXPECT_EQ(LastMouseButton, 2); }},
        {"buttons are ignored during key capture", [] { KeyCapture = 1; }, {Mouse(K::ButtonDown, 1)},
         [] { EXPECT_EQ(LeftButtonHeld, 0); EXPECT_EQ(LastMouseButton, 0); }},
        {"left double click", [] {}, {Mouse(K::DoubleClick, 1)},
         [] { EXPECT_EQ(LeftDoubleClick, 1); EXPECT_EQ(LeftButtonHeld, 0); }},
        {"right double click does nothing", [] {}, {Mouse(K::DoubleClick, 2)},
         [] { EXPECT_EQ(LeftDoubleClick, 0); EXPECT_EQ(RightButtonHeld, 0); }},
        {"a double click during key capture is ignored", [] { KeyCapture = 1; }, {Mouse(K::DoubleClick, 1)},
         [] { EXPECT_EQ(LeftDoubleClick, 0); }},
        {"window move, negative positions kept", [] {}, {Mouse(K::Moved, 0, -32767, 40)},
         [] { EXPECT_EQ(ClientOriginX, -32767); EXPECT_EQ(ClientOriginY, 40); }},
        {"deactivation shows a hidden cursor", [] { AppActive = 1; CursorShown = 0; },
         {Mouse(K::Deactivated, 0)}, [] { EXPECT_EQ(AppActive, 0); EXPECT_EQ(CursorShown, 1); }},
        {"activation resets the frame time", [] { FrameTime = 3.0f; }, {Mouse(K::Activated, 0)},
         [] { EXPECT_EQ(AppActive, 1); EXPECT_EQ(FrameTime, 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.arrange();
        for (const pf::Event& e : c.events) Shell::WndProc(e);
        c.verify();
    }
}

TEST_F(ShellInput, TGoesBackToTheTitleAtOnceFromAnyState)
{
    SceneId = Scene::LevelSelect;
    PrevSceneId = Scene::LevelSelect;
    TransitionLevel = 0;
    DifficultyLevel = 3;
    DifficultyMode = 1;
    StarFieldOnly = 1;
    ContinuePrompt = 1;
    Paused = 1;

    Shell::WndProc(Down('T'));

    EXPECT_EQ(SceneId, Scene::Title);
    EXPECT_EQ(PrevSceneId, 0);  // the next pass raises SceneChanged for the title
    EXPECT_EQ(DifficultyLevel, 1);
    EXPECT_EQ(DifficultyMode, 0);
    EXPECT_EQ(StarFieldOnly, 0);
    EXPECT_EQ(TransitionLevel, 0);  // no transition
    EXPECT_EQ(LastKey, 'T');
}

TEST_F(ShellInput, DoubleClickLastsOneIdlePass)
{
    SceneId = 0;  // nothing to run
    Shell::WndProc(Mouse(pf::EventKind::DoubleClick, 1));
    ASSERT_EQ(LeftDoubleClick, 1);
    Shell::IdlePass();
    EXPECT_EQ(LeftDoubleClick, 0);
}

// The idle pass shows or hides the cursor by where the pointer is (headless: never over the
// client area) and leaves it alone while a message box is open.
TEST_F(ShellInput, TheIdlePassShowsTheCursorOnlyOffThePlayArea)
{
    struct Case {
        const char* name;
        int fullScreen, active, boxOpen, shownBefore, shownAfter;
    };
    const Case cases[] = {
        {"windowed, pointer off the client area: shown", 0, 1, 0, 0, 1},
        {"windowed, even while inactive", 0, 0, 0, 0, 1},
        {"windowed, a message box open: left as it is", 0, 1, 1, 0, 0},
        {"full screen, active: hidden", 1, 1, 0, 1, 0},
        {"full screen, a message box open: left as it is", 1, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        SceneId = 0;  // nothing to run: the cursor alone
        FullScreen = c.fullScreen;
        AppActive = c.active;
        MessageBoxOpen = c.boxOpen;
        CursorShown = c.shownBefore;
        Shell::IdlePass();
        EXPECT_EQ(CursorShown, c.shownAfter);
    }
    MessageBoxOpen = 0;
}

TEST_F(ShellInput, AFrameAfterALongInactiveSpellIsAnOrdinaryFrame)
{
    // Runs on the headless virtual clock, where a sleep moves time at once.
    ASSERT_TRUE(pf::headless());
    Shell::WndProc(Mouse(pf::EventKind::Deactivated, 0));
    pf::sleepMs(60'000);
    Shell::WndProc(Mouse(pf::EventKind::Activated, 0));
    ASSERT_TRUE(FrameComesDue()) << "no frame came due after the activation";
    EXPECT_LT(FrameTime, 0.1f);
}

// A spell shorter than a stop, which the frame time would not cut to one frame: the pacer
// restarted on activation makes the next frame an interval after it, and short.
TEST_F(ShellInput, AFrameAfterAShortInactiveSpellIsAnOrdinaryFrame)
{
    ASSERT_TRUE(pf::headless());
    kzSystem::InitFrameTimer(60);
    kzSystem::SetFrameWait(1);
    ASSERT_TRUE(FrameComesDue()) << "no first frame came due";
    Shell::WndProc(Mouse(pf::EventKind::Deactivated, 0));
    pf::sleepMs(200);
    Shell::WndProc(Mouse(pf::EventKind::Activated, 0));
    EXPECT_EQ(kzSystem::FrameDue(), 0) << "the next frame is an interval after the activation";
    ASSERT_TRUE(FrameComesDue()) << "no frame came due after the activation";
    EXPECT_LT(FrameTime, 0.02f);
}

TEST_F(ShellInput, TheLoopSleepsUntilTheNextPassHasAFrame)
{
    ASSERT_TRUE(pf::headless());
    SceneId = 0;  // nothing to run: the timing alone
    constexpr uint64_t Sixtieth = 16'666'666;
    struct BuildCase {
        const char* name;
        const BuildSettings* build;
    };
    for (const BuildCase& c : {BuildCase{"main", &WindowedSettings}, BuildCase{"earlier", &ClassicSettings}}) {
        SCOPED_TRACE(c.name);
        SelectBuild(*c.build);
        Shell::ResetAppState();
        kzSystem::InitFrameTimer(60);
        kzSystem::SetFrameWait(c.build->framePacing ? 1 : 0);
        const uint64_t start = pf::counter();
        if (c.build->framePacing) {
            // The pacer's next frame.
            EXPECT_EQ(Shell::NextPassDue(), kzSystem::NextFrameDue());
            EXPECT_EQ(Shell::NextPassDue(), start + Sixtieth);
        } else {
            // The earlier build: nothing held back before the first pass; after it, the next
            // may start 1/60 s after it started, and then on the same beat.
            EXPECT_EQ(Shell::NextPassDue(), 0u);
            Shell::IdlePass();
            EXPECT_EQ(Shell::NextPassDue(), start + Sixtieth);
            Shell::IdlePass();  // held until then
            EXPECT_EQ(pf::counter(), start + Sixtieth);
            EXPECT_EQ(Shell::NextPassDue(), start + 2 * Sixtieth);
        }
    }
    SelectBuild(WindowedSettings);
    kzSystem::SetFrameWait(1);
}

// The earlier build's pass measures its own frame time: a stop of the process counts as one
// frame interval there too, and a slow pass up to a quarter second counts in full.
TEST_F(ShellInput, TheEarlierBuildsPassCountsAStopAsOneFrame)
{
    ASSERT_TRUE(pf::headless());
    SelectBuild(ClassicSettings);
    Shell::ResetAppState();
    SceneId = 0;  // nothing to run: the timing alone
    Shell::IdlePass();
    struct Case {
        unsigned ms;
        float frameTime;
    };
    for (const Case& c : {Case{200, 0.2f}, Case{250, 0.25f}, Case{251, 1.0f / 60.0f}, Case{100'000, 1.0f / 60.0f}}) {
        SCOPED_TRACE(c.ms);
        pf::sleepMs(c.ms);
        Shell::IdlePass();
        EXPECT_FLOAT_EQ(FrameTime, c.frameTime);
    }
    SelectBuild(WindowedSettings);
}

TEST_F(ShellInput, ResetAppStateGivesTheStartValues)
{
    LastKey = 5;
    SceneId = 3;
    WindowFlags = 3;
    FullScreen = 0;
    CursorShown = 0;
    Shell::ResetAppState();
    EXPECT_EQ(LastKey, 0);
    EXPECT_EQ(SceneId, 0);
    EXPECT_EQ(WindowFlags, 0);
    EXPECT_EQ(FullScreen, 1);
    EXPECT_EQ(CursorShown, 1);
}

}  // namespace
