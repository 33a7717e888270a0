// ZSK TC ZXY: one byte, a 16-bit big-endian distance from byte 3 to the records, then 3-byte
// records: a control byte, then the sizes of the x and y moves in 0.1 mm. Control: bit 3 makes
// the x move negative, bit 2 the y move (y pointing up); with those left out, 0 is a stitch, a
// byte with bit 1 set a jump, one with bit 5 set a needle change (its second byte 0xFF: the
// end). Any other control byte is refused. Known from other readers' descriptions only.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::string_view kTitle = "ZSK ZXY";
constexpr std::size_t kHeaderSize = 3;
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kXNegative = 0x08;
constexpr std::uint8_t kYNegative = 0x04;
constexpr std::uint8_t kJumpBit = 0x02;
constexpr std::uint8_t kNeedleBit = 0x20;
constexpr std::uint8_t kEndMark = 0xFF;

} // namespace

Status readZxyPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    ByteCursor header(bytes, 1);
    const std::uint16_t distance = header.u16be();
    if (header.failed()) {
        return tooShortForHeader(kTitle);
    }
    const std::size_t first = kHeaderSize + distance;
    if (first > bytes.size()) {
        return headerPointsOutside(kTitle);
    }
    const std::size_t count = (bytes.size() - first) / kRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = first + i * kRecordSize;
        const std::uint8_t control = bytes[at];
        const int dx = (control & kXNegative) != 0 ? -bytes[at + 1] : bytes[at + 1];
        const int dy = (control & kYNegative) != 0 ? bytes[at + 2] : -bytes[at + 2];
        const std::uint8_t command = control & ~(kXNegative | kYNegative);
        if (command == 0) {
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
        } else if ((command & kJumpBit) != 0) {
            pen.moveBy(dx, dy, StitchKind::Jump);
        } else if ((command & kNeedleBit) != 0) {
            if (bytes[at + 1] == kEndMark) {
                pen.add(StitchKind::End);
                break;
            }
            // The second and third bytes name the needle, not a move.
            needle.select(pen, 0, 0);
        } else {
            return unknownRecord(kTitle, at);
        }
    }
    return pen.finish();
}

} // namespace hoop
