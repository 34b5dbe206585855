// Twin drops: a pool of 20 LineShot slots that leave the boss in pairs (pair p is slots 2p,
// the left shot, and 2p + 1). The timers launch pair p at its key; Fire places both shots of
// the pair side by side at the pair offsets and the launched slot at the height offset; Move
// spreads the pairs where the kind does, lets the shots fall (the stage-3 kinds fly left),
// parks them at the bound or under a bomb and downs the ship on contact; Draw blits every slot.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "enemies/EnemyReset.h"
#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "stages/attacks/AttackPools.h"

namespace TwinDrop {

enum class Spread {
    None,
    Parity,  // every even slot left, every odd slot right, once a call
    Pair,    // each pair's left shot left and right shot right, twice a call
};

using Box = EnemyShared::ContactBox;
inline constexpr Box BoxA{0, 20, 0, 20};
inline constexpr Box BoxB{10, 30, 20, 30};
inline constexpr Box BoxC{-10, 30, 0, 30};

struct Rect {
    int left, top, right, bottom;
};

struct Kind {
    std::string_view name;
    int stage;
    const int* image;
    Rect even, odd;   // source rectangles of the left and right shots
    float l, r, h;    // the pair's two offsets across, the launched slot's offset along
    bool fliesLeft;   // falling kinds: pair across x, launch along y; flying left: the other way
    float speed;      // fall (or flight to the left), px/s
    Spread spread;
    float spreadRate;  // px/s per step
    int cycle;
    std::array<int, 10> keys;
    Box box;
};

inline constexpr int Slots = 20;

inline constexpr Rect Bomb{120, 0, 160, 40}, BombLeft{80, 0, 120, 40}, BombRight{160, 0, 200, 40};
inline constexpr Rect Drop{0, 0, 20, 20}, Blaze{0, 120, 40, 160};
// Pairs 8 and 9 of the cycle-150 kinds keep the keys 150 and 160, which timers wrapping at
// 150 never meet: those slots never fly.
inline constexpr std::array<int, 10> Keys150{10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
inline constexpr std::array<int, 10> Keys140{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

using enum Spread;
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, sheet, left and right rectangles, L, R, H, flies left, speed, spread, rate, W, keys, box
    Kind{"Boss1TwinDrop1", 1, &ImgBombPair, Bomb, Bomb, 120, 280, 130, false, 280, None, 0, 150, Keys150, BoxA},
    Kind{"Boss1TwinDrop2", 1, &ImgBombPair, BombLeft, BombRight, 120, 280, 130, false, 250, Parity, 120, 150, Keys150, BoxA},
    Kind{"Boss1TwinDrop3", 1, &ImgDropShot, Drop, Drop, 110, 310, 170, false, 200, None, 0, 140, Keys140, BoxB},
    Kind{"Boss1TwinDrop4", 1, &ImgDropShot, Drop, Drop, 75, 345, 150, false, 200, None, 0, 140, Keys140, BoxB},
    Kind{"Boss2TwinDrop1", 2, &ImgBombPair, Bomb, Bomb, 60, 340, 180, false, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss2TwinDrop2", 2, &ImgBombPair, Bomb, Bomb, 30, 370, 160, false, 200, None, 0, 140, Keys140, BoxC},
    // Flying left: the pair one above the other at boss y + L and + R, ahead of the boss at
    // boss x + H; they retire past x -40.
    Kind{"Boss3TwinDrop1", 3, &ImgBLZBS2_7, Blaze, Blaze, 90, 135, 80, true, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss3TwinDrop2", 3, &ImgBLZBS2_7, Blaze, Blaze, 30, 230, 150, true, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss4TwinDrop1", 4, &ImgBombPair, Bomb, Bomb, 120, 280, 200, false, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss4TwinDrop2", 4, &ImgBombPair, Bomb, Bomb, 100, 300, 180, false, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss4TwinDrop3", 4, &ImgBombPair, Bomb, Bomb, 80, 320, 180, false, 200, Pair, 10, 140, Keys140, BoxC},
    Kind{"Boss6TwinDrop1", 6, &ImgBombPair, Bomb, Bomb, 110, 310, 200, false, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss6TwinDrop2", 6, &ImgBombPair, Bomb, Bomb, 70, 350, 180, false, 200, None, 0, 140, Keys140, BoxC},
    Kind{"Boss7TwinDrop1", 7, &ImgBombPair, Bomb, Bomb, 150, 310, 130, false, 280, None, 0, 150, Keys150, BoxA},
    Kind{"Boss7TwinDrop2", 7, &ImgBombPair, BombLeft, BombRight, 150, 310, 130, false, 250, Parity, 120, 150, Keys150, BoxA},
};
// clang-format on

using Pool = std::array<LineShot, Slots>;
void Tick(const Kind& k, Pool& pool);
void Fire(const Kind& k, Pool& pool, int slot, int pairFirst);
void Move(const Kind& k, Pool& pool);
void Draw(const Kind& k, Pool& pool);

template <int I>
struct Member {
    static constexpr const Kind& K = Kinds[I];
    static inline Pool Slots{};
    static void Tick(int) { TwinDrop::Tick(K, Slots); }
    static void Fire(int slot, int pairFirst) { TwinDrop::Fire(K, Slots, slot, pairFirst); }
    static void Move(int) { TwinDrop::Move(K, Slots); }
    static void Draw(int) { TwinDrop::Draw(K, Slots); }
    static void Reset() { EnemyReset::Shots(Slots, 10); }
    static std::span<const Pools::View> Views() { return AttackPools::ViewsOf<Member>(); }
};

}  // namespace TwinDrop

using Boss1TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop1")>;
using Boss1TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop2")>;
using Boss1TwinDrop3 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop3")>;
using Boss1TwinDrop4 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop4")>;
using Boss2TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss2TwinDrop1")>;
using Boss2TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss2TwinDrop2")>;
using Boss3TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss3TwinDrop1")>;
using Boss3TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss3TwinDrop2")>;
using Boss4TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss4TwinDrop1")>;
using Boss4TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss4TwinDrop2")>;
using Boss4TwinDrop3 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss4TwinDrop3")>;
using Boss6TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss6TwinDrop1")>;
using Boss6TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss6TwinDrop2")>;
using Boss7TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss7TwinDrop1")>;
using Boss7TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss7TwinDrop2")>;
