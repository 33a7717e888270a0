// Elna EMD: a 48-byte header (not read), then two signed bytes a stitch in units of 0.1 mm (x,
// then y pointing up). A first byte of 0x80 escapes a command by the second: 80 a jump by the
// two signed bytes that follow, 2A a colour change, AD and 90 a trim, FD the end; 7D (written
// at the start) is skipped. Any other command ends the reading there, the records before it
// kept.
#include "formats/readers/Readers.h"

#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x30;
constexpr std::uint8_t kEscape = 0x80;
constexpr std::uint8_t kJump = 0x80;
constexpr std::uint8_t kColorChange = 0x2A;
constexpr std::uint8_t kSkipped = 0x7D;
constexpr std::uint8_t kTrim = 0xAD;
constexpr std::uint8_t kLastTrim = 0x90;
constexpr std::uint8_t kEnd = 0xFD;

} // namespace

Status readEmdPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(
            Status::Code::TooShort, msg("file is too short to hold an EMD design"));
    }
    reserveRecords(out, (bytes.size() - kHeaderSize) / 2 + 1);
    PatternWriter pen(out);
    const std::size_t n = bytes.size();
    for (std::size_t at = kHeaderSize; at + 2 <= n;) {
        const std::uint8_t b0 = bytes[at];
        const std::uint8_t b1 = bytes[at + 1];
        at += 2;
        if (b0 != kEscape) {
            pen.moveBy(
                static_cast<std::int8_t>(b0), -static_cast<std::int8_t>(b1), StitchKind::Stitch);
            continue;
        }
        if (b1 == kJump) {
            if (at + 2 > n) {
                break;
            }
            pen.moveBy(static_cast<std::int8_t>(bytes[at]),
                -static_cast<std::int8_t>(bytes[at + 1]), StitchKind::Jump);
            at += 2;
        } else if (b1 == kColorChange) {
            pen.add(StitchKind::Color);
        } else if (b1 == kTrim || b1 == kLastTrim) {
            pen.add(StitchKind::Trim);
        } else if (b1 == kEnd) {
            pen.add(StitchKind::End);
            break;
        } else if (b1 != kSkipped) {
            break;
        }
    }
    return pen.finish();
}

} // namespace hoop
