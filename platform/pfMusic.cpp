// MIDI music: one FluidSynth synth rendered inside our mixer (no audio driver of its own).
// FluidSynth's player only reports "done" about two seconds after the last event, so the
// end of a song is our own count: the song's length comes from the file's tempo map and the
// end is noted when the mixer has rendered that many frames of the play. A song without a
// SoundFont still runs on that count, silently, and still ends.
#include "pfMusic.h"

#include <fluidsynth.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <system_error>
#include <vector>

#include "pfAudio.h"
#include "pfMixer.h"
#include "pfSystem.h"
#include "pfWindow.h"

namespace pf {
namespace {

constexpr uintmax_t MaxMidiBytes = 16u << 20;
constexpr double MusicGain = 0.4;
constexpr int MaxSynthVoices = 96;

struct Song {
    std::vector<uint8_t> file;
    std::string stem;
    uint64_t lengthFrames = 0;
    uint64_t playedFrames = 0;
    MusicMode mode = MusicMode::NotOpen;
    fluid_player_t* player = nullptr;
};

Song gSong;
uint32_t gGeneration = 0;

fluid_settings_t* gSettings = nullptr;
fluid_synth_t* gSynth = nullptr;
bool gSynthTried = false;
std::optional<std::filesystem::path> gSoundFontOverride;  // an empty path: none

std::array<float, detail::MixBlockFrames> gLeft, gRight;

void deletePlayerLocked()
{
    if (gSong.player) {
        fluid_player_stop(gSong.player);
        delete_fluid_player(gSong.player);
        gSong.player = nullptr;
    }
}

// A fresh player at the song's start: robust across FluidSynth versions, unlike seeking.
void newPlayerLocked()
{
    deletePlayerLocked();
    if (!gSynth || gSong.file.empty()) return;
    gSong.player = new_fluid_player(gSynth);
    if (gSong.player &&
        fluid_player_add_mem(gSong.player, gSong.file.data(), gSong.file.size()) != FLUID_OK) {
        delete_fluid_player(gSong.player);
        gSong.player = nullptr;
    }
}

void closeLocked()
{
    deletePlayerLocked();
    if (gSynth) fluid_synth_all_sounds_off(gSynth, -1);
    gSong.file.clear();
    gSong.file.shrink_to_fit();
    gSong.stem.clear();
    gSong.lengthFrames = gSong.playedFrames = 0;
    gSong.mode = MusicMode::NotOpen;
}

// Creates the synth once, outside the lock (loading a SoundFont takes a while); the mixer
// sees it only when installed under the lock.
void ensureSynth()
{
    {
        std::lock_guard lock(detail::mixerLock());
        if (gSynthTried) return;
        gSynthTried = true;
    }
    auto font = detail::soundFontPath();
    if (!font) return;
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
    fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
    fluid_settings_t* settings = new_fluid_settings();
    if (!settings) return;
    fluid_settings_setnum(settings, "synth.sample-rate", double(detail::MixRate));
    fluid_settings_setint(settings, "synth.cpu-cores", 1);
    fluid_settings_setint(settings, "synth.threadsafe-api", 0);  // our lock serialises it
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    // FluidSynth's own default gain leaves a song some 12 dB under full scale, far below the
    // effects; this sits the music clearly under them, with room for both at once.
    fluid_settings_setnum(settings, "synth.gain", MusicGain);
    // A bound on the synth's cost whatever file is played; the game's songs stay well under it.
    fluid_settings_setint(settings, "synth.polyphony", MaxSynthVoices);
    fluid_synth_t* synth = new_fluid_synth(settings);
    if (!synth || fluid_synth_sfload(synth, font->c_str(), 1) == FLUID_FAILED) {
        if (synth) delete_fluid_synth(synth);
        delete_fluid_settings(settings);
        return;
    }
    std::lock_guard lock(detail::mixerLock());
    gSettings = settings;
    gSynth = synth;
}

void releaseMusic()
{
    fluid_synth_t* synth;
    fluid_settings_t* settings;
    {
        std::lock_guard lock(detail::mixerLock());
        closeLocked();
        synth = gSynth;
        settings = gSettings;
        gSynth = nullptr;
        gSettings = nullptr;
        gSynthTried = false;
    }
    if (synth) delete_fluid_synth(synth);
    if (settings) delete_fluid_settings(settings);
}

// Standard MIDI File reading, only as far as the length needs it.
struct Reader {
    std::span<const uint8_t> d;
    size_t p = 0, end = 0;
    bool ok = true;
    uint32_t byte()
    {
        if (p >= end) {
            ok = false;
            return 0;
        }
        return d[p++];
    }
    uint32_t vlq()
    {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t b = byte();
            v = (v << 7) | (b & 0x7F);
            if (!(b & 0x80)) return v;
        }
        ok = false;  // longer than the format allows
        return 0;
    }
    void skip(uint32_t n)
    {
        if (n > end - p) ok = false;
        p = ok ? p + n : end;
    }
};

uint32_t be32(std::span<const uint8_t> d, size_t at)
{
    return (uint32_t(d[at]) << 24) | (uint32_t(d[at + 1]) << 16) | (uint32_t(d[at + 2]) << 8) |
           d[at + 3];
}

struct TempoChange {
    uint64_t tick;
    uint32_t microsPerQuarter;
};

// The tick of a track's last complete event; tempo changes are collected on the way. A track
// cut short ends at its last whole event.
uint64_t scanTrack(Reader r, std::vector<TempoChange>& tempos)
{
    uint64_t tick = 0, last = 0;
    uint32_t running = 0;
    while (r.ok && r.p < r.end) {
        tick += r.vlq();
        uint32_t status = r.byte();
        if (!r.ok) break;
        if (status == 0xFF) {
            uint32_t type = r.byte();
            uint32_t len = r.vlq();
            if (!r.ok || len > r.end - r.p) break;
            if (type == 0x51 && len >= 3) {
                uint32_t t = (uint32_t(r.d[r.p]) << 16) | (uint32_t(r.d[r.p + 1]) << 8) | r.d[r.p + 2];
                if (t > 0) tempos.push_back({tick, t});
            }
            r.skip(len);
            last = tick;
            if (type == 0x2F) break;  // end of track
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            r.skip(r.vlq());
            running = 0;
            if (r.ok) last = tick;
            continue;
        }
        if (status < 0x80) {
            if (!running) break;
            --r.p;  // running status: this byte is the first data byte
            status = running;
        } else if (status >= 0xF0) {
            break;  // not a track event
        } else {
            running = status;
        }
        uint32_t kind = status & 0xF0;
        r.skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
        if (r.ok) last = tick;
    }
    return last;
}

}  // namespace

