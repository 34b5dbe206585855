#include "assets/GenAudio.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Gen {

namespace {

// Same xorshift as the pictures', kept local so sound and art seeds stay independent.
struct Rand {
    uint64_t s;
    explicit Rand(uint64_t seed) : s(seed * 0x2545F4914F6CDD1Dull + 77) {}
    uint64_t next()
    {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return s;
    }
    float uni() { return float(next() >> 40) / float(1ull << 24); }
    int below(int n) { return int(next() % uint64_t(n)); }
};

void Put16(std::vector<uint8_t>& v, uint32_t x) { v.push_back(uint8_t(x)), v.push_back(uint8_t(x >> 8)); }
void Put32(std::vector<uint8_t>& v, uint32_t x) { Put16(v, x & 0xFFFF), Put16(v, x >> 16); }
void PutTag(std::vector<uint8_t>& v, const char* t)
{
    for (int i = 0; i < 4; ++i) v.push_back(uint8_t(t[i]));
}

constexpr int Rate = 22050;
constexpr float ShotHighPassHz = 300.f;

// 16-bit mono PCM normalised so its loudest sample sits at `level` of full scale.
std::vector<uint8_t> Wav(const std::vector<float>& samples, float level)
{
    float peak = 1e-6f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    const float gain = level / peak;
    std::vector<uint8_t> out;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    PutTag(out, "RIFF");
    Put32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    Put32(out, 16);
    Put16(out, 1);         // PCM
    Put16(out, 1);         // mono
    Put32(out, Rate);
    Put32(out, Rate * 2);  // bytes a second
    Put16(out, 2);         // block align
    Put16(out, 16);        // bits
    PutTag(out, "data");
    Put32(out, dataBytes);
    for (float s : samples) Put16(out, uint16_t(int16_t(std::lround(std::clamp(s * gain, -1.f, 1.f) * 32767.f))));
    return out;
}

// Starts the sound from silence, so its first sample does not click.
void FadeIn(std::vector<float>& s, int samples)
{
    samples = std::min(samples, int(s.size()));
    for (int i = 0; i < samples; ++i) s[size_t(i)] *= float(i) / float(samples);
}

// Ends the sound at silence, so its last sample does not click.
void FadeOut(std::vector<float>& s, int samples)
{
    samples = std::min(samples, int(s.size()));
    for (int i = 0; i < samples; ++i) s[s.size() - 1 - size_t(i)] *= float(i) / float(samples);
}

// Second-order Butterworth high-pass whose cutoff glides from `startHz` down to `endHz`
// (time constant `glide` seconds). What lies below the cutoff carries no pitch worth hearing
// from a small effect, only a slow swing that the mix would hold as an offset; and the higher
// the cutoff at the start, the less any play cut short early leaves behind.
void HighPass(std::vector<float>& s, float startHz, float endHz, float glide)
{
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float hz = endHz + (startHz - endHz) * std::exp(-float(i) / Rate / glide);
        const float w = 2.f * 3.14159265f * hz / Rate, alpha = std::sin(w) / (2.f * 0.70710678f);
        const float c = std::cos(w), a0 = 1.f + alpha;
        const float b0 = (1.f + c) / 2.f / a0, b1 = -(1.f + c) / a0, b2 = b0;
        const float a1 = -2.f * c / a0, a2 = (1.f - alpha) / a0;
        const float x = s[i], y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        s[i] = y;
    }
}

// Takes what offset is left out under a bump that is zero at both ends: the sound sums to
// nothing and still starts and ends at silence.
void ZeroMean(std::vector<float>& s)
{
    double sum = 0, bump = 0;
    const size_t n = s.size();
    auto at = [n](size_t i) { return std::sin(3.14159265 * double(i) / double(n - 1)); };
    for (size_t i = 0; i < n; ++i) sum += s[i], bump += at(i);
    for (size_t i = 0; i < n; ++i) s[i] -= float(sum / bump * at(i));
}

