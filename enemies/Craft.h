// The routines of the large craft and their weapons. The records and pools are in
// EnemyPools.h under the same names; the stage scripts call these in the order of their
// frame: a craft's Move then Draw every frame, Spawn and the weapons' Tick inside windows,
// the weapons' Move then Draw near the end of the frame. The craft's own routines take no
// argument; the int of a weapon routine is ignored unless it is a slot number.
#pragma once
#include "enemies/EnemyPools.h"

// Uses of a CraftSlot's eight counters.
namespace CraftCounter {
inline constexpr int TriBoltClock = 0;    // CraftL5TriBolt1's volley clock
inline constexpr int Window = 1;          // window counter of L5, B1..B3 (the stage scripts')
inline constexpr int ZigzagClock1 = 2;    // CraftL5ZigzagBolt1's volley clock
inline constexpr int ZigzagClock2 = 4;    // CraftL5ZigzagBolt2's volley clock
inline constexpr int B1TriBoltClock = 5;
inline constexpr int B2TriBoltClock = 6;
inline constexpr int B3TriBoltClock = 7;
}  // namespace CraftCounter

// Single large craft that cross the field and die at their first hit.
namespace CraftL1 { void Spawn(); void Move(); void Draw(); }
namespace CraftL2 { void Spawn(); void Move(); void Draw(); }
namespace CraftL3 { void Spawn(); void Move(); void Draw(); }

// Their weapon pools, each launched by its own volley clock (Tick).
#define CRAFT_FAN_POOL(Name)                                                                  \
    namespace Name {                                                                          \
    void Tick(int);                                                                           \
    void Fire(int slot, int first);                                                           \
    void Move(int);                                                                           \
    void Draw(int);                                                                           \
    }
CRAFT_FAN_POOL(CraftL1AimedVolley1)
CRAFT_FAN_POOL(CraftL2AimedVolley1)
CRAFT_FAN_POOL(CraftL2AimedVolley2)
CRAFT_FAN_POOL(CraftL2AimedVolley3)
CRAFT_FAN_POOL(CraftL3AimedVolley1)
CRAFT_FAN_POOL(CraftL2TwinDrop1)
CRAFT_FAN_POOL(CraftL2TwinDrop2)
CRAFT_FAN_POOL(CraftL3TwinDrop1)
CRAFT_FAN_POOL(CraftL3TwinDrop2)
#undef CRAFT_FAN_POOL
namespace CraftL3AimedVolley2 { void Tick(int); void Fire(int slot); void Move(int); void Draw(int); }

// The craft of the shared frame.
namespace CraftL4 { void Spawn(); void Move(); void Draw(); }
namespace CraftL5 { void Spawn(); void Move(); void Draw(); }
namespace CraftL6 { void Spawn(); void Move(); void Draw(); }
namespace CraftL7 { void Spawn(); void Move(); void Draw(); }
namespace CraftL8 { void Spawn(); void Move(); void Draw(); }
namespace CraftL9 { void Spawn(); void Move(); void Draw(); }
namespace CraftB1 { void Spawn(); void Move(); void Draw(); }
namespace CraftB2 { void Spawn(); void Move(); void Draw(); }
namespace CraftB3 { void Spawn(); void Move(); void Draw(); }

// Lasers: Fire launches once while free, Draw grows the beam and tests the ship, Move flies it.
#define CRAFT_LASER(Name)                                                                     \
    namespace Name {                                                                          \
    void Fire();                                                                              \
    void Draw();                                                                              \
    void Move();                                                                              \
    }
CRAFT_LASER(CraftL3Laser1)
CRAFT_LASER(CraftL4Laser1)
CRAFT_LASER(CraftL6Laser1)
CRAFT_LASER(CraftL6Laser2)
CRAFT_LASER(CraftL7Laser1)
CRAFT_LASER(CraftL7Laser2)
CRAFT_LASER(CraftL8Laser1)
CRAFT_LASER(CraftL8Laser2)
#undef CRAFT_LASER

// Drop formations: Fire activates every free slot and snaps the formation onto the craft.
#define CRAFT_DROPS(Name)                                                                     \
    namespace Name {                                                                          \
    void Fire(int);                                                                           \
    void Draw(int);                                                                           \
    void Move(int);                                                                           \
    }
CRAFT_DROPS(CraftL4Shot1)
CRAFT_DROPS(CraftL5Shot1)
CRAFT_DROPS(CraftL6Shot1)
CRAFT_DROPS(CraftL7Shot1)
CRAFT_DROPS(CraftL8Shot1)
CRAFT_DROPS(CraftL9Shot1)
#undef CRAFT_DROPS

// Bolt streams: Tick runs the volley clock (slots 1 to 12, one every four ticks), Fire(k)
// launches slot k where it is free.
#define CRAFT_BOLTS(Name)                                                                     \
    namespace Name {                                                                          \
    void Tick();                                                                              \
    void Fire(int slot);                                                                      \
    void Draw(int);                                                                           \
    void Move();                                                                              \
    }
CRAFT_BOLTS(CraftL5TriBolt1)
CRAFT_BOLTS(CraftB1TriBolt1)
CRAFT_BOLTS(CraftB2TriBolt1)
CRAFT_BOLTS(CraftB3TriBolt1)
CRAFT_BOLTS(CraftL5ZigzagBolt1)
CRAFT_BOLTS(CraftL5ZigzagBolt2)
#undef CRAFT_BOLTS
