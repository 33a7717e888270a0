// Ameco NEW: a u16 stitch count (not read), then 3-byte records in units of 0.1 mm: |dx|, |dy|
// and a control byte (y pointing up; bit 0x40 makes x negative, 0x20 y). The control's low five
// bits: 0 a stitch, 0x11 the end, else bit 0x02 a colour change (its step is not a move) and
// bit 0x01 a jump; a control with neither (0x04, 0x08, 0x10) is skipped, the needle staying.
#include "formats/readers/Readers.h"

#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 2;
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kNegativeX = 0x40;
constexpr std::uint8_t kNegativeY = 0x20;
constexpr std::uint8_t kCommandBits = 0x1F;
constexpr std::uint8_t kEnd = 0x11;
constexpr std::uint8_t kColorChange = 0x02;
constexpr std::uint8_t kJump = 0x01;

} // namespace

Status readNewPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a NEW design"));
    }
    reserveRecords(out, (bytes.size() - kHeaderSize) / kRecordSize + 1);
    PatternWriter pen(out);
    for (std::size_t at = kHeaderSize; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        const std::uint8_t control = bytes[at + 2];
        const std::int64_t x = (control & kNegativeX) != 0 ? -bytes[at] : bytes[at];
        const std::int64_t y = (control & kNegativeY) != 0 ? bytes[at + 1] : -bytes[at + 1];
        const std::uint8_t command = control & kCommandBits;
        if (command == 0) {
            pen.moveBy(x, y, StitchKind::Stitch);
        } else if (command == kEnd) {
            pen.add(StitchKind::End);
            break;
        } else if ((command & kColorChange) != 0) {
            pen.add(StitchKind::Color);
        } else if ((command & kJump) != 0) {
            pen.moveBy(x, y, StitchKind::Jump);
        }
    }
    return pen.finish();
}

} // namespace hoop
