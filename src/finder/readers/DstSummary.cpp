/*
 * Works out the finder's figures for a DST file in one pass over its records, or the stitch count
 * from the file size alone. Both ways share the size check and the count formula, which must stay
 * the same for their stitch counts to agree.
 */
#include "finder/readers/DstSummary.h"

#include "model/FileBytes.h"

#include <unistd.h>

namespace hoop {

Status readDstSummary(std::span<const std::uint8_t> bytes, TDstSummary& out, DstExtent* extent)
{
    out = {};
    if (extent != nullptr) {
        *extent = {};
    }
    if (Status s = checkDstSize(bytes.size()); !s) {
        return s;
    }
    DstExtent e;
    DstTally tally;
    walkDstRecords(bytes, [&](const DstRecord& r) {
        e.include(r);
        tally.count(r.control);
    });
    // The smallest accepted file, 523 bytes, holds one record and so reports 2 stitches.
    out.stitches = static_cast<std::int32_t>(dstRecordCount(bytes.size()) + 1);
    // Changes separate colours, so a file without any still has one.
    out.colors = tally.colorChanges + 1;
    out.width = dstMillimetres(e.width());
    out.height = dstMillimetres(e.height());
    out.sequins = tally.sequins;
    if (extent != nullptr) {
        *extent = e;
    }
    return Status::ok();
}

Status ReadDstSummary(const std::string& filename, TDstSummary& out)
{
    out = {};
    FileBytes file;
    if (Status s = FileBytes::open(filename, file, kMaxDstFileSize); !s) {
        return s;
    }
    return readDstSummary(file.bytes(), out);
}

Status ReadDstStitchCount(const std::string& filename, TDstSummary& out)
{
    out = {};
    int fd = -1;
    std::uint64_t size = 0;
    if (Status s = openRegularFile(filename, kMaxDstFileSize, fd, size); !s) {
        return s;
    }
    ::close(fd);
    // The open was given just the upper limit; a file that is too short is refused here.
    if (Status s = checkDstSize(static_cast<std::size_t>(size)); !s) {
        return s;
    }
    out.stitches = static_cast<std::int32_t>(dstRecordCount(static_cast<std::size_t>(size)) + 1);
    return Status::ok();
}

} // namespace hoop
