/*
 * Tints a fabric image tile channel by channel, skipping from row to row by the stride and packing
 * the result without gaps.
 */
#include "draw/thread/FabricTexels.h"

#include <algorithm>

namespace hoop {

FabricTexels tintfabric(const std::uint8_t* rgbRows, std::size_t stride, std::uint32_t color)
{
    const int tint[3] = {static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF)};
    FabricTexels texels{};
    std::size_t i = 0;
    for (int row = 0; row < kFabricTileSize; ++row) {
        const std::uint8_t* p = rgbRows + static_cast<std::size_t>(row) * stride;
        for (int col = 0; col < kFabricTileSize * 3; ++col) {
            // With tint 100, p = 200 gives 245, while p = 20 gives -115, clamped to 0.
            texels[i++]
                = static_cast<std::uint8_t>(std::clamp(2 * p[col] + tint[col % 3] - 255, 0, 255));
        }
    }
    return texels;
}

} // namespace hoop
