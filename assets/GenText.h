// Text for the pictures, drawn with the IPA fonts through FreeType (found with fontconfig).
#pragma once
#include <string_view>

#include "assets/GenImage.h"

namespace Gen::Text {

enum Face { Gothic, PGothic, Mincho };

// Finds the fonts; false (with a message on stderr) when FreeType or the fonts are missing.
bool Init();
void Done();

// The string's ink as a mask cropped to its ink bounds. `mono` renders without smoothing,
// for small captions; `tracking` adds pixels between letters.
Mask Render(std::string_view utf8, Face, int pixelSize, bool mono = false, int tracking = 0);

struct Style {
    Color top = Rgb(255, 255, 255), bottom = Rgb(255, 255, 255);  // fill, top to bottom
    Color outline = 0;   // 0: none
    int outlineWidth = 1;
    Color shadow = 0;    // 0: none
    int shadowDx = 2, shadowDy = 2;
    bool squareOutline = false;  // the outline takes the corners too
};

// Paints a rendered mask with the style at (x, y) (top-left of the ink).
void Paint(Image&, const Mask&, int x, int y, const Style&);
// Renders and paints with the ink's horizontal centre at cx and its top at y; returns the ink height.
int Centered(Image&, int cx, int y, std::string_view, Face, int size, const Style&, int tracking = 0);

}  // namespace Gen::Text
