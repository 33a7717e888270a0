// What the finder takes from a DST file without building a design model: stitch count,
// colour count, size and sequin count. Free functions, no state between calls.
//
// The records are decoded as the design model decodes them (model/DstRecord.h), with one
// difference in counting: the finder reports (size - 519) div 3 + 1 stitches, one more than
// the records it decodes and than the viewer's count of the same file.
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

namespace hoop {

struct TDstSummary
{
    std::int32_t stitches = 0;
    std::int32_t colors = 0; // colour changes + 1
    double width = 0; // millimetres, one decimal
    double height = 0;
    std::int32_t sequins = 0;
};

// The area the decoded positions cover, in DST units (0.1 mm): x to the right, y downwards
// (the file's y turned over). It always includes the start point (0, 0).
struct DstExtent
{
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
};

// Files larger than this are refused before they are read (about 22 million records).
inline constexpr std::uint64_t kMaxDstSummaryFileSize = 64ull * 1024 * 1024;

// Records a file of `size` bytes yields for the finder: (size - 519) div 3, or 0 when the file
// is shorter than 523 bytes.
std::size_t dstSummaryRecordCount(std::size_t size);

// Summary of a DST file held in memory. A file shorter than 523 bytes is TooShort and gives an
// all-zero summary; any other bytes decode to some design. `extent`, when given, receives the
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
