// One audio device and our own mixer: voices with PCM data, frequency, pan and volume.
// The mixer is the only code on the audio thread; it never calls game code.
#pragma once
#include <cstdint>
#include <vector>

namespace pf {

struct PcmFormat {
    uint16_t tag = 1, channels = 0;
    uint32_t rate = 0, bytesPerSecond = 0;
    uint16_t blockAlign = 0, bits = 0;
};

// Plain PCM: the block align and the bytes a second follow from the rest.
constexpr PcmFormat pcmFormat(uint16_t channels, uint32_t rate, uint16_t bits)
{
    PcmFormat f;
    f.channels = channels;
    f.rate = rate;
    f.bits = bits;
    f.blockAlign = uint16_t(channels * (bits / 8));
    f.bytesPerSecond = rate * f.blockAlign;
    return f;
}

bool openAudio();
void closeAudio();
bool audioReady();
bool setOutputFormat(int channels, int rate, int bits);

using Voice = int;  // -1 = none
inline constexpr uint32_t MaxVoiceBytes = 0x0FFFFFFF;  // the most samples one voice holds
Voice createVoice(const PcmFormat&, uint32_t bytes);  // PCM 8/16-bit, 1-2 channels, else -1
void destroyVoice(Voice);
bool writeVoice(Voice, uint32_t offset, const void* data, uint32_t bytes);  // wraps past the end
void playVoice(Voice, bool loop);
void stopVoice(Voice);
bool voicePlaying(Voice);
uint32_t voicePosition(Voice);
void setVoicePosition(Voice, uint32_t byteOffset);
uint32_t voiceFrequency(Voice);
void setVoiceFrequency(Voice, uint32_t hz);  // 100..100000
void setVoiceVolume(Voice, int hundredthsDb);  // -10000..0
void setVoicePan(Voice, int pan);              // -10000..10000
int voicesPlaying();  // the beep's own voice is not counted

// The warning beep: a short tone through the mixer, in place of the system's beep.
// Nothing without a device.
void playBeep();

// Headless runs have no device thread: the virtual clock drives the mixer (735 frames per
// 1/60 s) and SHOOTER_AUDIO_OUT=file.wav records everything mixed. These let a test mix
// without the clock and hear the result (interleaved stereo s16 at 44,100 Hz).
void mixFrames(uint32_t frames);  // headless only; ignored while a device plays
void captureAudio(bool on);       // off by default; turning it on drops older captures
std::vector<int16_t> takeAudio(); // what was mixed since the last take
// Makes openAudio fail as on a machine without a sound device (for the silent paths).
void simulateNoAudioDevice(bool on);

}  // namespace pf
