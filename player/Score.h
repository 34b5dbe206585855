// The continue prompt and the game-over band (the score rule itself: game/ScoreRule.h).
#pragma once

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
