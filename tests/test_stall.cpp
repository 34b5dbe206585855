// A stop of the whole process (Ctrl+Z, a suspended machine, a debugger) in the two main
// builds: the stage goes on where it stopped, and a slow frame still moves by its time.
#include "stall_run.h"

namespace {

struct Case {
    const char* name;
    const BuildSettings* build;
};
const Case Cases[] = {{"windowed", &WindowedSettings}, {"full_screen", &FullScreenSettings}};

class Stall : public ::testing::TestWithParam<Case> {};

TEST_P(Stall, LongStopInCraftWindowKeepsTheStage) { stall::LongStopInCraftWindowKeepsTheStage(*GetParam().build); }

TEST_P(Stall, SlowFrameMovesItsWholeTime) { stall::SlowFrameMovesItsWholeTime(*GetParam().build); }

INSTANTIATE_TEST_SUITE_P(Builds, Stall, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
