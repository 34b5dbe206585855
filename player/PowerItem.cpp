/*
 * Runs the one power item in Item. Spawn places it at the right edge with a random height and
 * speed and counts it, and PickUp tests the ship against it. The Draw after a touch pays out by
 * PowerItemCount and parks the item instead of drawing it.
 */
#include "player/PowerItem.h"

#include "enemies/EnemyShared.h"
#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "game/ScoreRule.h"
#include "kzDraw.h"
#include "kzGlobals.h"
#include "kzSound.h"

int PowerItemCount = 0;

namespace PowerItem {

PowerItemRecord Item{};

void Spawn()
{
    // A live item is never replaced, and the count grows only when one spawns.
    if (Item.active == 1) return;
    // Two draws, y first, then speed.
    const int y = GameRandom::Below(390);
    Item.y = float(30 + Build().fieldTop + y);
    Item.x = float(Build().fieldRight);
    const int speed = GameRandom::Below(130);
    Item.speed = float(100 + speed);
    Item.active = 1;
    Item.collected = 0;
    ++PowerItemCount;
}

void Move()
{
    if (Item.active) Item.x -= Item.speed * FrameTime;
    // Tested even while inactive, so a parked item left of -60 is parked again every frame.
    if (Item.x < -60.0f) EnemyShared::Park(Item);
}

void Collect()
{
    Item.collected = 1;
    kzSound::Play(SndBOM, -1);
}

void Draw()
{
    if (Item.collected > 0) {
        // Each step sees the ones before it: the award grows with the items seen since
        // the last death.
        if (PowerItemCount == 0) {
            PowerUp1 = 1;
            PowerUp2 = 0;
            // Raising the count to 1 lets the next block run too, so this path adds two bombs.
            PowerItemCount = 1;
            ++BombStock;
        }
        if (PowerItemCount == 1) {
            PowerUp1 = 1;
            PowerUp2 = 0;
            ++BombStock;
        }
        if (PowerItemCount >= 2) {
            PowerUp1 = 1;
            PowerUp2 = 0;
            ++BombStock;
        }
        // With a count of 3, the block above and this one both run: two bombs and both flags. With
        // 2, the item pays one bomb and sets PowerUp1 only.
        if (PowerItemCount >= 3) {
            PowerUp1 = 1;
            PowerUp2 = 1;
            ++BombStock;
        }
        Item.collected = 0;
        EnemyShared::Park(Item);
        return;
    }
    kzDraw::BltClip(int(Item.x), int(Item.y), ImgPOWER, 0, 0, 60, 60);
}

void PickUp()
{
    if (Item.active == 0 || !(Item.y > 0.0f)) return;
    const int px = int(PlayerX), py = int(PlayerY);
    const int ix = int(Item.x), iy = int(Item.y);
    // For an item at (300, 200), the ship's corner touches it with x from 240 to 350 and y from
    // 140 to 230.
    if (ix - 60 <= px && px <= ix + 50 && iy - 60 <= py && py <= iy + 30) {
        Collect();
        AddScore(500);
    }
}

}  // namespace PowerItem
