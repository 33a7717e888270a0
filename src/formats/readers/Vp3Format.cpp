// Husqvarna Viking / Pfaff VP3 ("%vsm%"): big-endian, nested sections, each a 3-byte tag
// (00 nn 00) and a 32-bit length of what follows. After the magic and a UTF-16 producer text:
//   020 the file: a settings text, the extent, counts (25 bytes), then one or more
//     030 designs: centre x and y, 27 bytes of hoop, a notes text, 18 bytes, "xx??" and 2
//         bytes, a producer text, the number of colour blocks, then the blocks:
//         050 a colour block: its start (x, y from the design's centre), the thread (colour
//             entries of RGB + 3 bytes, type, weight, then catalogue number, name and brand as
//             UTF-8 texts), 8 bytes, then
//             010 the stitches: 3 bytes, then 2 signed bytes a stitch (x, y down, 0.1 mm);
//                 80 01 starts 16-bit stitches (4 bytes each) until 80 02; 80 03 is a trim.
// Positions in the headers are in micrometres with y up; the stitches are in 0.1 mm, so the
// pattern is kept in micrometres. Every design and colour block is read (other readers stop
// after the first design or at the first trim), each block starting where the file puts it.
// Sections are found by their tags and lengths; a length running past the section holding it
// (one writer ends the last block a byte after the file) is cut to it.
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "model/CodePage.h"
#include "model/Utf8.h"
#include "text/Messages.h"

#include <algorithm>

