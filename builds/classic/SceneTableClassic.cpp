// Scene table of the earlier build: all twelve scenes, with its own title, stage 3,
// ending and level select.
#include <array>

#include "app/SceneList.h"
#include "app/SceneMachine.h"
#include "builds/classic/ClassicScenes.h"

namespace {
constexpr std::array<SceneFunction, Scene::Last + 1> Table{
    nullptr,                  // 0
    ClassicTitle::Run,        // 1 title
    Stage1::Run,              // 2
    Stage2::Run,              // 3
    ClassicStage3::Run,       // 4
    Stage4::Run,              // 5
    Stage5::Run,              // 6
    Stage6::Run,              // 7
    Stage7::Run,              // 8
    Stage8::Run,              // 9
    ClassicEnding::Run,       // 10
    ClassicLevelSelect::Run,  // 11
    SceneShipSelect::Run,     // 12
};
}  // namespace

SceneFunction SceneMachine::Lookup(int scene)
{
    if (scene < 0 || scene > Scene::Last) return nullptr;
    return Table[scene];
}
