// What the finder takes from a DST file without building a design model: stitch count,
// colour count, size and sequin count. Free functions, no state between calls.
//
// The records are those the design model decodes (walkDstRecords, model/DstRecord.h), with one
// difference in counting: the finder reports (size - 519) div 3 + 1 stitches, one more than
// the records it decodes and than the viewer's count of the same file. Sequins and colours are
// counted as the model counts them (DstTally); the finder cuts no blocks.
#pragma once

#include "model/DesignSummary.h"
#include "model/DstRecord.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

namespace hoop {

// Summary of a DST file held in memory. A file shorter than 523 bytes is TooShort, one larger
// than kMaxDstFileSize TooLarge, and either gives an all-zero summary; any other bytes decode to
// some design. `extent`, when given, receives the
// area the records cover.
Status readDstSummary(
    std::span<const std::uint8_t> bytes, TDstSummary& out, DstExtent* extent = nullptr);

// Summary of the DST file at `filename` (read whole for the call, see FileBytes). A file that is
// missing, unreadable, not a regular file, too large or too short gives an all-zero summary
// and a Status that says why.
Status ReadDstSummary(const std::string& filename, TDstSummary& out);

// The stitch count alone: the finder's count follows from the file's size, so the file is
// opened and measured but not read. `out` is all zero except `stitches`, which is what
// ReadDstSummary gives for the same file; a file it refuses before reading (missing,
// unreadable, not a regular file, too large, too short) gives the same Status and zero.
Status ReadDstStitchCount(const std::string& filename, TDstSummary& out);

} // namespace hoop
