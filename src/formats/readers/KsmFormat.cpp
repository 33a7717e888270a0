// Pfaff KSM: a 512-byte header with nothing known in it (blank in the files seen), then 3-byte
// records: the sizes of the y and x moves in 0.1 mm, then a control byte: bit 7 set, bit 6 the
// x move is negative, bit 5 the y move (y pointing up), bits 4-0 the command. Commands, as the
// files of two writers show them: 0 a needle position, sewn unless a trim or a needle change
// came since the last sewing start (then a jump); 0x17, 0x18, 0x19 and 0x1B start sewing again
// (a move they carry is sewn); 0x07 and 0x13 trim; 0x0B-0x12, 0x1D and 0x1E select a needle
// (NeedleSelection.h); 0x09 and 0x0A (one writer, meaning unknown) move without sewing; 0x05
// stop; 0x08 end. Any other command is refused.
#include "formats/readers/Readers.h"

#include "formats/readers/NeedleSelection.h"
#include "formats/readers/ReadErrors.h"

namespace hoop {

namespace {

constexpr std::string_view kTitle = "Pfaff KSM";
constexpr std::size_t kHeaderSize = 0x200;
constexpr std::size_t kRecordSize = 3;
constexpr std::uint8_t kXNegative = 0x40;
constexpr std::uint8_t kYNegative = 0x20;
constexpr std::uint8_t kCommandBits = 0x1F;

bool isNeedle(int command)
{
    return (command >= 0x0B && command <= 0x12) || command == 0x1D || command == 0x1E;
}

} // namespace

Status readKsmPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return tooShortForHeader(kTitle);
    }
    const std::size_t count = (bytes.size() - kHeaderSize) / kRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    NeedleSelection needle;
    bool sewing = true;
    auto sew = [&](int dx, int dy) {
        pen.moveBy(dx, dy, StitchKind::Stitch);
        needle.sewn();
    };
    for (std::size_t i = 0; i < count && !pen.failed(); ++i) {
        const std::size_t at = kHeaderSize + i * kRecordSize;
        const std::uint8_t control = bytes[at + 2];
        const int dy = (control & kYNegative) != 0 ? bytes[at] : -bytes[at];
        const int dx = (control & kXNegative) != 0 ? -bytes[at + 1] : bytes[at + 1];
        const bool moves = dx != 0 || dy != 0;
        const int command = control & kCommandBits;
        if (command == 0x00) {
            if (sewing) {
                sew(dx, dy);
            } else {
                pen.moveBy(dx, dy, StitchKind::Jump);
            }
        } else if (command == 0x17 || command == 0x18 || command == 0x19 || command == 0x1B) {
            sewing = true;
            if (moves) {
                sew(dx, dy);
            }
        } else if (command == 0x07 || command == 0x13) {
            pen.moveBy(dx, dy, StitchKind::Trim);
            sewing = false;
        } else if (isNeedle(command)) {
            needle.select(pen, dx, dy);
            sewing = false;
        } else if (command == 0x09 || command == 0x0A) {
            if (moves) {
                pen.moveBy(dx, dy, StitchKind::Jump);
            }
        } else if (command == 0x05) {
            pen.moveBy(dx, dy, StitchKind::Stop);
        } else if (command == 0x08) {
            pen.moveBy(dx, dy, StitchKind::End);
            break;
        } else {
            return unknownRecord(kTitle, at);
        }
    }
    return pen.finish();
}

} // namespace hoop
