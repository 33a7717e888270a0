#include "formats/readers/ZskRecords.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::uint8_t kMarker = 0x80;
constexpr std::uint8_t kXNegative = 0x40;
constexpr std::uint8_t kYNegative = 0x20;
constexpr std::uint8_t kCommandBits = 0x1F;
constexpr int kStitch = 0;
constexpr int kJump = 1;
constexpr int kStop = 2;
constexpr int kEnd = 16;
constexpr int kTrim = 27;

} // namespace

bool isZskStream(std::span<const std::uint8_t> bytes, std::size_t first)
{
    if (first > bytes.size() || bytes.size() - first < kZskRecordSize) {
        return false;
    }
    const std::size_t count = (bytes.size() - first) / kZskRecordSize;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t control = bytes[first + i * kZskRecordSize + 2];
        const int command = control & kCommandBits;
        if ((control & kMarker) == 0 || command > kTrim) {
            return false;
        }
        if (command == kEnd) {
            break;
        }
    }
    return true;
}

Status readZskRecords(std::span<const std::uint8_t> bytes, std::size_t first,
    std::string_view format, StitchPattern& out)
{
    const std::size_t count = first > bytes.size() ? 0 : (bytes.size() - first) / kZskRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = first + i * kZskRecordSize;
        const std::uint8_t control = bytes[at + 2];
        // Turned to the pattern's y, which points down.
        const int dy = (control & kYNegative) != 0 ? bytes[at] : -bytes[at];
        const int dx = (control & kXNegative) != 0 ? -bytes[at + 1] : bytes[at + 1];
        switch (const int command = control & kCommandBits) {
        case kStitch:
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
            break;
        case kJump:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case kStop:
            pen.moveBy(dx, dy, StitchKind::Stop);
            break;
        case kEnd:
            pen.moveBy(dx, dy, StitchKind::End);
            return pen.finish();
        case kTrim:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        default:
            if (command > kTrim) {
                return unknownRecord(format, at);
            }
            needle.select(pen, dx, dy);
            break;
        }
    }
    return pen.finish();
}

} // namespace hoop
