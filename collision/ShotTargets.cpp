// The target table of the shot pass, in pass order. A new target is one row here; its test
// lives with its hit table.
#include "collision/ShotTargets.h"

#include <array>

#include "collision/BossHits.h"
#include "collision/CraftHits.h"
#include "collision/PooledHits.h"
#include "enemies/EnemyPools.h"

namespace ShotCollision {

// Maps an array number, as Run passes it (n + 1), to its hit-table column. Arrays 2, 3, 7 and 8
// share Slant; in Run's Motion table they are the arrays that step sideways while climbing and
// retire above the field. Example: array 7 gives Slant, array 12 gives Sub.
Column ColumnOf(int array)
{
    switch (array) {
    case 1: return Column::Up;
    case 2: case 3: case 7: case 8: return Column::Slant;
    // Array 4 steps right only, with no vertical sign.
    case 4: return Column::Main;
    // Arrays 5 and 6 step right while rising and falling.
    case 5: case 6: return Column::MainSide;
    // The default covers arrays 9 to 13, and also any number outside 1..13 (0, negatives, 14 and
    // up), so a bad number still lands in a valid column.
    default: return Column::Sub;
    }
}

namespace {

using namespace HitTable;
namespace Craft = CraftHitTable;
namespace Bosses = BossHitTable;

// clang-format off
constexpr std::array TargetTable{
    // The pooled kinds.
    Pooled<EnemyK01::Members, &EnemyK01::Hit, K01>(),
    Pooled<EnemyK02::Members, &EnemyK02::Hit, K02>(),
    Pooled<EnemyK03::Members, &EnemyK03::Hit, K03>(),
    Pooled<EnemyK04::Members, &EnemyK04::Hit, K04>(),
    Pooled<EnemyK05::Members, &EnemyK05::Hit, K05>(),
    Pooled<EnemyK06::Members, &EnemyK06::Hit, K06>(),
    Pooled<EnemyK07::Members, &EnemyK07::Hit, K07>(),
    Pooled<EnemyK08::Members, &EnemyK08::Hit, K08>(),
    Pooled<EnemyK09::Members, &EnemyK09::Hit, K09>(),
    Pooled<EnemyK10::Members, &EnemyK10::Hit, K10>(),
    Pooled<EnemyK11::Members, &EnemyK11::Hit, K11>(),
    Pooled<EnemyK12::Members, &EnemyK12::Hit, K12>(),
    Pooled<EnemyK13::Members, &EnemyK13::Hit, K13>(),
    Pooled<EnemyK14::Members, &EnemyK14::Hit, K14>(),
    Pooled<EnemyK15::Members, &EnemyK15::Hit, K15>(),
    Pooled<EnemyK16::Members, &EnemyK16::Hit, K16>(),
    Pooled<EnemyK17::Members, &EnemyK17::Hit, K17>(),
    Pooled<EnemyK18::Members, &EnemyK18::Hit, K18>(),
    Pooled<EnemyK19::Members, &EnemyK19::Hit, K19>(),
    Pooled<EnemyK20::Members, &EnemyK20::Hit, K20>(),
    Pooled<EnemyK21::Members, &EnemyK21::Hit, K21>(),
    Pooled<EnemyW1::Members, &EnemyW1::Hit, W1>(),
    Pooled<EnemyW2::Members, &EnemyW2::Hit, W2>(),
    Pooled<EnemyW3::Members, &EnemyW3::Hit, W3>(),
    Pooled<EnemyZ1::Members, &EnemyZ1::Hit, Z1>(),
    Pooled<EnemyZ2::Members, &EnemyZ2::Hit, Z2>(),
    Pooled<EnemyZ3::Members, &EnemyZ3::Hit, Z3>(),
    Pooled<EnemyZ4::Members, &EnemyZ4::Hit, Z4>(),
    Pooled<EnemyS1::Members, &EnemyS1::Hit, S1>(),
    Pooled<EnemyS2::Members, &EnemyS2::Hit, S2>(),
    Pooled<EnemyS3::Members, &EnemyS3::Hit, S3>(),
    Pooled<EnemyS4::Members, &EnemyS4::Hit, S4>(),
    Pooled<EnemyM1::Members, &EnemyM1::Hit, M1>(),
    Pooled<EnemyM2::Members, &EnemyM2::Hit, M2>(),
    Pooled<EnemyM3::Members, &EnemyM3::Hit, M3>(),
    Pooled<EnemyM4::Members, &EnemyM4::Hit, M4>(),
    // The large craft.
    Damaged<CraftL1::Record, &CraftL1::Hit, Craft::L1>(),
    Damaged<CraftL2::Record, &CraftL2::Hit, Craft::L2>(),
    Damaged<CraftL3::Record, &CraftL3::Hit, Craft::L3>(),
    Damaged<CraftL4::Record, &CraftL4::Hit, Craft::L4>(),
    Damaged<CraftL5::Record, &CraftL5::Hit, Craft::L5>(),
    Damaged<CraftL6::Record, &CraftL6::Hit, Craft::L6>(),
    Damaged<CraftL7::Record, &CraftL7::Hit, Craft::L7>(),
    Damaged<CraftL8::Record, &CraftL8::Hit, Craft::L8>(),
    Damaged<CraftL9::Record, &CraftL9::Hit, Craft::L9>(),
    Damaged<CraftB1::Record, &CraftB1::Hit, Craft::B1>(),
    Damaged<CraftB2::Record, &CraftB2::Hit, Craft::B2>(),
    Damaged<CraftB3::Record, &CraftB3::Hit, Craft::B3>(),
    // The bosses of stages 1 to 8.
    BossDamaged<1, &Boss1::Hit, Bosses::B1>(),
    BossDamaged<2, &Boss2::Hit, Bosses::B2>(),
    BossDamaged<3, &Boss3::Hit, Bosses::B3>(),
    BossDamaged<4, &Boss4::Hit, Bosses::B4>(),
    BossDamaged<5, &Boss5::Hit, Bosses::B5>(),
    BossDamaged<6, &Boss6::Hit, Bosses::B6>(),
    BossDamaged<7, &Boss7::Hit, Bosses::B7>(),
    BossDamaged<8, &Boss8::Hit, Bosses::B8>(),
};
// clang-format on

}  // namespace

// The span views a table with static storage, so callers may keep it. Its 56 rows come in a fixed
// order: 36 pooled kinds, then 12 large craft (L1 to L9, B1 to B3), then the 8 bosses. A shot that
// a pooled kind uses up is still tested at its place against the craft and the bosses that follow
// in the same pass. A new row changes only this table, not Run.
std::span<const Target> Targets() { return TargetTable; }

}  // namespace ShotCollision
