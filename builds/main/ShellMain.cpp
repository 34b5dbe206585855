// Keys of the windowed and full-screen builds beyond the common ones.
#include "app/Shell.h"
#include "kzSystem.h"
#include "platform/pfTypes.h"

void ShellBuild::OnKey(int key)
{
    if (key == pf::key::Esc) {
        kzSystem::Quit();
    } else if (key == 'T') {
        // Every auto-repeat of a held 'T' resets again.
        Shell::BackToTitle();
    }
}
