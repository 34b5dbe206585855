// The head-up display: score, high score, energy and bomb stock as digit sprites.
#pragma once

namespace ScorePanel {
void Draw();
}
