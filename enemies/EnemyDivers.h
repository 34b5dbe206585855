// The corner divers: the timed formations EnemyW3 (from the top right) and EnemyK21 (from the
// top left), released one member at a time by a spawn clock, and the random-speed divers
// EnemyK19 and EnemyK20 (from the left) and EnemyW1 and EnemyW2 (from the right), whose two
// kinds on each side share one marker pool. Every kind owns five straight-shot pools, slot k
// from member k of the same kind. Spawn of the timed kinds and Hit take a member index; every
// other routine takes one int that it ignores. Members, markers, pools and Hit are declared
// in enemies/EnemyPools.h.
#pragma once

// clang-format off
namespace EnemyW3 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyK21 { void Spawn(int i); void Tick(int); void Move(int); void Draw(int); }
namespace EnemyK19 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyK20 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyW1 { void Spawn(int); void Move(int); void Draw(int); }
namespace EnemyW2 { void Spawn(int); void Move(int); void Draw(int); }

#define DIVER_SHOTS(Kind)                                                        \
    namespace Kind##Shot1 { void Fire(int); void Move(int); void Draw(int); }    \
    namespace Kind##Shot2 { void Fire(int); void Move(int); void Draw(int); }    \
    namespace Kind##Shot3 { void Fire(int); void Move(int); void Draw(int); }    \
    namespace Kind##Shot4 { void Fire(int); void Move(int); void Draw(int); }    \
    namespace Kind##Shot5 { void Fire(int); void Move(int); void Draw(int); }
DIVER_SHOTS(EnemyW3)
DIVER_SHOTS(EnemyK21)
DIVER_SHOTS(EnemyK19)
DIVER_SHOTS(EnemyK20)
DIVER_SHOTS(EnemyW1)
DIVER_SHOTS(EnemyW2)
#undef DIVER_SHOTS
// clang-format on
