// kzText: fonts and text on the back buffer.
#pragma once

namespace kzText {

// Called once by kzDraw::Screen: prepares the font description and the face list.
void InitFonts();
// Called by kzSystem::Quit.
void FreeFonts();

}  // namespace kzText
