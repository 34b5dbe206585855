// The main window over SDL: creation, its events as ours, the cursor and message boxes.
// Headless runs never touch SDL: the window exists only as a flag.
#include <SDL.h>
#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>

#include "pfAutomation.h"
#include "pfInternal.h"
#include "pfSdl.h"
#include "pfSystem.h"
#include "pfWindow.h"

namespace pf {
namespace {

bool headlessWindow = false;
bool videoStarted = false;
std::optional<Rect> confinement;  // client coordinates

int virtualKey(const SDL_Keysym& k)
{
    SDL_Keycode c = k.sym;
    if (c >= SDLK_a && c <= SDLK_z) return int('A' + (c - SDLK_a));
    if (c >= SDLK_0 && c <= SDLK_9) return int('0' + (c - SDLK_0));
    if (c >= SDLK_F1 && c <= SDLK_F12) return key::function(int(c - SDLK_F1) + 1);
    switch (c) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return key::Enter;
    case SDLK_SPACE: return key::Space;
    case SDLK_ESCAPE: return key::Esc;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return key::Ctrl;
    case SDLK_LALT:
    case SDLK_RALT: return key::Alt;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_BACKSPACE: return key::Back;
    case SDLK_TAB: return key::Tab;
    case SDLK_PAUSE: return key::Pause;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_END: return key::End;
    case SDLK_HOME: return key::Home;
    case SDLK_INSERT: return key::Insert;
    case SDLK_DELETE: return key::Delete;
    default: return 0;
    }
}

// Keypad 8, 4, 6 and 2 with NumLock off are the arrows, as the system the game was made for
// reports them; with NumLock on they stay as they were. A key is released as what it was
// pressed as, even when NumLock changed while it was held (a held arrow would stick).
struct KeypadArrow {
    SDL_Keycode sym;
    SDL_Scancode scancode;
    int key;
};
constexpr std::array<KeypadArrow, 4> KeypadArrows{{{SDLK_KP_8, SDL_SCANCODE_KP_8, key::Up},
                                                   {SDLK_KP_4, SDL_SCANCODE_KP_4, key::Left},
                                                   {SDLK_KP_6, SDL_SCANCODE_KP_6, key::Right},
                                                   {SDLK_KP_2, SDL_SCANCODE_KP_2, key::Down}}};
std::array<bool, KeypadArrows.size()> keypadArrowHeld{};

// The arrow a keypad key stands for; 0 when it stands for none.
int keypadArrow(const SDL_KeyboardEvent& k)
{
    for (size_t i = 0; i < KeypadArrows.size(); ++i) {
        const KeypadArrow& a = KeypadArrows[i];
        if (k.keysym.sym != a.sym && k.keysym.scancode != a.scancode) continue;
        const bool down = k.type == SDL_KEYDOWN;
        if (down && k.repeat == 0) keypadArrowHeld[i] = (k.keysym.mod & KMOD_NUM) == 0;
        const int arrow = keypadArrowHeld[i] ? a.key : 0;
        if (!down) keypadArrowHeld[i] = false;
        return arrow;
    }
    return 0;
}

// Read from SDL's record of the window, which follows its window events.
bool activation(Event& out)
{
    if (!detail::sdlWindow) return false;
    const Uint32 flags = SDL_GetWindowFlags(detail::sdlWindow);
    detail::WindowState state;
    state.focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
    state.minimized = (flags & SDL_WINDOW_MINIMIZED) != 0;
    state.hidden = (flags & SDL_WINDOW_HIDDEN) != 0;
    return detail::activationEvent(state, out);
}

bool translate(const SDL_Event& in, Event& out)
{
    out = Event{};
    switch (in.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = keypadArrow(in.key);
        if (!vk) vk = virtualKey(in.key.keysym);
        if (!vk) return false;
        out.kind = in.type == SDL_KEYDOWN ? EventKind::KeyDown : EventKind::KeyUp;
        out.key = vk;
        out.repeat = in.type == SDL_KEYDOWN && in.key.repeat != 0;
        out.systemKey = vk == key::Alt || vk == key::F10 || (in.key.keysym.mod & KMOD_ALT);
        return true;
    }
    case SDL_MOUSEMOTION:
        out.kind = EventKind::MouseMove;
        out.x = in.motion.x;
        out.y = in.motion.y;
        return true;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        int button = in.button.button == SDL_BUTTON_LEFT ? 1 : in.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (!button) return false;
        out.button = button;
        out.x = in.button.x;
        out.y = in.button.y;
        if (in.type == SDL_MOUSEBUTTONUP)
            out.kind = EventKind::ButtonUp;
        else  // the second press of a double click arrives as a double click
            out.kind = in.button.clicks >= 2 && in.button.clicks % 2 == 0 ? EventKind::DoubleClick
                                                                          : EventKind::ButtonDown;
        return true;
    }
    case SDL_WINDOWEVENT:
        switch (in.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_HIDDEN: return activation(out);
        case SDL_WINDOWEVENT_MOVED:
            out.kind = EventKind::Moved;
            out.x = in.window.data1;
            out.y = in.window.data2;
            return true;
        case SDL_WINDOWEVENT_CLOSE: out.kind = EventKind::CloseRequested; return true;
        default: return false;
        }
    case SDL_QUIT:  // a signal; the last window closing does not quit by itself (hint below)
        out.kind = EventKind::CloseRequested;
        return true;
    default: return false;
    }
}

