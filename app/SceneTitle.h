// The title scene's own state, readable for tests.
#pragma once

namespace SceneTitle {
// Frames since the title was entered, wrapping after 461 (0 on entry).
int FrameCount();
}
