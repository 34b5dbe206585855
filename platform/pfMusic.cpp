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
#include <mutex>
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

// Guards the song and the synth: held by the mixer while it renders and by each command.
std::mutex gMusicLock;
Song gSong;
uint32_t gGeneration = 0;
void (*gRenderProbe)() = nullptr;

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
        std::lock_guard lock(gMusicLock);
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
    std::lock_guard lock(gMusicLock);
    gSettings = settings;
    gSynth = synth;
}

void releaseMusic()
{
    fluid_synth_t* synth;
    fluid_settings_t* settings;
    {
        std::lock_guard lock(gMusicLock);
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

// Standard MIDI File reading. Every song is read whole by this bounded reader before the
// synthesiser sees it: FluidSynth's own loader trusts the file (a chunk other than a track
// where a track should be makes it spin for ever), so only a file whose every chunk and
// event lies where the format says is passed on.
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

// One track chunk's body, to its end of track or the chunk's end. nullopt when an event is
// malformed or passes the chunk; otherwise the tick of its last event. Tempo changes are
// collected on the way; `events` counts across the song.
std::optional<uint64_t> readTrack(Reader r, std::vector<TempoChange>& tempos, uint32_t& events)
{
    uint64_t tick = 0, last = 0;
    uint32_t running = 0;
    while (r.p < r.end) {
        if (++events > detail::MaxSongEvents) return std::nullopt;
        tick += r.vlq();
        uint32_t status = r.byte();
        if (!r.ok) return std::nullopt;
        if (status == 0xFF) {
            uint32_t type = r.byte();
            uint32_t len = r.vlq();
            if (!r.ok || len > r.end - r.p) return std::nullopt;
            if (type == 0x51 && len >= 3) {
                uint32_t t = (uint32_t(r.d[r.p]) << 16) | (uint32_t(r.d[r.p + 1]) << 8) | r.d[r.p + 2];
                if (t > 0) tempos.push_back({tick, t});
            }
            r.skip(len);
            last = tick;
            if (type == 0x2F) break;  // end of track: the rest of the chunk is not read
            continue;
        }
        if (status == 0xF0 || status == 0xF7) {
            r.skip(r.vlq());
            if (!r.ok) return std::nullopt;
            running = 0;
            last = tick;
            continue;
        }
        if (status < 0x80) {
            if (!running) return std::nullopt;  // data without a status to run on
            --r.p;  // running status: this byte is the first data byte
            status = running;
        } else if (status >= 0xF0) {
            return std::nullopt;  // no such event in a file
        } else {
            running = status;
        }
        const uint32_t kind = status & 0xF0;
        for (int i = kind == 0xC0 || kind == 0xD0 ? 1 : 2; i > 0; --i)
            if (r.byte() >= 0x80 || !r.ok) return std::nullopt;
        last = tick;
    }
    return last;
}

}  // namespace

namespace detail {

std::optional<uint64_t> midiLengthFrames(std::span<const uint8_t> d, uint32_t rate)
{
    // The synthesiser reads a header of exactly six bytes and then its tracks one after
    // another, so that is the only layout accepted.
    if (d.size() < 14 || !std::equal(d.begin(), d.begin() + 4, "MThd") || be32(d, 4) != 6)
        return std::nullopt;
    const uint32_t format = (uint32_t(d[8]) << 8) | d[9];
    const uint32_t tracks = (uint32_t(d[10]) << 8) | d[11];
    const uint32_t division = (uint32_t(d[12]) << 8) | d[13];
    if (format > 2 || tracks == 0 || division == 0) return std::nullopt;

    std::vector<TempoChange> tempos;
    uint64_t lastTick = 0;
    uint32_t events = 0;
    size_t p = 14;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (d.size() - p < 8 || !std::equal(d.begin() + long(p), d.begin() + long(p) + 4, "MTrk"))
            return std::nullopt;
        const uint32_t len = be32(d, p + 4);
        const size_t body = p + 8;
        if (len > d.size() - body) return std::nullopt;  // a track cut short
        auto last = readTrack(Reader{d, body, body + len}, tempos, events);
        if (!last) return std::nullopt;
        lastTick = std::max(lastTick, *last);
        p = body + len;
    }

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

void setMusicRenderProbe(void (*probe)())
{
    std::lock_guard lock(gMusicLock);
    gRenderProbe = probe;
}

void renderMusic(int32_t* acc, uint32_t frames)
{
    std::lock_guard lock(gMusicLock);
    if (gRenderProbe) gRenderProbe();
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
        std::lock_guard lock(gMusicLock);
        ++gGeneration;
        closeLocked();
    }
    if (!audioReady()) return false;
    auto bytes = readFile(file, MaxMidiBytes);
    if (!bytes) return false;
    auto length = detail::midiLengthFrames(*bytes, detail::MixRate);
    if (!length) return false;
    ensureSynth();
    std::lock_guard lock(gMusicLock);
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
    std::lock_guard lock(gMusicLock);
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
    std::lock_guard lock(gMusicLock);
    if (gSong.mode == MusicMode::NotOpen) return;
    if (gSong.mode == MusicMode::Playing) return;
    gSong.mode = MusicMode::Playing;
    if (gSong.player) fluid_player_play(gSong.player);
}

void musicStop()
{
    std::lock_guard lock(gMusicLock);
    if (gSong.mode == MusicMode::NotOpen) return;
    gSong.mode = MusicMode::Stopped;
    if (gSong.player) fluid_player_stop(gSong.player);
    if (gSynth) fluid_synth_all_sounds_off(gSynth, -1);
}

void musicClose()
{
    std::lock_guard lock(gMusicLock);
    closeLocked();
}

MusicMode musicMode()
{
    std::lock_guard lock(gMusicLock);
    return gSong.mode;
}

uint32_t musicGeneration()
{
    std::lock_guard lock(gMusicLock);
    return gGeneration;
}

std::string musicStem()
{
    std::lock_guard lock(gMusicLock);
    return gSong.stem;
}

}  // namespace pf
