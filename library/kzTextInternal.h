// Shared by the kzText units: the held selection and the colours.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/pfDisplay.h"
#include "platform/pfFont.h"

namespace kzText {
struct FontDescription;
}

namespace kzText::detail {

// A selection holds a font made from the description on one surface: the back buffer,
// or a work surface of the layouts.
struct Held {
    pf::Surface* target = nullptr;
    pf::Font font = -1;
};
extern Held Selection;
extern uint32_t StoredText, StoredBack;
extern int Transparent;

// Makes a font of the current description and holds it on `target` (any earlier one is
// let go first).
void Hold(pf::Surface* target);
void Let();  // lets the held font go; the description stays
pf::TextStyle Style();
void SetFontHeight(int height);
FontDescription& EditDescription();
// The character set of the first face-table entry of that name, else Japanese.
int CharsetOf(std::string_view name);

}  // namespace kzText::detail
