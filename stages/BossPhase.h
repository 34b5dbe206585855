// The boss phase of a stage frame: while the stage's scroll position lies
// inside its boss window, the calls placed before the boss, the boss's Move and Draw, the
// attack counter and its windows while 0 < hitPoints < the gate, and last the time-out.
// A stage script calls Run once a frame, between the bomb's draw and the player shots.
#pragma once
#include <span>

#include "enemies/BossRecords.h"

namespace BossPhase {

// One window of the attack counter (closed interval) and the routine it calls.
struct AttackWindow {
    int low, high;
    void (*call)(int);
};

struct Stage {
    int stage;
    float* scroll;                // ScrollPos2 in stage 1, else ScrollPos
    float windowLow, windowHigh;  // open interval
    float gate;                   // attacks while 0 < hitPoints < gate
    int wrapAbove, wrapTo;        // counter above wrapAbove: set to wrapTo
    float timeOutLow, timeOutHigh;  // closed interval
    // Before the boss moves, on the counter as the previous frame left it (stage 1's beam).
    std::span<const AttackWindow> beforeBoss;
    std::span<const AttackWindow> attacks;
    void (*move)();
    void (*draw)();
    void (*defeat)();
    void (*afterAttacks)() = nullptr;  // stage 4's hit-point bursts, after the windows; may be nullptr
};

// The boss phase of stage 1..8; nullptr for any other stage.
const Stage* Of(int stage);

// The hit points of the boss of the stage that scene `sceneId` plays, while its scroll
// position lies in the boss window; false outside one (for the run trace).
bool BossHitPoints(int sceneId, float& hitPoints);

// Step 8 of the stage frame, whole.
void Run(int stage);

// Its parts, in the order Run calls them.
bool InWindow(const Stage& s);
bool GateHolds(const Stage& s);
void BeforeBoss(const Stage& s);  // while the gate holds
void Attack(const Stage& s);      // while the gate holds: count and call the windows
void TimeOut(const Stage& s);     // in the time-out window: hitPoints 0 and a second Defeat

}  // namespace BossPhase

// Step 8 of each stage, for the stage scripts' tables.
namespace Boss1 {
void Phase();
}
namespace Boss2 {
void Phase();
}
namespace Boss3 {
void Phase();
}
namespace Boss4 {
void Phase();
}
namespace Boss5 {
void Phase();
}
namespace Boss6 {
void Phase();
}
namespace Boss7 {
void Phase();
}
namespace Boss8 {
void Phase();
}
