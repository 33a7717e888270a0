// Brother PHC (designs saved by the machines): the design's colours as PEC palette indices (a
// u16 count at 0x4D, then one byte each) followed by their thumbnails; the byte at 0x2B plus
// the u16 at 0x30 is where the stitch data starts: a u16-sized section (the design's extents),
// a u32-sized section (each part's extents), 10 bytes, a colour count byte, that many bytes, 29
// bytes of stitch block header and then a PEC stitch list (PecSection.h).
#include "formats/readers/PecSection.h"
#include "formats/readers/Readers.h"

#include "formats/ByteCursor.h"
#include "text/Messages.h"

namespace hoop {

namespace {

constexpr std::size_t kStitchDataBaseAt = 0x2B;
constexpr std::size_t kStitchDataAt = 0x30;
constexpr std::size_t kColorCountAt = 0x4D;
constexpr std::uint64_t kListColorCountGap = 10;
constexpr std::uint64_t kStitchBlockHeader = 0x1D;

} // namespace

Status readPhcPattern(std::span<const std::uint8_t> bytes, StitchPattern& out)
{
    if (bytes.size() < kColorCountAt + 2) {
        return Status::error(Status::Code::TooShort, msg("file is too short to hold a PHC design"));
    }
    ByteCursor c(bytes, kColorCountAt);
    const std::uint16_t colors = c.u16le();
    if (!readPecColors(bytes, c.pos(), colors, out.threads)) {
        return Status::error(
            Status::Code::Truncated, msg("the PHC colour count runs past the end of the file"));
    }

    const Status outside
        = Status::error(Status::Code::BadData, msg("the PHC header points outside the file"));
    c.seek(kStitchDataBaseAt);
    const std::uint8_t base = c.u8();
    c.seek(kStitchDataAt);
    std::uint64_t at = std::uint64_t{base} + c.u16le();
    if (!c.seek(at)) {
        return outside;
    }
    const std::uint16_t extents = c.u16le();
    if (c.failed() || !c.skip(extents)) {
        return outside;
    }
    const std::uint32_t partExtents = c.u32le();
    if (c.failed() || !c.skip(std::uint64_t{partExtents} + kListColorCountGap)) {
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
