// Gunold STC: a 40-byte text header ("DESIGN: ... STITCHES: ..."), then 3-byte records in
// units of 0.1 mm: a signed dx, a signed dy (pointing up) and a control byte: 01 a stitch, 00 a
// jump, 25 (0x19) the end, any other a colour change to needle control - 2 (its step is not a
// move).
#include "formats/readers/Readers.h"

#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x28;
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kStitch = 0x01;
constexpr std::uint8_t kJump = 0x00;
constexpr std::uint8_t kEnd = 0x19;

} // namespace

Status readStcPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(
            Status::Code::TooShort, msg("file is too short to hold an STC design"));
    }
    reserveRecords(out, (bytes.size() - kHeaderSize) / kRecordSize + 1);
    PatternWriter pen(out);
    for (std::size_t at = kHeaderSize; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        const int dx = static_cast<std::int8_t>(bytes[at]);
        const int dy = -static_cast<std::int8_t>(bytes[at + 1]);
        const std::uint8_t control = bytes[at + 2];
        if (control == kStitch) {
            pen.moveBy(dx, dy, StitchKind::Stitch);
        } else if (control == kJump) {
            pen.moveBy(dx, dy, StitchKind::Jump);
        } else if (control == kEnd) {
            pen.add(StitchKind::End);
            break;
        } else {
            pen.add(StitchKind::Color);
        }
    }
    return pen.finish();
}

} // namespace hoop
