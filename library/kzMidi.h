// Music: one Standard MIDI File at a time, optionally looped. When a play ends the shell
// hands the end over to OnNotify, which starts a looped song again.
#pragma once
#include <string_view>

namespace kzMidi {

int Init();  // open flag 0, loop flag 1; called by the display set-up
int Play(std::string_view file, int loop);  // file below the program folder; 0 on success
void Stop();
// The shell calls this for a MusicEnded event whose generation is the current one, while
// IsOpen() is 1 and the player reports Stopped.
void OnNotify();
void Close();
void NoLoop();
int IsOpen();
int IsLooping();

}  // namespace kzMidi
