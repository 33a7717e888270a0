// Toyota 10O: no header, 3-byte records: a control byte, then the sizes of the y and x moves
// in 0.1 mm. The control byte has bit 7 set; bit 6 makes the y move negative (y pointing up),
// bit 5 the x move. With the sign bits left out: 0x80 stitch, 0x90 jump, 0x8A start (a marker
// without a record), 0x85 colour change (NeedleSelection.h), 0x81 trim, 0x82 stop, 0x87 end.
// Any other control byte is refused. Toyota's colours are in another file (.00O): none here.
#include "formats/readers/Readers.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::string_view kTitle = "Toyota 10O";
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kYNegative = 0x40;
constexpr std::uint8_t kXNegative = 0x20;

enum Command : std::uint8_t {
    kStitch = 0x80,
    kTrim = 0x81,
    kStop = 0x82,
    kColor = 0x85,
    kEnd = 0x87,
    kStart = 0x8A,
    kJump = 0x90,
};

} // namespace

Status readToyota10oPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kRecordSize) {
        return tooShortForHeader(kTitle);
    }
    const std::size_t count = bytes.size() / kRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = i * kRecordSize;
        const std::uint8_t control = bytes[at];
        const int dy = (control & kYNegative) != 0 ? bytes[at + 1] : -bytes[at + 1];
        const int dx = (control & kXNegative) != 0 ? -bytes[at + 2] : bytes[at + 2];
        switch (control & ~(kYNegative | kXNegative)) {
        case kStitch:
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
            break;
        case kJump:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case kStart:
            if (dx != 0 || dy != 0) {
                pen.moveBy(dx, dy, StitchKind::Jump);
            }
            break;
        case kColor:
            needle.select(pen, dx, dy);
            break;
        case kTrim:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        case kStop:
            pen.moveBy(dx, dy, StitchKind::Stop);
            break;
        case kEnd:
            pen.moveBy(dx, dy, StitchKind::End);
            return pen.finish();
        default:
            return unknownRecord(kTitle, at);
        }
    }
    return pen.finish();
}

} // namespace hoop