namespace hoop {

namespace {

constexpr std::string_view kName = "VP3";
constexpr std::int64_t kMicronsPerStep = 100;

Status truncated()
{
    return Status::error(Status::Code::Truncated,
        msg("the %1 file ends before the data its header describes", {kName}));
}

Status unknownLayout()
{
    return Status::error(
        Status::Code::BadData, msg("the %1 file's sections are not in a known layout", {kName}));
}

// Reads a tag and its length; the end of the section (cut to `limit`), or 0 when the tag is not
// `id` or the bytes end.
std::size_t section(ByteCursor& in, std::uint8_t id, std::size_t limit)
{
    const std::uint8_t a = in.u8();
    const std::uint8_t b = in.u8();
    const std::uint8_t c = in.u8();
    const std::uint32_t length = in.u32be();
    if (in.failed() || a != 0 || b != id || c != 0) {
        return 0;
    }
    return static_cast<std::size_t>(
        std::min<std::uint64_t>(in.pos() + std::uint64_t{length}, limit));
}

void skipText(ByteCursor& in)
{
    in.skip(in.u16be());
}

// A thread text: UTF-8 as most writers store it; anything else is taken as Windows-1252.
std::string threadText(ByteCursor& in)
{
    std::string raw = in.text(in.u16be());
    if (isValidUtf8(raw)) {
        return raw;
    }
    static const CodePage latin("CP1252");
    return latin.toUtf8(raw);
}

// The stitches of one block, from the pen's position.
void readStitches(std::span<const std::uint8_t> s, PatternWriter& pen)
{
    bool wide = false;
    std::size_t i = 0;
    while (i + 2 <= s.size()) {
        if (s[i] == 0x80) {
            const std::uint8_t code = s[i + 1];
            i += 2;
            if (code == 0x01) {
                wide = true;
            } else if (code == 0x02) {
                wide = false;
            } else if (code == 0x03) {
                pen.add(StitchKind::Trim);
            }
            continue; // other codes: no known meaning, nothing moves
        }
        if (!wide) {
            pen.moveBy(static_cast<std::int8_t>(s[i]) * kMicronsPerStep,
                static_cast<std::int8_t>(s[i + 1]) * kMicronsPerStep, StitchKind::Stitch);
            i += 2;
            continue;
        }
        if (i + 4 > s.size()) {
            break;
        }
        const auto dx = static_cast<std::int16_t>(s[i] << 8 | s[i + 1]);
        const auto dy = static_cast<std::int16_t>(s[i + 2] << 8 | s[i + 3]);
        pen.moveBy(dx * kMicronsPerStep, dy * kMicronsPerStep, StitchKind::Stitch);
        i += 4;
    }
}

// One colour block from its tag on; the pen moves to its start first.
Status readBlock(ByteCursor& in, std::size_t designEnd, std::int64_t cx, std::int64_t cy,
    bool first, StitchPattern& out, PatternWriter& pen)
{
    const std::size_t blockEnd = section(in, 5, designEnd);
    if (blockEnd == 0) {
        return in.failed() ? truncated() : unknownLayout();
    }
    const std::int64_t x = cx + in.i32be();
    const std::int64_t y = -(cy + in.i32be());
    PatternThread thread;
    const std::uint8_t colors = in.u8();
    in.skip(1); // transition
    for (std::uint8_t k = 0; k < colors; ++k) {
        const std::uint32_t rgb = in.u24be();
        if (k == 0) {
            thread.color = (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
        }
        in.skip(3); // parts, length
    }
    in.skip(2); // type, weight
    thread.code = threadText(in);
    thread.name = threadText(in);
    thread.brand = threadText(in);
    in.skip(8); // the block's shift
    const std::size_t stitchesEnd = section(in, 1, blockEnd);
    in.skip(3);
    if (in.failed() || in.pos() > blockEnd) {
        return truncated();
    }
    if (stitchesEnd == 0) {
        return unknownLayout();
    }
    if (!first) {
        pen.add(StitchKind::Color);
    }
    out.threads.push_back(std::move(thread));
    if (x != pen.x() || y != pen.y()) {
        pen.moveTo(x, y, StitchKind::Jump);
    }
    const std::size_t from = std::min(in.pos(), stitchesEnd);
    readStitches(in.bytes().subspan(from, stitchesEnd - from), pen);
    in.seek(blockEnd);
    return Status::ok();
}

Status readDesign(ByteCursor& in, std::size_t fileEnd, StitchPattern& out, PatternWriter& pen)
{
    const std::size_t designEnd = section(in, 3, fileEnd);
    if (designEnd == 0) {
        return in.failed() ? truncated() : unknownLayout();
    }
    const std::int64_t cx = in.i32be();
    const std::int64_t cy = in.i32be();
    in.skip(27); // 3 bytes and the hoop
    skipText(in); // notes
    in.skip(18);
    const std::uint8_t x1 = in.u8();
    const std::uint8_t x2 = in.u8();
    in.skip(4);
    skipText(in); // producer
    const std::uint16_t blocks = in.u16be();
    if (in.failed() || in.pos() > designEnd) {
        return truncated();
    }
    if (x1 != 'x' || x2 != 'x') {
        return unknownLayout();
    }
    for (std::uint16_t b = 0; b < blocks; ++b) {
        if (Status s = readBlock(in, designEnd, cx, cy, out.threads.empty(), out, pen); !s) {
            return s;
        }
    }
    in.seek(designEnd);
    return Status::ok();
}

} // namespace

Status readVp3Pattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    constexpr std::string_view kMagic("%vsm%\0", 6);
    if (bytes.size() < kMagic.size()) {
        return Status::error(
            Status::Code::TooShort, msg("the %1 file is too short to hold a design", {kName}));
    }
    if (!std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
            [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; })) {
        return Status::error(Status::Code::BadData, msg("not a %1 file", {kName}));
    }
    out.unitMm = 0.001;
    ByteCursor in(bytes, kMagic.size());
    skipText(in); // producer
    const std::size_t fileEnd = section(in, 2, bytes.size());
    skipText(in); // settings
    in.skip(25); // extent, counts
    if (in.failed() || (fileEnd != 0 && in.pos() > fileEnd)) {
        return truncated();
    }
    if (fileEnd == 0) {
        return unknownLayout();
    }
    reserveRecords(out, bytes.size() / 2);
    PatternWriter pen(out);
    // Designs follow one another to the end of the file section.
    do {
        if (Status s = readDesign(in, fileEnd, out, pen); !s) {
            return s;
        }
    } while (in.pos() + 7 <= fileEnd && in.bytes()[in.pos()] == 0 && in.bytes()[in.pos() + 1] == 3
        && in.bytes()[in.pos() + 2] == 0);
    return pen.finish();
}

} // namespace hoop
