#include "app/StateDigest.h"

#include <bit>
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <vector>

#include "app/CommonObjects.h"
#include "app/OutputFile.h"
#include "app/StageObjects.h"
#include "app/Trace.h"
#include "game/GameRandom.h"
#include "game/GameValues.h"
#include "kzGlobals.h"
#include "kzSound.h"
#include "player/LaunchIntro.h"
#include "player/Player.h"
#include "player/PowerItem.h"
#include "stages/GameOver.h"

namespace StateDigest {
namespace {

constexpr uint64_t Basis = 0xcbf29ce484222325u;
constexpr uint64_t Prime = 0x100000001b3u;

// FNV-1a over 32-bit words. Each step is a bijection of its word, so a change to any one
// word of a part always changes the part's digest.
struct Words {
    uint64_t h = Basis;
    void Add(uint32_t w) { h = (h ^ w) * Prime; }
    void Add(int v) { Add(uint32_t(v)); }
    void Add(float v) { Add(std::bit_cast<uint32_t>(v)); }
    void Add(uint64_t v)
    {
        Add(uint32_t(v));
        Add(uint32_t(v >> 32));
    }
};

// The same over a pool's records, 8 bytes a step in four interleaved lanes so that the
// multiplies overlap, the lanes folded at the end. The records hold only 4-byte numbers (no
// pointers; the pools are zero-initialised globals, so a record has no stray bytes).
uint64_t Records(const void* data, std::size_t bytes)
{
    const auto* b = static_cast<const unsigned char*>(data);
    uint64_t lane[4] = {Basis, Basis ^ 1u, Basis ^ 2u, Basis ^ 3u};
    const std::size_t words = bytes / 8;
    std::size_t i = 0;
    for (; i + 4 <= words; i += 4)
        for (std::size_t l = 0; l < 4; ++l) {
            uint64_t w;
            std::memcpy(&w, b + (i + l) * 8, 8);
            lane[l] = (lane[l] ^ w) * Prime;
        }
    for (; i < words; ++i) {
        uint64_t w;
        std::memcpy(&w, b + i * 8, 8);
        lane[0] = (lane[0] ^ w) * Prime;
    }
    for (std::size_t k = words * 8; k < bytes; ++k) lane[1] = (lane[1] ^ b[k]) * Prime;
    Words fold;
    for (uint64_t l : lane) fold.Add(l);
    return fold.h;
}

template <class... V>
uint64_t Values(const V&... values)
{
    Words w;
    (w.Add(values), ...);
    return w.h;
}

// The game's own values, in groups that a difference can be named by.
uint64_t Ship()
{
    Words w;
    for (int k : PlayerKeys) w.Add(k);
    for (const LaunchIntro::State& s : LaunchIntro::States) {
        w.Add(s.counter);
        w.Add(s.done);
        w.Add(s.x);
        w.Add(s.y);
    }
    w.Add(Values(PlayerX, PlayerY, PlayerAlive, ShipVX, ShipVY, RespawnGrace, RespawnGraceFrames, MainShotReady,
                 SubShotReady, MainShotTimer, SubShotTimer, PowerUp1, PowerUp2, ShipType, KeyboardMode, MouseMode,
                 ControlLock, BombRunning, BombFrame, PowerItemCount));
    return w.h;
}
uint64_t ScoreAndEnergy() { return Values(Score, HighScore, Energy, BombStock); }
uint64_t Scroll() { return Values(ScrollPos, ScrollPos2, StageFrame, TimeLeft, TimeLimitOn); }
uint64_t Flow()
{
    return Values(SceneId, Paused, ContinuePrompt, GameOver, GameOverClock, CourseEndStage1, CourseEndStage2,
                  CourseEndStage3, DifficultyLevel, DifficultyMode, StarFieldOnly, EffectsOn);
}
uint64_t Random() { return Values(GameRandom::State()); }
// What is heard: the library's running digest of every sound and music call made so far.
uint64_t Sound() { return kzSound::CallDigest(); }

struct ValueGroup {
    std::string_view name;
    uint64_t (*digest)();
};
constexpr ValueGroup ValueGroups[] = {
    {"ship", &Ship},
    {"score and energy", &ScoreAndEnergy},
    {"scroll", &Scroll},
    {"scene flow", &Flow},
    {"random generator", &Random},
    {"sound", &Sound},
};

// Where each part's digest comes from: a pool's records, or a group of values.
struct Source {
    const void* base = nullptr;
    std::size_t bytes = 0;
    const int* counter = nullptr;
    uint64_t (*values)() = nullptr;
};

std::vector<Part> parts;
std::vector<Source> sources;

// Every pool of the resets' manifests, then the value groups; gathered once, before play.
void Gather()
{
    if (!parts.empty()) return;
    for (auto manifest : {CommonObjects::Manifest(), StageObjects::Manifest()})
        for (const Pools::Group& g : manifest)
            for (const Pools::View& v : g.pools()) {
                parts.push_back({v.name, 0});
                sources.push_back({v.base, std::size_t(v.count) * v.stride, v.counter, nullptr});
            }
    for (const ValueGroup& g : ValueGroups) {
        parts.push_back({g.name, 0});
        sources.push_back({nullptr, 0, nullptr, g.digest});
    }
}

// A part's digest as the digest file writes it: 32 bits are plenty to tell a change.
uint32_t Short(uint64_t d) { return uint32_t(d ^ (d >> 32)); }

// A line every second of scene frames; the parts' digests on every tenth, which keeps the
// committed files small and still names the pools within ten seconds of a difference.
constexpr long LineFrames = 60;
constexpr long PartsFrames = 600;

OutputFile out("digests");
std::vector<uint32_t> written;  // each part's short digest as the file last carried them
long sceneFrame = 0;
bool taken = false;
uint64_t last = 0;
long lastWritten = 0;       // the scene frame of the file's last line
bool lastHadParts = false;  // and whether it carried the parts

// A line of the file: the scene frame and the whole digest; `withParts`, also name=digest of
// each part whose digest changed since the last line that carried parts (all on the first).
void WriteLine(bool withParts)
{
    std::fprintf(out.file, "%ld\t%016" PRIx64, sceneFrame, last);
    lastWritten = sceneFrame;
    lastHadParts = withParts;
    if (withParts) {
        const bool first = written.empty();
        written.resize(parts.size());
        for (std::size_t i = 0; i < written.size(); ++i) {
            const Part& p = parts[i];
            const uint32_t d = Short(p.digest);
            if (!first && written[i] == d) continue;
            written[i] = d;
            std::fprintf(out.file, "\t%.*s=%08" PRIx32, int(p.name.size()), p.name.data(), d);
        }
    }
    std::fputc('\n', out.file);
    out.CheckWritten();
}

}  // namespace

uint64_t Take()
{
    Gather();
    Words whole;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Source& s = sources[i];
        if (s.values != nullptr) {
            parts[i].digest = s.values();
        } else {
            parts[i].digest = Records(s.base, s.bytes);
            if (s.counter != nullptr) parts[i].digest = Values(parts[i].digest, *s.counter);
        }
        whole.Add(parts[i].digest);
    }
    return whole.h;
}

std::span<const Part> Parts() { return parts; }

bool OpenFile(const std::string& path)
{
    CloseFile();
    if (!out.Open(path)) return false;
    written.clear();
    Gather();
    std::fputs("# scene frame, state digest; every 600 frames and on the last, name=digest of each part that"
               " changed since the last such line\n",
               out.file);
    return true;
}

void AfterPass()
{
    if (Trace::PassSceneRan() == 0) return;
    ++sceneFrame;
    if (out.file == nullptr && !Trace::IsOpen()) return;
    last = Take();
    taken = true;
    if (out.file != nullptr && sceneFrame % LineFrames == 0)
        WriteLine(written.empty() || sceneFrame % PartsFrames == 0);
}

void CloseFile()
{
    if (out.file == nullptr) return;
    // The run's last scene frame closes the file with every changed part, so that a run
    // that ends differently is told apart and its pools named.
    if (taken && (lastWritten != sceneFrame || !lastHadParts)) WriteLine(true);
    out.Close();
}

std::string LastText()
{
    if (!taken) return "-";
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, last);
    return text;
}

}  // namespace StateDigest
