// How much drawing one design may cost a command of `hoop`, so that a made-up file of millions
// of records never takes minutes and gigabytes: one budget, counted in the thumbnailer's unit.
#pragma once

#include <cstdint>

namespace hoop::cli {

// Pixels a thumbnail's lines may step through before the rest of its lines are left out. A
// real design of a million stitches at 1024 pixels stays far below; a made-up file of millions
// of records zigzagging across the picture would otherwise take minutes.
inline constexpr std::uint64_t kPixelBudget = 400'000'000;

// A sheet (`hoop print`) draws every stitch as a segment of a vector path in the PDF, which
// costs as much as about a hundred of the thumbnailer's pixel steps (time and bytes), so a
// design of more stitches than this is refused: four million, four times the largest real
// designs (a 60 MB file of random records would take some 20 s and 500 MB).
inline constexpr std::uint64_t kSheetStitchBudget = kPixelBudget / 100;

} // namespace hoop::cli
