// The earlier build's high-score file.
#pragma once

// Writes the high score to the file; called by Esc before the library's quit.
void SaveHighScore();
