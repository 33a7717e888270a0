/*
 * Turns the design information stream of an EMB file into counts and a size. ReadEmbDesignInfo
 * copies the stream into a local buffer and parseEmbDesignInfo picks the fields from it. Parsing
 * reports no error, so a failed Status comes from reading the stream.
 */
#include "finder/readers/EmbDesignInfo.h"

#include "finder/readers/LittleEndian.h"
#include "finder/readers/TStructuredStorage.h"

#include <cmath>
#include <limits>
#include <vector>

namespace hoop {

namespace {

// value / 18 rounded half away from zero; 0 when that is not a 32-bit integer.
std::int32_t tenthsFromDesignUnits(double value)
{
    const double r = std::round(value / 18.0);
    // Tested while still a double, because casting a double outside the 32-bit range is undefined.
    // In range, 1800 gives 100 and -27 gives -1.5, rounded to -2.
    if (!std::isfinite(r) || r < std::numeric_limits<std::int32_t>::min()
        || r > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(r);
}

} // namespace

TEmbDesignInfo parseEmbDesignInfo(std::span<const std::uint8_t> stream)
{
    const std::size_t base = stream.size() > 52 && stream[52] == 30 ? 0 : 16;
    TEmbDesignInfo info;
    info.colors = readU16(stream, base + 308);
    info.stitches = readI32(stream, base + 332);
    info.height = tenthsFromDesignUnits(readF64(stream, base + 428));
    info.width = tenthsFromDesignUnits(readF64(stream, base + 440));
    return info;
}

Status ReadEmbDesignInfo(const std::string& filename, TEmbDesignInfo& out)
{
    out = {};
    std::vector<std::uint8_t> stream;
    if (Status s = TStructuredStorage::ReadStream(filename, kEmbDesignInfoStream, stream); !s) {
        return s;
    }
    out = parseEmbDesignInfo(stream);
    return Status::ok();
}

} // namespace hoop
