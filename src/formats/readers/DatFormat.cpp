// The two DAT formats, told apart by content (FormatTable.cpp: Barudan DAT is read by its
// name, Sunstar DAT when its content test passes).
//
// Barudan DAT: Barudan records (BarudanRecords.h) from the first byte, no header.
//
// Sunstar DAT: a 256-byte header (not needed to read the records), then 3-byte records: x and
// y moves in sign-and-magnitude (bit 7 the sign, y pointing up), then a command: 0x07 stitch,
// 0x84 stitch (written where a design starts), 0x04 jump, 0x80 trim (its move taken as it is),
// 0x87 colour change (a move it carries is sewn after the change), 0x00 end.
#include "formats/readers/Readers.h"

#include "formats/readers/BarudanRecords.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::string_view kBarudanTitle = "Barudan DAT";
constexpr std::string_view kSunstarTitle = "Sunstar DAT";
constexpr std::size_t kSunstarHeaderSize = 0x100;
constexpr std::size_t kSunstarRecordSize = 3;

enum SunstarCommand : std::uint8_t {
    kEnd = 0x00,
    kJump = 0x04,
    kStitch = 0x07,
    kTrim = 0x80,
    kStart = 0x84,
    kColor = 0x87,
};

bool isSunstarCommand(std::uint8_t b)
{
    return b == kEnd || b == kJump || b == kStitch || b == kTrim || b == kStart || b == kColor;
}

int signMagnitude(std::uint8_t b)
{
    return (b & 0x80) != 0 ? -(b & 0x7F) : (b & 0x7F);
}

} // namespace

Status readBarudanDatPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kBarudanRecordSize) {
        return tooShortForHeader(kBarudanTitle);
    }
    return readBarudanRecords(bytes, 0, kBarudanTitle, out);
}

bool looksLikeSunstarDat(std::span<const std::uint8_t> head)
{
    // Eight whole records before the end of `head`, unless an end record comes first: a file
    // of other data rarely has eight third bytes in a row among the six commands.
    constexpr std::size_t kEnough = 8;
    if (head.size() < kSunstarHeaderSize + kSunstarRecordSize || isBarudanStream(head, 0)) {
        return false;
    }
    std::size_t records = 0;
    for (std::size_t at = kSunstarHeaderSize; at + kSunstarRecordSize <= head.size();
         at += kSunstarRecordSize) {
        const std::uint8_t command = head[at + 2];
        if (!isSunstarCommand(command)) {
            return false;
        }
        if (command == kEnd) {
            return records > 0;
        }
        if (++records == kEnough) {
            return true;
        }
    }
    return false;
}

Status readSunstarDatPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kSunstarHeaderSize) {
        return tooShortForHeader(kSunstarTitle);
    }
    const std::size_t count = (bytes.size() - kSunstarHeaderSize) / kSunstarRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = kSunstarHeaderSize + i * kSunstarRecordSize;
        const int dx = signMagnitude(bytes[at]);
        const int dy = -signMagnitude(bytes[at + 1]);
        switch (bytes[at + 2]) {
        case kStitch:
        case kStart:
            pen.moveBy(dx, dy, StitchKind::Stitch);
            break;
        case kJump:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case kTrim:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        case kColor:
            pen.add(StitchKind::Color);
            if (dx != 0 || dy != 0) {
                pen.moveBy(dx, dy, StitchKind::Stitch);
            }
            break;
        case kEnd:
            pen.moveBy(dx, dy, StitchKind::End);
            return pen.finish();
        default:
            return unknownRecord(kSunstarTitle, at);
        }
    }
    return pen.finish();
}

} // namespace hoop
