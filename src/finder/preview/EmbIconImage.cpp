/*
 * Turns pictures decoded without Qt into QImages, replacing the caller's image only once decoding
 * has succeeded.
 */
#include "finder/preview/EmbIconImage.h"

#include <QImage>

namespace hoop {

QImage toQImage(const RgbImage& image)
{
    if (image.isNull()) {
        return {};
    }
    // This QImage merely borrows the pixels, 4 bytes each; copy() gives the result its own memory,
    // so it may outlive `image`.
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height,
        static_cast<qsizetype>(image.width) * 4, QImage::Format_ARGB32)
        .copy();
}

Status loadBmpImage(std::span<const std::uint8_t> bytes, QImage& image)
{
    RgbImage picture;
    if (Status s = decodeEmbIconBitmap(bytes, picture); !s) {
        return s;
    }
    image = toQImage(picture);
    return Status::ok();
}

Status ReadEmbIcon(const std::string& filename, QImage& bitmap)
{
    RgbImage picture;
    if (Status s = ReadEmbIconPicture(filename, picture); !s) {
        return s;
    }
    bitmap = toQImage(picture);
    return Status::ok();
}

} // namespace hoop
