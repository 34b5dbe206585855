// Twin drops of the bosses of stages 1 to 3: pairs of shots below the boss. Stage 1 moves and
// draws its four parked pools; nothing launches them in these stages.
#pragma once
#include "stages/attacks/AttackPools.h"

namespace TwinDrop {
inline constexpr std::array<AttackPools::IdleKind, 8> Kinds{{
    {"Boss1TwinDrop1", 20, 10}, {"Boss1TwinDrop2", 20, 10}, {"Boss1TwinDrop3", 20, 10},
    {"Boss1TwinDrop4", 20, 10}, {"Boss2TwinDrop1", 20, 10}, {"Boss2TwinDrop2", 20, 10},
    {"Boss3TwinDrop1", 20, 10}, {"Boss3TwinDrop2", 20, 10},
}};
template <int I>
using Member = AttackPools::Idle<Kinds, I, LineShot>;
}  // namespace TwinDrop

using Boss1TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop1")>;
using Boss1TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop2")>;
using Boss1TwinDrop3 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop3")>;
using Boss1TwinDrop4 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss1TwinDrop4")>;
using Boss2TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss2TwinDrop1")>;
using Boss2TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss2TwinDrop2")>;
using Boss3TwinDrop1 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss3TwinDrop1")>;
using Boss3TwinDrop2 = TwinDrop::Member<AttackPools::Find<TwinDrop::Kinds>("Boss3TwinDrop2")>;
