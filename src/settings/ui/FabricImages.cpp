/*
 * Turns bitmap files and images into tiles of one fixed size and format, and tints them.
 * loadFabrics sends each listed file through loadFabricTile, which reads the bytes and passes them
 * to decodeFabricTile; a null tile is the failure signal along the way, with the reason in
 * `problem`. tintedFabric brings its input to tile form with fabricTile before it hands the raw
 * bytes to the tint.
 */
#include "settings/ui/FabricImages.h"

#include "draw/thread/FabricTexels.h"
#include "image/BmpFile.h"
#include "model/FileBytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstring>
#include <span>

namespace hoop {

namespace {

// Gives the free functions here a tr() with its own translation context, as they belong to no
// QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(hoop::FabricImages)
};

} // namespace

QImage loadFabricTile(const std::string& path, QString& problem)
{
    FileBytes file;
    if (const Status s = FileBytes::open(path, file, kMaxFabricFileBytes); !s) {
        problem = QString::fromStdString(s.message);
        return {};
    }
    return decodeFabricTile(file.bytes(), problem);
}

QImage decodeFabricTile(std::span<const std::uint8_t> bytes, QString& problem)
{
    RgbImage picture;
    // The limits go into the decoder, so an oversized picture is refused there and not after its
    // pixels have been unpacked.
    if (const Status s = decodeBmp(bytes, picture, {kMaxFabricSide, kMaxFabricPixels}); !s) {
        problem = QString::fromStdString(s.message);
        return {};
    }
    // The top-left 128 x 128 pixels, the picture repeated where it is smaller.
    QImage tile(kFabricTileSize, kFabricTileSize, QImage::Format_RGB888);
    for (int y = 0; y < kFabricTileSize; ++y) {
        uchar* to = tile.scanLine(y);
        for (int x = 0; x < kFabricTileSize; ++x) {
            // The remainder repeats a small picture: with a width of 100, x = 127 reads column 27.
            // The pixel holds red in bits 16 to 23, and the bytes are written red, green, blue as
            // Format_RGB888 wants them.
            const std::uint32_t argb = picture.pixel(x % picture.width, y % picture.height);
            *to++ = static_cast<uchar>(argb >> 16);
            *to++ = static_cast<uchar>(argb >> 8);
            *to++ = static_cast<uchar>(argb);
        }
    }
    return tile;
}

QImage fabricTile(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    // The row copies below count three bytes to a pixel, so any other format must be converted
    // first.
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QImage tile(kFabricTileSize, kFabricTileSize, QImage::Format_RGB888);
    const int rowBytes = kFabricTileSize * 3;
    for (int y = 0; y < kFabricTileSize; ++y) {
        const uchar* from = rgb.constScanLine(y % rgb.height());
        uchar* to = tile.scanLine(y);
        // Whole copies of the source row, then the part of one that is left.
        const int sourceBytes = std::min(rgb.width() * 3, rowBytes);
        // A source 100 pixels wide gives 300 bytes, so the 384-byte row is filled by a copy of 300
        // and one of 84. A source of 128 or more needs a single copy.
        for (int x = 0; x < rowBytes; x += sourceBytes) {
            std::memcpy(
                to + x, from, static_cast<std::size_t>(std::min(sourceBytes, rowBytes - x)));
        }
    }
    return tile;
}

FabricLoad loadFabrics(const std::vector<FabricFile>& files)
{
    FabricLoad out;
    out.fabrics.reserve(files.size());
    for (const FabricFile& file : files) {
        const QString path = QFile::decodeName(QByteArray::fromStdString(file.path));
        QString problem;
        QImage tile = loadFabricTile(file.path, problem);
        if (tile.isNull()) {
            // Both values go into one arg() call, so a percent sign in the path is not taken for a
            // placeholder.
            out.problems << Text::tr("%1: %2").arg(QDir::toNativeSeparators(path), problem);
            continue;
        }
        out.fabrics.push_back(
            {QFile::decodeName(QByteArray::fromStdString(file.name)), path, std::move(tile)});
    }
    return out;
}

QImage tintedFabric(const QImage& tile, std::uint32_t colour)
{
    if (tile.isNull()) {
        return {};
    }
    const QImage rgb = fabricTile(tile);
    const FabricTexels texels
        = tintfabric(rgb.constBits(), static_cast<std::size_t>(rgb.bytesPerLine()), colour);
    QImage out(kFabricTileSize, kFabricTileSize, QImage::Format_RGB888);
    // The texels lie in rows of 384 bytes with no gaps, while QImage sets its own row stride, so
    // each row is copied to its scanLine.
    for (int y = 0; y < kFabricTileSize; ++y) {
        std::memcpy(out.scanLine(y),
            texels.data() + static_cast<std::size_t>(y) * kFabricTileSize * 3, kFabricTileSize * 3);
    }
    return out;
}

} // namespace hoop
