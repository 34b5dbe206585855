// What the player-shot pass tests every moved shot against: one row per target (a pooled
// kind, a large craft, a boss) in the order the pass walks them. Each row's test gets the
// shot itself, so a hit that uses the shot up can retire it; the pass still tests a retired
// shot at the same place against the rows that follow, and skips it from the next pass on.
#pragma once
#include <span>
#include <string_view>

#include "game/HitBox.h"
#include "player/PlayerShot.h"

namespace ShotCollision {

// The hit tables give one value for each of five groups of shot arrays.
enum class Column {
    Up,        // array 1
    Slant,     // arrays 2, 3, 7, 8 (the other vertical arrays)
    Main,      // array 4 (the main shot)
    MainSide,  // arrays 5, 6 (the main shot's side streams)
    Sub,       // arrays 9 to 13 (the sub shot and its side streams)
};
inline constexpr int ColumnCount = 5;
Column ColumnOf(int array);

// The shot under test: its record, its array and where this pass moved it to.
struct PassShot {
    PlayerShot& record;
    int array;  // 1..13
    Column column;
    int x, y;   // the moved position; a retired shot keeps it

    // The shot is spent: it flies no more after this pass.
    void UseUp() const { record.active = 0; }
};

using HitBoxes::HitBox;
using HitBoxes::InBox;

inline bool Inside(const PassShot& shot, float x, float y, const HitBox& box)
{
    return InBox(x, y, shot.x, shot.y, box);
}

// One target of the pass. Its test runs for every shot in flight at the start of the pass,
// whatever the target's own state: parked targets lie out of every box.
struct Target {
    std::string_view name;
    void (*test)(const PassShot& shot);
};

// Every target in pass order: the pooled kinds, then the large craft, then the bosses.
std::span<const Target> Targets();

}  // namespace ShotCollision
