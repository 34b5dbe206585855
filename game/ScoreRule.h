// The score rule: every place that scores, from the enemies up to the stages, adds through
// it, so it sits below them all.
#pragma once
#include <cstdint>

inline constexpr int ScoreCap = 999999999;

// Adds points plus the bomb-stock bonus of the difficulty pair, caps the score at
// 999,999,999 and raises the high score. Returns the new score.
int AddScore(int points);
// Adds points as they stand, without the bonus, with the same cap and high score.
int AddPoints(int64_t points);
// The bonus factor of (DifficultyLevel, DifficultyMode); 0 for a pair the game never sets.
int BonusFactor(int level, int mode);
