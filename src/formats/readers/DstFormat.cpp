// Tajima DST as records: 3-byte records from byte 512 on (model/DstRecord.h), classed by
// their third byte as the design model classes them, up to and including the end record.
// Records after the end record and a partial record at the end of the file are not read.
// The design model keeps its own DST reader (Tembs::loadfromdata), which every reading of a
// DST file's model goes through.
#include "formats/readers/DstRecords.h"
#include "formats/readers/Readers.h"

#include "model/DstRecord.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::uint8_t kEndByte = 0xF3;

} // namespace

Status readDstRecords(std::span<const std::uint8_t> records, StitchPattern& out)
{
    const std::size_t count = records.size() / kDstRecordSize;
    reserveRecords(out, count);
    PatternWriter pen(out);
    bool sequinMode = false;
    const std::uint8_t* r = records.data();
    for (std::size_t i = 0; i < count; ++i, r += kDstRecordSize) {
        const DstStep step = decodeDstStep(r[0], r[1], r[2]);
        const std::uint8_t control = r[2];
        StitchKind kind = StitchKind::Stitch;
        if (control == kEndByte) {
            kind = StitchKind::End;
        } else if (control == kDstColorChange) {
            kind = StitchKind::Color;
        } else if (control == kDstSequinSwitch) {
            kind = StitchKind::SequinMode;
            sequinMode = !sequinMode;
        } else if (control >= kDstBlockEnd) {
            kind = sequinMode ? StitchKind::Sequin : StitchKind::Jump;
        }
        pen.moveBy(step.dx, -step.dy, kind);
        if (kind == StitchKind::End) {
            break;
        }
    }
    return pen.finish();
}

bool isDstRecordStream(std::span<const std::uint8_t> records)
{
    constexpr std::uint8_t kAlwaysSet = 0x03;
    for (std::size_t i = 2; i < records.size(); i += kDstRecordSize) {
        if ((records[i] & kAlwaysSet) != kAlwaysSet) {
            return false;
        }
    }
    return true;
}

Status readDstPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kDstHeaderSize + kDstRecordSize) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a design"));
    }
    return readDstRecords(bytes.subspan(kDstHeaderSize), out);
}

} // namespace hoop
