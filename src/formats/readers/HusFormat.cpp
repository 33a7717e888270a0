// Husqvarna Viking HUS and Pfaff VIP: one layout, little-endian. A header (magic, stitch
// count, colour count, the design's extent, the offsets of three compressed sections, an
// 8-byte name and 2 unknown bytes; 42 bytes), the colours, then the three sections packed as
// HusExpand.h describes: one byte per stitch each, the command (0x80 stitch, 0x81 jump, 0x84
// colour change, 0x88 trim, 0x90 end), then x and y as signed steps of 0.1 mm (y pointing up).
// HUS colours are 16-bit indices into Viking's 29-colour table; VIP colours are RGB bytes
// (4 per colour) hidden by a running XOR with a fixed key. The last section runs to the end
// of the file.
#include "formats/readers/HusExpand.h"
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "model/Tembs.h"
#include "text/Messages.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace hoop {

namespace {

constexpr std::size_t kHeaderSize = 0x2A;

struct HusThread
{
    std::uint32_t rgb;
    std::string_view name;
    std::string_view code;
};

// The HUS colour table: index, colour, name and Viking's number.
constexpr std::array<HusThread, 29> kHusThreads = {{
    {0x000000, "Black", "026"},
    {0x0000E7, "Blue", "005"},
    {0x00C600, "Green", "002"},
    {0xFF0000, "Red", "014"},
    {0x840084, "Purple", "008"},
    {0xFFFF00, "Yellow", "020"},
    {0x848484, "Grey", "024"},
    {0x8484E7, "Light Blue", "006"},
    {0x00FF84, "Light Green", "003"},
    {0xFF7B31, "Orange", "017"},
    {0xFF8CA5, "Pink", "011"},
    {0x845200, "Brown", "028"},
    {0xFFFFFF, "White", "022"},
    {0x000084, "Dark Blue", "004"},
    {0x008400, "Dark Green", "001"},
    {0x7B0000, "Dark Red", "013"},
    {0xFF6384, "Light Red", "015"},
    {0x522952, "Dark Purple", "007"},
    {0xFF00FF, "Light Purple", "009"},
    {0xFFDE00, "Dark Yellow", "019"},
    {0xFFFF9C, "Light Yellow", "021"},
    {0x525252, "Dark Grey", "025"},
    {0xD6D6D6, "Light Grey", "023"},
    {0xFF5208, "Dark Orange", "016"},
    {0xFF9C5A, "Light Orange", "018"},
    {0xFF52B5, "Dark Pink", "010"},
    {0xFFC6DE, "Light Pink", "012"},
    {0x523100, "Dark Brown", "027"},
    {0xB5A584, "Light Brown", "029"},
}};

// The key of the VIP colour bytes: byte i of the colours is stored as
// colour[i] ^ kVipKey[i] ^ stored[i - 1] (stored[-1] = 0). Enough for 100 colours.
constexpr std::array<std::uint8_t, 400> kVipKey = {0x2E, 0x82, 0xE4, 0x6F, 0x38, 0xA9, 0xDC, 0xC6,
    0x7B, 0xB6, 0x28, 0xAC, 0xFD, 0xAA, 0x8A, 0x4E, 0x76, 0x2E, 0xF0, 0xE4, 0x25, 0x1B, 0x8A, 0x68,
    0x4E, 0x92, 0xB9, 0xB4, 0x95, 0xF0, 0x3E, 0xEF, 0xF7, 0x40, 0x24, 0x18, 0x39, 0x31, 0xBB, 0xE1,
    0x53, 0xA8, 0x1F, 0xB1, 0x3A, 0x07, 0xFB, 0xCB, 0xE6, 0x00, 0x81, 0x50, 0x0E, 0x40, 0xE1, 0x2C,
    0x73, 0x50, 0x0D, 0x91, 0xD6, 0x0A, 0x5D, 0xD6, 0x8B, 0xB8, 0x62, 0xAE, 0x47, 0x00, 0x53, 0x5A,
    0xB7, 0x80, 0xAA, 0x28, 0xF7, 0x5D, 0x70, 0x5E, 0x2C, 0x0B, 0x98, 0xE3, 0xA0, 0x98, 0x60, 0x47,
    0x89, 0x9B, 0x82, 0xFB, 0x40, 0xC9, 0xB4, 0x00, 0x0E, 0x68, 0x6A, 0x1E, 0x09, 0x85, 0xC0, 0x53,
    0x81, 0xD1, 0x98, 0x89, 0xAF, 0xE8, 0x85, 0x4F, 0xE3, 0x69, 0x89, 0x03, 0xA1, 0x2E, 0x8F, 0xCF,
    0xED, 0x91, 0x9F, 0x58, 0x1E, 0xD6, 0x84, 0x3C, 0x09, 0x27, 0xBD, 0xF4, 0xC3, 0x90, 0xC0, 0x51,
    0x1B, 0x2B, 0x63, 0xBC, 0xB9, 0x3D, 0x40, 0x4D, 0x62, 0x6F, 0xE0, 0x8C, 0xF5, 0x5D, 0x08, 0xFD,
    0x3D, 0x50, 0x36, 0xD7, 0xC9, 0xC9, 0x43, 0xE4, 0x2D, 0xCB, 0x95, 0xB6, 0xF4, 0x0D, 0xEA, 0xC2,
    0xFD, 0x66, 0x3F, 0x5E, 0xBD, 0x69, 0x06, 0x2A, 0x03, 0x19, 0x47, 0x2B, 0xDF, 0x38, 0xEA, 0x4F,
    0x80, 0x49, 0x95, 0xB2, 0xD6, 0xF9, 0x9A, 0x75, 0xF4, 0xD8, 0x9B, 0x1D, 0xB0, 0xA4, 0x69, 0xDB,
    0xA9, 0x21, 0x79, 0x6F, 0xD8, 0xDE, 0x33, 0xFE, 0x9F, 0x04, 0xE5, 0x9A, 0x6B, 0x9B, 0x73, 0x83,
    0x62, 0x7C, 0xB9, 0x66, 0x76, 0xF2, 0x5B, 0xC9, 0x5E, 0xFC, 0x74, 0xAA, 0x6C, 0xF1, 0xCD, 0x93,
    0xCE, 0xE9, 0x80, 0x53, 0x03, 0x3B, 0x97, 0x4B, 0x39, 0x76, 0xC2, 0xC1, 0x56, 0xCB, 0x70, 0xFD,
    0x3B, 0x3E, 0x52, 0x57, 0x81, 0x5D, 0x56, 0x8D, 0x51, 0x90, 0xD4, 0x76, 0xD7, 0xD5, 0x16, 0x02,
    0x6D, 0xF2, 0x4D, 0xE1, 0x0E, 0x96, 0x4F, 0xA1, 0x3A, 0xA0, 0x60, 0x59, 0x64, 0x04, 0x1A, 0xE4,
    0x67, 0xB6, 0xED, 0x3F, 0x74, 0x20, 0x55, 0x1F, 0xFB, 0x23, 0x92, 0x91, 0x53, 0xC8, 0x65, 0xAB,
    0x9D, 0x51, 0xD6, 0x73, 0xDE, 0x01, 0xB1, 0x80, 0xB7, 0xC0, 0xD6, 0x80, 0x1C, 0x2E, 0x3C, 0x83,
    0x63, 0xEE, 0xBC, 0x33, 0x25, 0xE2, 0x0E, 0x7A, 0x67, 0xDE, 0x3F, 0x71, 0x14, 0x49, 0x9C, 0x92,
    0x93, 0x0D, 0x26, 0x9A, 0x0E, 0xDA, 0xED, 0x6F, 0xA4, 0x89, 0x0C, 0x1B, 0xF0, 0xA1, 0xDF, 0xE1,
    0x9E, 0x3C, 0x04, 0x78, 0xE4, 0xAB, 0x6D, 0xFF, 0x9C, 0xAF, 0xCA, 0xC7, 0x88, 0x17, 0x9C, 0xE5,
    0xB7, 0x33, 0x6D, 0xDC, 0xED, 0x8F, 0x6C, 0x18, 0x1D, 0x71, 0x06, 0xB1, 0xC5, 0xE2, 0xCF, 0x13,
    0x77, 0x81, 0xC5, 0xB7, 0x0A, 0x14, 0x0A, 0x6B, 0x40, 0x26, 0xA0, 0x88, 0xD1, 0x62, 0x6A, 0xB3,
    0x50, 0x12, 0xB9, 0x9B, 0xB5, 0x83, 0x9B, 0x37};

// Red in the low byte, from 0xRRGGBB.
constexpr std::uint32_t fromRgb(std::uint32_t rgb)
{
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

enum class Family { Hus, Vip };

struct Header
{
    std::uint32_t stitches = 0;
    std::uint32_t colors = 0;
    std::uint32_t sections[3] = {}; // commands, x, y
};

Status readColors(
    ByteCursor& in, Family family, std::uint32_t count, StitchPattern& out, std::string_view name)
{
    const std::uint64_t size = family == Family::Hus ? 2 : 4;
    if (family == Family::Vip) {
        in.skip(4); // a length the files do not agree on
    }
    if (in.failed() || !in.has(std::uint64_t{count} * size)) {
        return Status::error(Status::Code::Truncated,
            msg("the %1 file ends before the data its header describes", {name}));
    }
    // A colour the file does not name ends the list: the sections after it take the palette.
    if (family == Family::Hus) {
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::uint16_t index = in.u16le();
            if (index >= kHusThreads.size()) {
                break;
            }
            const HusThread& t = kHusThreads[index];
            out.threads.push_back({fromRgb(t.rgb), std::string(t.name), std::string(t.code), {}});
        }
        return Status::ok();
    }
    const auto stored = in.take(std::uint64_t{count} * size);
    std::uint8_t previous = 0;
    std::array<std::uint8_t, 4> rgb{};
    for (std::size_t i = 0; i < stored.size() && i < kVipKey.size(); ++i) {
        rgb[i % 4] = static_cast<std::uint8_t>(stored[i] ^ kVipKey[i] ^ previous);
        previous = stored[i];
        if (i % 4 == 3) {
            out.threads.push_back(
                {static_cast<std::uint32_t>(rgb[0] | rgb[1] << 8 | rgb[2] << 16), {}, {}, {}});
        }
    }
    return Status::ok();
}

// A file's header and its three sections unpacked (one byte a stitch each).
struct Unpacked
{
    Header h;
    std::vector<std::uint8_t> sections[3];
};

// Reads the header and the colours (into `out`) and unpacks the sections.
Status unpack(
    std::span<const std::uint8_t> bytes, Family family, StitchPattern& out, Unpacked& unpacked)
{
    Header& h = unpacked.h;
    std::vector<std::uint8_t>(&sections)[3] = unpacked.sections;
    const std::string_view name = family == Family::Hus ? "HUS" : "VIP";
    ByteCursor in(bytes, 4);
    h.stitches = in.u32le();
    h.colors = in.u32le();
    in.skip(8); // extent
    for (std::uint32_t& offset : h.sections) {
        offset = in.u32le();
    }
    in.skip(10); // name, unknown
    if (in.failed()) {
        return Status::error(
            Status::Code::TooShort, msg("the %1 file is too short to hold a design", {name}));
    }
    if (h.stitches > kMaxPatternRecords || h.stitches > kHusRecordsPerByte * bytes.size()) {
        return Status::error(Status::Code::TooLarge,
            msg("the %1 header counts more stitches than the file can hold", {name}));
    }
    if (!(kHeaderSize <= h.sections[0] && h.sections[0] <= h.sections[1]
            && h.sections[1] <= h.sections[2] && h.sections[2] <= bytes.size())) {
        return Status::error(
            Status::Code::BadData, msg("the %1 header points past the end of the file", {name}));
    }
    if (Status s = readColors(in, family, h.colors, out, name); !s) {
        return s;
    }

    for (int k = 0; k < 3; ++k) {
        const std::size_t end = k < 2 ? h.sections[k + 1] : bytes.size();
        const Status s = expandHusStream(
            bytes.subspan(h.sections[k], end - h.sections[k]), h.stitches, sections[k]);
        if (s.code == Status::Code::Truncated) {
            return Status::error(Status::Code::Truncated,
                msg("the %1 file ends before the data its header describes", {name}));
        }
        if (!s) {
            return Status::error(
                Status::Code::BadData, msg("the %1 stitch data is damaged", {name}));
        }
    }
    return Status::ok();
}

// The records of the unpacked sections.
Status writeRecords(const Unpacked& unpacked, StitchPattern& out)
{
    const Header& h = unpacked.h;
    const std::vector<std::uint8_t>(&sections)[3] = unpacked.sections;
    reserveRecords(out, h.stitches);
    PatternWriter pen(out);
    for (std::size_t i = 0; i < h.stitches; ++i) {
        const std::int64_t dx = static_cast<std::int8_t>(sections[1][i]);
        const std::int64_t dy = -static_cast<std::int8_t>(sections[2][i]);
        switch (sections[0][i]) {
        case 0x81:
            pen.moveBy(dx, dy, StitchKind::Jump);
            break;
        case 0x84:
            pen.moveBy(dx, dy, StitchKind::Color);
            break;
        case 0x88:
            pen.moveBy(dx, dy, StitchKind::Trim);
            break;
        case 0x90:
            pen.moveBy(dx, dy, StitchKind::End);
            return pen.finish();
        default: // 0x80, and commands no file is known to use
            pen.moveBy(dx, dy, StitchKind::Stitch);
            break;
        }
    }
    return pen.finish();
}

Status readSections(std::span<const std::uint8_t> bytes, Family family, StitchPattern& out)
{
    Unpacked unpacked;
    if (Status s = unpack(bytes, family, out, unpacked); !s) {
        return s;
    }
    return writeRecords(unpacked, out);
}

// The model from the sections unpacked once, its two walks over the records each reading them.
Status loadModel(
    std::span<const std::uint8_t> bytes, Family family, const std::string& name, Tembs& design)
{
    Unpacked unpacked;
    StitchPattern colours;
    if (Status s = unpack(bytes, family, colours, unpacked); !s) {
        return s;
    }
    return design.loadfromreader(
        [&](StitchPattern& pattern) {
            pattern.threads = colours.threads;
            return writeRecords(unpacked, pattern);
        },
        name);
}

} // namespace

