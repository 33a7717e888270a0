// The PEC section Brother's formats share: the whole of a PEC file after its "#PEC0001", and
// the machine's part of a PES file. A 512-byte header (label, thumbnail size, the colour list
// as PEC palette indices), a 16-byte stitch block header, then the stitch list. PHB and PHC
// files keep the same stitch list after headers of their own.
#pragma once

#include "model/Status.h"
#include "model/StitchPattern.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace hoop {

// Reads the PEC section starting at `start` of `bytes`. `table` is the thread table of the file
// around it (a PES file's own threads), empty when it has none: the colour list's palette
// indices then name PEC palette threads. See docs/FORMATS.md for what is tolerated.
Status readPecSection(std::span<const std::uint8_t> bytes, std::size_t start,
    std::span<const PatternThread> table, StitchPattern& out);

// Appends the PEC palette threads of the `count` indices (a byte each) at `at` of `bytes` to
// `threads`; false, appending nothing, when they run past the end of the bytes.
bool readPecColors(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count,
    std::vector<PatternThread>& threads);

// Reads a PEC stitch list starting at `at` of `bytes` into `out`'s records, up to its end
// command or the end of the bytes (a record cut by the end of the bytes is not read).
Status readPecStitches(std::span<const std::uint8_t> bytes, std::size_t at, StitchPattern& out);

} // namespace hoop
