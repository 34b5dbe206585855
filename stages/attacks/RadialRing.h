// Radial rings of the bosses of stages 2 and 3: elements released one after another around
// the boss. Stages 2 and 3 move and draw their parked pools; nothing launches them. The
// earlier build has no rings: their pools stay parked there without drawing phases.
#pragma once
#include "stages/attacks/AttackPools.h"

namespace RadialRing {
inline constexpr std::array<AttackPools::IdleKind, 5> Kinds{{
    {"Boss2RadialRing1", 36, 7, true}, {"Boss2RadialRing2", 72, 7, true},
    {"Boss3RadialRing1", 36, 7, true}, {"Boss3RadialRing2", 72, 7, true},
    {"Boss3RadialRing3", 108, 7, true},
}};
// Each kind's step counter, cleared by the stage reset.
template <int I>
struct Member : AttackPools::Idle<Kinds, I, VolleyShot> {
    static inline int Step = 0;
    static void Reset()
    {
        AttackPools::Idle<Kinds, I, VolleyShot>::Reset();
        Step = 0;
    }
};
}  // namespace RadialRing

using Boss2RadialRing1 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss2RadialRing1")>;
using Boss2RadialRing2 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss2RadialRing2")>;
using Boss3RadialRing1 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss3RadialRing1")>;
using Boss3RadialRing2 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss3RadialRing2")>;
using Boss3RadialRing3 = RadialRing::Member<AttackPools::Find<RadialRing::Kinds>("Boss3RadialRing3")>;
