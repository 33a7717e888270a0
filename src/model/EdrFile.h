// Embird colour files (.edr): the thread colours of a design, four bytes per colour index (red,
// green, blue and a byte that is not read), no header. Read whole before anything is applied:
// a file too short for the design gives an error and no colours.
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

// Files larger than this are refused unread (a design never needs more than 4 x 339 bytes).
inline constexpr std::uint64_t kMaxEdrFileSize = 1024 * 1024;

// How many colours an import reads for a design of `colorcount` colours: all of them, except
// that a design of 340 colours or more reads only the first 255.
int edrColorsToRead(int colorcount);

// The first `count` colours of an .edr file's bytes (red in the low byte). The last colour's
// fourth byte need not be there. Fewer bytes than that: TooShort, `out` empty.
Status readEdrColors(
    std::span<const std::uint8_t> bytes, int count, std::vector<std::uint32_t>& out);

// readEdrColors on the regular file at `path` (FileBytes: no FIFOs, size checked first).
Status loadEdrFile(const std::string& path, int count, std::vector<std::uint32_t>& out);

} // namespace hoop