bool isHusHeader(std::span<const std::uint8_t> head)
{
    constexpr std::uint8_t kViking[] = {0x5B, 0xAF, 0xC8, 0x00};
    constexpr std::uint8_t kPfaff[] = {0x5D, 0xFC, 0xC8, 0x00};
    return head.size() >= 4
        && (std::equal(head.begin(), head.begin() + 4, kViking)
            || std::equal(head.begin(), head.begin() + 4, kPfaff));
}

Status readHusPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() >= 4 && !isHusHeader(bytes)) {
        return Status::error(Status::Code::BadData, msg("not a %1 file", {"HUS"}));
    }
    return readSections(bytes, Family::Hus, out);
}

Status loadHusModel(std::span<const std::uint8_t> bytes, const std::string& name, Tembs& out)
{
    if (bytes.size() >= 4 && !isHusHeader(bytes)) {
        return Status::error(Status::Code::BadData, msg("not a %1 file", {"HUS"}));
    }
    return loadModel(bytes, Family::Hus, name, out);
}

Status readVipPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    constexpr std::uint8_t kMagic[] = {0x5D, 0xFC, 0x90, 0x01};
    if (bytes.size() >= 4 && !std::equal(bytes.begin(), bytes.begin() + 4, kMagic)) {
        return Status::error(Status::Code::BadData, msg("not a %1 file", {"VIP"}));
    }
    return readSections(bytes, Family::Vip, out);
}

Status loadVipModel(std::span<const std::uint8_t> bytes, const std::string& name, Tembs& out)
{
    constexpr std::uint8_t kMagic[] = {0x5D, 0xFC, 0x90, 0x01};
    if (bytes.size() >= 4 && !std::equal(bytes.begin(), bytes.begin() + 4, kMagic)) {
        return Status::error(Status::Code::BadData, msg("not a %1 file", {"VIP"}));
    }
    return loadModel(bytes, Family::Vip, name, out);
}

} // namespace hoop
