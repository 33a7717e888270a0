// Janome JPX (designs with a picture): the u32 offset of the stitches at 0, the u32 colour count
// at 0x20 and one u32 index a colour from 0x3C (an index into no published table, so the design
// takes the default palette), then from the stitch offset JEF's records (EscapedSteps.h).
#include "formats/readers/EscapedSteps.h"
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x3C;

} // namespace

Status readJpxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a JPX design"));
    }
    ByteCursor c(bytes);
    const std::uint32_t stitchesAt = c.u32le();
    if (stitchesAt < kHeaderSize || stitchesAt > bytes.size()) {
        return Status::error(Status::Code::BadData, msg("the JPX header points outside the file"));
    }
    const auto steps = bytes.subspan(stitchesAt);
    reserveRecords(out, steps.size() / 2 + 1);
    PatternWriter pen(out);
    readEscapedSteps(steps, EscapeCodes::Janome, pen);
    return pen.finish();
}

} // namespace hoop
