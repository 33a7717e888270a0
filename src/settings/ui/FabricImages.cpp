#include "settings/ui/FabricImages.h"

#include "model/FileBytes.h"
#include "view/thread/FabricTexels.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cstdlib>
#include <cstring>
#include <span>

namespace hoop {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(hoop::FabricImages)
};

std::uint32_t readLe(std::span<const std::uint8_t> b, std::size_t at, int bytes)
{
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    }
    return v;
}

// Whether an uncompressed Windows bitmap holds every row its header promises. Qt decodes a
// short file without an error and leaves the missing rows as whatever the memory held, so
// this is checked first. Compressed (RLE) bitmaps are cleared before they are decoded.
bool holdsAllRows(std::span<const std::uint8_t> b)
{
    constexpr std::size_t kFileHeader = 14;
    if (b.size() < kFileHeader + 16) {
        return false;
    }
    const std::uint64_t offset = readLe(b, 10, 4);
    const std::uint32_t infoSize = readLe(b, 14, 4);
    std::int64_t width = 0;
    std::int64_t height = 0;
    std::uint32_t bits = 0;
    std::uint32_t compression = 0;
    if (infoSize == 12) {
        width = readLe(b, 18, 2);
        height = readLe(b, 20, 2);
        bits = readLe(b, 24, 2);
    } else if (infoSize >= 40 && b.size() >= kFileHeader + 40) {
        width = static_cast<std::int32_t>(readLe(b, 18, 4));
        height = static_cast<std::int32_t>(readLe(b, 22, 4));
        bits = readLe(b, 28, 2);
        compression = readLe(b, 30, 4);
    } else {
        return false;
    }
    constexpr std::uint32_t kRgb = 0, kBitFields = 3, kAlphaBitFields = 6;
    if (compression != kRgb && compression != kBitFields && compression != kAlphaBitFields) {
        return true;
    }
    if (width <= 0 || width > kMaxFabricSide || height == 0 || std::abs(height) > kMaxFabricSide
        || bits == 0 || bits > 32) {
        return false;
    }
    const std::uint64_t rowBytes = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    return offset + rowBytes * static_cast<std::uint64_t>(std::abs(height)) <= b.size();
}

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
    QByteArray data = QByteArray::fromRawData(
        reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        problem = Text::tr("not a bitmap picture");
        return {};
    }
    if (size.width() > kMaxFabricSide || size.height() > kMaxFabricSide) {
        problem = Text::tr("the picture is too large (%1 x %2 pixels)")
                      .arg(size.width())
                      .arg(size.height());
        return {};
    }
    if (!holdsAllRows(bytes)) {
        problem = Text::tr("the file ends before the last row of the picture");
        return {};
    }
    // Read into a cleared image of the reader's size and format, which Qt fills in place: a
    // part the file does not describe (a run-length bitmap that ends early) stays cleared.
    QImage image(size, reader.imageFormat());
    if (image.isNull() && reader.imageFormat() != QImage::Format_Invalid) {
        problem = Text::tr("not enough memory for the picture");
        return {};
    }
    image.fill(0);
    if (!reader.read(&image) || image.isNull()) {
        problem = reader.errorString();
        return {};
    }
    return fabricTile(image);
}

QImage fabricTile(const QImage& image)
{
    if (image.isNull()) {
        return {};
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QImage tile(kFabricTileSize, kFabricTileSize, QImage::Format_RGB888);
    const int rowBytes = kFabricTileSize * 3;
    for (int y = 0; y < kFabricTileSize; ++y) {
        const uchar* from = rgb.constScanLine(y % rgb.height());
        uchar* to = tile.scanLine(y);
        // Whole copies of the source row, then the part of one that is left.
        const int sourceBytes = std::min(rgb.width() * 3, rowBytes);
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
    for (int y = 0; y < kFabricTileSize; ++y) {
        std::memcpy(out.scanLine(y),
            texels.data() + static_cast<std::size_t>(y) * kFabricTileSize * 3, kFabricTileSize * 3);
    }
    return out;
}

} // namespace hoop