// The shaping every effect gets: no offset, a silent first and last sample.
void Finish(std::vector<float>& s, float startHz, float endHz, int fadeOutSamples)
{
    HighPass(s, startHz, endHz, 0.06f);
    FadeIn(s, Rate / 1000);
    FadeOut(s, fadeOutSamples);
    ZeroMean(s);
}

// A bright laser zap: a falling square-ish tone over a short click of noise.
std::vector<float> Shot()
{
    const int n = Rate * 14 / 100;
    std::vector<float> s(static_cast<size_t>(n));
    Rand r(7);
    float phase = 0, lp = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / Rate;
        float freq = 380.f + 1700.f * std::exp(-t * 38.f);
        phase += freq / Rate;
        phase -= std::floor(phase);
        float sq = phase < 0.5f ? 1.f : -1.f;
        float tri = 4.f * std::fabs(phase - 0.5f) - 1.f;
        float noise = r.uni() * 2 - 1;
        lp += (noise - lp) * 0.5f;
        float env = std::min(1.f, t * 900.f) * std::exp(-t * 26.f);
        float click = std::exp(-t * 260.f);
        s[size_t(i)] = env * (0.55f * sq + 0.35f * tri) + 0.5f * click * lp;
    }
    Finish(s, ShotHighPassHz, ShotHighPassHz, Rate / 100);
    return s;
}

constexpr float BombDrive = 3.f, BombCrackHighPassHz = 4000.f, BombHighPassHz = 50.f;

// An explosion: filtered noise whose brightness and loudness fall away, with a few crackles
// in the tail; a bright crack first, the rumble after. Short, so that a run of kills does not
// pile up into a roar.
std::vector<float> Bomb(int ms)
{
    const int n = Rate * ms / 1000;
    std::vector<float> s(static_cast<size_t>(n));
    Rand r(11);
    float lp1 = 0, lp2 = 0, low = 0;
    for (int i = 0; i < n; ++i) {
        float t = float(i) / Rate;
        float cutoff = 0.04f + 0.5f * std::exp(-t * 7.f);
        float noise = r.uni() * 2 - 1;
        lp1 += (noise - lp1) * cutoff;
        lp2 += (lp1 - lp2) * cutoff;
        // Less of the deepest rumble at first: it comes up as the blast spreads.
        low += (lp2 - low) * (0.003f + 0.06f * std::exp(-t * 20.f));
        float body = (lp2 - low) * 3.f * std::min(1.f, t * 400.f) * std::exp(-t * 4.f);
        float crackle = 0;
        if (t > 0.08f && r.below(900) == 0) crackle = (r.uni() - 0.5f) * 1.2f * std::exp(-t * 3.f);
        s[size_t(i)] = body + crackle;
    }
    // Soft saturation: the first instant's peak is rounded off, so the blast keeps its
    // weight at a peak low enough for several to overlap with the shots and the music.
    float peak = 1e-6f;
    for (float x : s) peak = std::max(peak, std::fabs(x));
    for (float& x : s) x = std::tanh(BombDrive * x / peak);
    // Every kill cuts short the explosion a buffer was playing, often after a frame or two:
    // its deep notes come only once such a cut no longer leaves an offset behind.
    Finish(s, BombCrackHighPassHz, BombHighPassHz, Rate / 10);
    return s;
}

// ---- music ---------------------------------------------------------------------------

constexpr int Tpq = 480;             // ticks per quarter note
constexpr int Bar = Tpq * 4;

struct Ev {
    int tick;
    int order;  // note-offs before note-ons at one tick
    std::vector<uint8_t> bytes;
};

struct Track {
    std::vector<Ev> ev;
    void note(int ch, int key, int vel, int at, int len)
    {
        if (key < 0 || key > 127 || len <= 0) return;
        vel = std::clamp(vel, 1, 127);
        ev.push_back({at, 1, {uint8_t(0x90 | ch), uint8_t(key), uint8_t(vel)}});
        ev.push_back({at + len, 0, {uint8_t(0x80 | ch), uint8_t(key), 0}});
    }
    void raw(int at, std::vector<uint8_t> b) { ev.push_back({at, -1, std::move(b)}); }
};

