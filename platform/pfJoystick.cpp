// Joysticks through SDL's joystick API, read by polling: nothing is queued as events.
#include "pfJoystick.h"

#include <array>
#include <algorithm>
#include <cstdlib>

#include "pfAutomation.h"
#include "pfSdl.h"

namespace pf {
namespace {

constexpr int Slots = 2;
constexpr int DeadZone = 2048;  // either side of the centre, in 0..65535 units

bool started = false;
std::array<SDL_Joystick*, Slots> slots{};
std::array<uint32_t, Slots> serials{};
uint32_t attaches = 0;

bool start()
{
    if (started) return true;
    // The windowed build keeps playing while another program is active.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (headless()) {
        SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
        // SDL's event core would turn SIGINT and SIGTERM into a quit event that a headless
        // run never reads: the signals are left to the program (its own close on them, or
        // their usual effect).
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    SDL_JoystickEventState(SDL_IGNORE);
    started = true;
    return true;
}

bool inUse(SDL_JoystickID id)
{
    for (SDL_Joystick* j : slots)
        if (j && SDL_JoystickInstanceID(j) == id) return true;
    return false;
}

// Reads the devices afresh and keeps the numbering: unplugged ones free their number,
// new ones fill the lowest free numbers in the order SDL lists them.
void refresh()
{
    SDL_JoystickUpdate();
    bool full = true;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (slots[i] && !SDL_JoystickGetAttached(slots[i])) {
            SDL_JoystickClose(slots[i]);
            slots[i] = nullptr;
            serials[i] = 0;
        }
        full = full && slots[i];
    }
    if (full) return;
    const int count = SDL_NumJoysticks();
    for (int device = 0; device < count; ++device) {
        if (headless() && !SDL_JoystickIsVirtual(device)) continue;
        if (inUse(SDL_JoystickGetDeviceInstanceID(device))) continue;
        int free = 0;
        while (free < Slots && slots[size_t(free)]) ++free;
        if (free == Slots) return;
        slots[size_t(free)] = SDL_JoystickOpen(device);
        if (slots[size_t(free)]) serials[size_t(free)] = ++attaches;
    }
}

uint32_t axis(SDL_Joystick* j, int index, bool deadZone)
{
    if (index >= SDL_JoystickNumAxes(j)) return JoyCentre;
    const int value = int(SDL_JoystickGetAxis(j, index)) + 32768;
    if (deadZone && std::abs(value - int(JoyCentre)) <= DeadZone) return JoyCentre;
    return uint32_t(value);
}

}  // namespace

void joystickRescan()
{
    if (start()) refresh();
}

bool readJoystick(int id, bool deadZone, JoyReading& out)
{
    out = JoyReading{};
    if (id < 0 || id >= Slots || !start()) return false;
    refresh();
    SDL_Joystick* j = slots[size_t(id)];
    if (!j) return false;
    out.x = axis(j, 0, deadZone);
    out.y = axis(j, 1, deadZone);
    const int buttons = std::min(SDL_JoystickNumButtons(j), 32);
    for (int b = 0; b < buttons; ++b)
        if (SDL_JoystickGetButton(j, b)) out.buttons |= 1u << b;
    return true;
}

uint32_t joystickSerial(int id) { return id >= 0 && id < Slots ? serials[size_t(id)] : 0; }

void closeJoysticks()
{
    for (SDL_Joystick*& j : slots) {
        if (j) SDL_JoystickClose(j);
        j = nullptr;
    }
    serials = {};
    if (started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    started = false;
}

}  // namespace pf
