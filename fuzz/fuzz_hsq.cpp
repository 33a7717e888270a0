// Colour-sequence reader on arbitrary bytes, applied to a small design of several colours.
#include "model/Tembs.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// A design of four colour sections with one two-stitch block each.
std::vector<std::uint8_t> fourColorDesign()
{
    std::vector<std::uint8_t> bytes(512, ' ');
    auto add = [&](std::uint8_t b0, std::uint8_t b1, std::uint8_t b2) {
        bytes.insert(bytes.end(), {b0, b1, b2});
    };
    for (int c = 0; c < 4; ++c) {
        add(0x01, 0, 0x03);
        add(0x01, 0, 0x03);
        add(0, 0, c < 3 ? 0xC3 : 0xF3);
    }
    for (int i = 0; i < 3; ++i) {
        add(0, 0, 0xF3);
    }
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::uint8_t> design = fourColorDesign();
    hoop::Tembs model;
    if (!model.loadfromdata(design, "fuzz")) {
        __builtin_trap();
    }
    (void)model.loadcolordata({data, size});
    return 0;
}
