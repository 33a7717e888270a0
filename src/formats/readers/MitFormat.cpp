// Mitsubishi MIT: no header, 2-byte records, one per axis (x, then y pointing up): bit 7 the
// sign, bits 4-0 the size of the move in 0.2 mm (the pattern keeps that unit), bits 6-5 half
// of the record's command (x's two bits, then y's): 0111, 0100 and 0101 stitch, 1100 jump,
// 1000 colour change (NeedleSelection.h), 0000 end. Any other command is refused. Known from
// other readers' descriptions only.
#include "formats/readers/Readers.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::string_view kTitle = "Mitsubishi MIT";
constexpr std::size_t kRecordSize = 2;
constexpr double kUnitMm = 0.2;

int move(std::uint8_t b)
{
    return (b & 0x80) != 0 ? -(b & 0x1F) : (b & 0x1F);
}

} // namespace

Status readMitPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kRecordSize) {
        return tooShortForHeader(kTitle);
    }
    out.unitMm = kUnitMm;
    const std::size_t count = bytes.size() / kRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = i * kRecordSize;
        const int dx = move(bytes[at]);
        const int dy = -move(bytes[at + 1]);
        const int command = ((bytes[at] & 0x60) >> 3) | ((bytes[at + 1] & 0x60) >> 5);
        switch (command) {
        case 0b0111:
        case 0b0100:
        case 0b0101:
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
            break;
        case 0b1100:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case 0b1000:
            needle.select(pen, dx, dy);
            break;
        case 0b0000:
            pen.moveBy(dx, dy, StitchKind::End);
            return pen.finish();
        default:
            return unknownRecord(kTitle, at);
        }
    }
    return pen.finish();
}

} // namespace hoop
