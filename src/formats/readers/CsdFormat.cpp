// Singer CSD (Singer, Poem and Huskygram machines): an 8-byte identifier, then everything
// scrambled (CsdCipher.h): 16 colours as RGB, 2 bytes, a 14-byte colour order, then 3-byte
// records in units of 0.1 mm: a control byte, |dy| and |dx| (y pointing up; bit 0x20 of the
// control makes x negative, 0x40 y). The control's low five bits: 0 a stitch, bits 0x0C a
// colour change (its step is not a move), any other a trim at the end of the move. Control
// bytes F8, 87 and 91 end the design. The 16 colours are the design's threads in their order;
// the colour order is not applied (what it indexes is not documented).
#include "formats/readers/CsdCipher.h"
#include "formats/readers/Readers.h"

#include "text/Messages.h"

#include <utility>

namespace hoop {

namespace {

constexpr std::size_t kColorCount = 16;
constexpr std::size_t kColorsAt = CsdCipher::kIdentifierSize;
constexpr std::size_t kRecordsAt = kColorsAt + 3 * kColorCount + 2 + 14;
constexpr std::size_t kRecordSize = 3;

constexpr std::uint8_t kNegativeX = 0x20;
constexpr std::uint8_t kNegativeY = 0x40;
constexpr std::uint8_t kCommandBits = 0x1F;
constexpr std::uint8_t kColorChangeBits = 0x0C;

bool isEnd(std::uint8_t control)
{
    return control == 0xF8 || control == 0x87 || control == 0x91;
}

} // namespace

Status readCsdPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kRecordsAt) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a CSD design"));
    }
    const CsdCipher cipher(bytes.first<CsdCipher::kIdentifierSize>());
    const auto plain = [&](std::size_t at) { return cipher.decode(at, bytes[at]); };

    out.threads.reserve(kColorCount);
    for (std::size_t i = 0; i < kColorCount; ++i) {
        const std::size_t at = kColorsAt + 3 * i;
        PatternThread t;
        t.color = std::uint32_t{plain(at)} | std::uint32_t{plain(at + 1)} << 8
            | std::uint32_t{plain(at + 2)} << 16;
        out.threads.push_back(std::move(t));
    }

    reserveRecords(out, (bytes.size() - kRecordsAt) / kRecordSize + 1);
    PatternWriter pen(out);
    for (std::size_t at = kRecordsAt; at + kRecordSize <= bytes.size(); at += kRecordSize) {
        const std::uint8_t control = plain(at);
        if (isEnd(control)) {
            pen.add(StitchKind::End);
            break;
        }
        const int dy = plain(at + 1);
        const int dx = plain(at + 2);
        const std::int64_t x = (control & kNegativeX) != 0 ? -dx : dx;
        const std::int64_t y = (control & kNegativeY) != 0 ? dy : -dy;
        const std::uint8_t command = control & kCommandBits;
        if (command == 0) {
            pen.moveBy(x, y, StitchKind::Stitch);
        } else if ((command & kColorChangeBits) != 0) {
            pen.add(StitchKind::Color);
        } else {
            pen.moveBy(x, y, StitchKind::Trim);
        }
    }
    return pen.finish();
}

} // namespace hoop
