// One monotonic clock. Real runs read CLOCK_MONOTONIC; headless runs keep a virtual
// nanosecond count that moves only when the program waits, so a run times like an ideal
// machine and repeats exactly.
#include "pfClock.h"

#include <atomic>
#include <ctime>

#include "pfAutomation.h"
#include "pfInternal.h"

namespace pf {
namespace {

constexpr uint64_t NsPerSecond = 1'000'000'000;
constexpr uint64_t NsPerMs = 1'000'000;
constexpr uint64_t VBlankRate = 60;

uint64_t monotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return uint64_t(ts.tv_sec) * NsPerSecond + uint64_t(ts.tv_nsec);
}

// The first use fixes the origin; a function-local static so it works before main.
uint64_t realOrigin()
{
    static const uint64_t origin = monotonicNs();
    return origin;
}

std::atomic<uint64_t> virtualNs{0};
std::atomic<detail::ClockAdvanceHook> advanceHook{nullptr};

uint64_t nowNs() { return headless() ? virtualNs.load() : monotonicNs() - realOrigin(); }

void sleepRealNs(uint64_t ns)
{
    timespec ts{time_t(ns / NsPerSecond), long(ns % NsPerSecond)};
    while (nanosleep(&ts, &ts) != 0) {
    }
}

// Waits to a moment of our clock rather than for a length of time, so the wake-up does not
// drift by the time spent getting here. The system wakes a sleeper some tens of
// microseconds late, and a frame that starts late moves every later one (the pacer does not
// make lateness up), so the sleep ends a little early and a short spin reads the clock
// to the moment itself.
void waitUntilRealNs(uint64_t ns)
{
    constexpr uint64_t SpinNs = 100'000;
    if (ns > SpinNs) {
        const uint64_t at = realOrigin() + ns - SpinNs;
        const timespec ts{time_t(at / NsPerSecond), long(at % NsPerSecond)};
        // A signal does not cut it short.
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) != 0) {
        }
    }
    while (monotonicNs() - realOrigin() < ns) {
    }
}

// The start of the next 1/60 s after `ns` (strictly later, so a wait always moves).
uint64_t nextVBlank(uint64_t ns)
{
    uint64_t k = ns * VBlankRate / NsPerSecond;
    uint64_t due = (k + 1) * NsPerSecond / VBlankRate;
    while (due <= ns) due = (++k + 1) * NsPerSecond / VBlankRate;
    return due;
}

}  // namespace

namespace detail {

void setClockAdvanceHook(ClockAdvanceHook hook) { advanceHook.store(hook); }

uint64_t virtualNanoseconds() { return virtualNs.load(); }

void advanceVirtualClock(uint64_t to)
{
    uint64_t from = virtualNs.load();
    if (to <= from) return;
    virtualNs.store(to);
    if (auto hook = advanceHook.load()) hook(from, to);
}

void resetVirtualClock() { virtualNs.store(0); }

}  // namespace detail

uint64_t millis()
{
    realOrigin();
    return nowNs() / NsPerMs;
}

uint64_t counter() { return nowNs(); }

uint64_t counterFrequency() { return NsPerSecond; }

void sleepMs(unsigned ms)
{
    if (headless()) {
        detail::advanceVirtualClock(virtualNs.load() + uint64_t(ms) * NsPerMs);
        return;
    }
    if (ms == 0) {
        sched_yield();
        return;
    }
    sleepRealNs(uint64_t(ms) * NsPerMs);
}

void waitUntilCounter(uint64_t due)
{
    if (headless()) {
        detail::advanceVirtualClock(due);
        return;
    }
    if (due > nowNs()) waitUntilRealNs(due);
}

void waitVerticalBlank()
{
    const uint64_t due = nextVBlank(nowNs());
    if (headless())
        detail::advanceVirtualClock(due);
    else
        waitUntilRealNs(due);
}

int64_t wallClockSeconds()
{
    if (headless()) return int64_t(timeSeed()) + int64_t(virtualNs.load() / NsPerSecond);
    return int64_t(time(nullptr));
}

LocalTime localTime()
{
    time_t t = time_t(wallClockSeconds());
    tm parts{};
    // Headless runs read the same calendar whatever the machine's time zone.
    if (headless())
        gmtime_r(&t, &parts);
    else
        localtime_r(&t, &parts);
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_wday,
            parts.tm_hour,        parts.tm_min,     parts.tm_sec};
}

unsigned timerMinPeriodMs() { return 1; }

}  // namespace pf
