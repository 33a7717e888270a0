/*
 * Turns a picture file into the small logo bitmap. readPicture decodes the file under limits on
 * bytes and pixels; saveLogo takes such an image, has makeLogo draw it onto a white square and
 * passes that to writeImageFile. Failures travel back as a Status.
 */
#include "print/CompanyLogo.h"

#include "model/FileBytes.h"
#include "render/ImageFile.h"
#include "text/Messages.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainter>

namespace hoop {

Status readPicture(const std::string& path, QImage& out)
{
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxPictureFileSize); !s) {
        return s;
    }
    // fromRawData does not copy, so `file` must outlive the array, the buffer and the reader built
    // on it.
    QByteArray bytes = QByteArray::fromRawData(
        reinterpret_cast<const char*>(file.bytes().data()), static_cast<qsizetype>(file.size()));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    // Formats that do not tell their size before decoding are held by the decoder's limit.
    reader.setAllocationLimit(static_cast<int>(kMaxPicturePixels * 4 / (1024 * 1024)));
    // An invalid size skips this check and leaves the allocation limit to decide. The product is
    // taken in 64 bits so it cannot overflow an int; 8192 x 8192 is exactly the limit and passes.
    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPicturePixels) {
        return Status::error(Status::Code::TooLarge,
            msg("%1: the picture is too large (%2 x %3 pixels)",
                {path, std::to_string(size.width()), std::to_string(size.height())}));
    }
    QImage image;
    if (!reader.read(&image) || image.isNull()) {
        return Status::error(Status::Code::BadData,
            msg("%1: not a picture that can be read (%2)",
                {path, reader.errorString().toStdString()}));
    }
    out = std::move(image);
    return Status::ok();
}

QImage makeLogo(const QImage& picture)
{
    // The format has no alpha, so transparent parts of the picture show the white fill.
    QImage logo(kLogoSide, kLogoSide, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRect(0, 0, kLogoSide, kLogoSide), picture);
    painter.end();
    return logo;
}

Status saveLogo(const QImage& picture, const std::string& path)
{
    if (picture.isNull()) {
        return Status::error(Status::Code::BadData, msg("there is no picture for the logo"));
    }
    return writeImageFile(makeLogo(picture), path, "BMP");
}

} // namespace hoop
