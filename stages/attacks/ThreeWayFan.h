// Three-way and seven-way fans of the bosses of stages 1 and 2, rows of the fan mechanism.
// A three-way group starts one below the other and tilts into a slanted line as its three
// shots drift the same way at three rates; it flies on through a bomb. A seven-way group is a
// V, the middle shot leading, each shot showing the 40 x 40 cell of its position. No stage
// script launches them: stages 1 and 2 move and draw their parked pools.
#pragma once
#include "stages/attacks/FiveWayFan.h"

namespace ThreeWayFan {

using FiveWayFan::Axis;
using FiveWayFan::Box;
using FiveWayFan::Cells;
using FiveWayFan::Kind;
using FiveWayFan::Retire;
using FiveWayFan::Sprite;

// Ten groups of three at boss x + launch and boss y + 90, 113, 120, falling while drifting.
constexpr Kind Three(std::string_view name, int stage, float launch, std::array<float, 3> r, float vy,
                     int cycle, std::array<int, 10> keys, Box box, Sprite sprite)
{
    return {name, stage, 30, 3, Axis::X, launch, false, {}, {90, 113, 120}, Axis::X, {r[0], r[1], r[2]},
            0, vy, cycle, keys, Retire::BelowField, false, box, sprite};
}

// Five groups of seven; the middle shot (rate 0) keeps its line.
constexpr Kind Seven(std::string_view name, int stage, Axis launchAxis, float launch, std::array<float, 7> o,
                     float vx, float vy, Retire retire, Box box, Sprite sprite, int phases)
{
    return {name, stage, 35, 7, launchAxis, launch, false, {}, o,
            launchAxis == Axis::X ? Axis::X : Axis::Y, {-30, -20, -10, 0, 10, 20, 30}, vx, vy, 140,
            FiveWayFan::Every(25), retire, true, box, sprite, phases};
}

inline constexpr std::array<int, 10> Stage2Keys{20, 40, 60, 80, 100, 140, 160, 180, 200, 220};
inline constexpr Box SmallBox = FiveWayFan::SmallBox;
inline constexpr Box LargeBox = FiveWayFan::LargeBox;
inline constexpr Sprite BombRight{&ImgBombPair, Cells::ByPosition, 40, 160, 0, 40, 0};  // cells 4, 5, 6
inline constexpr Sprite BombLeft{&ImgBombPair, Cells::ByPosition, 40, 80, 0, -40, 0};   // cells 2, 1, 0
inline constexpr Sprite Shrapnel{&ImgShrapnel, Cells::ByPosition, 40, 0, 0, 40, 0};
inline constexpr Sprite Column{&ImgBLZBS2_7, Cells::ByPosition, 40, 0, 0, 0, 40};
// The stage-1 V leaves from below the middle of the boss.
inline constexpr float SevenWayLaunch = 190;

using enum Axis;
using enum Retire;
// clang-format off
inline constexpr std::array Kinds{
    // name, stage, launch (x), rates of positions 0..2 per pass, fall vy, W, keys, contact box, sprite
    Three("Boss1ThreeWayFan1", 1, 90, {10, 20, 30}, 120, 800, FiveWayFan::Every(60), SmallBox, FiveWayFan::DropShot),
    Three("Boss1ThreeWayFan2", 1, 330, {-10, -20, -30}, 120, 800, FiveWayFan::Every(60), SmallBox, FiveWayFan::DropShot),
    Three("Boss2ThreeWayFan1", 2, 80, {10, 35, 55}, 190, 230, Stage2Keys, LargeBox, BombRight),
    Three("Boss2ThreeWayFan2", 2, 320, {-10, -35, -55}, 190, 230, Stage2Keys, LargeBox, BombLeft),
    // name, stage, launch axis, launch, formation offsets of positions 0..6, travel vx, vy, retire, box, sprite, reset phases
    Seven("Boss1SevenWayFan1", 1, X, SevenWayLaunch, {154, 183, 194, 200, 194, 183, 154}, 0, 200, BelowPlay, Box{-10, 30, 0, 30}, Shrapnel, 10),
    Seven("Boss2SevenWayFan1", 2, Y, 130, {280, 263, 252, 246, 252, 263, 280}, -175, 0, PastLeft40, Box{-10, 30, -10, 30}, Column, 0),
};
// clang-format on

template <int I>
using Member = FiveWayFan::Member<Kinds, I>;

}  // namespace ThreeWayFan

#define THREE_WAY_FAN(Name) using Name = ThreeWayFan::Member<AttackPools::Find<ThreeWayFan::Kinds>(#Name)>;
THREE_WAY_FAN(Boss1ThreeWayFan1)
THREE_WAY_FAN(Boss1ThreeWayFan2)
THREE_WAY_FAN(Boss2ThreeWayFan1)
THREE_WAY_FAN(Boss2ThreeWayFan2)
THREE_WAY_FAN(Boss1SevenWayFan1)
THREE_WAY_FAN(Boss2SevenWayFan1)
