// Three-way and seven-way fans of the bosses of stages 1 and 2. No stage script launches
// them; stages 1 and 2 move and draw their parked pools.
#pragma once
#include "stages/attacks/AttackPools.h"

namespace ThreeWayFan {
inline constexpr std::array<AttackPools::IdleKind, 6> Kinds{{
    {"Boss1ThreeWayFan1", 30, 10},
    {"Boss1ThreeWayFan2", 30, 10},
    {"Boss2ThreeWayFan1", 30, 10},
    {"Boss2ThreeWayFan2", 30, 10},
    {"Boss1SevenWayFan1", 35, 10},
    {"Boss2SevenWayFan1", 35, 0},
}};
template <int I>
using Member = AttackPools::Idle<Kinds, I, LineShot>;
}  // namespace ThreeWayFan

using Boss1ThreeWayFan1 = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>("Boss1ThreeWayFan1")>;
using Boss1ThreeWayFan2 = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>("Boss1ThreeWayFan2")>;
using Boss2ThreeWayFan1 = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>("Boss2ThreeWayFan1")>;
using Boss2ThreeWayFan2 = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>("Boss2ThreeWayFan2")>;
using Boss1SevenWayFan1 = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>("Boss1SevenWayFan1")>;
using Boss2SevenWayFan1 = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>("Boss2SevenWayFan1")>;
