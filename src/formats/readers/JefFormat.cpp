// Janome JEF: a 116-byte header (u32 offset of the stitches at 0, u32 colour count at 24, date,
// hoop code and the design's extents, not read), the colour list (one u32 Janome palette index
// a colour), a list of thread types (not read), then from the stitch offset the records of
// EscapedSteps.h in units of 0.1 mm with Janome's command codes. Bytes after the end command
// (JEF+ keeps its own details there) are not read.
#include "formats/readers/EscapedSteps.h"
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "formats/readers/ThreadTables.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 116;
constexpr std::size_t kColorCountAt = 24;

} // namespace

Status readJefPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a JEF design"));
    }
    ByteCursor c(bytes);
    const std::uint32_t stitchesAt = c.u32le();
    c.seek(kColorCountAt);
    const std::uint32_t colors = c.u32le();
    if (stitchesAt < kHeaderSize || stitchesAt > bytes.size()) {
        return Status::error(Status::Code::BadData, msg("the JEF header points outside the file"));
    }
    if (colors > (stitchesAt - kHeaderSize) / 4) {
        return Status::error(
            Status::Code::BadData, msg("the JEF colour count runs past its colour list"));
    }
    c.seek(kHeaderSize);
    out.threads.reserve(colors);
    for (std::uint32_t i = 0; i < colors; ++i) {
        out.threads.push_back(janomeThread(c.u32le()));
    }
    const auto steps = bytes.subspan(stitchesAt);
    reserveRecords(out, steps.size() / 2 + 1);
    PatternWriter pen(out);
    readEscapedSteps(steps, EscapeCodes::Janome, pen);
    return pen.finish();
}

} // namespace hoop
