// The ship routines of the windowed and full-screen builds' stage frames.
#include "player/Player.h"
#include "player/Score.h"

void ShipBuild::Input() { Player::Move(); }
void ShipBuild::Draw() { Player::Draw(); }
void ShipBuild::ShowContinue() { ContinueScreen::Show(); }
