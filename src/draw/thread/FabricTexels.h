// The fabric shown under the simulated design: a 128 x 128 RGB tile tinted in a fabric colour.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hoop {

inline constexpr int kFabricTileSize = 128;
inline constexpr std::size_t kFabricTexelBytes
    = static_cast<std::size_t>(kFabricTileSize) * kFabricTileSize * 3;

// 128 rows of 128 texels, top row first, three bytes red, green, blue each.
using FabricTexels = std::array<std::uint8_t, kFabricTexelBytes>;

// The on-screen view's tint: the top-left 128 x 128 pixels of an image given as rows of
// red, green, blue bytes (`stride` bytes from one row to the next, at least 128 rows of at
// least 128 pixels), each channel p turned into clamp(2p + c - 255, 0, 255) with c the matching
// channel of `color` (red in the low byte). A mid-grey fabric pixel thus takes the tint colour.
FabricTexels tintfabric(const std::uint8_t* rgbRows, std::size_t stride, std::uint32_t color);

} // namespace hoop
