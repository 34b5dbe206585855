// The stage scenes, scenes 2 to 9 (game/Scenes.h).
#pragma once

namespace Stage1 { void Run(); }
namespace Stage2 { void Run(); }
namespace Stage3 { void Run(); }
namespace Stage4 { void Run(); }
namespace Stage5 { void Run(); }
namespace Stage6 { void Run(); }
namespace Stage7 { void Run(); }
namespace Stage8 { void Run(); }
