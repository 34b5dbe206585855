// Fuzz target: a sound pack file through the pack loader and the stream reader: entries
// are looked up, loaded, played and streamed for a few refills.
#include <cstddef>
#include <cstdint>

#include "fuzz_common.h"
#include "kzSound.h"
#include "platform/pfAudio.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::HeadlessAudio();
    static const bool ready = [] {
        kzSound::Init();
        kzSound::ResetObjects();
        return true;
    }();
    (void)ready;
    fuzz::WriteScratch("FUZZ.PAK", data, size);
    kzSound::SetPackFile("FUZZ.PAK");
    // The first byte picks a loop start for the stream; the names are those of the seeds.
    const int loopStart = size > 0 ? data[0] * 4099 : 0;
    int packed = kzSound::LoadPack("A.WAV", 2);
    int streamed = kzSound::LoadStream("B.WAV", loopStart);
    for (int object : {packed, streamed}) {
        if (object < 0) continue;
        kzSound::PlayLoop(object, 0);
        for (int frame = 0; frame < 8; ++frame) {
            pf::mixFrames(44100 / 4);
            kzSound::Streaming();
        }
        kzSound::FreeObject(object);
    }
    return 0;
}
