// Inside the audio layer: what the mixer (pfAudio.cpp) and the music player (pfMusic.cpp)
// share. Not for use above platform/ (tests may reach in).
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>

namespace pf::detail {

inline constexpr uint32_t MixRate = 44100;
inline constexpr uint32_t MixBlockFrames = 1024;  // the mixer works in blocks of at most this

// Mixes `frames` stereo frames into `out` (interleaved s16). Takes the locks itself; the
// game's sound calls wait only while the voices are added up, never for the music.
void mixInto(int16_t* out, uint32_t frames);

// Headless driving: the number of frames between two virtual clock readings, so that any
// split of a span of time mixes round(t * 44100 / 1e9) frames in total.
uint64_t framesBetween(uint64_t fromNanoseconds, uint64_t toNanoseconds);

// Music side, called by the mixer outside the voices' lock (one mix at a time): adds
// `frames` frames of the synth to the interleaved accumulator and notes a song's end when
// it falls in this block. Takes the music player's own lock.
void renderMusic(int32_t* accumulator, uint32_t frames);
// Tests: called inside renderMusic before the synth runs (a stand-in for a slow render).
void setMusicRenderProbe(void (*probe)());

// Length of a Standard MIDI File's song, read whole and strictly (every chunk and event in
// its place, at most MaxSongEvents events), from its first tick to its last event, in frames
// at `rate`, following the file's tempo map. nullopt: not a usable file.
inline constexpr uint32_t MaxSongEvents = 500000;  // the game's songs hold a few thousand
std::optional<uint64_t> midiLengthFrames(std::span<const uint8_t> smf, uint32_t rate);

// The General MIDI SoundFont: the files SHOOTER_SOUNDFONT names (separated by ':'), else
// the usual system places, tried in order until one loads; unless set here (an empty path:
// play without one; nullopt: the list again). Setting it waits for a load running, closes
// the song and frees the synth, so the next load takes the new choice. soundFontPath: the
// first of the list that is a regular file.
void setSoundFontPath(std::optional<std::filesystem::path>);
std::optional<std::filesystem::path> soundFontPath();
// Starts loading the SoundFont on a thread of its own (the audio device's opening does,
// with a device); once per synth. A thread that cannot start is said in one line, and the
// first song loads it instead.
void startSoundFontLoad();
// Tests: waits for a load running to end; a probe called on the loader's thread before it
// loads (a stand-in for a slow disk).
void waitForSoundFont();
void setSoundFontLoadProbe(void (*probe)());

}  // namespace pf::detail
