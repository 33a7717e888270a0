// Bits & Volts BRO: a 256-byte header (not read), then two signed bytes a stitch in units of
// 0.1 mm (x, then y pointing up). A first byte of 0x80 escapes a command: 80, a byte that is not
// read, the command, then for some commands an i16 dx and dy: 00 nothing, 02 and E0 the end, 03
// and 7E a jump by the step, E1 to EF a colour change to needle command - E0 moved by the step.
// Any other command ends the reading there, the records before it kept.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x100;
constexpr std::uint8_t kEscape = 0x80;
constexpr std::uint8_t kNothing = 0x00;
constexpr std::uint8_t kEnd = 0x02;
constexpr std::uint8_t kLastEnd = 0xE0;
constexpr std::uint8_t kJump = 0x03;
constexpr std::uint8_t kLongJump = 0x7E;
constexpr std::uint8_t kFirstNeedle = 0xE1;
constexpr std::uint8_t kLastNeedle = 0xEF;

} // namespace

Status readBroPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a BRO design"));
    }
    reserveRecords(out, (bytes.size() - kHeaderSize) / 2 + 1);
    PatternWriter pen(out);
    ByteCursor c(bytes, kHeaderSize);
    while (c.has(2)) {
        const std::uint8_t b0 = c.u8();
        const std::uint8_t b1 = c.u8();
        if (b0 != kEscape) {
            pen.moveBy(
                static_cast<std::int8_t>(b0), -static_cast<std::int8_t>(b1), StitchKind::Stitch);
            continue;
        }
        const std::uint8_t command = c.u8();
        if (c.failed()) {
            break;
        }
        if (command == kNothing) {
            continue;
        }
        if (command == kEnd || command == kLastEnd) {
            pen.add(StitchKind::End);
            break;
        }
        const bool needle = command >= kFirstNeedle && command <= kLastNeedle;
        if (!needle && command != kJump && command != kLongJump) {
            break;
        }
        const int dx = c.i16le();
        const int dy = -c.i16le();
        if (c.failed()) {
            break;
        }
        pen.moveBy(dx, dy, needle ? StitchKind::Color : StitchKind::Jump);
    }
    return pen.finish();
}

} // namespace hoop
