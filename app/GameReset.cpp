/*
 * Sets up a new game and starts one in two ways. Reset rebuilds the background layers, places the
 * ship by control mode and zeroes score and scroll. StartOver runs Reset before both object resets
 * and sets the difficulty pair. StartAt hands over to the build's new game, then switches scenes
 * with no transition.
 */
#include "app/GameReset.h"

#include "app/CommonObjects.h"
#include "app/SceneMachine.h"
#include "app/Shell.h"
#include "app/StageObjects.h"
#include "game/Background.h"
#include "game/BuildSettings.h"
#include "game/GameValues.h"
#include "kzGlobals.h"
#include "player/LaunchIntro.h"
#include "player/PlayerReset.h"
#include "player/PowerItem.h"

namespace Game {

void Reset()
{
    Background::ResetLayers();

    PlayerX = -500.0f;
    PlayerY = Build().parkY;
    // Builds that don't place the ship by mode, and keyboard mode, start it at x 60; otherwise it
    // stays parked at x -500.
    if (!Build().shipStartByMode || KeyboardMode > 0) {
        PlayerX = 60.0f;
        PlayerY = float(Build().shipStartY);
    }
    // The 80 x 60 ship centred on the cursor.
    if (Build().shipStartByMode && MouseMode > 0) {
        // Checked after the keyboard case, so mouse mode wins. For example, a cursor at (400, 240)
        // puts the ship's corner at (360, 210).
        PlayerX = float(MouseX - 40);
        PlayerY = float(MouseY - 30);
    }

    Score = 0;
    BombStock = 5;
    Energy = Build().newGameEnergy;
    ScrollPos = 0.0f;
    ScrollPos2 = 0.0f;
    // Parked, with the power-up flags and the item count cleared.
    PowerItem::ResetForNewGame();
    LaunchIntro::Reset();
}

void StartOver()
{
    // In every build but Classic, CommonObjects::Reset below sets ShipType back to 2.
    ShipType = 1;
    Reset();
    CommonObjects::Reset();
    StageObjects::Reset();
    DifficultyLevel = 1;
    DifficultyMode = 0;
    StarFieldOnly = 0;
}

void StartAt(int scene)
{
    ShellBuild::NewGame();
    SceneMachine::SwitchNow(scene);
}

}  // namespace Game
