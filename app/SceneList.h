// Every scene function the scene tables wire, but the earlier build's own ones
// (builds/classic/ClassicScenes.h): the title, select and ending scenes here, the stages.
#pragma once
#include "game/Scenes.h"
#include "stages/StageScenes.h"

namespace SceneTitle { void Run(); }
namespace SceneLevelSelect { void Run(); }
namespace SceneShipSelect { void Run(); }
namespace SceneEnding { void Run(); }
