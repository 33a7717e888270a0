/*
 * Encodes a picture completely in memory and only then passes the bytes to saveFile. An encoding
 * failure, such as an unsupported format, therefore returns before the target path is touched.
 */
#include "render/ImageFile.h"

#include "model/SaveFile.h"
#include "text/Messages.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>

namespace hoop {

Status writeImageFile(const QImage& image, const std::string& path, const char* format)
{
    if (image.isNull()) {
        return Status::error(Status::Code::BadData, msg("there is no picture to save"));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        return Status::error(Status::Code::BadData,
            msg("cannot write %1: %2", {path, writer.errorString().toStdString()}));
    }
    // The view refers to `bytes` without copying, so the array must live until saveFile returns.
    return saveFile(
        path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace hoop
