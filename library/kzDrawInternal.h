// Library-internal hooks of kzDraw (not for the game).
#pragma once

namespace kzDraw::detail {

void SetReady(bool on);
// Viewer handles back to 0, page and tile offsets to 0, viewer off.
void ResetScrollView();

}  // namespace kzDraw::detail
