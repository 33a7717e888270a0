// Husqvarna Viking SHV (older machines' disks): the 86-character text "Embroidery disk created
// using software licensed from Viking Sewing Machines AB, Sweden", a name (length byte), the
// picture's width and height in bytes, 4 bytes, the picture (4 bits a pixel: height rounded
// up to even, times width, halved), the number of colours, 18 bytes, then 14 bytes a colour:
// its length in 2-byte units (32-bit big-endian), its number in Viking's 43-colour table and
// 9 bytes. The stitches start 2 bytes before the end of the last colour and run to the end of
// the file: 2 signed bytes a stitch (x, y down, 0.1 mm); 80 01 and two signed 16-bit
// big-endian steps is a jump, after which short steps are jumps too until 80 02; 80 03 has no
// known effect. A colour change comes each time a colour's length in 2-byte units has been
// read (80 01 and its steps count 3).
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

#include <array>
#include <limits>
#include <string_view>

namespace hoop {

namespace {

constexpr std::string_view kName = "SHV";
constexpr std::size_t kTextSize = 86;

struct ShvThread
{
    std::uint32_t rgb;
    std::string_view name;
};

// Viking's SHV colour numbers; unnamed numbers read as black.
constexpr std::array<ShvThread, 43> kShvThreads = {{
    {0x000000, "Black"},
    {0x0000FF, "Blue"},
    {0x33CC66, "Green"},
    {0xFF0000, "Red"},
    {0xFF00FF, "Purple"},
    {0xFFFF00, "Yellow"},
    {0x7F7F7F, "Gray"},
    {0x339AFF, "Light Blue"},
    {0x00FF00, "Light Green"},
    {0xFF7F00, "Orange"},
    {0xFFA0B4, "Pink"},
    {0x994B00, "Brown"},
    {0xFFFFFF, "White"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0xFF7F7F, "Light Red"},
    {0xFF7FFF, "Light Purple"},
    {0xFFFF99, "Light Yellow"},
    {0xC0C0C0, "Light Gray"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0xFFA541, "Light Orange"},
    {0xFFCCCC, "Light Pink"},
    {0xAF5A0A, "Light Brown"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0x00007F, "Dark Blue"},
    {0x007F00, "Dark Green"},
    {0x7F0000, "Dark Red"},
    {0x7F007F, "Dark Purple"},
    {0xC8C800, "Dark Yellow"},
    {0x3C3C3C, "Dark Gray"},
    {0x000000, "Black"},
    {0x000000, "Black"},
    {0xE83F00, "Dark Orange"},
    {0xFF667A, "Dark Pink"},
}};

} // namespace

Status readShvPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    ByteCursor in(bytes, kTextSize);
    in.skip(in.u8()); // name
    const std::uint64_t width = in.u8();
    const std::uint64_t height = in.u8();
    in.skip(4 + (height + 1) / 2 * width);
    const std::uint8_t colors = in.u8();
    in.skip(18);
    std::array<std::uint32_t, 256> lengths{};
    bool named = true;
    for (std::uint8_t k = 0; k < colors; ++k) {
        lengths[k] = in.u32be();
        const std::uint8_t number = in.u8();
        in.skip(9);
        // A number outside the table ends the list: the sections after it take the palette.
        named = named && number < kShvThreads.size();
        if (named) {
            const ShvThread& t = kShvThreads[number];
            const std::uint32_t color
                = (t.rgb >> 16 & 0xFF) | (t.rgb & 0xFF00) | (t.rgb & 0xFF) << 16;
            out.threads.push_back({color, std::string(t.name), std::to_string(number), {}});
        }
    }
    if (in.failed()) {
        return Status::error(
            Status::Code::TooShort, msg("the %1 file is too short to hold a design", {kName}));
    }
    in.seek(in.pos() - 2);

    reserveRecords(out, in.left() / 2);
    PatternWriter pen(out);
    std::size_t color = 0;
    std::uint64_t units = 0; // 2-byte units read in this colour
    bool jumping = false;
    while (in.has(2)) {
        const std::uint64_t length
            = color < colors ? lengths[color] : std::numeric_limits<std::uint64_t>::max();
        if (units >= length) {
            pen.add(StitchKind::Color);
            ++color;
            units = 0;
        }
        const std::uint8_t b0 = in.u8();
        const std::uint8_t b1 = in.u8();
        if (b0 == 0x80 && (b1 == 0x01 || b1 == 0x02 || b1 == 0x03)) {
            ++units;
            if (b1 == 0x02) {
                jumping = false;
            } else if (b1 == 0x01) {
                if (!in.has(4)) {
                    break;
                }
                units += 2;
                const std::int16_t dx = in.i16be();
                const std::int16_t dy = in.i16be();
                pen.moveBy(dx, dy, StitchKind::Jump);
                jumping = true;
            }
            continue;
        }
        ++units;
        pen.moveBy(static_cast<std::int8_t>(b0), static_cast<std::int8_t>(b1),
            jumping ? StitchKind::Jump : StitchKind::Stitch);
    }
    return pen.finish();
}

} // namespace hoop
