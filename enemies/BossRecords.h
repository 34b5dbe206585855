// The records of the eight stage bosses and their defeat blasts. The stage scripts move and
// draw the bosses (stages/Boss*.cpp); the player's weapons (shot pass, bomb, lock lasers) read
// and damage them through this header, so it sits below all of them.
#pragma once
#include <array>

// One stage boss. Stages 1 to 3 kept the animation and attack counters as separate values
// of the stage; one record serves every stage alike.
struct BossState {
    int animCount = 0;    // completed fire-animation cycles, 0..4
    int animFrame = 0;    // fire-animation frame, 0..9
    int attackCycle = 0;  // the stage script's attack counter
    float x = -500.0f, y = 2550.0f;  // top-left of the body
    float moveClock = 0.0f;          // +10 a second while the boss phase runs
    float hitPoints = 0.0f;
    float defeatClock = 0.0f;        // +10 a second once hitPoints <= 0
    int noHit = 0;    // weapons damage only while 0; nothing sets it
    int wasHit = 0;   // set by Draw when it finds hitFlag; nothing reads it
    int hitFlag = 0;  // set by Hit, cleared by the next Draw
};

// One explosion sprite of a defeat sequence.
struct BossBlast {
    int frame = 0;
    float x = -500.0f, y = 2550.0f;
};

// The entry picture that bosses 5 and 7 fly up across the field before they come in.
struct BossIntro {
    float x = -2550.0f, y = 2550.0f;
    float speed = 0.0f;  // pixels a second, upward
};

namespace Bosses {

inline constexpr int Count = 8;
inline constexpr int BigBlastCount = 8;    // 160 x 160, 4 frames
inline constexpr int SmallBlastCount = 6;  // 60 x 60, 10 frames

// A boss with the blasts of its defeat.
struct Boss {
    BossState state;
    std::array<BossBlast, BigBlastCount> bigBlasts;
    std::array<BossBlast, SmallBlastCount> smallBlasts;
    BossIntro intro;  // flown by bosses 5 and 7 only
};

// Where the reset parks an entry picture: far off the field, the earlier build at its usual
// parking place.
BossIntro ParkedIntro();

// Where the reset leaves each boss, stage 1 first. Boss1 waits above the field: parked at
// the usual y it would meet its own "y >= 480: park" rule before it ever entered.
struct Start {
    float x, y;  // y: the build's parking y where `parked` is set
    bool parked;
    float hitPoints;
    float classicHitPoints;  // the earlier build starts bosses 2 and 3 weaker
};
inline constexpr std::array<Start, Count> Starts{{
    {-640.0f, -800.0f, false, 620.0f, 620.0f},
    {-500.0f, 0.0f, true, 720.0f, 600.0f},
    {-500.0f, 0.0f, true, 1020.0f, 600.0f},
    {-500.0f, 0.0f, true, 800.0f, 800.0f},
    {-500.0f, 0.0f, true, 1000.0f, 1000.0f},
    {-500.0f, 0.0f, true, 1000.0f, 1000.0f},
    {-500.0f, 0.0f, true, 1000.0f, 1000.0f},
    {-500.0f, 0.0f, true, 1220.0f, 1220.0f},
}};

inline std::array<Boss, Count> All{};

// The boss of stage 1..8; nullptr for any other number.
inline Boss* OfStage(int stage)
{
    return stage >= 1 && stage <= Count ? &All[std::size_t(stage - 1)] : nullptr;
}

// The boss of a stage back at its start: hit points full, counters and clocks 0, blasts
// idle (frame 0, parked).
void Reset(int stage);

// A weapon touched the boss: hitFlag 1 and the explosion sound on its next buffer. The
// caller takes the hit points and adds the score.
void Hit(BossState& boss);

}  // namespace Bosses

// Each stage's boss under its own name (`Boss3::Record.hitPoints`, `Boss3::Hit()`).
namespace Boss1 {
inline BossState& Record = Bosses::All[0].state;
inline auto& BigBlasts = Bosses::All[0].bigBlasts;
inline auto& SmallBlasts = Bosses::All[0].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss2 {
inline BossState& Record = Bosses::All[1].state;
inline auto& BigBlasts = Bosses::All[1].bigBlasts;
inline auto& SmallBlasts = Bosses::All[1].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss3 {
inline BossState& Record = Bosses::All[2].state;
inline auto& BigBlasts = Bosses::All[2].bigBlasts;
inline auto& SmallBlasts = Bosses::All[2].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss4 {
inline BossState& Record = Bosses::All[3].state;
inline auto& BigBlasts = Bosses::All[3].bigBlasts;
inline auto& SmallBlasts = Bosses::All[3].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss5 {
inline BossState& Record = Bosses::All[4].state;
inline BossIntro& Intro = Bosses::All[4].intro;
inline auto& BigBlasts = Bosses::All[4].bigBlasts;
inline auto& SmallBlasts = Bosses::All[4].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss6 {
inline BossState& Record = Bosses::All[5].state;
inline auto& BigBlasts = Bosses::All[5].bigBlasts;
inline auto& SmallBlasts = Bosses::All[5].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss7 {
inline BossState& Record = Bosses::All[6].state;
inline BossIntro& Intro = Bosses::All[6].intro;
inline auto& BigBlasts = Bosses::All[6].bigBlasts;
inline auto& SmallBlasts = Bosses::All[6].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
namespace Boss8 {
inline BossState& Record = Bosses::All[7].state;
inline auto& BigBlasts = Bosses::All[7].bigBlasts;
inline auto& SmallBlasts = Bosses::All[7].smallBlasts;
inline void Hit() { Bosses::Hit(Record); }
}
