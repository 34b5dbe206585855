// Fuzz target: a BMP file through the header check and the decoder, to 5-6-5 and to colours.
#include <cstddef>
#include <cstdint>

#include "platform/pfDisplay.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::span<const uint8_t> file(data, size);
    pf::destroySurface(pf::decodeBmp(file));
    (void)pf::decodeBmpColors(file);
    return 0;
}
