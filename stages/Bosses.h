// The stage bosses: Move flies the scripted timeline (bosses 5 and 7 first fly their entry
// picture), Draw draws the body, the fire of a damaged boss and the locked lock points and
// calls Defeat, which plays the defeat sequence once the hit points are gone (blasts, energy
// bonus, music stop, resets and the switch to the next scene). Each boss is one row of
// constants over one mechanism. Hit lives with the records
// (enemies/BossRecords.h), since the player's weapons call it.
#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "enemies/BossRecords.h"

namespace Bosses {

// One window of a movement timeline: every window that holds the new clock acts, in table
// order. Bounds are inclusive unless `afterLow` (the clock must be above `low`).
enum class Action {
    Entry,       // set at the right edge, at the hold height
    Hold,        // set at the hold point, 400 left of the right edge
    Set,         // set at (vx, vy), the same in every build
    Velocity,    // x += vx, y += vy (pixels a second)
    SetClock,    // moveClock = value (the loop)
    IntroStart,  // draw the entry picture where it is, then put it at the bottom, flying up
    IntroFly,    // draw the entry picture and fly it up; parked once above the field
};
struct Leg {
    float low, high;  // high: above everything for "and above"
    bool afterLow;
    Action action;
    float vx = 0.0f, vy = 0.0f;  // Velocity; SetClock uses vx as the clock value
};
inline constexpr float Open = 1.0e9f;

// Fire sprites of a damaged boss: while 0 < hitPoints <= `atOrBelow`, cells at these offsets,
// moving (stepX, stepY) pixels per animation frame (bosses 1 to 3 to the right, the later
// ones down).
struct FireSprite {
    int x, y;
};
struct FireTier {
    float atOrBelow;
    int count;
    std::array<FireSprite, 3> sprites;
    int stepX, stepY;
};

// The entry picture of bosses 5 and 7 (its record is BossIntro): the image, its x while it
// flies, and its upward speed (the earlier build flies boss 7's slower).
struct Intro {
    const int* image;
    int width, height;
    float x;
    float speed, classicSpeed;
};

// The defeat: blasts scattered over a W x H area, the bonus per call, the next scene by the
// course flag (tested in order; 0 means none).
struct NextScene {
    int* courseFlag;
    int scene;
};

// The earlier build's defeat: the blasts and their sound only while 0 < defeatClock <
// `blastsBelow` (0: on every defeat frame), the end once the clock passes `endAbove`, then
// the control lock and always the same next scene.
struct EarlierDefeat {
    float blastsBelow;
    float endAbove;
    int nextScene;
};

struct Row {
    int stage;
    const int* body;
    int bodyWidth, bodyHeight;
    std::span<const Leg> timeline;
    bool sinksAway;  // Boss1: parked once it has sunk below the field
    const Intro* intro;
    const int* fireImage;
    std::array<FireTier, 2> fire;
    bool markersA, markersB;  // lock-point pools whose locked points Draw marks
    int blastWidth, bigBlastHeight, smallBlastHeight;
    int bonus;  // Score += Energy x bonus on every call while 20 < defeatClock < 60
    std::array<NextScene, 3> next;  // by the course flags, when `always` is 0
    EarlierDefeat earlier;
    int always;                     // the next scene whatever the course (bosses 4 to 8)
    int transitionSteps;
};

// The row of the boss of stage 1..8; nullptr for any other number.
const Row* RowOf(int stage);

// The mechanism, for any boss with a row.
void Move(const Row& row);
void Draw(const Row& row);
void Defeat(const Row& row);

}  // namespace Bosses

namespace Boss1 {
void Move();
void Draw();
void Defeat();
}
namespace Boss2 {
void Move();
void Draw();
void Defeat();
}
namespace Boss3 {
void Move();
void Draw();
void Defeat();
}
namespace Boss4 {
void Move();
void Draw();
void Defeat();
}
namespace Boss5 {
void Move();
void Draw();
void Defeat();
}
namespace Boss6 {
void Move();
void Draw();
void Defeat();
}
namespace Boss7 {
void Move();
void Draw();
void Defeat();
}
namespace Boss8 {
void Move();
void Draw();
void Defeat();
}
