// One monotonic millisecond clock behind every clock name the game uses. In headless
// mode the clock is virtual and moves only when the program waits.
#pragma once
#include <cstdint>

namespace pf {

uint64_t millis();  // ms since the layer's first use; usable before main
uint64_t counter();
uint64_t counterFrequency();
void sleepMs(unsigned ms);  // 0 gives up the time slice
// Called by an idle pass that found its frame not yet due: headless jumps the clock to
// `dueCounter`; a real clock sleeps about 1 ms when more than 3 ms remain.
void waitUntilCounter(uint64_t dueCounter);
void waitVerticalBlank();
int64_t wallClockSeconds();
struct LocalTime {
    int year, month, day, weekday /*0 = Sunday*/, hour, minute, second;
};
LocalTime localTime();
unsigned timerMinPeriodMs();  // always 1

}  // namespace pf
