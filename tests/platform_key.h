// A key pressed or let go through the platform, as the message loop takes it in: the
// platform's key state follows it, and `pass` (when given) gets each event the loop yields,
// as the window procedure would.
#pragma once
#include "platform/pfWindow.h"

inline void PlatformKey(int key, bool down, void (*pass)(const pf::Event&) = nullptr)
{
    pf::Event e;
    e.kind = down ? pf::EventKind::KeyDown : pf::EventKind::KeyUp;
    e.key = key;
    pf::pushEvent(e);
    while (pf::pollEvent(e))
        if (pass != nullptr) pass(e);
}
