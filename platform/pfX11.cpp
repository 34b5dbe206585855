// The window's X connection, where SDL drives X11: a display that goes away (its X server
// ended, the connection killed) and our window destroyed by another client. Xlib's own
// answer to both is to print and end the process with status 1 on the spot, which would lose
// what a close keeps. libX11 is reached at run time, as the library SDL itself uses; under
// another video driver nothing here applies.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "pfSdl.h"
#include "pfSystem.h"
#include "pfWindow.h"

// Last: Xlib's macros (None, Status, Bool...) reach nothing of ours.
#include <SDL_syswm.h>

namespace pf {
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using IOErrorHandler = int (*)(Display*);

void (*keepOnDisplayLost)() = nullptr;
ErrorHandler earlierErrorHandler = nullptr;
Window ourWindow = 0;
std::atomic<bool> windowGone{false};
bool goneSaid = false;  // the close it asks for has been handed out

// An X error is a reply to a request made earlier; it names the resource it concerns. One
// naming our window as gone (another client destroyed it) means the window is closed: the
// close takes its ordinary path at the next poll. From then on until the window is
// destroyed, what SDL still asks of the dead window fails quietly: drawing, the destroy
// itself, and the requests on its parent, which SDL takes from a query of the window that
// failed (so they name no window of ours, or none). Every other error goes on as before.
int onError(Display* display, XErrorEvent* error)
{
    const bool gone = error->error_code == BadWindow || error->error_code == BadDrawable;
    if (ourWindow != 0 && gone && (error->resourceid == ourWindow || windowGone)) {
        windowGone = true;
        return 0;
    }
    return earlierErrorHandler ? earlierErrorHandler(display, error) : 0;
}

// Xlib ends the process when this returns, and no X call may be made from it: what a close
// keeps is kept through the game's own handler, the reason said in one line, and the
// program ends without running the exit-time destructors, which SDL's threads may still be
// using.
int onIOError(Display* display)
{
    static std::atomic<bool> ending{false};
    if (ending.exchange(true)) _exit(1);
    std::fprintf(stderr, "window: the connection to the display %s is lost; the game ends\n",
                 quoted(DisplayString(display)).c_str());
    if (keepOnDisplayLost) keepOnDisplayLost();
    std::fflush(nullptr);
    _exit(1);
}

}  // namespace

void setDisplayLostHandler(void (*keep)()) { keepOnDisplayLost = keep; }

namespace detail {

void takeX11Errors()
{
    static bool taken = false;
    if (taken) return;
    taken = true;
    // Loaded now if SDL has not loaded it yet, and kept; where it cannot be loaded there is
    // no X for SDL to use either. Ours go in before SDL's video starts: SDL puts the handler
    // it found back when its video ends, before it closes its connections, whose last
    // replies (errors of requests on a window already gone among them) then still reach us.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW);
    if (!x11) return;
    auto setError = reinterpret_cast<ErrorHandler (*)(ErrorHandler)>(dlsym(x11, "XSetErrorHandler"));
    auto setIOError = reinterpret_cast<IOErrorHandler (*)(IOErrorHandler)>(dlsym(x11, "XSetIOErrorHandler"));
    if (!setError || !setIOError) return;
    earlierErrorHandler = setError(&onError);
    setIOError(&onIOError);
}

void noteX11Window(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!window || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    if (info.info.x11.window == ourWindow) return;
    ourWindow = info.info.x11.window;
    windowGone = false;
    goneSaid = false;
}

bool takeWindowGone()
{
    if (!windowGone || goneSaid) return false;
    goneSaid = true;
    return true;
}

}  // namespace detail
}  // namespace pf
