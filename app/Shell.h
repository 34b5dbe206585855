// The program shell: the shell's state, the single-instance guard, the window procedure
// that turns platform events into the input globals, the key handler and the idle pass.
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/pfWindow.h"

namespace Shell {

// Every shell setting and input global back to its start value, the scene globals and
// FrameTime to 0, the loop's clock to now (no pass held back yet); the stages' way out
// (StageExit) connected.
void ResetAppState();
// 1 for the first instance; 0 when another one runs (it has been asked to come forward).
int CheckSingleInstance(std::string_view title);
// One event of the window; Quit is the loop's own business and is ignored here.
void WndProc(const pf::Event& event);
void OnKeyDown(int key);
void SetAppActive(int active);
void OnActivate(int state);
// The 'T' key: a new game's resets and the title at once, without a transition.
void BackToTitle();
// The clock counter reading (pf::counter) before which an idle pass has nothing to do: the
// next paced frame, or the end of the earlier build's shortest pass; 0 for none.
uint64_t NextPassDue();
// One idle pass: frame time, scene dispatch, scene-change bookkeeping, the double-click
// flag and the cursor over the play area.
void IdlePass();

}  // namespace Shell

// What differs between the programs' key handling (builds/main/, builds/classic/).
namespace ShellBuild {
// Keys beyond the common ones: Esc and, in the main builds, 'T'.
void OnKey(int key);
// After the asset loader, before the first scene: what the build reads at start-up.
void Start();
// The window is being closed (not by Esc): what the build keeps before it goes.
void OnClose();
// The values of a new game as the build's own start of one sets them, without its switch to
// the first scene (the run automation's start scene uses it).
void NewGame();
}  // namespace ShellBuild
