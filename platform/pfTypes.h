// Basic value types shared by every platform service.
#pragma once
#include <cstdint>

namespace pf {

enum class Status { Ok, InvalidRect, SurfaceLost, NoSurface, Unsupported, Failed };

// right and bottom are exclusive
struct Rect {
    int left = 0, top = 0, right = 0, bottom = 0;
};
struct Point {
    int x = 0, y = 0;
};

// Colours cross the layer as 0x00BBGGRR, the form the library keeps them in.
using Rgb = uint32_t;
constexpr Rgb makeRgb(int r, int g, int b)
{
    return uint32_t(r & 255) | (uint32_t(g & 255) << 8) | (uint32_t(b & 255) << 16);
}
constexpr int rgbRed(Rgb c) { return int(c & 255); }
constexpr int rgbGreen(Rgb c) { return int((c >> 8) & 255); }
constexpr int rgbBlue(Rgb c) { return int((c >> 16) & 255); }

// Virtual-key numbers the game compares against.
namespace key {
constexpr int Back = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Pause = 19, Esc = 27,
              Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36, Left = 37, Up = 38,
              Right = 39, Down = 40, Insert = 45, Delete = 46, F1 = 112, F10 = 121, F12 = 123;
constexpr int letter(char c) { return int(c); }  // 'A'..'Z' are 65..90, '0'..'9' are 48..57
constexpr int function(int n) { return F1 + n - 1; }
}  // namespace key

}  // namespace pf
