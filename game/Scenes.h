// The scene numbers, and the shape of a scene function. A scene function takes no argument:
// it runs its entry code when SceneChanged is 1, draws one frame into the back buffer, ends
// it with kzDraw::Flip and may switch scenes. The functions themselves: app/SceneList.h.
#pragma once

namespace Scene {
// The numbers stored in SceneId. 0 and anything above 12 run no scene.
enum Number : int {
    None = 0,
    Title = 1,
    Stage1 = 2,
    Stage2 = 3,
    Stage3 = 4,
    Stage4 = 5,
    Stage5 = 6,
    Stage6 = 7,
    Stage7 = 8,
    Stage8 = 9,
    Ending = 10,
    LevelSelect = 11,
    ShipSelect = 12,
};
inline constexpr int Last = ShipSelect;
}  // namespace Scene

using SceneFunction = void (*)();
