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

struct Event;
namespace detail {
// A song's end is pushed as MusicEnded from the mixer (the audio thread, or the virtual
// clock headless). pollEvent asks this before handing one out: false when that play was
// stopped, sought, replaced or closed after it ended, so the event is dropped. True only
// once per end.
bool musicEndIsCurrent(const Event& e);
}  // namespace detail

}  // namespace pf
