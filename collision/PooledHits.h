// The pooled kinds as targets of the shot pass: per kind the members tested and the entry
// line, per kind and column the hit box and the points. A hit calls the kind's Hit with the
// member's slot, then scores; the shot flies on.
#pragma once
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "collision/ShotTargets.h"
#include "game/ScoreRule.h"

namespace ShotCollision {

struct HitCell {
    HitBox box;
    int award;  // points for AddScore
    bool tested = true;
    bool direct = false;  // added to the score as it stands, without the bomb-stock bonus
};
// A cell whose award goes straight onto the score.
constexpr HitCell Direct(HitBox box, int points) { return {box, points, true, true}; }

// Shot arrays 1..13 as a set of bits.
constexpr unsigned Arrays(std::initializer_list<int> arrays)
{
    unsigned bits = 0;
    for (int a : arrays) bits |= 1u << a;
    return bits;
}

// The arrays of this column pass the kind by.
inline constexpr HitCell NotTested{{0, -1, 0, -1}, 0, false};

using HitCells = std::array<HitCell, ColumnCount>;  // by Column

struct PooledHits {
    std::string_view kind;
    int members;   // tested in slot order
    float entry;   // a member above this line (y < entry) is skipped; one on it is tested
    HitCells cells;
    unsigned altEntryArrays = 0;  // the arrays that use altEntry as their line instead
    float altEntry = 0.0f;
    unsigned spendingArrays = 0;  // a hit uses up a shot of these arrays

