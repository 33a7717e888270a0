// The EMB preview on arbitrary stream bytes: inflate to the declared size, then load the
// bitmap file with QImageReader within the size limit.
#include "finder/preview/EmbIconImage.h"
#include "finder/readers/EmbIcon.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::vector<std::uint8_t> bmp;
    if (!hoop::inflateEmbIcon({data, size}, bmp)) {
        return 0;
    }
    QImage image;
    if (hoop::loadBmpImage(bmp, image)
        && (image.width() > hoop::kMaxEmbIconSide || image.height() > hoop::kMaxEmbIconSide)) {
        __builtin_trap();
    }
    return 0;
}
