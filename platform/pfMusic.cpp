// MIDI music: one FluidSynth synth rendered inside our mixer (no audio driver of its own).
// FluidSynth's player only reports "done" about two seconds after the last event, so the
// end of a song is our own count: the song's length comes from the file's tempo map and the
// end is noted when the mixer has rendered that many frames of the play. A song without a
// SoundFont still runs on that count, silently, and still ends. With a sound device the
// SoundFont loads on a thread of its own from the moment the device opens (it takes a fifth
// of a second to seconds); a song asked for before it is ready starts when it is.
#include "pfMusic.h"

#include <fluidsynth.h>

#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <system_error>
#include <thread>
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

// Guards the song, the synth and the SoundFont load: held by the mixer while it renders and
// by each command. What the loader reaches lives on the heap and is never freed: a loader
// still running at the program's exit may finish after the statics are gone.
std::mutex gMusicLock;
Song& gSong = *new Song;
uint32_t gGeneration = 0;
void (*gRenderProbe)() = nullptr;
void (*gLoadProbe)() = nullptr;

fluid_settings_t* gSettings = nullptr;
fluid_synth_t* gSynth = nullptr;
// The SoundFont's load: NotStarted until the loader starts (a window's audio device opening)
// or the first song loads it on the game thread (headless runs, or no loader thread);
// Loading while it runs, a song asked for meanwhile waiting for it; Done with or without
// a synth.
enum class FontLoad { NotStarted, Loading, Done };
FontLoad gFontLoad = FontLoad::NotStarted;
std::condition_variable& gFontLoaded = *new std::condition_variable;
auto& gSoundFontOverride = *new std::optional<std::vector<std::filesystem::path>>;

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

// The synthesiser's and its libraries' own messages. While a SoundFont loads they are
// gathered for the one line that says why none loaded; at other times an error is said on a
// line of ours. Never raw on standard error.
std::mutex gLogLock;
std::string* gLogCapture = nullptr;

