// The thread colours the viewer saved beside a DST file in its colour-sequence (.hsq) file,
// as the finder's preview uses them: only the colours, in colour-index order.
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

// The colours of a colour-sequence file held in memory. A file of 11 bytes or less or without
// the magic "HSQ" is Ignored; one whose record count runs past its end is Truncated. In both
// cases `colors` is empty, so the preview uses the default thread palette throughout.
Status readSavedColors(std::span<const std::uint8_t> bytes, std::vector<std::uint32_t>& colors);

// The same for the colour file beside `dstPath` (model/ColorFilePath.h); a missing file is
// Ignored.
Status ReadSavedColors(const std::string& dstPath, std::vector<std::uint32_t>& colors);

} // namespace hoop
