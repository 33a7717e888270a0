// A fabric bitmap on arbitrary bytes: the checks of our own, then Qt's BMP reader, then the
// 128 x 128 tile. Either no tile or a whole one.
#include "settings/ui/FabricImages.h"
#include "view/thread/FabricTexels.h"

#include <QImage>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QString problem;
    const QImage tile = hoop::decodeFabricTile({data, size}, problem);
    if (tile.isNull() ? problem.isEmpty()
                      : tile.size() != QSize(hoop::kFabricTileSize, hoop::kFabricTileSize)
                || tile.format() != QImage::Format_RGB888) {
        __builtin_trap();
    }
    return 0;
}
