/*
 * Helpers at both ends of filling a pattern: reserveRecords prepares the record buffer before a
 * reader writes, and PatternWriter::finish delivers the last held records and turns the writer's
 * flags into a Status.
 */
#include "model/StitchPattern.h"

#include "text/Messages.h"

#include <algorithm>
#include <cstdint>
#include <sys/mman.h>

namespace hoop {

std::string_view stitchKindName(StitchKind kind)
{
    switch (kind) {
    case StitchKind::Stitch:
        return "stitch";
    case StitchKind::Jump:
        return "jump";
    case StitchKind::Trim:
        return "trim";
    case StitchKind::Color:
        return "color";
    case StitchKind::Stop:
        return "stop";
    case StitchKind::Sequin:
        return "sequin";
    case StitchKind::SequinMode:
        return "sequin_mode";
    case StitchKind::End:
        return "end";
    }
    return "stitch";
}

void reserveRecords(StitchPattern& pattern, std::size_t count)
{
    constexpr std::uintptr_t kHugePage = 2 * 1024 * 1024;
    if (pattern.sink != nullptr) {
        return;
    }
    std::vector<StitchRecord>& records = pattern.records;
    // The cap keeps a huge count from a damaged file from demanding a matching allocation.
    records.reserve(std::min(count, kMaxPatternRecords));
    const std::size_t bytes = records.capacity() * sizeof(StitchRecord);
    if (bytes < 2 * kHugePage) {
        return;
    }
    // The whole huge pages inside the new buffer (a large buffer is a mapping of its own).
    const auto begin = reinterpret_cast<std::uintptr_t>(records.data());
    // The start rounds up and the end down, so the advice stays inside the buffer: 6 MiB starting
    // at address 3 MiB gives 4 to 8 MiB.
    const std::uintptr_t from = (begin + kHugePage - 1) & ~(kHugePage - 1);
    const std::uintptr_t to = (begin + bytes) & ~(kHugePage - 1);
    if (from < to) {
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
}

Status PatternWriter::finish()
{
    // Records accepted before a failure still reach the sink; the destructor's own flush then
    // finds nothing held.
    flush();
    // Tested first because moveTo sets failed_ along with tooMany_; the other order would report
    // BadData for too many records.
    if (tooMany_) {
        return Status::error(Status::Code::TooLarge, msg("the design holds too many stitches"));
    }
    if (failed_) {
        return Status::error(
            Status::Code::BadData, msg("the stitches go beyond any embroidery frame"));
    }
    return Status::ok();
}

} // namespace hoop