// Events that say the window's picture is gone are answered here, whatever the game is
// doing (paused, at a prompt, asleep between frames: every wait ends for them and polls),
// and never reach the game.
bool repaintFor(const SDL_Event& in)
{
    switch (in.type) {
    case SDL_WINDOWEVENT:
        if (in.window.event != SDL_WINDOWEVENT_EXPOSED) return false;
        detail::repaintWindow(false);
        return true;
    case SDL_RENDER_TARGETS_RESET: detail::repaintWindow(false); return true;
    case SDL_RENDER_DEVICE_RESET: detail::repaintWindow(true); return true;
    default: return false;
    }
}

}  // namespace

namespace detail {

SDL_Window* sdlWindow = nullptr;

namespace {
bool activeReported = false;
}

bool activationEvent(const WindowState& state, Event& out)
{
    const bool active = state.focused && !state.minimized && !state.hidden;
    if (active == activeReported) return false;
    activeReported = active;
    out = Event{};
    out.kind = active ? EventKind::Activated : EventKind::Deactivated;
    return true;
}

void resetActivation() { activeReported = false; }

bool pollBackendEvent(Event& e)
{
    if (!videoStarted) return false;
    if (takeWindowGone()) {  // destroyed by another client: closed
        e = Event{};
        e.kind = EventKind::CloseRequested;
        return true;
    }
    SDL_Event in;
    while (SDL_PollEvent(&in))
        if (!repaintFor(in) && translate(in, e)) return true;
    return false;
}

bool waitBackendEvent(int timeoutMs)
{
    return videoStarted && SDL_WaitEventTimeout(nullptr, timeoutMs) == 1;
}

void wakeBackend()
{
    // An event of no kind we take: the wait ends, and the next poll passes over it.
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event wake{};
    wake.type = SDL_USEREVENT;
    SDL_PushEvent(&wake);
}

bool backendWindowOpen() { return sdlWindow != nullptr; }

}  // namespace detail

namespace {

// What `probe` writes on standard error, kept apart rather than shown: a driver that cannot
// open says why in lines of its own (libwayland's XDG_RUNTIME_DIR, Xlib's authorisation),
// which the caller shows only where they explain the failure. Nothing else runs meanwhile.
template <class Probe>
std::string keepStandardError(Probe probe)
{
    std::fflush(stderr);
    std::FILE* kept = std::tmpfile();
    const int saved = kept ? dup(2) : -1;
    if (saved < 0 || dup2(fileno(kept), 2) < 0) {
        if (saved >= 0) close(saved);
        if (kept) std::fclose(kept);
        probe();
        return {};
    }
    probe();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string lines;
    std::rewind(kept);
    char buffer[512];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, kept)) > 0;) lines.append(buffer, n);
    std::fclose(kept);
    return lines;
}

}  // namespace

bool openWindowSystem(std::string& why)
{
    if (headless() || videoStarted) return true;
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    detail::takeX11Errors();
    if (const char* asked = std::getenv("SDL_VIDEODRIVER"); asked && *asked) {
        // The driver asked for by name is the one used, whatever it shows.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            why = "the video driver " + quoted(asked) + " named by SDL_VIDEODRIVER cannot be opened (" +
                  SDL_GetError() + ")";
            return false;
        }
        videoStarted = true;
        return true;
    }
    // Only the desktops are tried, in SDL's order: past them SDL would take its off-screen
    // driver, and the game would run where nobody sees it.
    struct Desktop {
        const char* driver;
        const char* variable;  // names the display
    };
    constexpr Desktop desktops[] = {{"x11", "DISPLAY"}, {"wayland", "WAYLAND_DISPLAY"}};
    std::string tried, explained;
    for (const Desktop& d : desktops) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, d.driver);
        bool opened = false;
        const std::string lines = keepStandardError([&] { opened = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0; });
        if (opened) {
            videoStarted = true;
            return true;
        }
        const char* display = std::getenv(d.variable);
        tried += tried.empty() ? "" : "; ";
        tried += std::string(d.driver) + ": ";
        if (display && *display) {
            // A display named and refused: what the library said is the reason.
            tried += "the display " + quoted(display) + " cannot be opened";
            explained += lines;
        } else {
            tried += std::string(d.variable) + " is not set";
        }
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    why = explained + "no display to show the game on (" + tried +
          "); start it on a desktop, or run it without a window with SHOOTER_HEADLESS=1";
    return false;
}