    const HitCell& Cell(Column c) const { return cells[int(c)]; }
    float EntryFor(int array) const { return altEntryArrays >> array & 1u ? altEntry : entry; }
};

// The member test over one pool: guard flag, entry line, box; then Hit and the award. Active
// and exploding flags are not read: an explosion is hit again by every shot that touches it.
template <auto& Pool, void (*Hit)(int), const PooledHits& Row>
void TestPooled(const PassShot& shot)
{
    static_assert(Row.members <= int(std::size(Pool)));
    const HitCell& cell = Row.Cell(shot.column);
    if (!cell.tested) return;
    const float entry = Row.EntryFor(shot.array);
    for (int i = 0; i < Row.members; ++i) {
        const auto& m = Pool[std::size_t(i)];
        if (m.hitGuard != 0 || m.y < entry) continue;
        if (!Inside(shot, m.x, m.y, cell.box)) continue;
        // A spent shot is still tested here and against the targets that follow.
        if (Row.spendingArrays >> shot.array & 1u) shot.UseUp();
        Hit(i);
        if (cell.direct)
            AddPoints(cell.award);
        else
            AddScore(cell.award);
    }
}

// A pooled kind's row of the target table.
template <auto& Pool, void (*Hit)(int), const PooledHits& Row>
constexpr Target Pooled()
{
    return {Row.kind, &TestPooled<Pool, Hit, Row>};
}

// The hit table of the pooled kinds of stages 1 to 3. Cells in column order: array 1;
// arrays 2, 3, 7, 8; array 4; arrays 5, 6; arrays 9 to 13. Box: left, right, top, bottom.
namespace HitTable {

// clang-format off
inline constexpr HitCells K01Cells{{
    {{-120, 70, -60, 50}, 150}, {{-40, 50, -60, 50}, 100}, {{-60, 60, -60, 50}, 50},
    {{-60, 60, -40, 30}, 100},  {{-60, 60, -30, 50}, 50}}};
inline constexpr HitCells K02Cells{{
    {{-120, 80, -60, 60}, 250}, {{-40, 60, -60, 60}, 250}, {{-40, 60, -60, 60}, 250},
    {{-40, 60, -60, 60}, 250},  {{-40, 60, -30, 60}, 250}}};
inline constexpr HitCells K03Cells{{
    {{-120, 100, -60, 60}, 250}, {{-40, 80, -60, 60}, 250}, {{-40, 80, -60, 60}, 250},
    {{-40, 80, -60, 60}, 250},   {{-40, 80, -30, 60}, 250}}};
inline constexpr HitCells K04Cells{{
    {{-120, 60, -60, 50}, 150}, {{-40, 40, -60, 50}, 100}, {{-60, 60, -60, 50}, 50},
    {{-40, 40, -60, 50}, 100},  {{-60, 60, -30, 50}, 50}}};
inline constexpr HitCells K06Cells{{
    {{-120, 80, -60, 50}, 150}, {{-40, 60, -60, 50}, 100}, {{-60, 80, -60, 50}, 50},
    {{-40, 60, -60, 50}, 100},  {{-60, 80, -30, 50}, 50}}};
inline constexpr HitCells K08Cells{{
    {{-120, 80, -60, 50}, 50},  {{-40, 60, -60, 50}, 100}, {{-60, 80, -60, 50}, 50},
    {{-40, 60, -60, 50}, 100},  {{-60, 80, -30, 50}, 50}}};
inline constexpr HitCells S1Cells{{
    {{-60, 40, -60, 50}, 250},  {{0, 40, -60, 50}, 100},   {{0, 80, -40, 80}, 50},
    {{0, 80, -40, 80}, 100},    {{0, 80, -10, 80}, 50}}};
// S3 and S4 are left alone by the vertical arrays.
inline constexpr HitCells S3Cells{{
    NotTested,                  NotTested,                 {{0, 80, -40, 80}, 50},
    {{0, 80, -40, 80}, 100},    {{0, 80, -10, 80}, 50}}};
inline constexpr HitCells MCells{{
    {{-120, 120, -60, 50}, 250}, {{0, 60, -60, 50}, 250},  {{-60, 90, -60, 70}, 250},
    {{-60, 90, -60, 70}, 250},   {{-60, 90, -30, 70}, 250}}};

// kind, members tested, entry line, cells
inline constexpr PooledHits K01{"EnemyK01", 3, -45, K01Cells};
inline constexpr PooledHits K02{"EnemyK02", 3, -30, K02Cells};
inline constexpr PooledHits K03{"EnemyK03", 3, -30, K03Cells};
inline constexpr PooledHits K04{"EnemyK04", 5, -50, K04Cells};
inline constexpr PooledHits K05{"EnemyK05", 5, -50, K04Cells};
inline constexpr PooledHits K06{"EnemyK06", 3, -30, K06Cells};
inline constexpr PooledHits K07{"EnemyK07", 3, -30, K06Cells};
inline constexpr PooledHits K08{"EnemyK08", 3, -30, K08Cells};
inline constexpr PooledHits S1{"EnemyS1", 5, -30, S1Cells};
inline constexpr PooledHits S2{"EnemyS2", 5, -30, S1Cells};
inline constexpr PooledHits S3{"EnemyS3", 5, -32, S3Cells};
inline constexpr PooledHits S4{"EnemyS4", 5, -30, S3Cells};
inline constexpr PooledHits M1{"EnemyM1", 5, -30, MCells};
inline constexpr PooledHits M2{"EnemyM2", 5, -30, MCells};
inline constexpr PooledHits M3{"EnemyM3", 5, -30, MCells};
inline constexpr PooledHits M4{"EnemyM4", 5, -30, MCells};

// The pooled kinds of the later stages.
inline constexpr HitCells K09Cells{{
    {{-120, 80, -60, 50}, 150}, {{-40, 60, -60, 50}, 100}, {{-60, 80, -60, 50}, 50},
    {{-40, 60, -60, 50}, 100},  {{-60, 80, -30, 50}, 50}}};
inline constexpr HitCells K10Cells{{
    {{-120, 80, -60, 50}, 200}, {{-40, 60, -60, 50}, 150}, {{-60, 80, -60, 50}, 50},
    {{-40, 60, -60, 50}, 150},  {{-60, 80, -30, 50}, 50}}};
inline constexpr HitCells K13Cells{{
    {{-120, 80, -60, 50}, 200}, {{-40, 60, -60, 50}, 200}, {{-60, 80, -60, 50}, 50},
    {{-40, 60, -60, 50}, 200},  {{-60, 80, -30, 50}, 50}}};
inline constexpr HitCells K15Cells{{
    {{-120, 60, -60, 50}, 150}, {{-40, 40, -60, 50}, 100}, {{-60, 60, -60, 50}, 50},
    {{-40, 40, -60, 50}, 100},  {{-60, 60, -30, 50}, 50}}};
inline constexpr HitCells K16Cells{{
    {{-120, 100, -60, 50}, 150}, {{-40, 80, -60, 50}, 100}, {{-60, 100, -60, 50}, 50},
    {{-40, 80, -60, 50}, 100},   {{-60, 100, -30, 50}, 50}}};
inline constexpr HitCells K17Cells{{
    {{-60, 140, -60, 50}, 150}, {{0, 140, -60, 50}, 100}, {{0, 140, -60, 50}, 50},
    {{0, 140, -60, 50}, 100},   {{0, 140, -30, 50}, 50}}};
// The vertical arrays' hits on the corner divers go straight onto the score.
inline constexpr HitCells DiverCells{{
    Direct({-120, 90, -60, 50}, 20), Direct({0, 30, -60, 50}, 20), {{0, 30, -60, 50}, 50},
    {{0, 30, -60, 50}, 100},         {{0, 30, -30, 50}, 50}}};
inline constexpr HitCells ZCells{{
    {{-60, 40, -60, 50}, 250}, {{0, 40, -60, 50}, 100}, {{0, 40, -60, 50}, 50},
    {{0, 40, -60, 50}, 100},   {{0, 40, -30, 50}, 50}}};

// A shot of array 3 or 8 that hits K10 is used up; K15 lies lower for arrays 3, 6 and 8.
inline constexpr PooledHits K09{"EnemyK09", 3, -30, K09Cells};
inline constexpr PooledHits K10{"EnemyK10", 3, -60, K10Cells, 0, 0.0f, Arrays({3, 8})};
inline constexpr PooledHits K11{"EnemyK11", 3, -60, K10Cells};
inline constexpr PooledHits K12{"EnemyK12", 3, -30, K09Cells};
inline constexpr PooledHits K13{"EnemyK13", 3, -30, K13Cells};
inline constexpr PooledHits K14{"EnemyK14", 3, -30, K13Cells};
inline constexpr PooledHits K15{"EnemyK15", 3, -30, K15Cells, Arrays({3, 6, 8}), -3.0f};
inline constexpr PooledHits K16{"EnemyK16", 3, -30, K16Cells};
inline constexpr PooledHits K17{"EnemyK17", 2, -30, K17Cells};
inline constexpr PooledHits K18{"EnemyK18", 2, -30, K17Cells};
inline constexpr PooledHits K19{"EnemyK19", 2, -30, DiverCells};
inline constexpr PooledHits K20{"EnemyK20", 2, -30, DiverCells};
inline constexpr PooledHits K21{"EnemyK21", 5, -30, DiverCells};
inline constexpr PooledHits W1{"EnemyW1", 3, -30, DiverCells};
inline constexpr PooledHits W2{"EnemyW2", 2, -30, DiverCells};
inline constexpr PooledHits W3{"EnemyW3", 5, -30, DiverCells};
inline constexpr PooledHits Z1{"EnemyZ1", 5, -30, ZCells};
inline constexpr PooledHits Z2{"EnemyZ2", 5, -30, ZCells};
inline constexpr PooledHits Z3{"EnemyZ3", 5, -30, ZCells};
inline constexpr PooledHits Z4{"EnemyZ4", 5, -30, ZCells};
// clang-format on

}  // namespace HitTable
}  // namespace ShotCollision
