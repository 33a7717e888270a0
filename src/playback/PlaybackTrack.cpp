#include "playback/PlaybackTrack.h"

#include "model/DstRecord.h"
#include "model/FileBytes.h"

#include <algorithm>
#include <cstddef>

namespace hoop {

PlaybackTrack::PlaybackTrack(std::span<const std::uint8_t> file)
{
    const std::size_t n = dstModelRecordCount(file.size());
    if (n == 0) {
        return;
    }
    const auto first = file.begin() + kDstHeaderSize;
    records_.assign(first, first + static_cast<std::ptrdiff_t>(n * kDstRecordSize));
    std::int64_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    PlaybackPoint at;
    for (std::size_t i = 0; i < n; ++i) {
        const PlaybackPoint step = move(i);
        at.x += step.x;
        at.y += step.y;
        minX = std::min(minX, at.x);
        maxX = std::max(maxX, at.x);
        minY = std::min(minY, at.y);
        maxY = std::max(maxY, at.y);
        colours_ += control(i) == kDstColorChange ? 1 : 0;
    }
    box_ = {minX - 10, minY - 10, maxX + 10, maxY + 10};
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