bool createWindow(const WindowConfig& config)
{
    if (windowExists()) return true;
    if (headless()) {
        headlessWindow = true;
        return true;
    }
    if (std::string why; !openWindowSystem(why)) {
        std::fprintf(stderr, "window: %s\n", why.c_str());
        return false;
    }
    Uint32 flags = config.startHidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = config.clientWidth, h = config.clientHeight;
    SDL_DisplayMode desktop{};
    if (config.fullScreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_BORDERLESS;
        // A borderless window covering the screen even where no window manager applies
        // the full-screen state.
        if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
            x = y = 0;
            w = desktop.w;
            h = desktop.h;
        }
    }
    detail::resetActivation();
    detail::sdlWindow = SDL_CreateWindow(config.title.c_str(), x, y, w, h, flags);
    if (!detail::sdlWindow) {
        std::fprintf(stderr, "window: %s\n", SDL_GetError());
        return false;
    }
    detail::noteX11Window(detail::sdlWindow);
    SDL_DisableScreenSaver();
    SDL_StopTextInput();
    return true;
}

void destroyWindow()
{
    headlessWindow = false;
    closeDisplay();
    if (detail::sdlWindow) SDL_DestroyWindow(detail::sdlWindow);
    detail::sdlWindow = nullptr;
    if (videoStarted) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted = false;
}

bool windowExists() { return headlessWindow || detail::sdlWindow; }

void minimizeWindow()
{
    if (detail::sdlWindow) SDL_MinimizeWindow(detail::sdlWindow);
}

void raiseWindow()
{
    if (!detail::sdlWindow) return;
    SDL_RestoreWindow(detail::sdlWindow);
    SDL_RaiseWindow(detail::sdlWindow);
}

Point clientOrigin()
{
    Point p;
    if (detail::sdlWindow) SDL_GetWindowPosition(detail::sdlWindow, &p.x, &p.y);
    return p;
}

void showCursor(bool on)
{
    if (videoStarted) SDL_ShowCursor(on ? SDL_ENABLE : SDL_DISABLE);
}

bool pointerInClient()
{
    if (!detail::sdlWindow || SDL_GetMouseFocus() != detail::sdlWindow) return false;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetMouseState(&x, &y);
    SDL_GetWindowSize(detail::sdlWindow, &w, &h);
    return x >= 0 && y >= 0 && x < w && y < h;
}

void confineCursor(bool on)
{
    if (!on) confinement.reset();
    if (!detail::sdlWindow) return;
    if (!on) SDL_SetWindowMouseRect(detail::sdlWindow, nullptr);
    SDL_SetWindowMouseGrab(detail::sdlWindow, on ? SDL_TRUE : SDL_FALSE);
}

bool confineCursorTo(Rect client)
{
    if (!windowExists()) return false;
    confinement = client;
    if (!detail::sdlWindow) return true;  // headless: only remembered
    const Point a = detail::clientToWindow(client.left, client.top);
    const Point b = detail::clientToWindow(client.right, client.bottom);
    const SDL_Rect r{a.x, a.y, std::max(b.x - a.x, 1), std::max(b.y - a.y, 1)};
    if (SDL_SetWindowMouseRect(detail::sdlWindow, &r) != 0) return false;
    SDL_SetWindowMouseGrab(detail::sdlWindow, SDL_TRUE);
    return true;
}

bool warpCursor(int x, int y)
{
    if (!windowExists()) return false;
    if (!detail::sdlWindow) {
        // Headless: the move a real pointer would report.
        Event e;
        e.kind = EventKind::MouseMove;
        e.x = x;
        e.y = y;
        pushEvent(e);
        return true;
    }
    const Point p = detail::clientToWindow(x, y);
    SDL_WarpMouseInWindow(detail::sdlWindow, p.x, p.y);
    return true;
}

