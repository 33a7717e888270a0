#include "finder/readers/DstSummary.h"

#include "model/DstRecord.h"
#include "model/FileBytes.h"
#include "text/Messages.h"

#include <algorithm>
#include <unistd.h>

namespace hoop {

namespace {

Status tooShort(std::size_t size)
{
    return Status::error(Status::Code::TooShort,
        msg("file is too short to hold a design (%1 bytes; at least 523 are needed)",
            {std::to_string(size)}));
}

} // namespace

std::size_t dstSummaryRecordCount(std::size_t size)
{
    return size < kDstMinimumSize ? 0 : (size - 519) / kDstRecordSize;
}

Status readDstSummary(std::span<const std::uint8_t> bytes, TDstSummary& out, DstExtent* extent)
{
    out = {};
    if (extent != nullptr) {
        *extent = {};
    }
    if (bytes.size() < kDstMinimumSize) {
        return tooShort(bytes.size());
    }
    if (bytes.size() > kMaxDstSummaryFileSize) {
        return Status::error(Status::Code::TooLarge, msg("file is too large for a design"));
    }
    const std::size_t records = dstSummaryRecordCount(bytes.size());
    const std::uint8_t* r = bytes.data() + kDstHeaderSize;

    // Positions are 64-bit: 22 million records of 121 units would overflow 32 bits.
    std::int64_t x = 0;
    std::int64_t y = 0;
    DstExtent e;
    bool sequinMode = false;
    std::int32_t sequins = 0;
    std::int32_t colorChanges = 0;
    for (std::size_t i = 0; i < records; ++i, r += kDstRecordSize) {
        const std::uint8_t b2 = r[2];
        const DstStep step = decodeDstStep(r[0], r[1], b2);
        x += step.dx;
        y += step.dy;
        e.left = std::min(e.left, x);
        e.right = std::max(e.right, x);
        e.top = std::min(e.top, -y);
        e.bottom = std::max(e.bottom, -y);
        if (b2 == kDstSequinSwitch) {
            sequinMode = !sequinMode;
        }
        if (sequinMode && b2 >= kDstBlockEnd) {
            ++sequins;
        }
        if (b2 == kDstColorChange) {
            ++colorChanges;
        }
    }
    // Extents are whole DST units (0.1 mm), so a tenth of them is already one decimal.
    out.stitches = static_cast<std::int32_t>(records + 1);
    out.colors = colorChanges + 1;
    out.width = static_cast<double>(e.width()) / 10.0;
    out.height = static_cast<double>(e.height()) / 10.0;
    out.sequins = sequins;
    if (extent != nullptr) {
        *extent = e;
    }
    return Status::ok();
}

Status ReadDstSummary(const std::string& filename, TDstSummary& out)
{
    out = {};
    FileBytes file;
    if (Status s = FileBytes::open(filename, file, kMaxDstSummaryFileSize); !s) {
        return s;
    }
    return readDstSummary(file.bytes(), out);
}

Status ReadDstStitchCount(const std::string& filename, TDstSummary& out)
{
    out = {};
    int fd = -1;
    std::uint64_t size = 0;
    if (Status s = openRegularFile(filename, kMaxDstSummaryFileSize, fd, size); !s) {
        return s;
    }
    ::close(fd);
    if (size < kDstMinimumSize) {
        return tooShort(static_cast<std::size_t>(size));
    }
    out.stitches
        = static_cast<std::int32_t>(dstSummaryRecordCount(static_cast<std::size_t>(size)) + 1);
    return Status::ok();
}

} // namespace hoop
