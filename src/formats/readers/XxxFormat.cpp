// Singer XXX: a 256-byte header (the u16 colour count at 0x27), then records from 0x100 in
// units of 0.1 mm, x then y pointing up: two signed bytes a stitch; 0x7D or 0x7E and two i16le
// a long jump; 0x7F, a code and a two-byte step a command (01 jump, 03 trim, 08 colour change,
// 7F end; other codes are skipped, the needle staying). After the end command two bytes, then
// the colours, a u32 0x00RRGGBB (big-endian) each. A file without an end command names no
// colours.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "formats/readers/ThreadTables.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x100;
constexpr std::size_t kColorCountAt = 0x27;

} // namespace

Status readXxxPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kHeaderSize) {
        return Status::error(
            Status::Code::TooShort, msg("file is too short to hold an XXX design"));
    }
    ByteCursor c(bytes, kColorCountAt);
    const std::uint16_t colors = c.u16le();
    const std::size_t n = bytes.size();
    std::size_t i = kHeaderSize;
    reserveRecords(out, (n - i) / 2 + 1);
    PatternWriter pen(out);
    bool ended = false;
    while (!ended && i + 2 <= n) {
        const std::uint8_t b0 = bytes[i++];
        if (b0 == 0x7D || b0 == 0x7E) {
            if (i + 4 > n) {
                break;
            }
            const auto dx = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
            const auto dy = static_cast<std::int16_t>(bytes[i + 2] | bytes[i + 3] << 8);
            i += 4;
            pen.moveBy(dx, -dy, StitchKind::Jump);
            continue;
        }
        const std::uint8_t b1 = bytes[i++];
        if (b0 != 0x7F) {
            pen.moveBy(
                static_cast<std::int8_t>(b0), -static_cast<std::int8_t>(b1), StitchKind::Stitch);
            continue;
        }
        if (i + 2 > n) {
            break;
        }
        const int dx = static_cast<std::int8_t>(bytes[i]);
        const int dy = -static_cast<std::int8_t>(bytes[i + 1]);
        i += 2;
        switch (b1) {
        case 0x01:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case 0x03:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        case 0x08:
            pen.moveBy(dx, dy, StitchKind::Color);
            break;
        case 0x7F:
            pen.add(StitchKind::End);
            ended = true;
            break;
        default:
            break;
        }
    }
    if (ended) {
        c.seek(i);
        c.skip(2);
        if (c.failed() || colors > c.left() / 4) {
            return Status::error(
                Status::Code::Truncated, msg("the XXX colour count runs past the end of the file"));
        }
        out.threads.reserve(colors);
        for (std::uint16_t k = 0; k < colors; ++k) {
            PatternThread t;
            t.color = colorFromRgb(c.u32be() & 0xFFFFFF);
            out.threads.push_back(std::move(t));
        }
    }
    return pen.finish();
}

} // namespace hoop
