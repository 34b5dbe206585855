// The power item: drifts in from the right edge; touching it pays 500 points, bombs and the
// power-up flags that widen the shots.
#pragma once

struct PowerItemRecord {
    float x = -500.0f, y = 0.0f;  // top-left corner of the 60 x 60 picture
    float speed = 0.0f;           // px a second, leftward
    int active = 0;
    int collected = 0;            // touched; paid out by the next Draw
};

// Items spawned since the last death or new game, collected or not.
extern int PowerItemCount;

namespace PowerItem {
extern PowerItemRecord Item;

void Spawn();
void Move();
void Draw();
void Collect();
// The ship-touches-item test of the shot pass: collects the item and awards 500.
void PickUp();
}  // namespace PowerItem
