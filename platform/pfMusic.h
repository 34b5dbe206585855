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

}  // namespace pf
