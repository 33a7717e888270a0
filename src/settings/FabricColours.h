// The fabric chooser's colours: 85 thread-like tints, each a key (the colour as six hexadecimal
// digits, read as config.ini reads colours: red in the low byte, letter case ignored) and the
// thread number shown beside it. The list is fixed; it keeps its two repeated rows.
#pragma once

#include <cstdint>
#include <span>

namespace hoop {

struct FabricColourRow
{
    const char* key; // as listed, e.g. "FeFeFe"
    const char* thread; // thread number, e.g. "800"
};

// All 85 rows in their order (row 1 of the chooser is element 0).
std::span<const FabricColourRow> fabricColourRows();

// The colour of a row: its key read as a 32-bit colour value (red in the low byte).
std::uint32_t fabricColour(const FabricColourRow& row);

// The index of the first row whose colour is `colour`, or -1 when none is.
int findFabricColourRow(std::uint32_t colour);

} // namespace hoop
