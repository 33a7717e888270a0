// The fabric bitmaps as the fabric chooser and the view use them: each file decoded into a
// 128 x 128 RGB tile (a larger picture cut to its top-left corner, a smaller one repeated from
// the top-left corner, as the view repeats the tile over its background), and the tint the
// chooser's preview shows. Plain functions on images; no windows.
#pragma once

#include "settings/core/FabricFiles.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>
#include <vector>

namespace hoop {

struct Fabric
{
    QString name; // file name without ".bmp"
    QString path;
    QImage tile; // 128 x 128, Format_RGB888, every pixel from the file
};

struct FabricLoad
{
    std::vector<Fabric> fabrics; // the fabrics that decoded, in listing order
    // One line per file that did not decode ("linen.bmp: not a bitmap picture"); those files
    // are left out and the rest are kept.
    QStringList problems;
};

// Bitmaps larger than this on either side, or with more pixels, are refused before their pixels
// are decoded.
inline constexpr int kMaxFabricSide = 8192;
inline constexpr std::int64_t kMaxFabricPixels = 4096ll * 4096;
// Files larger than this are refused before they are read.
inline constexpr std::uint64_t kMaxFabricFileBytes = 64u * 1024 * 1024;

// Decodes the bitmap at `path` (a Windows bitmap of any kind image/BmpFile.h reads) into a
// tile; `problem` says why not when the result is null.
QImage loadFabricTile(const std::string& path, QString& problem);
// The same for a bitmap file held in memory.
QImage decodeFabricTile(std::span<const std::uint8_t> bytes, QString& problem);

// The 128 x 128 RGB tile of `image`: its top-left corner, repeated when the image is smaller
// on a side. A null image gives a null tile.
QImage fabricTile(const QImage& image);

// Decodes every listed fabric (see FabricLoad).
FabricLoad loadFabrics(const std::vector<FabricFile>& files);

// The tile tinted as the chooser's preview shows it: each channel p of each pixel becomes
// clamp(2p + c - 255, 0, 255), c the matching channel of `colour` (red in the low byte).
QImage tintedFabric(const QImage& tile, std::uint32_t colour);

} // namespace hoop
