#include "game/StarField.h"

#include "game/Assets.h"
#include "game/BuildSettings.h"
#include "game/GameRandom.h"
#include "kzDraw.h"
#include "kzGlobals.h"

namespace StarField {

void Draw(int range, int base)
{
    // Every caller passes a positive range; a zero one must not divide by zero.
    if (range < 1) range = 1;
    for (Star& s : Stars) {
        const int cell = 139 + 3 * s.colour;
        kzDraw::BltClip(int(s.x), int(s.y), ImgMYMY, cell, 70, cell + 3, 80);
        s.x -= s.speed * FrameTime;
        if (s.x < -6.0f) {
            // One draw per statement: colour, height, speed in this order.
            s.colour = GameRandom::Below(7);
            s.x = float(Build().fieldRight);
            const int y = GameRandom::Below(480);
            s.y = float(y + Build().fieldTop);
            const int extra = GameRandom::Below(range);
            s.speed = float(base + extra);
        }
    }
}

void Seed()
{
    for (Star& s : Stars) {
        s.colour = GameRandom::Below(7);
        const int x = GameRandom::Below(640);
        s.x = float(x);
        const int y = GameRandom::Below(480);
        s.y = float(y);
        const int extra = GameRandom::Below(100);
        s.speed = float(100 + extra);
        s.spare = 0;
    }
}

}  // namespace StarField