std::optional<Rect> detail::cursorConfinement() { return confinement; }

void enableTextInput(bool on)
{
    if (!videoStarted) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

namespace {

// While a box waits for its click, the signals that end a session end the program at once:
// the box runs a loop of its own that reads none of the window's events, so the quit they
// ask for would wait behind the click, for ever on a desktop nobody watches. The handler
// makes only async-signal-safe calls, so no quit-time work of the game's runs: what the
// process holds (its lock, its sockets, the sound device) the system lets go of. Boxes come
// from loading, nearly all of it before play starts.
constexpr int BoxEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

void endWhileBoxOpen(int signal)
{
    struct sigaction usual{};
    usual.sa_handler = SIG_DFL;
    sigemptyset(&usual.sa_mask);
    sigaction(signal, &usual, nullptr);
    sigset_t only;
    sigemptyset(&only);
    sigaddset(&only, signal);
    sigprocmask(SIG_UNBLOCK, &only, nullptr);
    raise(signal);  // ends the process as the signal would have, status and all
}

// The box may be shown by a process of its own, forked by the library (or a helper program
// it starts): it goes with this one, or a box nobody can answer would stay on the desktop.
// Set in the child, so only a process forked while a box is open gets it.
volatile sig_atomic_t boxOpen = 0;
pid_t boxOwner = 0;

void forkedWhileBoxOpen()
{
    if (boxOpen == 0) return;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != boxOwner) _exit(1);  // the owner has already gone
}

// Installs the handler above for the life of one box; the handlers before it come back.
class BoxSignals {
public:
    BoxSignals()
    {
        static const bool forkWatched = pthread_atfork(nullptr, nullptr, forkedWhileBoxOpen) == 0;
        (void)forkWatched;
        boxOwner = getpid();
        boxOpen = 1;
        struct sigaction action{};
        action.sa_handler = endWhileBoxOpen;
        sigemptyset(&action.sa_mask);
        for (size_t i = 0; i < std::size(BoxEndingSignals); ++i) {
            sigaction(BoxEndingSignals[i], nullptr, &before[i]);
            // A signal the program was started to ignore (nohup, a background job) stays so.
            if (before[i].sa_handler != SIG_IGN) sigaction(BoxEndingSignals[i], &action, nullptr);
        }
        // One taken just before (loading, between two polls) would have closed the program at
        // the next poll, which waits behind the box's click: it ends the program now.
        if (const int signal = detail::pendingEndSignal()) endWhileBoxOpen(signal);
    }
    ~BoxSignals()
    {
        for (size_t i = 0; i < std::size(BoxEndingSignals); ++i)
            sigaction(BoxEndingSignals[i], &before[i], nullptr);
        boxOpen = 0;
    }
    BoxSignals(const BoxSignals&) = delete;
    BoxSignals& operator=(const BoxSignals&) = delete;

private:
    struct sigaction before[std::size(BoxEndingSignals)] {};
};

}  // namespace

bool showBox(std::string_view caption, std::string_view text, BoxKind kind, BoxAnswer* answer)
{
    if (headless()) return false;
    const std::string captionText(caption), bodyText(text);
    SDL_MessageBoxButtonData okButton[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
    SDL_MessageBoxButtonData yesNo[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "No"}};
    SDL_MessageBoxData box{};
    box.flags = kind == BoxKind::Warning ? SDL_MESSAGEBOX_WARNING : SDL_MESSAGEBOX_INFORMATION;
    box.window = detail::sdlWindow;
    box.title = captionText.c_str();
    box.message = bodyText.c_str();
    box.numbuttons = kind == BoxKind::Warning ? 1 : 2;
    box.buttons = kind == BoxKind::Warning ? okButton : yesNo;
    int pressed = -1;
    int shown = -1;
    {
        const BoxSignals endOnSignal;
        shown = SDL_ShowMessageBox(&box, &pressed);
    }
    if (shown != 0) return false;
    if (answer)
        *answer = kind == BoxKind::Warning ? BoxAnswer::Ok : pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
    return true;
}

BoxAnswer messageBox(std::string_view caption, std::string_view text, BoxKind kind)
{
    BoxAnswer answer = kind == BoxKind::YesNoQuestion ? BoxAnswer::No : BoxAnswer::Ok;
    if (showBox(caption, text, kind, &answer)) return answer;
    // No display to show it on: the text still reaches someone.
    std::fprintf(stderr, "[%.*s] %.*s\n", int(caption.size()), caption.data(), int(text.size()), text.data());
    return answer;
}

}  // namespace pf
