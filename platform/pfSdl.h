// SDL objects shared by the platform's SDL units (not for use above platform/).
#pragma once
#include <SDL.h>

namespace pf::detail {

extern SDL_Window* sdlWindow;  // the main window; nullptr headless or before createWindow

}  // namespace pf::detail