namespace detail {

std::optional<uint64_t> midiLengthFrames(std::span<const uint8_t> d, uint32_t rate)
{
    if (d.size() < 14 || !std::equal(d.begin(), d.begin() + 4, "MThd")) return std::nullopt;
    uint32_t headerLen = be32(d, 4);
    if (headerLen < 6 || headerLen > d.size() - 8) return std::nullopt;
    uint32_t tracks = (uint32_t(d[10]) << 8) | d[11];
    uint32_t division = (uint32_t(d[12]) << 8) | d[13];
    if (division == 0) return std::nullopt;

    std::vector<TempoChange> tempos;
    uint64_t lastTick = 0;
    uint32_t found = 0;
    size_t p = 8 + size_t(headerLen);
    while (found < tracks && d.size() >= 8 && p <= d.size() - 8) {
        uint32_t len = be32(d, p + 4);
        bool isTrack = std::equal(d.begin() + long(p), d.begin() + long(p) + 4, "MTrk");
        size_t body = p + 8;
        size_t end = body + std::min<size_t>(len, d.size() - body);
        if (isTrack) {
            lastTick = std::max(lastTick, scanTrack(Reader{d, body, end}, tempos));
            ++found;
        }
        if (len > d.size() - body) break;
        p = body + len;
    }
    if (found == 0) return std::nullopt;

    double seconds;
    if (division & 0x8000) {
        // Time code: frames per second times ticks per frame; -29 stands for 29.97.
        int fps = -int(int8_t(uint8_t(division >> 8)));
        double perSecond = (fps == 29 ? 29.97 : double(fps)) * double(division & 0xFF);
        if (perSecond <= 0) return std::nullopt;
        seconds = double(lastTick) / perSecond;
    } else {
        std::stable_sort(tempos.begin(), tempos.end(),
                         [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
        double micros = 0;
        uint64_t at = 0;
        uint32_t tempo = 500000;  // 120 beats a minute until the file says otherwise
        for (const TempoChange& t : tempos) {
            if (t.tick >= lastTick) break;
            micros += double(t.tick - at) * tempo / division;
            at = t.tick;
            tempo = t.microsPerQuarter;
        }
        micros += double(lastTick - at) * tempo / division;
        seconds = micros / 1e6;
    }
    // A file may claim ages of silence between its events; beyond what a count of frames
    // holds it is no song to play.
    double frames = std::round(seconds * rate);
    if (!(frames < 9.0e18)) return std::nullopt;
    return uint64_t(frames);
}

void renderMusic(int32_t* acc, uint32_t frames)
{
    if (gSong.mode == MusicMode::Playing) {
        uint64_t remaining = gSong.lengthFrames - std::min(gSong.playedFrames, gSong.lengthFrames);
        if (remaining <= frames) {
            // The last event falls in this block. The player is left to finish by itself:
            // stopping it here could cut the final note-offs it has not sent yet.
            gSong.playedFrames = gSong.lengthFrames;
            gSong.mode = MusicMode::Stopped;
            Event e;
            e.kind = EventKind::MusicEnded;
            e.musicGeneration = gGeneration;
            pushEvent(e);
        } else {
            gSong.playedFrames += frames;
        }
    }
    if (!gSynth) return;
    fluid_synth_write_float(gSynth, int(frames), gLeft.data(), 0, 1, gRight.data(), 0, 1);
    for (uint32_t i = 0; i < frames; ++i) {
        acc[2 * i] += int32_t(std::lrint(gLeft[i] * 32767.0f));
        acc[2 * i + 1] += int32_t(std::lrint(gRight[i] * 32767.0f));
    }
}

void setSoundFontPath(std::optional<std::filesystem::path> path)
{
    releaseMusic();
    gSoundFontOverride = path;
}

std::optional<std::filesystem::path> soundFontPath()
{
    if (gSoundFontOverride) {
        if (gSoundFontOverride->empty()) return std::nullopt;
        return gSoundFontOverride;
    }
    static const char* const places[] = {
        "/usr/share/sounds/sf2/TimGM6mb.sf2",
        "/usr/share/sounds/sf2/default-GM.sf2",
        "/usr/share/sounds/sf2/FluidR3_GM.sf2",
        "/usr/share/soundfonts/default.sf2",
    };
    for (const char* place : places) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(place, ec)) return std::filesystem::path(place);
    }
    return std::nullopt;
}

}  // namespace detail

