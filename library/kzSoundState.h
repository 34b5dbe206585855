// The sound module's tables, shared by its units (device and objects, playback, packs).
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "kzSound.h"
#include "pfAudio.h"

namespace kzSound::detail {

inline constexpr uint32_t NoWrap = 0xFFFFFFFFu;

struct Stream {
    uint32_t dataStart = 0, loopPos = 0, readPos = 0, dataSize = 0, consumed = 0;
    uint32_t lastWritten = 0, nextWrite = 0, half = 0, size = 0;
    uint32_t wrapMark = NoWrap, lastCursor = 0;
    uint8_t stopCountdown = 0;
    uint8_t silence = 0;  // the byte value of silence in this format
    std::string packPath;
};

struct Object {
    std::string name;
    int loaded = 0, fromPack = 0, count = 1, next = 0, loop = 0;
    uint32_t fileFrequency = 0;
    int echo = -1;
    float echoTimer = 0, echoPan = 0;
    int echoLooping = 0, echoDirection = 1;
    Stream stream;
    std::array<pf::Voice, MaxBuffers> voice{};
    std::array<uint32_t, MaxBuffers> frequency{};
    std::array<int, MaxBuffers> volume{}, pan{};
    std::array<uint32_t, MaxBuffers> saved{};
    Object() { voice.fill(-1); }
};

extern std::array<Object, MaxObjects> objects;
extern int deviceReady;
extern int reloadMode;
extern int current;
extern std::string packFile;

// The object when it exists and is loaded, else nullptr.
Object* Loaded(int object);
// Releases every buffer of one object (entries become none).
void DropVoices(Object&);
// Builds `count` buffers of the object `current` from a format block and samples, with the
// frequency, volume and pan rules of a fresh load or a reload. Reports with `op`.
bool MakeBuffers(std::string_view op, const std::vector<uint8_t>& format,
                 const std::vector<uint8_t>& data, int count, uint32_t bufferBytes);
// The loaders' first steps: a buffer count of at most 10 either way, then (unless
// reloading) the lowest free object and a name of at most 30 characters, reported with
// `op` and, for the name, `tooLong`. On success `current` is the object to fill.
bool CountFits(std::string_view op, int count);
bool TakeObject(std::string_view op, std::string_view name, std::string_view tooLong);
// The loaders' last steps: |count| buffers holding `data` (a negative count never has the
// echo), then the object is loaded and, unless reloading, named. Returns the object or -1.
int FillObject(std::string_view op, std::string_view name, const std::vector<uint8_t>& format,
               const std::vector<uint8_t>& data, int count, int fromPack);
// A format block the mixer can play, as a voice format; false when it cannot.
bool ToPcm(const std::vector<uint8_t>& format, pf::PcmFormat& out);
// Checks a format block's fields (sizes, channels, rate, block align, bytes a second).
bool FormatSane(const std::vector<uint8_t>& format);
int FindFree();
// Stops an object's buffers as Stop does, for the library's own stops (a stream's end): those
// are the mixer's doing, not the game's calls, and stay out of the call digest.
void Halt(int object, int index);

}  // namespace kzSound::detail
