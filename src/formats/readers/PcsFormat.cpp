// Pfaff PCS and its relatives PCD, PCQ (little-endian) and PCM (the Macintosh form,
// big-endian). A version byte ('2'), a hoop byte (0 PCD, 1 PCQ "Maxi", 2 PCS small hoop
// 80 x 80 mm, 3 PCS large hoop 115 x 120 mm), the number of colours (16), the colours (PCS:
// R, G, B, 0; PCM: 16-bit numbers in a 16-colour table), the number of stitches (16 bits,
// colour changes not counted), then 9-byte records: x and y as 32-bit values whose low byte is
// not part of the position (in a colour change it is the colour's number) and whose upper 24
// bits are a signed absolute position in 1/6 mm (y up), then a flag byte: bit 0 a colour
// change, bit 2 a jump, anything else a stitch. A bitmap name and a description follow the
// records. Readers that take the unit for 0.1 mm show designs at 3/5 of their size.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace hoop {

namespace {

constexpr std::size_t kRecordSize = 9;
constexpr double kUnitMm = 1.0 / 6.0;

// The PCM colour numbers.
constexpr std::array<std::uint32_t, 16> kPcmColors
    = {0x000000, 0x000080, 0x0000FF, 0x008080, 0x00FFFF, 0x800080, 0xFF00FF, 0x800000, 0xFF0000,
        0x008000, 0x00FF00, 0x808000, 0xFFFF00, 0x808080, 0xC0C0C0, 0xFFFFFF};

constexpr std::uint32_t fromRgb(std::uint32_t rgb)
{
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

std::int32_t signed24(std::uint32_t v)
{
    return static_cast<std::int32_t>(v << 8) >> 8;
}

Status readPcFile(
    std::span<const std::uint8_t> bytes, bool bigEndian, std::string_view name, StitchPattern& out)
{
    ByteCursor in(bytes, 2);
    const std::uint16_t colorCount = bigEndian ? in.u16be() : in.u16le();
    if (!in.has(std::uint64_t{colorCount} * (bigEndian ? 2 : 4) + 2)) {
        return Status::error(
            Status::Code::TooShort, msg("the %1 file is too short to hold a design", {name}));
    }
    // The file's colours; nullopt for a number the PCM table does not have.
    std::vector<std::optional<std::uint32_t>> colors;
    colors.reserve(colorCount);
    for (std::uint16_t k = 0; k < colorCount; ++k) {
        if (bigEndian) {
            const std::uint16_t number = in.u16be();
            colors.push_back(number < kPcmColors.size() ? std::optional(fromRgb(kPcmColors[number]))
                                                        : std::nullopt);
        } else {
            colors.push_back(fromRgb(in.u24be()));
            in.skip(1);
        }
    }
    const std::uint16_t stitches = bigEndian ? in.u16be() : in.u16le();

    // threads[k] is the colour chosen by the k-th colour change; before any, the first colour.
    // A colour the file does not have ends the list: the sections after it take the palette.
    bool named = !colors.empty() && colors[0].has_value();
    if (named) {
        out.threads.push_back({*colors[0], {}, {}, {}});
    }
    out.unitMm = kUnitMm;
    reserveRecords(out, std::min<std::size_t>(stitches, in.left() / kRecordSize) + 1);
    PatternWriter pen(out);
    std::size_t read = 0;
    while (read < stitches) {
        const auto r = in.take(kRecordSize);
        if (in.failed()) {
            return Status::error(Status::Code::Truncated,
                msg("the %1 file ends before the data its header describes", {name}));
        }
        const std::uint8_t flags = r[8];
        if (flags & 0x01) {
            const std::uint8_t number = bigEndian ? r[3] : r[0];
            named = named && number < colors.size() && colors[number].has_value();
            if (named) {
                out.threads.push_back({*colors[number], {}, {}, {}});
            }
            pen.add(StitchKind::Color);
            continue;
        }
        const std::uint32_t x
            = bigEndian ? (r[0] << 16 | r[1] << 8 | r[2]) : (r[3] << 16 | r[2] << 8 | r[1]);
        const std::uint32_t y
            = bigEndian ? (r[4] << 16 | r[5] << 8 | r[6]) : (r[7] << 16 | r[6] << 8 | r[5]);
        pen.moveTo(signed24(x), -std::int64_t{signed24(y)},
            flags & 0x04 ? StitchKind::Jump : StitchKind::Stitch);
        ++read;
    }
    return pen.finish();
}

} // namespace

bool isPcsHeader(std::span<const std::uint8_t> head)
{
    // Version '2', a PCS hoop, 16 colours whose fourth bytes are zero.
    constexpr std::size_t kColors = 16;
    if (head.size() < 4 + kColors * 4 || head[0] != '2' || (head[1] != 2 && head[1] != 3)
        || head[2] != kColors || head[3] != 0) {
        return false;
    }
    for (std::size_t k = 0; k < kColors; ++k) {
        if (head[4 + k * 4 + 3] != 0) {
            return false;
        }
    }
    return true;
}

Status readPcsPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    return readPcFile(bytes, false, "PCS", out);
}

Status readPcdPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    return readPcFile(bytes, false, "PCD", out);
}

Status readPcqPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    return readPcFile(bytes, false, "PCQ", out);
}

Status readPcmPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    return readPcFile(bytes, true, "PCM", out);
}

} // namespace hoop