bool musicOpen(const std::filesystem::path& file)
{
    {
        // A new open supersedes the old play whether or not this one succeeds.
        std::lock_guard lock(detail::mixerLock());
        ++gGeneration;
        closeLocked();
    }
    if (!audioReady()) return false;
    auto bytes = readFile(file, MaxMidiBytes);
    if (!bytes) return false;
    auto length = detail::midiLengthFrames(*bytes, detail::MixRate);
    if (!length) return false;
    ensureSynth();
    std::lock_guard lock(detail::mixerLock());
    gSong.file = std::move(*bytes);
    gSong.stem = file.stem().string();
    gSong.lengthFrames = *length;
    gSong.playedFrames = 0;
    gSong.mode = MusicMode::Stopped;
    newPlayerLocked();
    return true;
}

void musicSeekStart()
{
    std::lock_guard lock(detail::mixerLock());
    if (gSong.mode == MusicMode::NotOpen) return;
    // Notes still held by the old play are released, not cut: a looped song's restart
    // keeps the tails of its last notes.
    if (gSynth) fluid_synth_all_notes_off(gSynth, -1);
    newPlayerLocked();
    gSong.playedFrames = 0;
    gSong.mode = MusicMode::Stopped;
}

void musicPlay()
{
    std::lock_guard lock(detail::mixerLock());
    if (gSong.mode == MusicMode::NotOpen) return;
    if (gSong.mode == MusicMode::Playing) return;
    gSong.mode = MusicMode::Playing;
    if (gSong.player) fluid_player_play(gSong.player);
}

void musicStop()
{
    std::lock_guard lock(detail::mixerLock());
    if (gSong.mode == MusicMode::NotOpen) return;
    gSong.mode = MusicMode::Stopped;
    if (gSong.player) fluid_player_stop(gSong.player);
    if (gSynth) fluid_synth_all_sounds_off(gSynth, -1);
}

void musicClose()
{
    std::lock_guard lock(detail::mixerLock());
    closeLocked();
}

MusicMode musicMode()
{
    std::lock_guard lock(detail::mixerLock());
    return gSong.mode;
}

uint32_t musicGeneration()
{
    std::lock_guard lock(detail::mixerLock());
    return gGeneration;
}

std::string musicStem()
{
    std::lock_guard lock(detail::mixerLock());
    return gSong.stem;
}

}  // namespace pf
