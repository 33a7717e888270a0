// Melco EXP (also written by Bernina): no header, the records of EscapedSteps.h in units of
// 0.1 mm with Melco's command codes. The file has no end command; one that ends inside a
// record keeps the records before it. A file of less than one record is no design.
#include "formats/readers/EscapedSteps.h"
#include "formats/readers/Readers.h"

#include "text/Messages.h"

namespace hoop {

Status readExpPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < 2) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a design"));
    }
    reserveRecords(out, bytes.size() / 2 + 1);
    PatternWriter pen(out);
    readEscapedSteps(bytes, EscapeCodes::Melco, pen);
    return pen.finish();
}

} // namespace hoop
