// Every scene function of the scene tables, and the scene numbers. A scene function takes
// no argument: it runs its entry code when SceneChanged is 1, draws one frame into the back
// buffer, ends it with kzDraw::Flip and may switch scenes (SceneMachine.h).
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

namespace SceneTitle { void Run(); }
namespace SceneLevelSelect { void Run(); }
namespace SceneShipSelect { void Run(); }
namespace SceneEnding { void Run(); }
namespace Stage1 { void Run(); }
namespace Stage2 { void Run(); }
namespace Stage3 { void Run(); }
namespace Stage4 { void Run(); }
namespace Stage5 { void Run(); }
namespace Stage6 { void Run(); }
namespace Stage7 { void Run(); }
namespace Stage8 { void Run(); }

// The earlier build's own title, select, ending and stage-3 scenes (its table in
// builds/classic/ takes them in place of the ones above).
namespace ClassicTitle { void Run(); }
namespace ClassicLevelSelect { void Run(); }
namespace ClassicEnding { void Run(); }
namespace ClassicStage3 { void Run(); }
