// Janome SEW, the format before JEF: a u16 colour count, one u16 Janome palette index a colour,
// and from byte 0x1D78 the records of EscapedSteps.h in units of 0.1 mm with Janome's command
// codes.
#include "formats/readers/EscapedSteps.h"
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "formats/readers/ThreadTables.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kStitchesAt = 0x1D78;

} // namespace

Status readSewPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kStitchesAt) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a SEW design"));
    }
    ByteCursor c(bytes);
    const std::uint16_t colors = c.u16le();
    if (colors > (kStitchesAt - 2) / 2) {
        return Status::error(
            Status::Code::BadData, msg("the SEW colour count runs past its colour list"));
    }
    out.threads.reserve(colors);
    for (std::uint16_t i = 0; i < colors; ++i) {
        out.threads.push_back(janomeThread(c.u16le()));
    }
    const auto steps = bytes.subspan(kStitchesAt);
    reserveRecords(out, steps.size() / 2 + 1);
    PatternWriter pen(out);
    readEscapedSteps(steps, EscapeCodes::Janome, pen);
    return pen.finish();
}

} // namespace hoop
