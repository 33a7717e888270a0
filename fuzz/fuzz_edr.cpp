// Embird colour file reader on arbitrary bytes, for designs of every colour count it meets:
// either every colour asked for comes back, or none does.
#include "model/EdrFile.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2) {
        return 0;
    }
    const int colorcount = data[0] | (data[1] & 0x01) << 8; // 0 .. 511
    const int count = hoop::edrColorsToRead(colorcount);
    std::vector<std::uint32_t> colors;
    const hoop::Status s = hoop::readEdrColors({data + 2, size - 2}, count, colors);
    if (s ? colors.size() != static_cast<std::size_t>(count) : !colors.empty()) {
        __builtin_trap();
    }
    for (std::uint32_t c : colors) {
        if (c > 0xFFFFFF) {
            __builtin_trap();
        }
    }
    return 0;
}
