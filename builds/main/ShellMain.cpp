// Keys of the windowed and full-screen builds beyond the common ones, and their frame timer.
#include "app/GameReset.h"
#include "app/Shell.h"
#include "game/GameValues.h"
#include "kzSystem.h"
#include "platform/pfTypes.h"

// The two main builds pace their scenes: the library's frame timer is set up by static
// initialisation, before the program entry, so the first frame spans the asset loading.
namespace {
kzSystem::FrameTimerObject frameTimer;
}

void ShellBuild::OnKey(int key)
{
    if (key == pf::key::Esc) {
        kzSystem::Quit();
    } else if (key == 'T') {
        // Every auto-repeat of a held 'T' resets again.
        Shell::BackToTitle();
    }
}

// The main builds keep nothing between runs.
void ShellBuild::Start() {}
void ShellBuild::OnClose() {}

// A new game on the longest course, as F3 of the level select starts one. The title's
// control mode first (keyboard): the new-game reset places the ship by it, and the ship
// is drawn only in one of the two modes.
void ShellBuild::NewGame()
{
    KeyboardMode = 1;
    MouseMode = 0;
    Game::StartOver();
    CourseEndStage1 = 0;
    CourseEndStage2 = 0;
    CourseEndStage3 = 1;
}
