// Brother PHB: "#PHB" and four version digits, the design's colours as PEC palette indices (a
// u16 count at 0x71, then one byte each), then a chain of sections leading to a PEC stitch
// list: the u32 at 0x54 plus 0x52 is where the first section starts; each section begins with
// its length (u32; the first one's length leaves out two more bytes), and the last one holds,
// 14 bytes in, a colour count byte, that many bytes, 21 bytes of stitch block header and then
// the stitch list (PecSection.h).
#include "formats/readers/PecSection.h"
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kFirstSectionAt = 0x54;
constexpr std::uint64_t kFirstSectionBase = 0x52;
constexpr std::size_t kColorCountAt = 0x71;
constexpr std::uint64_t kListColorCountAt = 14;
constexpr std::uint64_t kStitchBlockHeader = 21;

} // namespace

Status readPhbPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kColorCountAt + 2) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a PHB design"));
    }
    ByteCursor c(bytes, kColorCountAt);
    const std::uint16_t colors = c.u16le();
    if (!readPecColors(bytes, c.pos(), colors, out.threads)) {
        return Status::error(
            Status::Code::Truncated, msg("the PHB colour count runs past the end of the file"));
    }

    // Each step of the chain is checked before it is followed; offsets are summed in 64 bits.
    const Status outside
        = Status::error(Status::Code::BadData, msg("the PHB header points outside the file"));
    c.seek(kFirstSectionAt);
    std::uint64_t at = kFirstSectionBase + c.u32le();
    if (!c.seek(at)) {
        return outside;
    }
    at += std::uint64_t{c.u32le()} + 2;
    if (c.failed() || !c.seek(at)) {
        return outside;
    }
    at += c.u32le();
    if (c.failed() || !c.seek(at + kListColorCountAt)) {
        return outside;
    }
    const std::uint8_t listColors = c.u8();
    const std::uint64_t listAt = c.pos() + std::uint64_t{listColors} + kStitchBlockHeader;
    if (c.failed() || listAt > bytes.size()) {
        return outside;
    }
    return readPecStitches(bytes, static_cast<std::size_t>(listAt), out);
}

} // namespace hoop
