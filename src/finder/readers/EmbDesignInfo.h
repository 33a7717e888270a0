// The design information of an EMB file (a compound file written by Wilcom's editors): stitch
// count, colour count and size, read from the stream "\x05WilcomDesignInformationDDD".
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

namespace hoop {

struct TEmbDesignInfo
{
    std::int32_t stitches = 0;
    std::int32_t colors = 0;
    std::int32_t width = 0; // tenths of a millimetre
    std::int32_t height = 0;
};

// Whether the stitch count is a count: a field of 0xFF bytes (read as -1), or any other
// negative value, is one the writer left unset, and is shown as unknown.
inline bool embStitchesKnown(const TEmbDesignInfo& info)
{
    return info.stitches >= 0;
}

inline constexpr const char* kEmbDesignInfoStream = "\x05WilcomDesignInformationDDD";

// Values of a design information stream held in memory. The byte at 52 (the low byte of the
// first section's property count) selects the base B: 0 when it is 30, else 16. Then colours
// are the 16-bit value at B + 308, stitches the 32-bit value at B + 332, height and width the
// doubles at B + 428 and B + 440 divided by 18 and rounded half away from zero. A value that
// lies beyond the end of a short stream reads as zero; a size that is not a finite number, or
// does not fit 32 bits, reads as zero too.
TEmbDesignInfo parseEmbDesignInfo(std::span<const std::uint8_t> stream);

// Reads the design information of the EMB file at `filename`. A file that is not a compound
// file, cannot be opened or lacks the stream leaves `out` all zero and says why.
Status ReadEmbDesignInfo(const std::string& filename, TEmbDesignInfo& out);

} // namespace hoop
