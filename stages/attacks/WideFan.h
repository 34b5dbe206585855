// Wide fans of the bosses of stages 6 and 7, rows of the fan mechanism: ten volleys of five
// placed whole at each launch in a row 22 px apart bent into a V (the middle shot lowest);
// only the two outer shots spread while all five fall at 180 px/s.
#pragma once
#include "stages/attacks/FiveWayFan.h"

namespace WideFan {

using FiveWayFan::Kind;

// Muzzle dx of the middle shot; r the outer shots' rate per pass.
constexpr Kind Wide(std::string_view name, int stage, float dx, float r)
{
    using namespace FiveWayFan;
    return {name, stage, 50, 5, Axis::X, dx, true, {-44, -22, 0, 22, 44}, {50, 73, 80, 73, 50}, Axis::X,
            {-r, 0, 0, 0, r}, 0, 180, 150, Every(10), Retire::BelowField, true, SmallBox, DropShot};
}

// clang-format off
inline constexpr std::array Kinds{
    // name, stage, muzzle dx, outer spread rate per pass
    Wide("Boss6WideFan1", 6, 120, 40),
    Wide("Boss6WideFan2", 6, 320, 20),
    Wide("Boss7WideFan1", 7, 120, 20),
    Wide("Boss7WideFan2", 7, 360, 20),
};
// clang-format on

template <int I>
using Member = FiveWayFan::Member<Kinds, I>;

}  // namespace WideFan

using Boss6WideFan1 = WideFan::Member<AttackPools::Find<WideFan::Kinds>("Boss6WideFan1")>;
using Boss6WideFan2 = WideFan::Member<AttackPools::Find<WideFan::Kinds>("Boss6WideFan2")>;
using Boss7WideFan1 = WideFan::Member<AttackPools::Find<WideFan::Kinds>("Boss7WideFan1")>;
using Boss7WideFan2 = WideFan::Member<AttackPools::Find<WideFan::Kinds>("Boss7WideFan2")>;
