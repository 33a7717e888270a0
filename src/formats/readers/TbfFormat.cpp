// Tajima TBF: a 0x600-byte header, then 3-byte records. The header starts with a version text
// ("3.00", "03.00"), has DST-like text fields from byte 0x80 ("LA:" name, "ST:", "CO:", the
// extents, "TP:", "JC:", "DO:" with 256 needle numbers) and at 0x20B "DA:" followed by the
// thread list: 5-byte entries 'E', red, green, blue, ' ', ending at the first byte that is not
// 'E'. Writers list the threads in the order the colour sections use them (only the used ones,
// or a longer table whose first entries are those), so section k takes entry k; the needle
// numbers are not used (one writer repeats the first one, so they do not line up with the
// records). Records: signed x move, signed y move (pointing up) in 0.1 mm, then the command:
// 0x80 stitch, 0x90 jump, 0x81 needle change (NeedleSelection.h), 0x86 trim, 0x40 stop, 0x8F
// end. A file without "DA:" in its place names no threads; any other command is refused.
#include "formats/readers/Readers.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

#include <algorithm>
#include <string_view>

namespace hoop {

namespace {

constexpr std::string_view kTitle = "Tajima TBF";
constexpr std::size_t kVersionSize = 8;
constexpr std::size_t kThreadKey = 0x20B;
constexpr std::size_t kThreadList = 0x20E;
constexpr std::size_t kThreadEntrySize = 5;
constexpr std::size_t kHeaderSize = 0x600;
constexpr std::size_t kRecordSize = 3;

enum Command : std::uint8_t {
    kStop = 0x40,
    kStitch = 0x80,
    kNeedle = 0x81,
    kTrim = 0x86,
    kEnd = 0x8F,
    kJump = 0x90,
};

bool hasText(std::span<const std::uint8_t> bytes, std::size_t at, std::string_view text)
{
    return at <= bytes.size() && bytes.size() - at >= text.size()
        && std::equal(text.begin(), text.end(), bytes.begin() + static_cast<std::ptrdiff_t>(at),
            [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

// The thread list of the header (which the caller has checked is all there).
std::vector<PatternThread> readThreads(std::span<const std::uint8_t> bytes)
{
    std::vector<PatternThread> threads;
    if (!hasText(bytes, kThreadKey, "DA:")) {
        return threads;
    }
    for (std::size_t at = kThreadList; at + kThreadEntrySize <= kHeaderSize && bytes[at] == 'E';
         at += kThreadEntrySize) {
        PatternThread thread;
        thread.color = bytes[at + 1] | (std::uint32_t{bytes[at + 2]} << 8)
            | (std::uint32_t{bytes[at + 3]} << 16);
        threads.push_back(std::move(thread));
    }
    return threads;
}

} // namespace

bool looksLikeTbf(std::span<const std::uint8_t> head)
{
    // The version text: digits and a point, padded with spaces ("3.00    ").
    if (head.size() < kVersionSize || head[0] < '0' || head[0] > '9') {
        return false;
    }
    const auto version = head.first(kVersionSize);
    return std::find(version.begin(), version.end(), '.') != version.end()
        && std::all_of(version.begin(), version.end(),
            [](std::uint8_t b) { return (b >= '0' && b <= '9') || b == '.' || b == ' '; });
}

Status readTbfPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return tooShortForHeader(kTitle);
    }
    std::vector<PatternThread> threads = readThreads(bytes);
    const std::size_t count = (bytes.size() - kHeaderSize) / kRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = kHeaderSize + i * kRecordSize;
        const auto dx = static_cast<std::int8_t>(bytes[at]);
        const int dy = -static_cast<std::int8_t>(bytes[at + 1]);
        const std::uint8_t command = bytes[at + 2];
        if (command == kEnd) {
            pen.moveBy(dx, dy, StitchKind::End);
            break;
        }
        switch (command) {
        case kStitch:
            pen.moveBy(dx, dy, StitchKind::Stitch);
            needle.sewn();
            break;
        case kJump:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case kNeedle:
            needle.select(pen, dx, dy);
            break;
        case kTrim:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        case kStop:
            pen.moveBy(dx, dy, StitchKind::Stop);
            break;
        default:
            return unknownRecord(kTitle, at);
        }
    }
    // Entries past the design's colour sections belong to none of them.
    const std::size_t sections = 1 + pen.colorChanges();
    threads.resize(std::min(threads.size(), sections));
    out.threads = std::move(threads);
    return pen.finish();
}

} // namespace hoop
