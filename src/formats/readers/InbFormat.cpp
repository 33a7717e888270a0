// Inbro INB: an 8192-byte header (not read), then 3-byte records in units of 0.1 mm: |dx|,
// |dy| and a control byte (y pointing up; bit 0x40 makes x negative, 0x20 y). The control's
// low four bits: 0 a stitch, 1 a colour change moved by its step, 2 a jump; a control of 04
// ends the design. Any other control ends the reading there, the records before it kept.
#include "formats/readers/Readers.h"

#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x2000;
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kNegativeX = 0x40;
constexpr std::uint8_t kNegativeY = 0x20;
constexpr std::uint8_t kEnd = 0x04;

} // namespace

Status readInbPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(
            Status::Code::TooShort, msg("file is too short to hold an INB design"));
    }
    reserveRecords(out, (bytes.size() - kHeaderSize) / kRecordSize + 1);
    PatternWriter pen(out);
    for (std::size_t at = kHeaderSize; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        const std::uint8_t control = bytes[at + 2];
        const std::int64_t x = (control & kNegativeX) != 0 ? -bytes[at] : bytes[at];
        const std::int64_t y = (control & kNegativeY) != 0 ? bytes[at + 1] : -bytes[at + 1];
        if (control == kEnd) {
            pen.add(StitchKind::End);
            break;
        }
        const int command = control & 0x0F;
        if (command == 0) {
            pen.moveBy(x, y, StitchKind::Stitch);
        } else if (command == 1) {
            pen.moveBy(x, y, StitchKind::Color);
        } else if (command == 2) {
            pen.moveBy(x, y, StitchKind::Jump);
        } else {
            break;
        }
    }
    return pen.finish();
}

} // namespace hoop
