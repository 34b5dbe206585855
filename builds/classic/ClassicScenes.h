// The earlier build's own title, select, ending and stage-3 scenes, which its scene table
// takes in place of the shared ones.
#pragma once

namespace ClassicTitle { void Run(); }
namespace ClassicLevelSelect { void Run(); }
namespace ClassicEnding { void Run(); }
namespace Stage { struct Script; }
namespace ClassicStage3 {
void Run();
const Stage::Script& Table();  // its tables, for the tests
}
