// The rows of the colour panel's two grids as plain data: the colour sequence (one row per
// colour index of the design: its thread colour and name) and the palette (25 thread colours to
// assign from). Built from a design when the panel opens or a design opens, and the palette
// again from the colours of an imported colour file.
#pragma once

#include "model/Tembs.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

struct ThreadRow
{
    std::uint32_t color = 0xFFFFFF; // red in the low byte
    std::string name; // UTF-8

    bool operator==(const ThreadRow&) const = default;
};

inline constexpr int kPaletteRows = 25;
// Only the first blocks of colour indices below this feed the palette from a design.
inline constexpr int kPaletteIndexLimit = 24;

// Row i for colour index i: the colour and thread name of the index's first block; an index
// without a block takes viewColors[i] (white beyond it) and no name.
std::vector<ThreadRow> sequenceRowsOf(
    const Tembs& design, std::span<const std::uint32_t> viewColors);

// kPaletteRows rows: the distinct colours (with their names) of the first blocks of colour
// indices below kPaletteIndexLimit, in block order, then white rows without names.
std::vector<ThreadRow> paletteRowsOf(const Tembs& design);

// kPaletteRows rows: the distinct values of `colors` in order of first appearance (at most
// kPaletteRows), no names, then white rows.
std::vector<ThreadRow> paletteOfColors(std::span<const std::uint32_t> colors);

} // namespace hoop
