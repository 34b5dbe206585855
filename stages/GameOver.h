// The game-over and time-limit step of the timed stages: counts the time limit down, ends
// the game when the time or the energy runs out, and returns to the title after a pause.
#pragma once

// Seconds of game-over time; grows one frame per energy game over, kept across games.
extern float GameOverClock;

namespace GameOverSequence {
void Tick();
}
