// Toyota 100: no header, 4-byte records: a command byte, a byte that is zero in the files seen,
// then the x and y moves in sign-and-magnitude (bit 7 the sign, y pointing up), 0.1 mm. The
// commands seen: 0xA1, 0xC1, 0xE1 stitches (code 1 in bits 4-0 with bit 5 or 6 set: 0x61 too),
// 0x81 and 0x83 jumps, 0x82 trim and 0x84 colour change (written as a pair after every colour
// section), 0x1F end. Any other command is refused. Writers put two zero bytes after the end
// record, which are not read.
#include "formats/readers/Readers.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::string_view kTitle = "Toyota 100";
constexpr std::size_t kRecordSize = 4;
constexpr std::uint8_t kStitchBits = 0x60;
constexpr std::uint8_t kStitchCode = 0x01;
constexpr std::uint8_t kJump = 0x81;
constexpr std::uint8_t kLongJump = 0x83;
constexpr std::uint8_t kTrim = 0x82;
constexpr std::uint8_t kColor = 0x84;
constexpr std::uint8_t kEnd = 0x1F;

int signMagnitude(std::uint8_t b)
{
    return (b & 0x80) != 0 ? -(b & 0x7F) : (b & 0x7F);
}

} // namespace

Status readToyota100Pattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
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
        const std::uint8_t command = bytes[at];
        const int dx = signMagnitude(bytes[at + 2]);
        const int dy = -signMagnitude(bytes[at + 3]);
        if (command == kEnd) {
            pen.moveBy(dx, dy, StitchKind::End);
            break;
        }
        if ((command & 0x1F) == kStitchCode && (command & kStitchBits) != 0) {
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
        } else if (command == kJump || command == kLongJump) {
            pen.moveBy(dx, dy, StitchKind::Jump);
        } else if (command == kTrim) {
            pen.moveBy(dx, dy, StitchKind::Trim);
        } else if (command == kColor) {
            needle.select(pen, dx, dy);
        } else {
            return unknownRecord(kTitle, at);
        }
    }
    return pen.finish();
}

} // namespace hoop
