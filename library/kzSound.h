// Sound effects: 70 sound objects of 1 to 10 identical buffers each, loaded from WAV files
// or sound packs, played round robin so an effect can overlap itself; streamed sounds for
// long entries. Without a sound device every operation returns at once.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kzSound {

inline constexpr int MaxObjects = 70;
inline constexpr int MaxBuffers = 10;

// Device and object table.
int Init();            // 1 ready, 0 no device
void ResetObjects();   // every object free; the display set-up calls it right after Init
void Release();
int LoadObject(std::string_view name, int count);  // object number or -1
void Restore();
void FreeObject(int object);
int SelectFormat(int channels, int rate, int bits);  // 1 done (or no device), 0 refused
unsigned GetPosition(int object);
void Beep();
void PlaySystem(std::string_view name);

// The library's own RIFF/WAVE reader. On success (0) `format` holds the format block
// (18 + extra bytes: tag, channels, rate, bytes/s, block align, bits, extra size, extra)
// and `data` the samples; on failure (1) both are empty, and *why says why when asked.
int ReadWave(const std::filesystem::path& path, std::vector<uint8_t>& format,
             std::vector<uint8_t>& data, std::string* why = nullptr);
int ParseWave(const uint8_t* bytes, size_t size, std::vector<uint8_t>& format,
              std::vector<uint8_t>& data);

// Playback. index >= 0: that buffer; -1: the next buffer in turn (plays) or every buffer
// (stop, pause, controls); -2: as -1, but arms the echo (plays) or only the next buffer in
// turn (controls).
void Play(int object, int index);
void PlayLoop(int object, int index);
void Stop(int object, int index);
void Pause(int object, int index);
void AddFrequency(int object, int steps, int index);
void ResetFrequency(int object, int index);
void SetFrequency(int object, int steps, int index);
void AddPan(int object, int steps, int index);
void ResetPan(int object, int index);
void SetPan(int object, int steps, int index);
void PanLeft(int object, int index);
void PanRight(int object, int index);
void AddVolume(int object, int steps, int index);
void ResetVolume(int object, int index);
void SetVolume(int object, int steps, int index);
void Echo(int object, int interval, int repeats, int decay);
void EchoPan(int object, int interval, int repeats, int decay, int panRate);

// Sound packs and streaming.
void SetPackFile(std::string_view name);
int LoadPack(std::string_view name, int count);
int LoadStream(std::string_view name, int loopStart);
int Streaming();  // call once a frame while streams play
int ResetStream(int object);
int MakePack(std::string_view pack, std::string_view folder, int deleteFirst);
void AddPackEntry(std::string_view pack, std::string_view path);

// What the game has asked to be heard, for the replays: a running 64-bit digest over every
// Play and PlayLoop (the object and index asked for, then each buffer started with its
// volume, pan and frequency), Stop, Pause, every buffer's frequency, volume or pan set by a
// control (an echo's own repeats among them, which follow the frames that step them), and
// kzMidi's Play (file and loop flag), Stop and NoLoop, in the order made. Only
// the calls and their arguments go in, never the mixer's position or timing, so the same
// play folds the same digest in every headless run.
uint64_t CallDigest();

}  // namespace kzSound
