// Stand-in until the high-score file is written: saves nothing.
#include "builds/classic/HighScoreFile.h"

void SaveHighScore() {}
