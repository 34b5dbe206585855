#include "assets/GenArt.h"

namespace Gen {

bool PaintEffect(std::string_view, Image& img)
{
    FillRect(img, 0, 0, img.w, img.h, Rgb(200, 60, 200));
    return true;
}

}  // namespace Gen
