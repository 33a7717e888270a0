#include "formats/readers/BarudanRecords.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::uint8_t kMarker = 0x80;
constexpr std::uint8_t kYNegative = 0x40;
constexpr std::uint8_t kXNegative = 0x20;
constexpr std::uint8_t kCommandBits = 0x1F;
constexpr int kFirstNeedle = 9;
constexpr int kLastNeedle = 23;
constexpr int kEnd = 24;

} // namespace

bool isBarudanStream(std::span<const std::uint8_t> bytes, std::size_t first)
{
    if (first > bytes.size() || bytes.size() - first < kBarudanRecordSize) {
        return false;
    }
    const std::size_t count = (bytes.size() - first) / kBarudanRecordSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t control = bytes[first + i * kBarudanRecordSize];
        const int command = control & kCommandBits;
        if ((control & kMarker) == 0 || command > kEnd) {
            return false;
        }
        if (command == kEnd) {
            break;
        }
    }
    return true;
}

Status readBarudanRecords(std::span<const std::uint8_t> bytes, std::size_t first,
    std::string_view format, StitchPattern& out)
{
    const std::size_t count
        = first > bytes.size() ? 0 : (bytes.size() - first) / kBarudanRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = first + i * kBarudanRecordSize;
        const std::uint8_t control = bytes[at];
        if ((control & kMarker) == 0) {
            if (i == 0) {
                // Not even one record: this is no Barudan stitch data.
                return unknownRecord(format, at);
            }
            break;
        }
        // Turned to the pattern's y, which points down.
        const int dy = (control & kYNegative) != 0 ? bytes[at + 1] : -bytes[at + 1];
        const int dx = (control & kXNegative) != 0 ? -bytes[at + 2] : bytes[at + 2];
        const int command = control & kCommandBits;
        switch (command) {
        case 0:
        case 2:
        case 4:
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
            break;
        case 1:
        case 3:
        case 5:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case 6:
        case 7:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        case 8:
            pen.moveBy(dx, dy, StitchKind::Stop);
            break;
        case kEnd:
            pen.moveBy(dx, dy, StitchKind::End);
            return pen.finish();
        default:
            if (command < kFirstNeedle || command > kLastNeedle) {
                return unknownRecord(format, at);
            }
            needle.select(pen, dx, dy);
            break;
        }
    }
    return pen.finish();
}

} // namespace hoop
