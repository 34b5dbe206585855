// The one main window and its input events.
#pragma once
#include <cstdint>
#include <string>

#include "pfTypes.h"

namespace pf {

struct WindowConfig {
    std::string title;
    int clientWidth = 800, clientHeight = 480;
    bool fullScreen = false;
    bool startHidden = false;
};
// Opens the window system, unless headless or open already: the driver SDL_VIDEODRIVER names,
// or else the first desktop that answers (X11, then Wayland). false when none does, with
// `why`: the lines that explain it, then what was tried and what to do (no line end).
// createWindow opens it too when nothing has.
bool openWindowSystem(std::string& why);
bool createWindow(const WindowConfig&);
void destroyWindow();
bool windowExists();
void minimizeWindow();
void raiseWindow();
Point clientOrigin();  // screen position of the client area

enum class EventKind {
    KeyDown,
    KeyUp,
    MouseMove,
    ButtonDown,
    ButtonUp,
    DoubleClick,
    Activated,
    Deactivated,
    Moved,
    CloseRequested,
    MusicEnded,
    Quit
};
struct Event {
    EventKind kind = EventKind::Quit;
    int key = 0;             // virtual-key number
    bool repeat = false;     // auto-repeated key-down
    bool systemKey = false;  // Alt combinations and F10
    int x = 0, y = 0;        // client coordinates (Moved: screen position of the client area)
    int button = 0;          // 1 left, 2 right
    uint32_t musicGeneration = 0;
};

bool pollEvent(Event&);  // removes one event; false when none waits
void waitEvent();        // blocks until one waits
// Blocks until an event waits (true) or the clock's counter reaches `dueCounter` (false), so
// a loop can sleep between frames and still take a key at once. Headless: false at once.
bool waitEventUntil(uint64_t dueCounter);
void postClose();        // arrives later as CloseRequested
// From now on a hang-up, interrupt or termination signal (a closed terminal, Ctrl+C, kill)
// arrives as CloseRequested at the next poll or wait, headless too: the run ends as a close
// of the window ends it.
void takeEndSignals();
// The display is lost (its X server gone): nothing more can be asked of the window system,
// so the program ends at once with status 1 after one line on standard error. `keep` runs
// first and keeps what a close would keep; it may make no window, display or sound call.
void setDisplayLostHandler(void (*keep)());
void postQuit();         // arrives later as Quit
void pushEvent(const Event&);  // queue an event behind those waiting (scripted input, music end)
bool keyDown(int key);   // state as of the events already removed

void showCursor(bool);
bool pointerInClient();
void confineCursor(bool on);
// Confines the pointer to a rectangle of client coordinates (those the mouse events carry;
// right and bottom exclusive). false when there is no window to confine it to.
bool confineCursorTo(Rect client);
// Moves the pointer to client coordinates; the move arrives as a MouseMove event, as any
// other would. false without a window.
bool warpCursor(int x, int y);
void enableTextInput(bool);

}  // namespace pf
