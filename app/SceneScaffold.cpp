// Stand-ins for scenes not written yet: each clears the back buffer and presents it.
// A scene's own unit replaces its entry here.
#include "app/Scenes.h"
#include "kzDraw.h"

namespace {
void BlankFrame()
{
    kzDraw::Clear();
    kzDraw::Flip();
}
}  // namespace

namespace Stage6 { void Run() { BlankFrame(); } }
