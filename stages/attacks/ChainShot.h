// Chain shots of the bosses of stages 1 and 2: five links on one heading at five speeds.
// Stages 1 and 2 move and draw their parked pools; nothing fires them in the main builds.
#pragma once
#include "stages/attacks/AttackPools.h"

namespace ChainShot {
inline constexpr std::array<AttackPools::IdleKind, 4> Kinds{{
    {"Boss1ChainShot1", 5, 10}, {"Boss1ChainShot2", 5, 10},
    {"Boss2ChainShot1", 5, 10}, {"Boss2ChainShot2", 5, 10},
}};
template <int I>
using Member = AttackPools::Idle<Kinds, I, AimedShot>;
}  // namespace ChainShot

using Boss1ChainShot1 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss1ChainShot1")>;
using Boss1ChainShot2 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss1ChainShot2")>;
using Boss2ChainShot1 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss2ChainShot1")>;
using Boss2ChainShot2 = ChainShot::Member<AttackPools::Find<ChainShot::Kinds>("Boss2ChainShot2")>;
