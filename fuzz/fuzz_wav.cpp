// Fuzz target: a WAV file through the library's RIFF/WAVE reader and, when it reads, the
// PCM format check and a voice of the mixer played to its end.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz_common.h"
#include "kzSound.h"
#include "kzSoundState.h"
#include "platform/pfAudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::HeadlessAudio();
    std::vector<uint8_t> format, samples;
    if (kzSound::ParseWave(data, size, format, samples) != 0) return 0;
    pf::PcmFormat pcm;
    if (!kzSound::detail::ToPcm(format, pcm) || samples.empty() || samples.size() > (1u << 20)) return 0;
    pf::Voice v = pf::createVoice(pcm, uint32_t(samples.size()));
    if (v < 0) return 0;
    pf::writeVoice(v, 0, samples.data(), uint32_t(samples.size()));
    pf::playVoice(v, false);
    pf::mixFrames(2048);
    pf::destroyVoice(v);
    return 0;
}
