// Standard MIDI File playback rendered inside the mixer. A play that reaches the song's
// end queues a MusicEnded event carrying the generation of its open.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

namespace pf {

bool musicOpen(const std::filesystem::path& file);  // false: nothing opened
void musicSeekStart();
void musicPlay();
void musicStop();
void musicClose();
enum class MusicMode { NotOpen, Playing, Stopped };
MusicMode musicMode();
uint32_t musicGeneration();
std::string musicStem();  // stem of the open file, "" when none

// A song's end is pushed as MusicEnded from the mixer (the audio thread, or the virtual
// clock headless), once per play that reaches it. Stop, seek, close and a new open never
// push one, but cannot take back one already queued: the receiver acts only on an end of
// the current generation while the player is stopped (the shell's window procedure).

}  // namespace pf
