#include "game/ScoreRule.h"

#include <climits>

#include "game/GameValues.h"

int BonusFactor(int level, int mode)
{
    if (mode == 0) return level == 1 ? 1 : level == 2 ? 2 : 0;
    if (mode == 1) return level == 1 ? 6 : level == 2 ? 10 : 0;
    return 0;
}

int AddScore(int points)
{
    const int factor = BonusFactor(DifficultyLevel, DifficultyMode);
    if (factor == 0) return Score;
    return AddPoints(int64_t(points) + int64_t(BombStock) * factor);
}

int AddPoints(int64_t points)
{
    // Summed in 64 bits: a large bomb stock or a score near either end must not wrap.
    int64_t sum = int64_t(Score) + points;
    if (sum > ScoreCap) sum = ScoreCap;
    if (sum < INT_MIN) sum = INT_MIN;
    Score = int(sum);
    if (Score > HighScore) HighScore = Score;
    return Score;
}
