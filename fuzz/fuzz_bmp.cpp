// BMP decoding on arbitrary bytes (the inflated EMB preview, without the zlib layer in the way
// of the mutations). A decoded picture must be as large as its pixels say.
#include "image/BmpFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    hoop::RgbImage image;
    if (hoop::decodeBmp({data, size}, image, {1024, 256 * 1024})
        && image.pixels.size()
            != static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height)) {
        __builtin_trap();
    }
    return 0;
}
