#include "playback/PlaybackTrack.h"

#include "model/DstRecord.h"
#include "model/FileBytes.h"

#include <algorithm>
#include <cstddef>

namespace hoop {

PlaybackTrack::PlaybackTrack(std::span<const std::uint8_t> file)
{
    const std::size_t n = dstRecordCount(file.size());
    if (n == 0) {
        return;
    }
    const auto first = file.begin() + kDstHeaderSize;
    records_.assign(first, first + static_cast<std::ptrdiff_t>(n * kDstRecordSize));
    DstExtent extent;
    walkDstRecords(file, [&](const DstRecord& r) {
        extent.include(r);
        colours_ += r.control == kDstColorChange ? 1 : 0;
        sequins_ = sequins_ || r.control == kDstSequinSwitch;
    });
    box_ = {extent.left - 10, extent.top - 10, extent.right + 10, extent.bottom + 10};
}

PlaybackPoint PlaybackTrack::move(std::size_t i) const
{
    const std::uint8_t* r = records_.data() + i * kDstRecordSize;
    const DstStep step = decodeDstStep(r[0], r[1], r[2]);
    return {step.dx, -step.dy};
}

Status PlaybackTrack::read(const std::string& path, PlaybackTrack& out)
{
    FileBytes bytes;
    const Status status = FileBytes::open(path, bytes, kMaxFileSize);
    out = status ? PlaybackTrack(bytes.bytes()) : PlaybackTrack();
    return status;
}

} // namespace hoop