void PutVlq(std::vector<uint8_t>& v, uint32_t x)
{
    uint8_t buf[5];
    int n = 0;
    buf[n++] = x & 0x7F;
    while (x >>= 7) buf[n++] = uint8_t(0x80 | (x & 0x7F));
    while (n) v.push_back(buf[--n]);
}

std::vector<uint8_t> Chunk(Track t, int endTick)
{
    std::stable_sort(t.ev.begin(), t.ev.end(), [](const Ev& a, const Ev& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    int last = 0;
    for (auto& e : t.ev) {
        PutVlq(body, uint32_t(e.tick - last));
        last = e.tick;
        body.insert(body.end(), e.bytes.begin(), e.bytes.end());
    }
    // The track ends exactly at the end of the last bar, so the loop restarts on the beat.
    PutVlq(body, uint32_t(endTick - last));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> out;
    PutTag(out, "MTrk");
    out.push_back(uint8_t(body.size() >> 24)), out.push_back(uint8_t(body.size() >> 16));
    out.push_back(uint8_t(body.size() >> 8)), out.push_back(uint8_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

void Meta(Track& t, int at, uint8_t type, const std::string& text)
{
    std::vector<uint8_t> b{0xFF, type, uint8_t(text.size())};
    b.insert(b.end(), text.begin(), text.end());
    t.raw(at, b);
}

enum class Drums { Rock, Drive, Break, Gallop, Soft };

struct SongStyle {
    const char* name;
    int bpm;
    int root;                    // MIDI note of the key's tonic, bass octave
    std::array<int, 7> scale;
    int lead, arp, bass, pad;    // GM programs (0-based)
    Drums drums;
    std::array<std::array<int, 4>, 3> progressions;  // scale degrees, one chord a bar
    int arpRate;                 // notes a beat
    uint64_t seed;
};

// Programs picked among those whose held notes stay centred on zero in the General MIDI
// sound fonts the synth finds: the first synth bass, and the square, saw and brass voices
// high up, drift off it by a hundredth of full scale, an offset the whole mix would carry.
constexpr std::array<int, 7> Minor{0, 2, 3, 5, 7, 8, 10};
constexpr std::array<int, 7> Dorian{0, 2, 3, 5, 7, 9, 10};
constexpr std::array<int, 7> Major{0, 2, 4, 5, 7, 9, 11};

const std::array<SongStyle, 8> Styles{{
    {"Stage 1 - Launch", 152, 40, Minor, 30, 81, 33, 48, Drums::Rock, {{{0, 5, 2, 6}, {3, 0, 6, 2}, {5, 6, 0, 0}}}, 4, 101},
    {"Stage 2 - Nebula Run", 140, 38, Dorian, 82, 84, 39, 89, Drums::Drive, {{{0, 3, 0, 6}, {5, 6, 3, 4}, {0, 6, 5, 6}}}, 4, 202},
    {"Stage 3 - Fortress", 164, 45, Minor, 29, 81, 34, 61, Drums::Gallop, {{{0, 6, 5, 4}, {3, 5, 6, 0}, {0, 0, 5, 6}}}, 2, 303},
    {"Stage 4 - Iron Sea", 132, 36, Minor, 84, 5, 39, 50, Drums::Break, {{{0, 2, 6, 5}, {3, 4, 0, 0}, {5, 3, 6, 4}}}, 4, 404},
    {"Stage 5 - Cinder Belt", 170, 42, Minor, 85, 87, 39, 90, Drums::Drive, {{{0, 5, 6, 0}, {3, 6, 2, 5}, {0, 3, 4, 4}}}, 4, 505},
    {"Stage 6 - Cathedral", 145, 43, Minor, 18, 81, 33, 52, Drums::Rock, {{{0, 3, 4, 0}, {5, 2, 6, 4}, {3, 3, 0, 6}}}, 2, 606},
    {"Stage 7 - Final Strike", 178, 47, Minor, 30, 81, 39, 48, Drums::Gallop, {{{0, 5, 3, 4}, {2, 6, 5, 4}, {0, 6, 5, 6}}}, 4, 707},
    {"Ending - Homeward", 92, 41, Major, 73, 46, 32, 49, Drums::Soft, {{{0, 4, 5, 3}, {3, 4, 2, 5}, {5, 3, 0, 4}}}, 2, 808},
}};

struct Section {
    int prog;      // which progression
    bool lead, arp, pad, fill, crash;
    int leadVar;   // 0 motif, 1 second motif, 2 motif an octave up
    int drumLevel; // 0 none, 1 light, 2 full
};

// The tonic moved by whole octaves into [low, low + 12): each part keeps its own register
// whatever the song's key, so no key pushes a line out of its instrument's range.
int Register(const SongStyle& s, int low)
{
    int base = s.root;
    while (base < low) base += 12;
    while (base >= low + 12) base -= 12;
    return base;
}

// MIDI note of a scale degree (0 = tonic, 7 = tonic an octave up) above `base`.
int ScaleNote(const SongStyle& s, int base, int degree)
{
    int oct = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int d = degree - oct * 7;
    return base + 12 * oct + s.scale[size_t(d)];
}

// Sharps (positive) or flats (negative) of the key signature, and its minor flag: a minor
// or Dorian tune shares the signature of the major scale on the same notes.
std::pair<int, int> KeySignature(const SongStyle& s)
{
    const bool major = s.scale == Major;
    const int parent = (s.root + (major ? 0 : s.scale == Dorian ? 10 : 3)) % 12;
    int sharps = parent * 7 % 12;
    if (sharps > 6) sharps -= 12;
    return {sharps, major ? 0 : 1};
}

// Chord tones of a degree as scale degrees: root, third, fifth.
std::array<int, 3> Triad(int degree) { return {degree, degree + 2, degree + 4}; }

struct Motif {
    std::vector<int> beatsX2;  // durations in eighths; sums to 16 (two bars)
    std::vector<int> steps;    // melodic movement per note, in scale steps
};

Motif MakeMotif(Rand& r, bool calm)
{
    static const std::vector<std::vector<int>> cells = {
        {2, 2}, {1, 1, 2}, {3, 1}, {2, 1, 1}, {4}, {1, 1, 1, 1}, {3, 3, 2}, {2, 4, 2}};
    static const std::vector<std::vector<int>> calmCells = {{4}, {2, 2}, {3, 1}, {6, 2}, {8}, {4, 4}};
    const auto& pool = calm ? calmCells : cells;
    Motif m;
    int total = 0;
    while (total < 16) {
        const auto& c = pool[size_t(r.below(int(pool.size())))];
        for (int d : c) {
            if (total >= 16) break;
            d = std::min(d, 16 - total);
            m.beatsX2.push_back(d);
            total += d;
        }
    }
    // The last note holds: phrases breathe.
    for (size_t i = 0; i < m.beatsX2.size(); ++i) {
        int step = r.below(5) - 2;
        if (r.below(4) == 0) step *= 2;
        m.steps.push_back(step);
    }
    return m;
}

std::vector<uint8_t> Compose(int index)
{
    const SongStyle& s = Styles[size_t(index)];
    Rand r(s.seed);
    const bool calm = s.drums == Drums::Soft;

    std::vector<Section> form;
    if (calm) {
        form = {{0, false, true, true, false, true, 0, 0}, {0, true, true, true, false, false, 0, 1},
                {1, true, true, true, true, false, 1, 1}, {2, false, true, true, false, false, 0, 1},
                {0, true, true, true, false, false, 2, 1}, {1, true, true, true, false, false, 1, 1},
                {0, true, true, true, false, false, 0, 1}, {2, false, true, true, false, false, 0, 0}};
    } else {
        form = {{0, false, true, false, true, true, 0, 1}, {0, true, true, true, false, true, 0, 2},
                {0, true, true, true, true, false, 0, 2}, {1, true, true, true, false, true, 1, 2},
                {1, true, true, true, true, false, 1, 2}, {2, false, true, true, true, true, 0, 1},
                {0, true, true, true, false, true, 2, 2}, {0, true, true, true, true, false, 2, 2},
                {1, true, true, true, false, true, 1, 2}, {2, true, true, true, true, false, 1, 2}};
    }
    // Four bars a section; enough sections for a loop of at least 70 seconds.
    const float barSeconds = 4 * 60.f / float(s.bpm);
    std::vector<Section> sections;
    while (sections.size() * 4 * barSeconds < 70.f) sections.push_back(form[sections.size() % form.size()]);
    const int bars = int(sections.size()) * 4;
    const int endTick = bars * Bar;

    Track conductor, lead, arp, bass, pad, drums;
    Meta(conductor, 0, 0x03, s.name);
    const uint32_t usPerQuarter = uint32_t(60000000 / s.bpm);
    conductor.raw(0, {0xFF, 0x51, 0x03, uint8_t(usPerQuarter >> 16), uint8_t(usPerQuarter >> 8), uint8_t(usPerQuarter)});
    conductor.raw(0, {0xFF, 0x58, 0x04, 4, 2, 24, 8});
    const auto [sharps, minor] = KeySignature(s);
    conductor.raw(0, {0xFF, 0x59, 0x02, uint8_t(int8_t(sharps)), uint8_t(minor)});

    struct Part {
        Track* t;
        int ch, program, volume, pan, reverb;
        const char* name;
    };
    Part parts[] = {{&lead, 0, s.lead, 110, 70, 50, "Lead"},
                    {&arp, 1, s.arp, calm ? 116 : 84, 40, 40, "Arpeggio"},
                    {&bass, 2, s.bass, calm ? 124 : 112, 64, 10, "Bass"},
                    {&pad, 3, s.pad, calm ? 116 : 76, 88, 70, "Chords"},
                    {&drums, 9, 0, calm ? 104 : 108, 64, 30, "Drums"}};
    for (auto& p : parts) {
        Meta(*p.t, 0, 0x03, p.name);
        p.t->raw(0, {uint8_t(0xB0 | p.ch), 7, uint8_t(p.volume)});
        p.t->raw(0, {uint8_t(0xB0 | p.ch), 10, uint8_t(p.pan)});
        p.t->raw(0, {uint8_t(0xB0 | p.ch), 91, uint8_t(p.reverb)});
        if (p.ch != 9) p.t->raw(0, {uint8_t(0xC0 | p.ch), uint8_t(p.program)});
    }

    Motif motifs[2] = {MakeMotif(r, calm), MakeMotif(r, calm)};
    // Lowest tonic of each part: bass from A1, chords from C3, arpeggio from G3, lead from D3
    // (its line climbs a fourth to an octave and a half above that).
    const int bassBase = Register(s, 33), padBase = Register(s, 48), arpBase = Register(s, 55), leadBase = Register(s, 50);
    const int eighth = Tpq / 2;
    std::vector<std::vector<int>> padKeys{size_t(bars)};

    for (size_t sec = 0; sec < sections.size(); ++sec) {
        const Section& se = sections[sec];
        const auto& prog = s.progressions[size_t(se.prog)];
        for (int b = 0; b < 4; ++b) {
            const int bar = int(sec) * 4 + b;
            const int at = bar * Bar;
            const int degree = prog[size_t(b)];
            const auto tri = Triad(degree);
            const bool lastBar = b == 3;

            // Chords around the middle of the keyboard, written out after the bars below.
            // Under the driving bass the root already sounds, so the chord holds only its
            // third and fifth.
            if (se.pad)
                for (int k = calm ? 0 : 1; k < 3; ++k) padKeys[size_t(bar)].push_back(ScaleNote(s, padBase, tri[size_t(k)]));

            // Bass: driving eighths on the root with octave jumps; half notes in the ending.
            if (calm) {
                bass.note(2, ScaleNote(s, bassBase, degree), 80, at, Bar / 2 - 20);
                bass.note(2, ScaleNote(s, bassBase, degree + 4), 70, at + Bar / 2, Bar / 2 - 20);
            } else {
                for (int e = 0; e < 8; ++e) {
                    int key = ScaleNote(s, bassBase, degree) + ((e % 4 == 3) ? 12 : 0);
                    if (lastBar && e >= 6) key = ScaleNote(s, bassBase, degree + (e == 6 ? 4 : 6));
                    bass.note(2, key, e % 2 ? 88 : 104, at + e * eighth, eighth - 30);
                }
            }

            // Arpeggio: chord tones rising and falling.
            if (se.arp) {
                const int step = Tpq / s.arpRate;
                const int n = Bar / step;
                static const int shape[8] = {0, 1, 2, 3, 2, 1, 0, 1};
                for (int i = 0; i < n; ++i) {
                    int idx = shape[i % 8];
                    int deg = idx == 3 ? tri[0] + 7 : tri[size_t(idx)];
                    int vel = (i % s.arpRate == 0 ? 78 : 60) + (calm ? -2 : 0);
                    arp.note(1, ScaleNote(s, arpBase, deg), vel, at + i * step, step - 12);
                }
            }

            // Drums.
            if (se.drumLevel > 0) {
                auto hit = [&](int key, int vel, int tick) { drums.note(9, key, vel, at + tick, 60); };
                const int st = Tpq / 4;
                if (se.crash && b == 0) hit(49, 110, 0);
                if (lastBar && se.fill && se.drumLevel == 2) {
                    for (int i = 0; i < 8; ++i) hit(i < 4 ? 36 : 38, 90, i * eighth);
                    static const int toms[8] = {50, 50, 48, 48, 47, 47, 45, 45};
                    for (int i = 0; i < 8; ++i) hit(toms[i], 80 + i * 5, Bar / 2 + i * st);
                } else {
                    switch (s.drums) {
                    case Drums::Rock:
                        hit(36, 112, 0), hit(36, 96, 5 * eighth), hit(36, 108, 4 * eighth);
                        hit(38, 110, 2 * eighth), hit(38, 110, 6 * eighth);
                        for (int e = 0; e < 8; ++e) hit(42, e % 2 ? 60 : 82, e * eighth);
                        break;
                    case Drums::Drive:
                        for (int q = 0; q < 4; ++q) hit(36, 110, q * Tpq);
                        hit(38, 104, Tpq), hit(38, 104, 3 * Tpq);
                        for (int i = 0; i < 16; ++i) hit(i % 4 == 2 ? 46 : 42, i % 2 ? 54 : 76, i * st);
                        break;
                    case Drums::Break:
                        hit(36, 112, 0), hit(36, 92, 3 * eighth), hit(36, 100, 5 * eighth);
                        hit(38, 112, 2 * eighth), hit(38, 70, 7 * eighth - st), hit(38, 112, 6 * eighth);
                        for (int i = 0; i < 16; ++i) hit(42, i % 2 ? 50 : 74, i * st);
                        break;
                    case Drums::Gallop:
                        for (int q = 0; q < 4; ++q) {
                            hit(36, 112, q * Tpq), hit(36, 86, q * Tpq + 2 * st), hit(36, 86, q * Tpq + 3 * st);
                        }
                        hit(38, 112, Tpq), hit(38, 112, 3 * Tpq);
                        // The ride rings for seconds: on the half bars only, hi-hat between.
                        for (int e = 0; e < 8; ++e) hit(e % 4 ? 42 : 51, e % 4 ? 64 : 74, e * eighth);
                        break;
                    case Drums::Soft:
                        hit(36, 64, 0), hit(36, 52, 2 * Tpq + eighth);
                        hit(37, 56, Tpq), hit(37, 56, 3 * Tpq);
                        // Ride on the beat, a soft pedal hi-hat between: the ride rings for seconds.
                        for (int q = 0; q < 4; ++q) hit(51, q == 0 ? 62 : 48, q * Tpq), hit(44, 44, q * Tpq + eighth);
                        break;
                    }
                    if (se.drumLevel == 1 && s.drums != Drums::Soft) {
                        // Light sections: drop the snare's back beat to a rim click.
                        for (auto& e : drums.ev)
                            if (e.tick >= at && e.bytes.size() == 3 && e.bytes[1] == 38) e.bytes[1] = 37;
                    }
                }
            }

            // Lead: two-bar motif fitted onto the chords; strong notes land on chord tones.
            if (se.lead) {
                const Motif& m = motifs[se.leadVar == 1 ? 1 : 0];
                const int base = leadBase + (se.leadVar == 2 ? 12 : 0);
                const int half = b % 2;  // which bar of the motif
                int pos = 0;
                int cur = tri[0] + 7;
                for (size_t i = 0; i < m.beatsX2.size(); ++i) {
                    int len = m.beatsX2[i];
                    int start = pos;
                    pos += len;
                    if (start / 8 != half) {
                        cur += m.steps[i];
                        continue;
                    }
                    cur += m.steps[i];
                    // Strong beats snap to the nearest chord tone.
                    if (start % 4 == 0) {
                        int best = cur, bestDist = 99;
                        for (int t : tri)
                            for (int o = -14; o <= 14; o += 7) {
                                int d = std::abs(t + o - cur);
                                if (d < bestDist) bestDist = d, best = t + o;
                            }
                        cur = best;
                    }
                    cur = std::clamp(cur, 3, 13);
                    int key = ScaleNote(s, base, cur);
                    int tick = at + (start % 8) * eighth;
                    int dur = std::min(len * eighth, at + Bar - tick) - 24;
                    // Phrase end: the last bar of the section resolves to the chord's root.
                    if (lastBar && pos == 16) key = ScaleNote(s, base, tri[0] + 7);
                    lead.note(0, key, (start % 4 == 0 ? 104 : 88) - (calm ? 6 : 0), tick, dur);
                }
            }
        }
    }

    // A chord tone the next bar keeps is held on rather than struck again: a string voice's
    // release lasts seconds, and a restruck tone would sound twice through it.
    for (int bar = 0; bar < bars; ++bar)
        for (int key : padKeys[size_t(bar)]) {
            auto holds = [&](int b) { return std::ranges::find(padKeys[size_t(b)], key) != padKeys[size_t(b)].end(); };
            if (bar > 0 && holds(bar - 1)) continue;
            int end = bar + 1;
            while (end < bars && holds(end)) ++end;
            pad.note(3, key, calm ? 58 : 52, bar * Bar, (end - bar) * Bar - 10);
        }

    std::vector<uint8_t> out;
    PutTag(out, "MThd");
    Put32(out, 0);  // placeholder, fixed below (big-endian)
    out[4] = 0, out[5] = 0, out[6] = 0, out[7] = 6;
    const int tracks = 6;
    out.insert(out.end(), {0, 1, 0, uint8_t(tracks), uint8_t(Tpq >> 8), uint8_t(Tpq & 0xFF)});
    for (Track* t : {&conductor, &lead, &arp, &bass, &pad, &drums}) {
        auto c = Chunk(*t, endTick);
        out.insert(out.end(), c.begin(), c.end());
    }
    return out;
}

}  // namespace

constexpr float ShotLevel = 0.2f;

// Each build's explosion. Its peak leaves room for the music and a shot with every buffer
// of the explosion sounding at once: several kills on one frame start their explosions in
// step, and a falling boss restarts one on every frame. The main builds play it on three
// buffers, the earlier build on seven, so the earlier build's is quieter; and shorter, as
// a buffer is cut only by the seventh play after it, while past half a second the sound
// lies 20 dB and more under its start anyway.
struct Explosion {
    float level;
    int ms;
};
constexpr Explosion MainExplosion{0.16f, 800}, EarlierExplosion{0.07f, 500};

std::vector<uint8_t> MakeSoundWav(std::string_view stem, SoundSet set)
{
    if (stem == "SHOT") return Wav(Shot(), ShotLevel);
    const Explosion& e = set == SoundSet::Earlier ? EarlierExplosion : MainExplosion;
    return Wav(Bomb(e.ms), e.level);
}

std::vector<uint8_t> MakeSongMidi(int song) { return Compose(std::clamp(song, 0, 7)); }

}  // namespace Gen
