// The large craft (and, by the same rows, the stage bosses) as targets of the shot pass: per
// target its entry guards, per column its hit box and what a hit does (a kill, a drain of hit
// points by the frame time, a hit count, a boss hit), applied through CraftDamage.
#pragma once
#include <array>
#include <string_view>

#include "collision/ShotTargets.h"
#include "enemies/CraftDamage.h"
#include "game/BuildSettings.h"

namespace ShotCollision {

// What keeps a target out of reach until it has come in far enough.
struct Guard {
    enum class Test { FromY, LeftOf, InFrom };
    Test test;
    float bound;

    bool Passes(float x, float y) const
    {
        switch (test) {
        case Test::FromY: return y >= bound;
        case Test::LeftOf: return x < bound;
        // Tied to the right edge: 160 nearer the left in the earlier build's narrower field.
        case Test::InFrom: return x <= bound + float(Build().fieldRight - 800);
        }
        return false;
    }
};
// Tested once y >= bound; once x < bound (every build); once x <= bound (main builds).
constexpr Guard FromY(float bound) { return {Guard::Test::FromY, bound}; }
constexpr Guard LeftOf(float bound) { return {Guard::Test::LeftOf, bound}; }
constexpr Guard InFrom(float bound) { return {Guard::Test::InFrom, bound}; }
inline constexpr Guard Never{Guard::Test::LeftOf, -1e30f};

struct DamageHits {
    std::string_view target;
    // Guards of arrays 1, 2, 7, 8 | array 3 | arrays 4, 5, 6, 9 to 13.
    std::array<Guard, 3> guards;
    std::array<HitBox, ColumnCount> boxes;                 // by Column
    std::array<CraftDamage::Effect, ColumnCount> effects;  // by Column
    bool array3SpendsShot = false;                         // CraftL5: array 3 uses the shot up
    float classicMainSideRate = 0.0f;  // if set, the earlier build's drain by arrays 5 and 6

