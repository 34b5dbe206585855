// The two sound effects (16-bit PCM RIFF WAV) and the eight songs (type-1 Standard MIDI Files).
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

namespace Gen {

// Each build has its own set of effects: the earlier build mixes more of them at once.
enum class SoundSet { Main, Earlier };

std::vector<uint8_t> MakeSoundWav(std::string_view stem, SoundSet set);  // "SHOT" or "BOM"
std::vector<uint8_t> MakeSongMidi(int song);               // 0..6 stages 1 to 7, 7 the ending

}  // namespace Gen
