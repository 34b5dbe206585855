// What a player weapon's hit does to a large craft or a stage boss. The shot pass, the bomb
// and the boss rows all apply their hits through this one routine, so the rules of kills,
// hit-point drains and hit counts live in one place; each caller keeps its own table of
// boxes, awards and rates.
#pragma once

namespace CraftDamage {

enum class Rule {
    None,   // not tested by this weapon
    Kill,   // Hit at once, then the award; the shot flies on unless `usesShot`
    Drain,  // shot used up; hit points lowered by rate x FrameTime; Hit once at 0 or below
    Count,  // one hit point more a hit; Hit and the award at `countLimit` or more
    Boss,   // Hit, award, shot used up, hit points lowered by rate x FrameTime; never ended here
};

inline constexpr float CountLimit = 25.0f;

struct Effect {
    Rule rule = Rule::None;
    int points = 0;         // passed to AddScore
    float rate = 0.0f;      // hit points a second of FrameTime (Drain, Boss)
    bool usesShot = false;  // Kill and Count: the shot is spent as well
};

// Kill p; Kill p that spends the shot; Drain r (300 points a hit); Count (500 points);
// Boss p / r.
constexpr Effect Kill(int points) { return {Rule::Kill, points}; }
constexpr Effect KillSpent(int points) { return {Rule::Kill, points, 0.0f, true}; }
constexpr Effect Drain(float rate) { return {Rule::Drain, 300, rate}; }
constexpr Effect Count(bool usesShot) { return {Rule::Count, 500, 0.0f, usesShot}; }
constexpr Effect Boss(int points, float rate) { return {Rule::Boss, points, rate}; }
inline constexpr Effect NotTested{};

// Applies one hit whose box test has passed. `hitPoints` is the target's (may be null for a
// Kill); `hit` starts its explosion. Returns true when the hit spends the shot.
bool Apply(const Effect& e, float* hitPoints, void (*hit)());

}  // namespace CraftDamage
