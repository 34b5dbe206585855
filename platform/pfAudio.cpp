// The audio device and our mixer. One SDL device (44,100 Hz stereo s16, callback) pulls
// blocks from mixInto; headless runs have no device and the virtual clock mixes instead.
// Voices are a fixed pool; a handle carries its slot's generation so that a handle kept
// after destroyVoice never reaches the slot's next owner.
#include "pfAudio.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <numbers>
#include <string>

#include "pfAutomation.h"
#include "pfInternal.h"
#include "pfMixer.h"
#include "pfSystem.h"

namespace pf {
namespace {

constexpr int MaxVoices = 1024;  // the library's 70 objects x 10 buffers fit with room
constexpr int IndexBits = 10;
constexpr uint32_t MaxGeneration = 1u << 20;
constexpr uint32_t MinRate = 100, MaxRate = 100000;
constexpr int32_t UnityGain = 1 << 16;

struct VoiceSlot {
    uint32_t generation = 0;
    bool used = false;
    std::vector<uint8_t> data;
    uint32_t frames = 0;
    uint16_t channels = 0, bits = 0, blockAlign = 0;
    uint32_t frequency = 0;
    int volume = 0, pan = 0;
    int32_t gainLeft = UnityGain, gainRight = UnityGain;
    bool playing = false, loop = false;
    uint64_t position = 0;  // frames, 32.32 fixed point
    uint64_t step = 0;      // source frames per output frame, 32.32
};

// Two locks: gLock guards the voices and the device state and is held only briefly, by
// the game's sound calls and by the mixer while it adds up the voices; gMixing makes one
// mix at a time (the accumulator, the capture, the recording). The music is rendered with
// gMixing alone, so a slow synthesiser never holds up a sound call. Order: gMixing first.
std::mutex gLock;
std::mutex gMixing;
std::array<VoiceSlot, MaxVoices> gVoices;
bool gOpen = false;
SDL_AudioDeviceID gDevice = 0;
bool gNoDevice = false;  // test switch: openAudio fails
Voice gBeep = -1;        // made at the first beep of each opened device

// Headless output.
bool gCapture = false;
std::vector<int16_t> gCaptured;
FILE* gWav = nullptr;
uint32_t gWavBytes = 0;
std::string gWavPath;  // the recording goes on in this file when the device opens again
bool gWavFailed = false;  // said once on standard error; the run records nothing more

std::array<int32_t, 2 * detail::MixBlockFrames> gAccumulator;

VoiceSlot* find(Voice v)
{
    if (v < 0) return nullptr;
    int index = v & (MaxVoices - 1);
    uint32_t generation = uint32_t(v) >> IndexBits;
    VoiceSlot& s = gVoices[size_t(index)];
    return s.used && s.generation == generation ? &s : nullptr;
}

// Attenuation in hundredths of a decibel to a 16.16 gain; 10,000 or more is silence.
int32_t gainFor(int attenuation)
{
    if (attenuation <= 0) return UnityGain;
    if (attenuation >= 10000) return 0;
    return int32_t(std::lround(std::pow(10.0, -attenuation / 2000.0) * UnityGain));
}

void updateGains(VoiceSlot& s)
{
    // The side away from the pan loses |pan| hundredths of a decibel on top of the volume.
    s.gainLeft = gainFor(-s.volume + std::max(0, s.pan));
    s.gainRight = gainFor(-s.volume + std::max(0, -s.pan));
}

void updateStep(VoiceSlot& s) { s.step = (uint64_t(s.frequency) << 32) / detail::MixRate; }

template <int Bits>
inline int32_t sampleAt(const uint8_t* p)
{
    if constexpr (Bits == 8)
        return (int32_t(*p) - 128) << 8;
    else
        return int16_t(uint16_t(p[0] | (p[1] << 8)));
}

// Adds one voice to the accumulator. Linear interpolation between a frame and the next;
// the next after the last is the first for a looping voice and the last itself otherwise.
template <int Bits, int Channels>
inline void mixFrame(const VoiceSlot& s, const uint8_t* a, const uint8_t* b, int32_t* out)
{
    constexpr int Bytes = Bits / 8;
    int64_t frac = int64_t((s.position >> 17) & 0x7FFF);
    int32_t l0 = sampleAt<Bits>(a), l1 = sampleAt<Bits>(b);
    int32_t left = l0 + int32_t(((l1 - l0) * frac) >> 15);
    int32_t right = left;
    if constexpr (Channels == 2) {
        int32_t r0 = sampleAt<Bits>(a + Bytes), r1 = sampleAt<Bits>(b + Bytes);
        right = r0 + int32_t(((r1 - r0) * frac) >> 15);
    }
    out[0] += (left * s.gainLeft) >> 16;
    out[1] += (right * s.gainRight) >> 16;
}

// A voice whose cursor has reached its end: a looping one wraps (by whole lengths, as a
// step may pass the end by several frames), a one-shot stops with the cursor at zero.
// false when the voice stopped.
bool wrapOrStop(VoiceSlot& s, uint64_t end)
{
    if (s.position < end) return true;
    if (s.loop) {
        s.position %= end;
        return true;
    }
    s.playing = false;
    s.position = 0;
    return false;
}

template <int Bits, int Channels>
void mixVoice(VoiceSlot& s, int32_t* acc, uint32_t frames)
{
    const uint8_t* data = s.data.data();
    const size_t block = s.blockAlign;
    const uint64_t end = uint64_t(s.frames) << 32;
    const uint64_t lastFrame = uint64_t(s.frames - 1) << 32;
    uint32_t i = 0;
    // Every frame read lies inside the voice: the cursor is checked against the end before
    // each read, since a step above one frame (rates over 44,100 Hz) can jump past it.
    while (i < frames && wrapOrStop(s, end)) {
        if (s.position < lastFrame) {
            // A run in which every frame has its successor in the data: no checks inside.
            uint64_t run = std::min<uint64_t>((lastFrame - s.position + s.step - 1) / s.step, frames - i);
            for (uint64_t k = 0; k < run; ++k, ++i) {
                const uint8_t* a = data + size_t(s.position >> 32) * block;
                mixFrame<Bits, Channels>(s, a, a + block, acc + 2 * i);
                s.position += s.step;
            }
            continue;
        }
        const uint8_t* a = data + size_t(s.position >> 32) * block;
        mixFrame<Bits, Channels>(s, a, s.loop ? data : a, acc + 2 * i);
        ++i;
        s.position += s.step;
    }
    // A one-shot that ended on the block's last frame is over now, not a block later.
    if (s.playing) wrapOrStop(s, end);
}

void mixVoices(int32_t* acc, uint32_t frames)
{
    for (VoiceSlot& s : gVoices) {
        if (!s.used || !s.playing || s.frames == 0) continue;
        if (s.gainLeft == 0 && s.gainRight == 0) {
            // Silent: only the cursor moves.
            s.position += s.step * frames;
            wrapOrStop(s, uint64_t(s.frames) << 32);
            continue;
        }
        if (s.bits == 8)
            s.channels == 1 ? mixVoice<8, 1>(s, acc, frames) : mixVoice<8, 2>(s, acc, frames);
        else
            s.channels == 1 ? mixVoice<16, 1>(s, acc, frames) : mixVoice<16, 2>(s, acc, frames);
    }
}

void writeWavHeader(FILE* f, uint32_t dataBytes)
{
    auto u32 = [&](uint32_t v) {
        uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        std::fwrite(b, 1, 4, f);
    };
    auto u16 = [&](uint16_t v) {
        uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
        std::fwrite(b, 1, 2, f);
    };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + dataBytes);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    u16(1);
    u16(2);
    u32(detail::MixRate);
    u32(detail::MixRate * 4);
    u16(4);
    u16(16);
    std::fwrite("data", 1, 4, f);
    u32(dataBytes);
}

void recordHeadless(const int16_t* out, uint32_t frames)
{
    if (gCapture) gCaptured.insert(gCaptured.end(), out, out + 2 * frames);
    if (gWav) {
        std::fwrite(out, sizeof(int16_t), 2 * size_t(frames), gWav);
        gWavBytes += frames * 4;
        // Keep the header true after every block, so a run that ends abruptly still
        // leaves a playable file.
        std::fseek(gWav, 0, SEEK_SET);
        writeWavHeader(gWav, gWavBytes);
        std::fseek(gWav, 0, SEEK_END);
        if (std::fflush(gWav) != 0 || std::ferror(gWav)) {
            std::fprintf(stderr, "SHOOTER_AUDIO_OUT: cannot write %s\n", pf::quoted(gWavPath).c_str());
            std::fclose(gWav);
            gWav = nullptr;
            gWavFailed = true;
        }
    }
}

// One block of at most MixBlockFrames, with gMixing held.
void mixBlock(int16_t* out, uint32_t n)
{
    int32_t* acc = gAccumulator.data();
    std::fill_n(acc, 2 * n, 0);
    {
        std::lock_guard lock(gLock);
        mixVoices(acc, n);
    }
    detail::renderMusic(acc, n);
    for (uint32_t i = 0; i < 2 * n; ++i) out[i] = int16_t(std::clamp(acc[i], -32768, 32767));
}

// Headless mixing, with gMixing held: nothing unless the layer is open without a device.
void mixHeadless(uint64_t frames)
{
    {
        std::lock_guard lock(gLock);
        if (!gOpen || gDevice != 0) return;
    }
    std::array<int16_t, 2 * detail::MixBlockFrames> block;
    while (frames > 0) {
        uint32_t n = uint32_t(std::min<uint64_t>(frames, detail::MixBlockFrames));
        mixBlock(block.data(), n);
        recordHeadless(block.data(), n);
        frames -= n;
    }
}

void onClockAdvance(uint64_t from, uint64_t to)
{
    std::lock_guard mixing(gMixing);
    mixHeadless(detail::framesBetween(from, to));
}

// ALSA prints its own lines on standard error while a device is looked for (a machine
// without a sound card gives eight); SDL's reason says what they say. While SDL opens the
// device they are dropped; where SDL loads ALSA itself, it is loaded here first so that
// its handler can be set.
void dropAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

void dropAlsaMessages(bool on)
{
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    static void* library = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    static auto set = library ? reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler")) : nullptr;
    if (set) set(on ? &dropAlsaMessage : nullptr);  // off: ALSA's own handler again
}

// No device: said once a run, naming the driver SDL used (or was asked for) and why; the
// game then plays silently.
void sayNoDevice()
{
    static bool said = false;
    if (said) return;
    said = true;
    const char* driver = SDL_GetCurrentAudioDriver();
    const char* asked = std::getenv("SDL_AUDIODRIVER");
    std::string name = driver ? pf::quoted(driver) : asked && *asked ? pf::quoted(asked) : "(none of SDL's drivers)";
    std::string why = SDL_GetError();
    for (char& c : why)
        if ((unsigned char)c < 0x20) c = ' ';
    std::fprintf(stderr, "sound: no sound device (driver %s: %s); the game plays silently\n", name.c_str(),
                 why.empty() ? "no reason given" : why.c_str());
}

void SDLCALL deviceCallback(void*, Uint8* stream, int len)
{
    detail::mixInto(reinterpret_cast<int16_t*>(stream), uint32_t(len) / 4);
}

}  // namespace

