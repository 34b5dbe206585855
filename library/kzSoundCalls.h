// The running digest of the sound and music calls (kzSound::CallDigest), shared by the
// sound and music units that fold their calls into it.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace kzSound::calls {

enum class Kind : uint32_t {
    Play = 1,
    PlayLoop,
    Start,  // a buffer started by Play or PlayLoop: the buffer, its volume, pan and frequency
    Stop,
    Pause,
    Frequency,  // a buffer's frequency, volume or pan set by a control
    Volume,
    Pan,
    MusicPlay,
    MusicStop,
    MusicNoLoop,
};

// The digest so far; a test may set it to fold two sequences of calls from the same start.
extern uint64_t digest;

// Folds one call: its kind, then each argument.
void Fold(Kind kind, std::initializer_list<int64_t> args);
// Folds a call with a name (the music's file) and one more argument.
void Fold(Kind kind, std::string_view name, int64_t arg);

}  // namespace kzSound::calls