    const Guard& GuardFor(int array, Column c) const
    {
        if (array == 3) return guards[1];
        return c == Column::Up || c == Column::Slant ? guards[0] : guards[2];
    }
};

// The member test of one craft or boss: guard flag, entry guard, box, then the damage rule.
// A shot the rule spends is still tested against the targets that follow.
template <void (*Hit)(), const DamageHits& Row, typename Record>
void TestDamageOn(Record& target, const PassShot& shot)
{
    CraftDamage::Effect effect = Row.effects[std::size_t(shot.column)];
    if (effect.rule == CraftDamage::Rule::None) return;
    if constexpr (requires { target.noHit; }) {
        if (target.noHit != 0) return;
    } else {
        if (target.hitGuard != 0) return;
    }
    if (!Row.GuardFor(shot.array, shot.column).Passes(target.x, target.y)) return;
    if (!Inside(shot, target.x, target.y, Row.boxes[std::size_t(shot.column)])) return;
    if (shot.array == 3 && Row.array3SpendsShot) effect.usesShot = true;
    if (shot.column == Column::MainSide && Row.classicMainSideRate > 0.0f &&
        Build().kind == BuildKind::Classic)
        effect.rate = Row.classicMainSideRate;
    float* hitPoints = nullptr;
    if constexpr (requires { target.hitPoints; }) hitPoints = &target.hitPoints;
    if (CraftDamage::Apply(effect, hitPoints, Hit)) shot.UseUp();
}
template <auto& Record, void (*Hit)(), const DamageHits& Row>
void TestDamage(const PassShot& shot)
{
    TestDamageOn<Hit, Row>(Record, shot);
}

// A craft's row of the target table (a boss's: BossDamaged).
template <auto& Record, void (*Hit)(), const DamageHits& Row>
constexpr Target Damaged()
{
    return {Row.target, &TestDamage<Record, Hit, Row>};
}

// The hit table of the large craft. Columns: array 1; arrays 2, 3, 7, 8; array 4; arrays 5,
// 6; arrays 9 to 13. Box: left, right, top, bottom.
namespace CraftHitTable {

using namespace CraftDamage;
inline constexpr HitBox Untested{0, -1, 0, -1};

// clang-format off
inline constexpr DamageHits L1{"CraftL1",
    {FromY(-30), LeftOf(440), InFrom(600)},
    {{{0, 20, -60, 50},  {60, 120, -60, 50}, {60, 80, 60, 100}, {60, 80, -60, 100}, {60, 80, 30, 100}}},
    {Kill(450), Kill(100), Kill(50), Kill(100), Kill(50)}};
inline constexpr DamageHits L2{"CraftL2",
    {FromY(-30), LeftOf(440), InFrom(600)},
    {{{0, 120, -60, 50}, {60, 120, -60, 50}, {60, 80, 60, 100}, {60, 80, -60, 100}, {60, 80, 30, 100}}},
    {Kill(450), Kill(100), Kill(50), Kill(100), Kill(50)}};
inline constexpr DamageHits L3{"CraftL3",
    {FromY(-30), FromY(-30), InFrom(530)},
    {{{0, 80, -60, 50},  {60, 80, -60, 50},  {60, 80, -60, 130}, {60, 150, -60, 130}, {60, 80, -30, 130}}},
    {Kill(450), Kill(100), Kill(50), Kill(100), Kill(50)}};
inline constexpr DamageHits L4{"CraftL4",
    {FromY(-30), FromY(-30), InFrom(530)},
    {{{0, 80, -60, 50},  {60, 80, -60, 50},  {60, 80, -60, 130}, {60, 150, -60, 130}, {60, 80, -30, 130}}},
    {Kill(500), Kill(300), Kill(300), Kill(300), Kill(300)}};
inline constexpr DamageHits L5{"CraftL5",
    {FromY(-30), FromY(-30), InFrom(540)},
    {{{0, 80, -60, 50},  {60, 80, -60, 50},  {60, 140, 0, 140}, {60, 140, 0, 140}, {60, 140, 0, 140}}},
    {Kill(500), Kill(300), Drain(110), Drain(10), Drain(110)}, true};
inline constexpr DamageHits L6{"CraftL6",
    {FromY(-30), FromY(-30), InFrom(600)},
    {{{0, 80, -60, 50},  {60, 80, -60, 50},  {60, 80, 0, 90},   {60, 80, 0, 90},   {60, 80, 0, 90}}},
    {Kill(500), Kill(300), Drain(50), Drain(20), Drain(50)}};
inline constexpr DamageHits L7{"CraftL7", L6.guards, L6.boxes, L6.effects};
inline constexpr DamageHits L8{"CraftL8", L6.guards, L6.boxes, L6.effects};
inline constexpr DamageHits L9{"CraftL9",
    {FromY(-30), FromY(-30), FromY(-30)},
    {{{0, 80, -60, 50},  {60, 80, -60, 50},  {60, 80, -60, 50}, {60, 80, -60, 50}, {60, 80, -30, 50}}},
    {Kill(500), Kill(300), Kill(300), Kill(300), Kill(300)}};
inline constexpr DamageHits B1{"CraftB1",
    {FromY(-30), FromY(-30), InFrom(560)},
    {{{0, 120, -60, 180}, {60, 180, -60, 200}, {60, 140, -20, 140}, {60, 140, -20, 140}, {60, 140, -20, 140}}},
    {Count(true), Count(false), Drain(97), Drain(89), Drain(97)}};
// B2 and B3 are left alone by the vertical arrays.
inline constexpr DamageHits B2{"CraftB2",
    {Never, Never, InFrom(560)},
    {{Untested, Untested, {61, 139, -20, 139}, {61, 139, -20, 139}, {61, 139, -20, 139}}},
    {NotTested, NotTested, Drain(185), Drain(120), Drain(185)}};
inline constexpr DamageHits B3{"CraftB3",
    {Never, Never, InFrom(560)},
    {{Untested, Untested, {62, 138, -20, 138}, {62, 138, -20, 138}, {62, 138, -20, 138}}},
    {NotTested, NotTested, Drain(185), Drain(120), Drain(185)}};
// clang-format on

}  // namespace CraftHitTable
}  // namespace ShotCollision
