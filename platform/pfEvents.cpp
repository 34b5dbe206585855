// The event queue behind pollEvent: our own events (scripted input, posted closes, music
// ends) first, then the window's. The key table follows the events as they are removed.
#include <array>
#include <atomic>
#include <csignal>
#include <mutex>

#include "pfAutomation.h"
#include "pfClock.h"
#include "pfInternal.h"
#include "pfSystem.h"
#include "pfWindow.h"

namespace pf {
namespace {

// A fixed ring; music ends may be pushed from the audio thread, hence the lock. It holds a
// pass's whole script (the script's parse refuses more) with room left for the own events that
// can join it before it is drained: the frame limit's close, a close and quit the game posts,
// a music end, a pointer move.
constexpr size_t OtherOwnEvents = 64;
constexpr size_t Capacity = MaxEventsPerPass + OtherOwnEvents;
struct Queue {
    std::mutex lock;
    std::array<Event, Capacity> ring;
    size_t head = 0, count = 0;
    // A close or quit that found the ring full still arrives, once the ring is drained: a
    // lost one would leave the program running for ever.
    bool closeWaiting = false, quitWaiting = false;
};
Queue& queue()
{
    static Queue q;
    return q;
}
std::array<bool, 256> keysDown{};

// The signal handler (on whichever thread takes the signal) only marks its arrival, by its
// number; the loop's thread turns it into a close, as a window close arrives.
std::atomic<int> endSignalled{0};
static_assert(std::atomic<int>::is_always_lock_free, "set from a signal handler");
void onEndSignal(int signal) { endSignalled = signal; }

void takeEndSignal()
{
    if (endSignalled.exchange(0) != 0) postClose();
}

bool ownWaiting()
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    return q.count != 0 || q.closeWaiting || q.quitWaiting;
}

bool popOwn(Event& e)
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    if (q.count == 0) {
        if (!q.closeWaiting && !q.quitWaiting) return false;
        e = Event{};
        if (q.closeWaiting) {
            e.kind = EventKind::CloseRequested;
            q.closeWaiting = false;
        } else {
            e.kind = EventKind::Quit;
            q.quitWaiting = false;
        }
        return true;
    }
    e = q.ring[q.head];
    q.head = (q.head + 1) % Capacity;
    --q.count;
    return true;
}

// The queue is full (lock held): a close or quit is kept aside, anything else is dropped.
void overflow(Queue& q, const Event& e)
{
    if (e.kind == EventKind::CloseRequested) q.closeWaiting = true;
    if (e.kind == EventKind::Quit) q.quitWaiting = true;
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
    if (q.count == Capacity) {
        overflow(q, e);
    } else {
        q.ring[(q.head + q.count) % Capacity] = e;
        ++q.count;
    }
    // A loop asleep in waitEventUntil wakes for it (a music end comes from the audio thread).
    if (!headless()) detail::wakeBackend();
}

namespace detail {

void pushEventFront(const Event& e)
{
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    if (q.count == Capacity) return overflow(q, e);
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
        q.closeWaiting = q.quitWaiting = false;
    }
    keysDown.fill(false);
    setRunConfig(runConfig());  // also forgets the automation's pass and script state
}

int pendingEndSignal() { return endSignalled.load(); }

}  // namespace detail

void takeEndSignals()
{
    struct sigaction action {};
    action.sa_handler = &onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    // Set before SDL starts its event core, which then leaves these signals to us. A signal
    // the program was started to ignore (nohup, a background job) stays ignored.
    for (int signal : {SIGHUP, SIGINT, SIGTERM}) {
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        if (before.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
}

bool pollEvent(Event& e)
{
    takeEndSignal();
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
        takeEndSignal();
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
        takeEndSignal();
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
