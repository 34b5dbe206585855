// Drop clusters of the bosses of stages 1 to 3: two to four small shots released together.
// Stage 1 moves and draws its three parked pools; nothing fires them in these stages.
#pragma once
#include "stages/attacks/AttackPools.h"

namespace DropCluster {
inline constexpr std::array<AttackPools::IdleKind, 15> Kinds{{
    {"Boss1DropCluster1", 2, 10}, {"Boss1DropCluster2", 3, 10}, {"Boss1DropCluster3", 4, 10},
    {"Boss2DropCluster1", 2, 10}, {"Boss2DropCluster2", 3, 10}, {"Boss2DropCluster3", 3, 10},
    {"Boss2DropCluster4", 3, 10}, {"Boss2DropCluster5", 4, 10},
    {"Boss3DropCluster1", 2, 10}, {"Boss3DropCluster2", 3, 10}, {"Boss3DropCluster3", 3, 10},
    {"Boss3DropCluster4", 3, 10}, {"Boss3DropCluster5", 3, 10}, {"Boss3DropCluster6", 3, 10},
    {"Boss3DropCluster7", 4, 10},
}};
template <int I>
using Member = AttackPools::Idle<Kinds, I, LineShot>;
}  // namespace DropCluster

using Boss1DropCluster1 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss1DropCluster1")>;
using Boss1DropCluster2 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss1DropCluster2")>;
using Boss1DropCluster3 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss1DropCluster3")>;
using Boss2DropCluster1 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss2DropCluster1")>;
using Boss2DropCluster2 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss2DropCluster2")>;
using Boss2DropCluster3 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss2DropCluster3")>;
using Boss2DropCluster4 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss2DropCluster4")>;
using Boss2DropCluster5 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss2DropCluster5")>;
using Boss3DropCluster1 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster1")>;
using Boss3DropCluster2 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster2")>;
using Boss3DropCluster3 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster3")>;
using Boss3DropCluster4 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster4")>;
using Boss3DropCluster5 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster5")>;
using Boss3DropCluster6 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster6")>;
using Boss3DropCluster7 = DropCluster::Member<AttackPools::Find<DropCluster::Kinds>("Boss3DropCluster7")>;
