// The event queue behind pollEvent: our own events (scripted input, posted closes, music
// ends) first, then the window's. The key table follows the events as they are removed.
#include <array>
#include <mutex>

#include "pfAutomation.h"
#include "pfClock.h"
#include "pfInternal.h"
#include "pfSystem.h"
#include "pfWindow.h"

namespace pf {
namespace {

// A fixed ring; music ends may be pushed from the audio thread, hence the lock.
constexpr size_t Capacity = 1024;
struct Queue {
    std::mutex lock;
    std::array<Event, Capacity> ring;
    size_t head = 0, count = 0;
};
Queue& queue()
{
    static Queue q;
    return q;
}
std::array<bool, 256> keysDown{};

bool ownWaiting()
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    return q.count != 0;
}

bool popOwn(Event& e)
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    if (q.count == 0) return false;
    e = q.ring[q.head];
    q.head = (q.head + 1) % Capacity;
    --q.count;
    return true;
}

void track(const Event& e)
{
    if (e.key <= 0 || e.key >= int(keysDown.size())) return;
    if (e.kind == EventKind::KeyDown) keysDown[size_t(e.key)] = true;
    if (e.kind == EventKind::KeyUp) keysDown[size_t(e.key)] = false;
}

}  // namespace

void pushEvent(const Event& e)
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    if (q.count == Capacity) return;  // a flooded queue drops the newest
    q.ring[(q.head + q.count) % Capacity] = e;
    ++q.count;
    // A loop asleep in waitEventUntil wakes for it (a music end comes from the audio thread).
    if (!headless()) detail::wakeBackend();
}

namespace detail {

void pushEventFront(const Event& e)
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    if (q.count == Capacity) return;
    q.head = (q.head + Capacity - 1) % Capacity;
    q.ring[q.head] = e;
    ++q.count;
}

void resetEventState()
{
    {
        Queue& q = queue();
        std::lock_guard guard(q.lock);
        q.head = q.count = 0;
    }
    keysDown.fill(false);
    setRunConfig(runConfig());  // also forgets the automation's pass and script state
}

}  // namespace detail

bool pollEvent(Event& e)
{
    pollInstanceRequests();
    if (popOwn(e) || (!headless() && detail::pollBackendEvent(e))) {
        track(e);
        return true;
    }
    return false;
}

void waitEvent()
{
    if (headless()) return;  // nothing can arrive from outside; the caller polls again
    for (;;) {
        pollInstanceRequests();
        if (ownWaiting()) return;
        if (!detail::backendWindowOpen()) return;
        detail::waitBackendEvent(20);
        Event e;
        if (detail::pollBackendEvent(e)) {
            // Keep it for the caller's next poll.
            pushEvent(e);
            return;
        }
    }
}

bool waitEventUntil(uint64_t dueCounter)
{
    constexpr uint64_t NsPerMs = 1'000'000;
    for (;;) {
        if (ownWaiting()) return true;
        // Headless: nothing arrives from outside, and the idle pass moves the virtual clock.
        if (headless()) return false;
        const uint64_t now = counter();
        if (now >= dueCounter) return false;
        const uint64_t left = dueCounter - now;
        // The window's wait counts whole milliseconds and may end up to one early: it takes
        // all but the last one or two, and a sleep to the moment itself takes the rest.
        if (left < 2 * NsPerMs || !detail::backendWindowOpen()) {
            waitUntilCounter(dueCounter);
            return false;
        }
        if (detail::waitBackendEvent(int(left / NsPerMs) - 1)) return true;
    }
}

void postClose()
{
    Event e;
    e.kind = EventKind::CloseRequested;
    pushEvent(e);
}

void postQuit()
{
    Event e;
    e.kind = EventKind::Quit;
    pushEvent(e);
}

bool keyDown(int key) { return key > 0 && key < int(keysDown.size()) && keysDown[size_t(key)]; }

}  // namespace pf
