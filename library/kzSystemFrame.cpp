// Frame pacing and frame time. One clock serves the interval test and the frame time.
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSystem.h"
#include "platform/pfClock.h"

namespace kzSystem {

namespace {
struct Pacer {
    int64_t framesPerSecond = 60;
    bool usesCounter = true;
    bool pacingOn = true;
    int64_t interval = 0;   // counter counts (or ms) per frame
    int64_t reference = 0;  // reading of the last due frame
    uint64_t lastDueMs = 0;
} pacer;

int64_t reading() { return pacer.usesCounter ? int64_t(pf::counter()) : int64_t(pf::millis()); }
}  // namespace

FrameTimerObject::FrameTimerObject()
{
    InitFrameTimer(60);
    SetFrameWait(1);
}

int InitFrameTimer(int framesPerSecond)
{
    pacer.framesPerSecond = framesPerSecond;
    const uint64_t frequency = pf::counterFrequency();
    pacer.usesCounter = frequency > 0;
    if (pacer.usesCounter)
        pacer.interval = framesPerSecond > 0 ? int64_t(frequency) / framesPerSecond : 0;
    else
        pacer.interval = framesPerSecond > 0 ? 1000 / framesPerSecond : 0;
    pacer.reference = reading();
    pacer.lastDueMs = pf::millis();
    return 1;
}

int FrameDue()
{
    const int64_t now = reading();
    const int64_t elapsed = now - pacer.reference;
    if (elapsed < 0) pacer.reference = now;  // the clock went back: start again from here
    if (pacer.pacingOn && elapsed < pacer.interval) {
        // Not yet: let the clock reach the due moment (a virtual clock jumps there).
        if (elapsed >= 0 && pacer.usesCounter) pf::waitUntilCounter(uint64_t(pacer.reference + pacer.interval));
        return 0;
    }
    pacer.reference = now;
    const uint64_t ms = pf::millis();
    FrameTime = ms >= pacer.lastDueMs ? FrameSeconds(ms - pacer.lastDueMs) : 0.0f;
    pacer.lastDueMs = ms;
    return 1;
}

uint64_t NextFrameDue()
{
    // Without the counter there is no reading to sleep to: the loop polls as the pacer does.
    if (!pacer.pacingOn || !pacer.usesCounter) return 0;
    const int64_t due = pacer.reference + pacer.interval;
    return due > 0 ? uint64_t(due) : 0;
}

void SetFrameWait(int on)
{
    pacer.pacingOn = on != 0;
    kzDraw::SetVSync(on == 0 ? 1 : 0);
}

void ResetFrameTime()
{
    FrameTime = 0.0f;
    FrameClock = pf::millis();
}

void UpdateFrameTime()
{
    const uint64_t ms = pf::millis();
    FrameTime = ms >= FrameClock ? FrameSeconds(ms - FrameClock) : 0.0f;
    FrameClock = ms;
}

float FrameSeconds(uint64_t ms)
{
    constexpr float FrameInterval = 1.0f / 60.0f;
    return ms > StallMs ? FrameInterval : float(ms) / 1000.0f;
}

void RestartFramePacing()
{
    pacer.reference = reading();
    pacer.lastDueMs = pf::millis();
}

}  // namespace kzSystem
