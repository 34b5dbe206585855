/*
 * Returns the player's pools to idle and describes them to the object registry. ResetPools and
 * PowerItem::Reset write the idle values, and ResetForNewGame also clears the power-up state after
 * Reset. Each PoolViews hands out one name, span and park kind per pool.
 */
#include "player/PlayerReset.h"

#include <array>

#include "enemies/EnemyRecords.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "player/Bomb.h"
#include "player/DeathBurst.h"
#include "player/PlayerShot.h"
#include "player/PowerItem.h"

namespace Player {

void ResetPools()
{
    for (DeathFragment& f : DeathBurst::Fragments) {
        // The default record goes first because it would otherwise overwrite the park row and
        // IdleAngle set after it.
        f = DeathFragment{};
        f.y = Build().parkY;
        f.angle = IdleAngle;
    }
    for (BombFragment& f : Bomb::Fragments) {
        f = BombFragment{};
        f.angle = IdleAngle;
    }
    // The steps of a shot stay as they are; only a launch writes them.
    for (ShotArray& array : ShotArrays) {
        for (PlayerShot& s : array) {
            s.x = -500;
            s.y = 500;
            s.active = 0;
        }
    }
}

std::span<const Pools::View> PoolViews()
{
    using Pools::Park;
    // Built once on the first call; every later call returns the same array.
    static const auto views = [] {
        std::array<Pools::View, 2 + ShotArrayCount> v{
            Pools::Describe("DeathFragment", std::span(DeathBurst::Fragments), Park::Float),
            Pools::Describe("BombFragment", std::span(Bomb::Fragments), Park::Integer),
        };
        static constexpr std::array<const char*, ShotArrayCount> names{
            "ShotArray1", "ShotArray2", "ShotArray3",  "ShotArray4",  "ShotArray5",
            "ShotArray6", "ShotArray7", "ShotArray8",  "ShotArray9",  "ShotArray10",
            "ShotArray11", "ShotArray12", "ShotArray13"};
        // Shot array n lands at index n + 1, so ShotArray1 is view 2 and ShotArray13 is view 14.
        for (int n = 0; n < ShotArrayCount; ++n)
            v[2 + n] = Pools::Describe(names[n], std::span(ShotArrays[n]), Park::Integer);
        return v;
    }();
    return views;
}

}  // namespace Player

namespace PowerItem {

void Reset()
{
    // A fresh record also clears collected, so a touch that Draw has not yet paid out is dropped.
    Item = PowerItemRecord{};
    Item.y = Build().parkY;
}

void ResetForNewGame()
{
    Reset();
    PowerUp1 = 0;
    PowerUp2 = 0;
    PowerItemCount = 0;
}

std::span<const Pools::View> PoolViews()
{
    static const std::array views{
        Pools::Describe("PowerItem", Item, Pools::Park::Float)};
    return views;
}

}  // namespace PowerItem
