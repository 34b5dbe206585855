#include "assets/GenAudio.h"

namespace Gen {
std::vector<uint8_t> MakeSoundWav(std::string_view) { return {}; }
std::vector<uint8_t> MakeSongMidi(int) { return {}; }
}  // namespace Gen
