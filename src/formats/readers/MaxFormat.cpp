// Pfaff MAX: a 213-byte header (not read), a u32 stitch count, then 8 bytes a stitch: x as a
// signed 24-bit number, a byte, y the same way, a byte. Positions are absolute, y pointing
// down, in units of 0.1235 mm (the scale the widely used readers give the format). The format
// has no jump, colour or end command.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kCountAt = 0xD5;
constexpr std::size_t kRecordSize = 8;
constexpr double kUnitMm = 0.1235;

std::int32_t signed24(std::uint32_t v)
{
    return static_cast<std::int32_t>(v << 8) >> 8;
}

} // namespace

Status readMaxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kCountAt + 4) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a MAX design"));
    }
    ByteCursor c(bytes, kCountAt);
    const std::uint32_t count = c.u32le();
    if (count > c.left() / kRecordSize) {
        return Status::error(
            Status::Code::Truncated, msg("the MAX stitch count runs past the end of the file"));
    }
    out.unitMm = kUnitMm;
    reserveRecords(out, count);
    PatternWriter pen(out);
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::int32_t x = signed24(c.u24le());
        c.skip(1);
        const std::int32_t y = signed24(c.u24le());
        c.skip(1);
        pen.moveTo(x, y, StitchKind::Stitch);
    }
    return pen.finish();
}

} // namespace hoop