std::string oneLine(std::string_view text)
{
    std::string out;
    for (char c : text) out += (unsigned char)c < 0x20 || c == 0x7F ? ' ' : c;
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

void noteMessage(const char* text, bool error)
{
    std::lock_guard lock(gLogLock);
    if (gLogCapture) {
        if (!gLogCapture->empty()) *gLogCapture += ", ";
        *gLogCapture += oneLine(text ? text : "");
    } else if (error) {
        std::fprintf(stderr, "music: synthesiser: %s\n", oneLine(text ? text : "").c_str());
    }
}

void fluidMessage(int level, const char* text, void*) { noteMessage(text, level <= FLUID_ERR); }

// GLib's handler type, reached by name: FluidSynth brings GLib (and libinstpatch, which
// reports a file it cannot read through GLib's log) only in some builds.
using GLogFunc = void (*)(const char* domain, int level, const char* text, void* data);
void glibMessage(const char* domain, int level, const char* text, void*)
{
    constexpr int ErrorCriticalOrWarning = 0x1C;  // GLib's levels below a plain message
    std::string line = domain ? std::string(domain) + ": " + (text ? text : "") : (text ? text : "");
    noteMessage(line.c_str(), (level & ErrorCriticalOrWarning) != 0);
}

void routeSynthLogs()
{
    static std::once_flag once;
    std::call_once(once, [] {
        fluid_set_log_function(FLUID_PANIC, &fluidMessage, nullptr);
        fluid_set_log_function(FLUID_ERR, &fluidMessage, nullptr);
        fluid_set_log_function(FLUID_WARN, &fluidMessage, nullptr);
        fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
        fluid_set_log_function(FLUID_DBG, nullptr, nullptr);
        using SetDefault = GLogFunc (*)(GLogFunc, void*);
        if (auto set = reinterpret_cast<SetDefault>(dlsym(RTLD_DEFAULT, "g_log_set_default_handler")))
            set(&glibMessage, nullptr);
    });
}

// The synthesiser loads a SoundFont's samples in an OpenMP team as large as the machine,
// and OpenMP ends the process when it cannot make those threads (few processes allowed,
// little address space). One thread does: the calling thread's team is set to one, where
// FluidSynth was built with OpenMP.
void oneLoadThread()
{
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
}

std::vector<std::filesystem::path> soundFontCandidates()
{
    {
        std::lock_guard lock(gMusicLock);
        if (gSoundFontOverride) return *gSoundFontOverride;
    }
    std::vector<std::filesystem::path> list;
    if (const char* env = std::getenv("SHOOTER_SOUNDFONT"); env && *env) {
        std::string_view rest = env;
        while (!rest.empty()) {
            size_t colon = std::min(rest.find(':'), rest.size());
            if (colon > 0) list.emplace_back(std::string(rest.substr(0, colon)));
            rest.remove_prefix(std::min(colon + 1, rest.size()));
        }
        if (!list.empty()) return list;
    }
    for (const char* place : {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2",
                              "/usr/share/sounds/sf2/FluidR3_GM.sf2", "/usr/share/soundfonts/default.sf2"})
        list.emplace_back(place);
    return list;
}

struct LoadedSynth {
    fluid_settings_t* settings = nullptr;
    fluid_synth_t* synth = nullptr;
};

fluid_synth_t* newSynth(fluid_settings_t* settings)
{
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
    return new_fluid_synth(settings);
}

// Makes the synth with the first SoundFont of the list that loads. None: nothing, and one
// line on standard error naming the files looked for, or each one tried and why it failed.
LoadedSynth loadSoundFont()
{
    routeSynthLogs();
    oneLoadThread();
    const auto candidates = soundFontCandidates();
    LoadedSynth made;
    std::vector<std::string> tried;
    bool anyFound = false;
    for (const auto& path : candidates) {
        const std::string name = pf::quoted(path.string());
        OpenedFile file = openFile(path, OpenFor::Read);
        if (!file.file) {
            tried.push_back(name + ": " + (file.missing ? "no such file" : file.why));
            continue;
        }
        std::fclose(file.file);
        anyFound = true;
        std::string said;
        {
            std::lock_guard lock(gLogLock);
            gLogCapture = &said;
        }
        if (!made.settings) made.settings = new_fluid_settings();
        if (made.settings && !made.synth) made.synth = newSynth(made.settings);
        const bool loaded = made.synth && fluid_synth_sfload(made.synth, path.c_str(), 1) != FLUID_FAILED;
        {
            std::lock_guard lock(gLogLock);
            gLogCapture = nullptr;
        }
        if (loaded) return made;
        if (!made.synth) {
            tried.push_back(name + ": the synthesiser cannot be made" + (said.empty() ? "" : " (" + said + ")"));
            break;
        }
        tried.push_back(name + ": " + (said.empty() ? "not a SoundFont the synthesiser reads" : said));
    }
    if (made.synth) delete_fluid_synth(made.synth);
    if (made.settings) delete_fluid_settings(made.settings);
    if (candidates.empty()) return {};
    std::string list;
    if (anyFound) {
        for (size_t i = 0; i < tried.size(); ++i) list += (i ? "; " : "") + tried[i];
        std::fprintf(stderr, "music: no SoundFont could be loaded (%s); the game plays without music\n", list.c_str());
    } else {
        for (size_t i = 0; i < candidates.size(); ++i) list += (i ? ", " : "") + pf::quoted(candidates[i].string());
        std::fprintf(stderr, "music: no SoundFont found (looked for %s); the game plays without music\n", list.c_str());
    }
    return {};
}

// With the lock held: the load is over; a song asked for meanwhile starts now, from its
// beginning (its count of frames waited at zero).
void installLocked(LoadedSynth loaded)
{
    gSettings = loaded.settings;
    gSynth = loaded.synth;
    gFontLoad = FontLoad::Done;
    if (gSynth && gSong.mode != MusicMode::NotOpen) {
        newPlayerLocked();
        if (gSong.mode == MusicMode::Playing && gSong.player) fluid_player_play(gSong.player);
    }
    gFontLoaded.notify_all();
}

// The first song with no load started yet loads the SoundFont here, on the game thread:
// headless runs always do (their recording then starts every song when the game asks for
// it), and a window whose loader could not start. A load already running is not waited
// for: the song waits for it instead.
void ensureSynth()
{
    {
        std::lock_guard lock(gMusicLock);
        if (gFontLoad != FontLoad::NotStarted) return;
        gFontLoad = FontLoad::Loading;
    }
    LoadedSynth loaded = loadSoundFont();
    std::lock_guard lock(gMusicLock);
    installLocked(loaded);
}

void waitForLoad(std::unique_lock<std::mutex>& lock)
{
    gFontLoaded.wait(lock, [] { return gFontLoad != FontLoad::Loading; });
}

void releaseMusic()
{
    fluid_synth_t* synth;
    fluid_settings_t* settings;
    {
        std::unique_lock lock(gMusicLock);
        waitForLoad(lock);
        closeLocked();
        synth = gSynth;
        settings = gSettings;
        gSynth = nullptr;
        gSettings = nullptr;
        gFontLoad = FontLoad::NotStarted;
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
    // A song asked for while the SoundFont loads waits for it, its count of frames too.
    if (gSong.mode == MusicMode::Playing && gFontLoad != FontLoad::Loading) {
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
    std::lock_guard lock(gMusicLock);
    if (!path)
        gSoundFontOverride.reset();
    else
        gSoundFontOverride = path->empty() ? std::vector<std::filesystem::path>{}
                                           : std::vector<std::filesystem::path>{*path};
}

std::optional<std::filesystem::path> soundFontPath()
{
    for (const auto& path : soundFontCandidates()) {
        std::error_code ec;
        if (std::filesystem::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

void startSoundFontLoad()
{
    {
        std::lock_guard lock(gMusicLock);
        if (gFontLoad != FontLoad::NotStarted) return;
        gFontLoad = FontLoad::Loading;
    }
    try {
        // Detached: a program that ends while it loads does not wait for it.
        std::thread([] {
            if (gLoadProbe) gLoadProbe();
            LoadedSynth loaded = loadSoundFont();
            std::lock_guard lock(gMusicLock);
            installLocked(loaded);
        }).detach();
    } catch (const std::system_error& e) {
        std::fprintf(stderr, "music: cannot start the SoundFont's loader (%s); it loads with the first song\n", e.what());
        std::lock_guard lock(gMusicLock);
        gFontLoad = FontLoad::NotStarted;
    }
}

void waitForSoundFont()
{
    std::unique_lock lock(gMusicLock);
    waitForLoad(lock);
}

void setSoundFontLoadProbe(void (*probe)()) { gLoadProbe = probe; }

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