namespace detail {

void mixInto(int16_t* out, uint32_t frames)
{
    std::lock_guard mixing(gMixing);
    while (frames > 0) {
        uint32_t n = std::min(frames, detail::MixBlockFrames);
        mixBlock(out, n);
        out += 2 * n;
        frames -= n;
    }
}

uint64_t framesBetween(uint64_t from, uint64_t to)
{
    // Rounded to the nearest frame: the clock's 1/60 s steps fall on whole nanoseconds
    // just short of the true instants, and each step must still mix exactly 735 frames.
    auto at = [](uint64_t ns) {
        return (ns / 1000000000u) * MixRate + ((ns % 1000000000u) * MixRate + 500000000u) / 1000000000u;
    };
    return to > from ? at(to) - at(from) : 0;
}

}  // namespace detail

bool openAudio()
{
    if (gOpen) return true;
    if (gNoDevice) return false;
    if (headless()) {
        std::lock_guard mixing(gMixing);
        std::lock_guard lock(gLock);
        gOpen = true;
        if (const char* path = std::getenv("SHOOTER_AUDIO_OUT"); path && *path && !gWav && !(gWavFailed && gWavPath == path)) {
            // A device closed and opened again in one run (a sound restore) keeps adding
            // to the run's recording instead of starting it over.
            OpenedFile wav;
            if (gWavPath == path && (wav = openFile(path, OpenFor::Update)).file != nullptr) {
                gWav = wav.file;
                std::fseek(gWav, 0, SEEK_END);
            } else if ((wav = openFile(path, OpenFor::Write)).file != nullptr) {
                gWav = wav.file;
                gWavPath = path;
                gWavBytes = 0;
                gWavFailed = false;
                writeWavHeader(gWav, 0);
            } else {
                std::fprintf(stderr, "SHOOTER_AUDIO_OUT: cannot create %s: %s\n", pf::quoted(path).c_str(), wav.why.c_str());
                gWavPath = path;
                gWavFailed = true;
            }
        }
        detail::setClockAdvanceHook(&onClockAdvance);
        return true;
    }
    dropAlsaMessages(true);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        sayNoDevice();
        dropAlsaMessages(false);
        return false;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = int(detail::MixRate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &deviceCallback;
    // No changes allowed: SDL converts if the hardware differs, so the mixer always sees
    // 44,100 Hz stereo s16.
    SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device == 0) {
        sayNoDevice();
        dropAlsaMessages(false);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    dropAlsaMessages(false);
    {
        std::lock_guard lock(gLock);
        gDevice = device;
        gOpen = true;
    }
    SDL_PauseAudioDevice(device, 0);
    // The music's SoundFont takes a while to load: from now on, not in the first song's frame.
    detail::startSoundFontLoad();
    return true;
}

void closeAudio()
{
    SDL_AudioDeviceID device = 0;
    {
        std::lock_guard lock(gLock);
        if (!gOpen) return;
        device = gDevice;
    }
    if (device != 0) {
        // Joins the device thread; it must not be waiting for our lock.
        SDL_CloseAudioDevice(device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    } else {
        detail::setClockAdvanceHook(nullptr);
    }
    std::array<std::vector<uint8_t>, MaxVoices> freed;
    {
        std::lock_guard mixing(gMixing);
        std::lock_guard lock(gLock);
        gDevice = 0;
        gOpen = false;
        for (size_t i = 0; i < gVoices.size(); ++i) {
            freed[i].swap(gVoices[i].data);
            gVoices[i].used = false;
            gVoices[i].playing = false;
        }
        if (gWav) {
            std::fclose(gWav);
            gWav = nullptr;
        }
    }
    // The song stays open, as the old sequencer did not depend on the sound device; it
    // simply is not rendered until the device is back.
}

bool audioReady()
{
    std::lock_guard lock(gLock);
    return gOpen;
}

bool setOutputFormat(int channels, int rate, int bits)
{
    // The device keeps mixing 44,100 Hz stereo s16 whatever the game asks; a sane PCM
    // format is accepted as the old primary buffer accepted it.
    std::lock_guard lock(gLock);
    return gOpen && (channels == 1 || channels == 2) && (bits == 8 || bits == 16) &&
           rate >= int(MinRate) && rate <= int(MaxRate);
}

Voice createVoice(const PcmFormat& f, uint32_t bytes)
{
    if (f.tag != 1 || (f.channels != 1 && f.channels != 2) || (f.bits != 8 && f.bits != 16))
        return -1;
    if (f.rate < MinRate || f.rate > MaxRate) return -1;
    if (f.blockAlign != f.channels * (f.bits / 8)) return -1;
    if (bytes < f.blockAlign || bytes > MaxVoiceBytes) return -1;
    std::vector<uint8_t> data;
    try {
        data.assign(bytes, f.bits == 8 ? 0x80 : 0x00);  // filled with silence
    } catch (const std::bad_alloc&) {
        return -1;
    }
    std::lock_guard lock(gLock);
    if (!gOpen) return -1;
    for (int i = 0; i < MaxVoices; ++i) {
        VoiceSlot& s = gVoices[size_t(i)];
        if (s.used) continue;
        s.generation = s.generation % (MaxGeneration - 1) + 1;
        s.used = true;
        s.data.swap(data);
        s.frames = bytes / f.blockAlign;
        s.channels = f.channels;
        s.bits = f.bits;
        s.blockAlign = f.blockAlign;
        s.frequency = f.rate;
        s.volume = 0;
        s.pan = 0;
        s.playing = false;
        s.loop = false;
        s.position = 0;
        updateGains(s);
        updateStep(s);
        return Voice((s.generation << IndexBits) | uint32_t(i));
    }
    return -1;
}

void destroyVoice(Voice v)
{
    std::vector<uint8_t> freed;  // released outside the lock
    std::lock_guard lock(gLock);
    if (VoiceSlot* s = find(v)) {
        freed.swap(s->data);
        s->used = false;
        s->playing = false;
    }
}

bool writeVoice(Voice v, uint32_t offset, const void* data, uint32_t bytes)
{
    std::lock_guard lock(gLock);
    VoiceSlot* s = find(v);
    if (!s) return false;
    uint32_t size = uint32_t(s->data.size());
    if (offset >= size || bytes > size || (bytes > 0 && !data)) return false;
    const uint8_t* src = static_cast<const uint8_t*>(data);
    uint32_t first = std::min(bytes, size - offset);
    std::memcpy(s->data.data() + offset, src, first);
    std::memcpy(s->data.data(), src + first, bytes - first);  // the part past the end wraps
    return true;
}

void playVoice(Voice v, bool loop)
{
    std::lock_guard lock(gLock);
    if (VoiceSlot* s = find(v)) {
        s->playing = true;
        s->loop = loop;
    }
}

void stopVoice(Voice v)
{
    std::lock_guard lock(gLock);
    if (VoiceSlot* s = find(v)) s->playing = false;
}

bool voicePlaying(Voice v)
{
    std::lock_guard lock(gLock);
    VoiceSlot* s = find(v);
    return s && s->playing;
}

uint32_t voicePosition(Voice v)
{
    std::lock_guard lock(gLock);
    VoiceSlot* s = find(v);
    return s ? uint32_t(s->position >> 32) * s->blockAlign : 0;
}

void setVoicePosition(Voice v, uint32_t byteOffset)
{
    std::lock_guard lock(gLock);
    VoiceSlot* s = find(v);
    if (!s || byteOffset >= s->data.size()) return;
    s->position = uint64_t(byteOffset / s->blockAlign) << 32;
}

uint32_t voiceFrequency(Voice v)
{
    std::lock_guard lock(gLock);
    VoiceSlot* s = find(v);
    return s ? s->frequency : 0;
}

void setVoiceFrequency(Voice v, uint32_t hz)
{
    std::lock_guard lock(gLock);
    if (VoiceSlot* s = find(v)) {
        s->frequency = std::clamp(hz, MinRate, MaxRate);
        updateStep(*s);
    }
}

void setVoiceVolume(Voice v, int hundredthsDb)
{
    std::lock_guard lock(gLock);
    if (VoiceSlot* s = find(v)) {
        s->volume = std::clamp(hundredthsDb, -10000, 0);
        updateGains(*s);
    }
}

void setVoicePan(Voice v, int pan)
{
    std::lock_guard lock(gLock);
    if (VoiceSlot* s = find(v)) {
        s->pan = std::clamp(pan, -10000, 10000);
        updateGains(*s);
    }
}

int voicesPlaying()
{
    std::lock_guard lock(gLock);
    int n = 0;
    for (const VoiceSlot& s : gVoices) n += s.used && s.playing;
    if (const VoiceSlot* beep = find(gBeep); beep && beep->playing) --n;
    return n;
}

void playBeep()
{
    if (voiceFrequency(gBeep) == 0) {  // none yet on this device
        // 0.12 s of 1 kHz at a quarter of full scale, faded in and out over 5 ms so that
        // it does not click.
        constexpr int Frames = int(detail::MixRate) * 12 / 100, Fade = int(detail::MixRate) / 200;
        std::vector<int16_t> tone(Frames);
        for (int i = 0; i < Frames; ++i) {
            double fade = std::min({1.0, double(i) / Fade, double(Frames - 1 - i) / Fade});
            tone[size_t(i)] = int16_t(std::lround(8192 * fade * std::sin(2 * std::numbers::pi * 1000 * i / detail::MixRate)));
        }
        gBeep = createVoice(pcmFormat(1, detail::MixRate, 16), Frames * 2);
        if (gBeep < 0) return;  // no device
        writeVoice(gBeep, 0, tone.data(), Frames * 2);
    }
    setVoicePosition(gBeep, 0);
    playVoice(gBeep, false);
}

void mixFrames(uint32_t frames)
{
    std::lock_guard mixing(gMixing);
    mixHeadless(frames);
}

void captureAudio(bool on)
{
    std::lock_guard mixing(gMixing);
    gCapture = on;
    gCaptured.clear();
}

std::vector<int16_t> takeAudio()
{
    std::lock_guard mixing(gMixing);
    std::vector<int16_t> out;
    out.swap(gCaptured);
    return out;
}

void simulateNoAudioDevice(bool on) { gNoDevice = on; }

}  // namespace pf
