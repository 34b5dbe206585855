// Fuzz target: a song through our own MIDI reader and, when the reader takes it, through
// the synthesiser's loader and a few blocks of rendering (a hang is a finding).
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "fuzz_common.h"
#include "platform/pfMixer.h"
#include "platform/pfMusic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::HeadlessAudio();
    if (!pf::detail::midiLengthFrames({data, size}, 44100)) return 0;
    const std::string path = fuzz::WriteScratch("SONG.MID", data, size);
    if (!pf::musicOpen(path)) return 0;
    pf::musicSeekStart();
    pf::musicPlay();
    pf::mixFrames(4096);
    pf::musicClose();
    return 0;
}
