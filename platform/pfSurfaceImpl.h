// The surface record, shared by the platform's own units (not for use above platform/).
#pragma once
#include <cstdint>
#include <optional>

namespace pf {

struct Surface {
    int width = 0, height = 0;
    int pitch = 0;  // bytes, width * 2 rounded up to 4
    uint8_t* bits = nullptr;
    std::optional<uint16_t> key;
    bool lost = false;

    uint16_t* row(int y) { return reinterpret_cast<uint16_t*>(bits + size_t(y) * size_t(pitch)); }
    const uint16_t* row(int y) const
    {
        return reinterpret_cast<const uint16_t*>(bits + size_t(y) * size_t(pitch));
    }
};

}  // namespace pf
