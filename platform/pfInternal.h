// Hooks between platform services (not for use above platform/).
#pragma once
#include <cstdint>

namespace pf::detail {

// The audio mixer registers here; the headless virtual clock calls it whenever virtual
// time moves forward so that exactly the elapsed audio is mixed (44,100 Hz: 735 frames
// per 1/60 s).
using ClockAdvanceHook = void (*)(uint64_t fromNanoseconds, uint64_t toNanoseconds);
void setClockAdvanceHook(ClockAdvanceHook);

}  // namespace pf::detail
