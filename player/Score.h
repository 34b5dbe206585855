// The score rule, the continue prompt and the game-over band.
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

// The continue picture: put up (and the stage paused) once the energy is used up.
namespace ContinueScreen {
void Show();
// A paused frame with the prompt up looks only at the last key: 'Y' continues with
// `bombs` bombs, 111 energy, score 0 and respawn grace; 'N' (where the stage takes it)
// unpauses into the timed game over. True when the key answered the prompt.
bool Answer(int key, int bombs = 5, bool takesNo = false);
}

// Height of the game-over band in pixels; lives for the whole run.
extern float GameOverBannerHeight;
namespace GameOverBanner {
void Draw();
// The same band over a height of the caller's (the ending keeps its own); nothing unless
// GameOver is set.
void DrawBand(float& height);
}
