// A stop of the whole process in the earlier build, whose loop runs a scene frame on every
// pass without the pacer: the stage goes on where it stopped, and a slow frame still moves by
// its time.
#include "stall_run.h"

namespace {

TEST(ClassicStall, LongStopInCraftWindowKeepsTheStage) { stall::LongStopInCraftWindowKeepsTheStage(ClassicSettings); }

TEST(ClassicStall, SlowFrameMovesItsWholeTime) { stall::SlowFrameMovesItsWholeTime(ClassicSettings); }

}  // namespace
