#include "kzText.h"

namespace kzText {

// Fonts are not drawn yet; the set-up and release points already exist so the display
// opens and closes in its final order.
void InitFonts() {}
void FreeFonts() {}

}  // namespace kzText
