// The EMB preview on arbitrary stream bytes: inflate to the declared size, then decode the
// bitmap file within the size limit.
#include "finder/readers/EmbIcon.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bmp;
    if (!hoop::inflateEmbIcon({data, size}, bmp)) {
        return 0;
    }
    hoop::RgbImage image;
    if (hoop::decodeEmbIconBitmap(bmp, image)
        && (image.width > hoop::kMaxEmbIconSide || image.height > hoop::kMaxEmbIconSide)) {
        __builtin_trap();
    }
    return 0;
}
