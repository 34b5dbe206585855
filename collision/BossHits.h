// The stage bosses as targets of the shot pass: rows of the craft's damage table. A boss is
// tested from y 0 down while its noHit is 0; every hit calls its Hit, scores, spends the shot
// and takes the hit points a second of FrameTime the column gives.
#pragma once
#include "collision/CraftHits.h"
#include "enemies/BossRecords.h"

namespace ShotCollision {
namespace BossHitTable {

using namespace CraftDamage;
inline constexpr std::array<Guard, 3> FromTop{FromY(0), FromY(0), FromY(0)};

// Boxes and effects in column order: array 1; arrays 2, 3, 7, 8; array 4; arrays 5, 6;
// arrays 9 to 13. Box: left, right, top, bottom; effect: points, hit points a second.
// clang-format off
inline constexpr std::array<HitBox, ColumnCount> Boss12Boxes{{
    {20, 300, 10, 200}, {80, 300, 10, 200}, {60, 400, 60, 240}, {60, 400, 60, 240}, {60, 400, 60, 240}}};
inline constexpr std::array<HitBox, ColumnCount> Boss3Boxes{{
    {20, 320, 10, 200}, {80, 320, 10, 200}, {60, 400, 60, 240}, {60, 400, 60, 240}, {60, 400, 60, 240}}};
inline constexpr std::array<HitBox, ColumnCount> Boss4Boxes{{
    {20, 300, 10, 200}, {80, 300, 10, 200}, {80, 300, 10, 200}, {80, 300, 10, 200}, {80, 300, 10, 200}}};
constexpr std::array<HitBox, ColumnCount> WideBoxes(int right)
{
    return {{{-10, right, 10, 200}, {50, right, 10, 200}, {50, right, 10, 200}, {50, right, 10, 200},
             {50, right, 10, 200}}};
}

// The earlier build drains bosses 1 to 3 at 30 a second by arrays 5 and 6.
inline constexpr DamageHits B1{"Boss1", FromTop, Boss12Boxes,
    {Boss(150, 60), Boss(100, 20), Boss(50, 50), Boss(100, 20), Boss(50, 50)}, false, 30};
inline constexpr DamageHits B2{"Boss2", FromTop, Boss12Boxes, B1.effects, false, 30};
inline constexpr DamageHits B3{"Boss3", FromTop, Boss3Boxes,
    {Boss(250, 60), Boss(100, 20), Boss(50, 50), Boss(100, 20), Boss(50, 50)}, false, 30};
inline constexpr DamageHits B4{"Boss4", FromTop, Boss4Boxes,
    {Boss(250, 60), Boss(100, 20), Boss(50, 40), Boss(100, 20), Boss(50, 40)}};
inline constexpr DamageHits B5{"Boss5", FromTop, WideBoxes(270),
    {Boss(350, 60), Boss(100, 20), Boss(50, 40), Boss(100, 20), Boss(50, 40)}};
inline constexpr DamageHits B6{"Boss6", FromTop, WideBoxes(330),
    {Boss(250, 60), Boss(250, 15), Boss(50, 35), Boss(250, 15), Boss(50, 35)}};
inline constexpr DamageHits B7{"Boss7", FromTop, WideBoxes(390),
    {Boss(250, 60), Boss(250, 15), Boss(60, 35), Boss(250, 15), Boss(60, 35)}};
inline constexpr DamageHits B8{"Boss8", FromTop, WideBoxes(370), B5.effects};
// clang-format on

}  // namespace BossHitTable

// A boss's member test and row, the boss named by its stage: its record is a member of an
// element of Bosses::All, and not every compiler takes a reference to such a member as a
// template argument.
template <int Stage, void (*Hit)(), const DamageHits& Row>
void TestBoss(const PassShot& shot)
{
    TestDamageOn<Hit, Row>(Bosses::All[std::size_t(Stage - 1)].state, shot);
}
template <int Stage, void (*Hit)(), const DamageHits& Row>
constexpr Target BossDamaged()
{
    static_assert(Stage >= 1 && Stage <= Bosses::Count);
    return {Row.target, &TestBoss<Stage, Hit, Row>};
}
}  // namespace ShotCollision
