// Chain shots: five links fired together from one muzzle at the ship, on one heading at 260,
// 280, 300, 320 and 340 px/s, so that they string out like a chain. The stage-1 kinds draw
// each link as an animated sprite and retire the links one by one; the stage-2 kinds draw the
// chain as four flickering line segments, a lightning bolt, and retire all five together when
// link 0 (the slowest) leaves its area. Only the earlier build's stage 2 fires them.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "enemies/EnemyReset.h"
#include "stages/attacks/AttackPools.h"

namespace ChainShot {

enum class Style {
    Sprites,    // links drawn from the seven-cell sheet, each retired by itself
    Lightning,  // segments between the links, the chain retired by link 0
};

struct Kind {
    std::string_view name;
    int stage;
    float mx, my;  // muzzle offset from the boss
    float aim;     // added to both coordinates of the ship's corner
    Style style;
};

inline constexpr int Links = 5;

using enum Style;
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, muzzle, aim offset, drawn as
    Kind{"Boss1ChainShot1", 1, 90, 100, 22, Sprites},
    Kind{"Boss1ChainShot2", 1, 330, 100, 22, Sprites},
    Kind{"Boss2ChainShot1", 2, 194, 44, 24, Lightning},
    Kind{"Boss2ChainShot2", 2, 194, 244, 24, Lightning},
};
// clang-format on

using Pool = std::array<AimedShot, Links>;
void Fire(const Kind& k, Pool& pool);
void Move(const Kind& k, Pool& pool);
void Draw(const Kind& k, Pool& pool);

template <int I>
struct Member {
    static constexpr const Kind& K = Kinds[I];
    static inline Pool Slots{};
    static void Fire(int) { ChainShot::Fire(K, Slots); }
    static void Move(int) { ChainShot::Move(K, Slots); }
    static void Draw(int) { ChainShot::Draw(K, Slots); }
    static void Reset() { EnemyReset::Shots(Slots, 10); }
    static std::span<const Pools::View> Views() { return AttackPools::ViewsOf<Member>(); }
};

// The earlier build's stage-2 window fires both stage-2 chains; the other builds never do.
void EarlierStage2(int);

}  // namespace ChainShot

using Boss1ChainShot1 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss1ChainShot1")>;
using Boss1ChainShot2 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss1ChainShot2")>;
using Boss2ChainShot1 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss2ChainShot1")>;
using Boss2ChainShot2 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss2ChainShot2")>;
