// Standard MIDI Files written byte by byte for the music tests and the mixer benchmark.
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace smf {

using Bytes = std::vector<uint8_t>;

inline void Put32(Bytes& b, uint32_t v)
{
    for (int s = 24; s >= 0; s -= 8) b.push_back(uint8_t(v >> s));
}

inline void PutVlq(Bytes& b, uint32_t v)
{
    uint8_t parts[4];
    int n = 0;
    do {
        parts[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v && n < 4);
    while (n-- > 0) b.push_back(uint8_t(parts[n] | (n ? 0x80 : 0)));
}

// One track event: delta time then raw bytes.
struct Ev {
    uint32_t delta;
    Bytes bytes;
};

// A track chunk; `declaredLength` overrides its length field.
inline Bytes Track(const std::vector<Ev>& events, std::optional<uint32_t> declaredLength = {})
{
    Bytes body;
    for (const Ev& e : events) {
        PutVlq(body, e.delta);
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    Bytes t = {'M', 'T', 'r', 'k'};
    Put32(t, declaredLength.value_or(uint32_t(body.size())));
    t.insert(t.end(), body.begin(), body.end());
    return t;
}

inline Bytes File(uint16_t format, uint16_t division, const std::vector<Bytes>& tracks)
{
    Bytes f = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, uint8_t(format), 0, uint8_t(tracks.size()),
               uint8_t(division >> 8), uint8_t(division)};
    for (const Bytes& t : tracks) f.insert(f.end(), t.begin(), t.end());
    return f;
}

inline const Bytes EndOfTrack = {0xFF, 0x2F, 0x00};
inline Bytes Tempo(uint32_t micros)
{
    return {0xFF, 0x51, 0x03, uint8_t(micros >> 16), uint8_t(micros >> 8), uint8_t(micros)};
}
inline Bytes NoteOn(int key) { return {0x90, uint8_t(key), 100}; }
inline Bytes NoteOff(int key) { return {0x80, uint8_t(key), 0}; }

// One note of `ticks` ticks at 480 a quarter and 120 beats a minute (480 ticks = 0.5 s).
inline Bytes OneNote(uint32_t ticks, int key = 60)
{
    return File(0, 480, {Track({{0, {0xC0, 0}}, {0, NoteOn(key)}, {ticks, NoteOff(key)}, {0, EndOfTrack}})});
}

}  // namespace smf
