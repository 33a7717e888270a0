// The default thread palette: the colour a freshly read design gives each colour index.
// Colours are 32-bit values with red in the low byte, then green, then blue.
#pragma once

#include <cstdint>

namespace hoop {

// Number of entries of the fixed table; indices past it continue the same pattern.
inline constexpr int kDefaultPaletteSize = 156;

// Entry `index` of the palette. The table runs through twenty base colours, through them
// again, then through the first twelve: a 52-entry pattern, repeated for every index
// (156 = 3 x 52, and indices above 155 go on with the pattern). Negative indices give entry 0.
std::uint32_t defaultThreadColor(int index);

} // namespace hoop
