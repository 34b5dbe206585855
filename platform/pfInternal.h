// Hooks between platform services (not for use above platform/), and the test hooks of the
// headless backend.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pfDisplay.h"
#include "pfWindow.h"

namespace pf::detail {

// The system's words for an error number, for a message.
std::string systemReason(int error);

// The audio mixer registers here; the headless virtual clock calls it whenever virtual
// time moves forward so that exactly the elapsed audio is mixed (44,100 Hz: 735 frames
// per 1/60 s).
using ClockAdvanceHook = void (*)(uint64_t fromNanoseconds, uint64_t toNanoseconds);
void setClockAdvanceHook(ClockAdvanceHook);

// Headless virtual clock, in nanoseconds since the start of the run.
uint64_t virtualNanoseconds();
void advanceVirtualClock(uint64_t toNanoseconds);  // never moves backwards
void resetVirtualClock();                            // tests: back to 0 without calling the hook

// A channel value of `bits` bits (1..8) widened to 8 by repeating its bits, the way a
// display shows it: 5-bit 31 and 6-bit 63 become 255, 16 becomes 132.
int widenBits(uint32_t value, int bits);
// A row of 5-6-5 pixels as XRGB8888 for the window, each channel widened as widenBits does.
void expand565Row(const uint16_t* in, uint32_t* out, int count);
// The window's wait for the vertical blank: when a present that asks for it at counter
// reading `now` goes out, the last one having gone out at `lastBeat` (0: none yet).
uint64_t nextBeat(uint64_t lastBeat, uint64_t now);

// Fault injection (headless tests): every live surface reads as lost until restored; the
// next createSurface returns nullptr; the next lockSurface returns SurfaceLost.
void markAllSurfacesLost();
void failNextSurfaceCreation();
void failNextLock();

// Scripted input: one parsed line of an input script.
struct ScriptedEvent {
    long pass = 0;
    Event event;
};
struct ScriptParse {
    std::vector<ScriptedEvent> events;
    std::vector<int> badLines;  // 1-based numbers of the lines that were not understood
    // The first pass with more than MaxEventsPerPass events (0: none) and how many it has.
    long crowdedPass = 0;
    size_t crowdedPassEvents = 0;
};
// The events come sorted by pass, in file order within a pass.
ScriptParse parseInputScript(std::string_view text);
int keyFromName(std::string_view);  // 0 when unknown
// Replaces the loaded script (tests) with events sorted as parseInputScript sorts them; the
// file of SHOOTER_INPUT is loaded on first use.
void setInputScript(std::vector<ScriptedEvent>);
// Puts an event ahead of everything waiting (a pass's scripted events).
void pushEventFront(const Event&);
// Called by present with the picture just shown (screenshots of chosen passes).
void afterPresent(const Surface* presented);
// Forgets the queue, the key table and the automation's pass state (tests).
void resetEventState();

// Tests: the program folder is `dir` from now on (empty: the executable's again), so a test
// that puts files beside its program puts them in a folder of its own.
void useProgramDir(const std::filesystem::path& dir);

// Single-instance guard: the name of the lock file and socket for an instance name, and
// how many raise requests the holder has received.
std::string instanceKey(std::string_view name);
long raiseRequestsReceived();

// The pointer's confinement in client coordinates, none when it is free (tests).
std::optional<Rect> cursorConfinement();
// Client (logical picture) coordinates to the window's own: the full-screen picture is
// scaled and letterboxed. Unchanged without a renderer.
Point clientToWindow(int x, int y);

// The window system has lost the window's picture (covered and uncovered, its renderer's
// targets or device reset): the last presented picture goes out again at once, refilled
// from the kept copy when the renderer's textures are lost too. Nothing without a window
// or before the display's first present. repaintCount: how many went out (tests).
void repaintWindow(bool texturesLost);
long repaintCount();

// A hang-up, interrupt or termination signal taken (takeEndSignals) and not yet turned into
// a close by a poll: its number; 0 when none waits.
int pendingEndSignal();

// The program is active while its window has the keyboard focus and is shown and not
// minimised, all three together: a window manager may take the focus to a window of its own
// in a way the focus events do not report, or leave it on a minimised window. On every
// change of any of them the window's state comes here; an activity that changed gives
// Activated or Deactivated (true), the same activity nothing (false). A new window starts
// inactive.
struct WindowState {
    bool focused = false, minimized = false, hidden = false;
};
bool activationEvent(const WindowState&, Event& out);
void resetActivation();

// SDL backend: the window's events become ours. Both return false when nothing waits.
bool pollBackendEvent(Event&);
bool waitBackendEvent(int timeoutMs);
// Ends a waitBackendEvent on another thread (any thread may call it).
void wakeBackend();
bool backendWindowOpen();

// Marks every shared library loaded now to stay loaded to the end of the process, whoever
// closes it; the number marked. The sanitizer build calls it once the window's renderer (and
// so the GL driver) is loaded, for the leak check at exit to name the driver's blocks.
int keepLoadedLibraries();

}  // namespace pf::detail
