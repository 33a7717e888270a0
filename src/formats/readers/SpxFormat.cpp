// Pfaff SPX (stitch files of the Expression sewing machines): a 286-byte header (not read),
// then 9-byte records in units of 0.1 mm: 2 bytes, an i16 dx and dy (y pointing down), a
// control byte and 2 bytes: 00 a stitch, A0 and F6 a jump; a record of any other control is
// skipped, the needle staying. The format has no end, colour or trim command. Speex audio
// files share the extension; they start with "OggS" and are refused.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

#include <algorithm>
#include <string_view>

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x11E;
constexpr std::size_t kRecordSize = 9;
constexpr std::uint8_t kStitch = 0x00;
constexpr std::uint8_t kJump = 0xA0;
constexpr std::uint8_t kOtherJump = 0xF6;
constexpr std::string_view kOggMagic = "OggS";

} // namespace

Status readSpxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(
            Status::Code::TooShort, msg("file is too short to hold an SPX design"));
    }
    if (std::equal(kOggMagic.begin(), kOggMagic.end(), bytes.begin(),
            [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
        return Status::error(
            Status::Code::BadData, msg("an Ogg audio file (Speex), not a Pfaff SPX design"));
    }
    reserveRecords(out, (bytes.size() - kHeaderSize) / kRecordSize + 1);
    PatternWriter pen(out);
    for (std::size_t at = kHeaderSize; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        ByteCursor c(bytes, at + 2);
        const int dx = c.i16le();
        const int dy = c.i16le();
        const std::uint8_t control = c.u8();
        if (control == kStitch) {
            pen.moveBy(dx, dy, StitchKind::Stitch);
        } else if (control == kJump || control == kOtherJump) {
            pen.moveBy(dx, dy, StitchKind::Jump);
        }
    }
    return pen.finish();
}

} // namespace hoop
