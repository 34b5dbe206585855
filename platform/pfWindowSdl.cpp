// The main window over SDL: creation, its events as ours, the cursor and message boxes.
// Headless runs never touch SDL: the window exists only as a flag.
#include <SDL.h>

#include <algorithm>
#include <cstdio>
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

bool translate(const SDL_Event& in, Event& out)
{
    out = Event{};
    switch (in.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        int vk = virtualKey(in.key.keysym);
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
        case SDL_WINDOWEVENT_FOCUS_GAINED: out.kind = EventKind::Activated; return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: out.kind = EventKind::Deactivated; return true;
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

bool pollBackendEvent(Event& e)
{
    if (!videoStarted) return false;
    noteX11Window(sdlWindow);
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

bool createWindow(const WindowConfig& config)
{
    if (windowExists()) return true;
    if (headless()) {
        headlessWindow = true;
        return true;
    }
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "0");
    if (!videoStarted) {
        detail::takeX11Errors();
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            std::fprintf(stderr, "window: %s\n", SDL_GetError());
            return false;
        }
        videoStarted = true;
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

BoxAnswer messageBox(std::string_view caption, std::string_view text, BoxKind kind)
{
    const BoxAnswer fallback = kind == BoxKind::YesNoQuestion ? BoxAnswer::No : BoxAnswer::Ok;
    const std::string captionText(caption), bodyText(text);
    if (!headless()) {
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
        if (SDL_ShowMessageBox(&box, &pressed) == 0) {
            if (kind == BoxKind::Warning) return BoxAnswer::Ok;
            return pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
        }
    }
    // No display to show it on: the text still reaches someone.
    std::fprintf(stderr, "[%s] %s\n", captionText.c_str(), bodyText.c_str());
    return fallback;
}

}  // namespace pf
