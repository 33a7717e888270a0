// PEC stitch list: two to four bytes a record, x then y, y pointing down. A byte without its
// high bit is a 7-bit signed step; with it, a 12-bit signed step in its low nibble and the next
// byte, bit 0x20 marking a trim and 0x10 a jump. FE B0 xx is a colour change, FF the end. The
// first record (right after the block header) is the jump from the design's origin to its
// first needle position.
#include "formats/readers/PecSection.h"

#include "formats/readers/ThreadTables.h"
#include "text/Messages.h"

#include <algorithm>
#include <map>
#include <vector>

namespace hoop {

namespace {

constexpr std::size_t kColorCountAt = 48;
constexpr std::size_t kColorListAt = 49;
constexpr std::size_t kStitchListAt = 528; // 512-byte header + 16-byte stitch block header
constexpr std::uint8_t kLong = 0x80;
constexpr std::uint8_t kTrimFlag = 0x20;
constexpr std::uint8_t kJumpFlag = 0x10;
constexpr std::uint8_t kStop = 0xFE;
constexpr std::uint8_t kStopSecond = 0xB0;
constexpr std::uint8_t kEnd = 0xFF;

// One coordinate whose first byte is bytes[at - 1]: 7-bit, or 12-bit with bytes[at] (then `at`
// moves past it). False when the bytes end inside it.
bool readStep(std::span<const std::uint8_t> bytes, std::size_t& at, std::uint8_t b, int& value,
    std::uint8_t& flags)
{
    if ((b & kLong) == 0) {
        value = b > 0x3F ? b - 0x80 : b;
        return true;
    }
    if (at >= bytes.size()) {
        return false;
    }
    const int raw = ((b & 0x0F) << 8) | bytes[at++];
    value = raw > 0x7FF ? raw - 0x1000 : raw;
    flags |= static_cast<std::uint8_t>(b & (kTrimFlag | kJumpFlag));
    return true;
}

// The thread of each colour section. A file's own table lists either one thread per section,
// or (as Brother's software writes it) each thread once, in the order the palette indices
// first appear; indices past the table's threads take the PEC palette's.
std::vector<PatternThread> sectionThreads(
    std::span<const std::uint8_t> indices, std::span<const PatternThread> table)
{
    std::vector<PatternThread> out;
    out.reserve(indices.size());
    if (table.size() >= indices.size() && !table.empty()) {
        out.assign(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(indices.size()));
        return out;
    }
    std::map<std::uint8_t, std::size_t> threadOfIndex;
    for (const std::uint8_t index : indices) {
        auto found = threadOfIndex.find(index);
        if (found == threadOfIndex.end() && threadOfIndex.size() < table.size()) {
            found = threadOfIndex.emplace(index, threadOfIndex.size()).first;
        }
        out.push_back(found != threadOfIndex.end() ? table[found->second] : pecThread(index));
    }
    return out;
}

} // namespace

Status readPecSection(std::span<const std::uint8_t> bytes, std::size_t start,
    std::span<const PatternThread> table, StitchPattern& out)
{
    if (start > bytes.size() || bytes.size() - start < kStitchListAt) {
        return Status::error(
            Status::Code::Truncated, msg("the PEC header runs past the end of the file"));
    }
    const std::uint8_t changes = bytes[start + kColorCountAt];
    const std::size_t colors = changes == 0xFF ? 0 : std::size_t{changes} + 1;
    out.threads = sectionThreads(bytes.subspan(start + kColorListAt, colors), table);
    return readPecStitches(bytes, start + kStitchListAt, out);
}

bool readPecColors(std::span<const std::uint8_t> bytes, std::size_t at, std::size_t count,
    std::vector<PatternThread>& threads)
{
    if (at > bytes.size() || count > bytes.size() - at) {
        return false;
    }
    threads.reserve(threads.size() + count);
    for (const std::uint8_t index : bytes.subspan(at, count)) {
        threads.push_back(pecThread(index));
    }
    return true;
}

Status readPecStitches(std::span<const std::uint8_t> bytes, std::size_t at, StitchPattern& out)
{
    if (at > bytes.size()) {
        return Status::error(
            Status::Code::Truncated, msg("the PEC stitch list starts past the end of the file"));
    }
    reserveRecords(out, (bytes.size() - at) / 2 + 1);
    PatternWriter pen(out);
    const std::size_t n = bytes.size();
    std::size_t i = at;
    while (i < n) {
        const std::uint8_t first = bytes[i++];
        if (first == kEnd) {
            pen.add(StitchKind::End);
            break;
        }
        if (first == kStop && i < n && bytes[i] == kStopSecond) {
            i += std::min<std::size_t>(2, n - i);
            pen.add(StitchKind::Color);
            continue;
        }
        int x = 0;
        int y = 0;
        std::uint8_t flags = 0;
        if (!readStep(bytes, i, first, x, flags) || i >= n) {
            break; // the file ends inside the record
        }
        const std::uint8_t second = bytes[i++];
        if (!readStep(bytes, i, second, y, flags)) {
            break;
        }
        const StitchKind kind = (flags & kTrimFlag) != 0 ? StitchKind::Trim
            : (flags & kJumpFlag) != 0                   ? StitchKind::Jump
                                                         : StitchKind::Stitch;
        pen.moveBy(x, y, kind);
    }
    return pen.finish();
}

} // namespace hoop
