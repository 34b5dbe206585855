#include "app/Shell.h"

#include <cstdio>
#include <string>

#include "app/CommonObjects.h"
#include "app/GameReset.h"
#include "app/SceneMachine.h"
#include "app/StageObjects.h"
#include "app/Trace.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzMidi.h"
#include "kzSystem.h"
#include "platform/pfAutomation.h"
#include "platform/pfClock.h"
#include "platform/pfMusic.h"
#include "platform/pfSystem.h"
#include "stages/StageExit.h"

namespace Shell {

namespace {
constexpr int KeyPause = 'S';

void SetCursorShown(bool shown)
{
    // The platform keeps a display counter like the system's: only step it on a change.
    if (shown == (CursorShown != 0)) return;
    pf::showCursor(shown);
    CursorShown = shown ? 1 : 0;
}

void OnClose()
{
    if (ClosingState == 0) ShellBuild::OnClose();
    if (ClosingState == 0) ClosingState = 1;
    if (ClosingState < 2) kzSystem::Quit();
    pf::destroyWindow();
    MainWindow = 0;
    pf::postQuit();
}

void OnButtonDown(int button)
{
    if (KeyCapture != 0) return;
    if (button == 1) {
        LeftButtonHeld = 1;
        MouseButtonHeld = 1;
        LastMouseButton = 1;
    } else if (button == 2) {
        RightButtonHeld = 1;
        MouseButtonHeld = 2;
        LastMouseButton = 2;
    }
}

void OnButtonUp(int button)
{
    if (button == 1) {
        LeftButtonHeld = 0;
        if (MouseButtonHeld == 1) MouseButtonHeld = 0;
    } else if (button == 2) {
        RightButtonHeld = 0;
        if (MouseButtonHeld == 2) MouseButtonHeld = 0;
    }
}

void OnKeyEvent(const pf::Event& e)
{
    if (e.systemKey) {
        // Alt combinations and F10: swallowed unless the library asked to pass them on.
        if (AltKeyMode == 0) return;
        if (AltKeyMode == 2 && e.key == pf::key::Alt) return;
    }
    if (KeyCapture == 0)
        OnKeyDown(e.key);
    else
        CapturedKey = e.key;
}

// The earlier build runs its scene on every idle pass, without pacing. Each pass is held to
// at least 1/60 s, as if the display waited for a 60 Hz vertical blank: per-frame motion
// (shots, bomb fragments, spawn and volley clocks) then runs at the rate it was made for,
// and FrameTime, still measured from pass to pass in whole milliseconds, is never 0.
constexpr uint64_t MinimumPassNs = 1'000'000'000ull / 60;
uint64_t passDue = 0;  // counter reading before which the next pass does not start; 0 none yet

void HoldMinimumFramePeriod()
{
    uint64_t now = pf::counter();
    if (passDue != 0 && now < passDue) {
        pf::waitUntilCounter(passDue);
        now = pf::counter();
    }
    // On a grid while the passes keep up; a pass that ran long (or an inactive spell)
    // starts the grid again from now.
    passDue = (passDue != 0 && now < passDue + MinimumPassNs) ? passDue + MinimumPassNs : now + MinimumPassNs;
}

// Every object back to idle, as the stages ask once a boss is beaten.
void ResetObjects()
{
    CommonObjects::Reset();
    StageObjects::Reset();
}

void OnKeyUp(int key)
{
    if (LastKey == key) LastKey = 0;
    if (ViewerKey == key) ViewerKey = 0;
    if (CapturedKey == key) CapturedKey = 0;
    if (CountedKey == key) ++KeyCount;
}
}  // namespace

void ResetAppState()
{
    MainWindow = 0;
    WindowFlags = 0;
    FullScreen = 1;
    DesktopWindow = 0;
    AppActive = 0;
    ClosingState = 0;
    CursorShown = 1;
    MessageBoxOpen = 0;
    ClientOriginX = ClientOriginY = 0;
    InstanceHeld = 0;
    FrameClock = pf::millis();
    passDue = 0;

    LastKey = LastKeyDown = ViewerKey = 0;
    KeyCapture = CapturedKey = CountedKey = KeyCount = AltKeyMode = 0;
    MouseX = MouseY = 0;
    LeftButtonHeld = RightButtonHeld = LeftDoubleClick = 0;
    MouseButtonHeld = LastMouseButton = 0;

    SceneId = NextSceneId = PrevSceneId = SceneChanged = 0;
    FrameTime = 0.0f;

    StageExit::Connect({&ResetObjects, &SceneMachine::Switch});
}

int CheckSingleInstance(std::string_view title)
{
    std::string name(title);
    name += ":KzMutex";
    if (!pf::acquireInstance(name)) {
        std::fprintf(stderr, "%s is already running\n", pf::quoted(title).c_str());
        return 0;
    }
    InstanceHeld = 1;
    return 1;
}

void SetAppActive(int active) { AppActive = active; }

// Activation hook; nothing to do on any activation.
void OnActivate(int) {}

void BackToTitle()
{
    Game::StartOver();
    SceneMachine::SwitchNow(Scene::Title);
}

void OnKeyDown(int key)
{
    if (kzDraw::ScrollViewOn()) {
        ViewerKey = key;
    } else {
        LastKey = key;
        LastKeyDown = key;
    }
    if (key == KeyPause && ContinuePrompt == 0) Paused = Paused == 0 ? 1 : 0;
    ShellBuild::OnKey(key);
}

void WndProc(const pf::Event& e)
{
    using pf::EventKind;
    switch (e.kind) {
    case EventKind::Moved:
        ClientOriginX = e.x;
        ClientOriginY = e.y;
        break;
    case EventKind::CloseRequested:
        OnClose();
        break;
    case EventKind::Deactivated:
        SetAppActive(0);
        SetCursorShown(true);
        break;
    case EventKind::Activated:
        SetAppActive(1);
        kzSystem::ResetFrameTime();
        // Also restart the pacer, or the first frame after a long inactive spell would span it.
        kzSystem::RestartFramePacing();
        OnActivate(1);
        break;
    case EventKind::KeyDown:
        OnKeyEvent(e);
        break;
    case EventKind::KeyUp:
        OnKeyUp(e.key);
        break;
    case EventKind::MouseMove:
        MouseX = e.x & 0xFFFF;
        MouseY = e.y & 0xFFFF;
        break;
    case EventKind::ButtonDown:
        OnButtonDown(e.button);
        break;
    case EventKind::ButtonUp:
        OnButtonUp(e.button);
        break;
    case EventKind::DoubleClick:
        // The second press of a double click arrives here instead of as a button down;
        // a right double click does nothing.
        if (e.button == 1 && KeyCapture == 0) LeftDoubleClick = 1;
        break;
    case EventKind::MusicEnded:
        // Only the end of the current play, with the player stopped, restarts a looped song.
        if (e.musicGeneration == pf::musicGeneration() && kzMidi::IsOpen() &&
            pf::musicMode() == pf::MusicMode::Stopped)
            kzMidi::OnNotify();
        break;
    case EventKind::Quit:
        break;
    }
}

uint64_t NextPassDue() { return Build().framePacing ? kzSystem::NextFrameDue() : passDue; }

void IdlePass()
{
    if (!Build().framePacing) HoldMinimumFramePeriod();
    uint64_t now = pf::millis();
    FrameTime = kzSystem::FrameSeconds(now - FrameClock);  // a stall counts as one frame
    FrameClock = pf::millis();

    SceneMachine::BeforeDispatch();
    Trace::SetPassSceneChanged(SceneChanged);
    bool ran = SceneMachine::Dispatch();
    Trace::SetPassSceneRan(ran ? 1 : 0);
    SceneMachine::AfterDispatch(ran);

    LeftDoubleClick = 0;

    if (FullScreen == 0) {
        if (MessageBoxOpen == 0) SetCursorShown(!pf::pointerInClient());
    } else if (MessageBoxOpen == 0 && AppActive != 0) {
        // The full-screen window keeps the cursor hidden while it has the pointer.
        SetCursorShown(false);
    }
}

}  // namespace Shell
