// Scene table of the windowed and full-screen builds: title, stages 1 to 3, ending and
// level select. Stages 4 to 8 and the ship select stay unwired.
#include <array>

#include "app/SceneList.h"
#include "app/SceneMachine.h"

namespace {
constexpr std::array<SceneFunction, Scene::Last + 1> Table{
    nullptr,                // 0
    SceneTitle::Run,        // 1 title
    Stage1::Run,            // 2
    Stage2::Run,            // 3
    Stage3::Run,            // 4
    nullptr,                // 5 stage 4
    nullptr,                // 6 stage 5
    nullptr,                // 7 stage 6
    nullptr,                // 8 stage 7
    nullptr,                // 9 stage 8
    SceneEnding::Run,       // 10
    SceneLevelSelect::Run,  // 11
    nullptr,                // 12 ship select
};
}  // namespace

SceneFunction SceneMachine::Lookup(int scene)
{
    if (scene < 0 || scene > Scene::Last) return nullptr;
    return Table[scene];
}
