// SDL objects shared by the platform's SDL units (not for use above platform/).
#pragma once
#include <SDL.h>

namespace pf::detail {

extern SDL_Window* sdlWindow;  // the main window; nullptr headless or before createWindow

// X11 under SDL, before its video starts: a lost display connection ends the program through
// the handler of setDisplayLostHandler, and the window destroyed by another client reads as
// closed (takeWindowGone). Nothing where libX11 cannot be loaded.
void takeX11Errors();
// The window's X id, taken after the window is made and again once its renderer is made (which
// may make the X window anew); nothing for a window of another video driver.
void noteX11Window(SDL_Window*);
// True once after the window was found destroyed by another client.
bool takeWindowGone();

}  // namespace pf::detail
