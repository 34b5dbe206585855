// One monotonic millisecond clock behind every clock name the game uses. In headless
// mode the clock is virtual and moves only when the program waits.
#pragma once
#include <cstdint>

namespace pf {

uint64_t millis();  // ms since the layer's first use; usable before main
uint64_t counter();
uint64_t counterFrequency();
void sleepMs(unsigned ms);  // 0 gives up the time slice
// Until the counter reads `dueCounter`: headless jumps the clock there; a real clock sleeps
// to that moment (nothing when it has passed).
void waitUntilCounter(uint64_t dueCounter);
void waitVerticalBlank();
int64_t wallClockSeconds();
struct LocalTime {
    int year, month, day, weekday /*0 = Sunday*/, hour, minute, second;
};
LocalTime localTime();
unsigned timerMinPeriodMs();  // always 1

}  // namespace pf
