#include "finder/preview/EmbIconImage.h"

#include "finder/readers/EmbIcon.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>

#include <vector>

namespace hoop {

Status loadBmpImage(std::span<const std::uint8_t> bytes, QImage& image)
{
    if (bytes.size() < 2 || bytes[0] != 'B' || bytes[1] != 'M') {
        return Status::error(Status::Code::BadData, "the preview picture is not a BMP file");
    }
    QByteArray data = QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return Status::error(Status::Code::BadData, "the preview picture has no valid size");
    }
    if (size.width() > kMaxEmbIconSide || size.height() > kMaxEmbIconSide
        || std::int64_t{size.width()} * size.height() > kMaxEmbIconPixels) {
        return Status::error(Status::Code::TooLarge,
            "the preview picture is too large (" + std::to_string(size.width()) + " x "
                + std::to_string(size.height()) + " pixels)");
    }
    QImage loaded;
    if (!reader.read(&loaded) || loaded.isNull()) {
        return Status::error(Status::Code::BadData,
            "the preview picture cannot be read: " + reader.errorString().toStdString());
    }
    image = std::move(loaded);
    return Status::ok();
}

Status ReadEmbIcon(const std::string& filename, QImage& bitmap)
{
    std::vector<std::uint8_t> bmp;
    if (Status s = ReadEmbIconData(filename, bmp); !s) {
        return s;
    }
    return loadBmpImage(bmp, bitmap);
}

} // namespace hoop
