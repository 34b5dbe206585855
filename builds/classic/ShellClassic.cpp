// Keys of the earlier build: Esc keeps the high score before quitting; there is no key
// back to the title.
#include "app/Shell.h"
#include "builds/classic/HighScoreFile.h"
#include "kzSystem.h"
#include "platform/pfTypes.h"

void ShellBuild::OnKey(int key)
{
    if (key != pf::key::Esc) return;
    SaveHighScore();
    kzSystem::SetWait(1, 1000);
    kzSystem::Quit();
}

// The stored high score is the one in hand from start-up on, not only once a game starts.
void ShellBuild::Start() { LoadHighScore(); }

// Closing the window keeps the high score as Esc does.
void ShellBuild::OnClose() { SaveHighScore(); }
