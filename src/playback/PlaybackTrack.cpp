/*
 * Builds a track from one of two sources and keeps it in one of two forms: the raw 3-byte records
 * of a DST file, or steps worked out from a pattern. move() and the accessors choose the form by
 * whether steps_ is empty, so a track fills only one of them. Both constructors also count the
 * colours and find the box, and read() picks the constructor by the detected format.
 */
#include "playback/PlaybackTrack.h"

#include "formats/DesignLoad.h"
#include "model/DstRecord.h"
#include "model/FileBytes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>

namespace hoop {

namespace {

constexpr std::uint8_t kSew = 0x03;
constexpr std::uint8_t kNeedleUp = 0x83;
constexpr std::uint8_t kEnd = 0xF3;

bool isNeedle(StitchKind kind)
{
    return kind == StitchKind::Stitch || kind == StitchKind::Sequin;
}

// Halves go away from zero: at 0.5 tenths a unit, 5 becomes 3 and -5 becomes -3.
std::int64_t toDstUnits(std::int32_t v, double tenths)
{
    return static_cast<std::int64_t>(std::llround(static_cast<double>(v) * tenths));
}

} // namespace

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

PlaybackTrack::PlaybackTrack(const StitchPattern& pattern)
{
    const std::vector<StitchRecord>& records = pattern.records;
    if (records.empty()) {
        return;
    }
    // A unit that is not finite or not above zero counts as 0.1 mm, which leaves the positions
    // unscaled.
    const double tenths
        = std::isfinite(pattern.unitMm) && pattern.unitMm > 0 ? pattern.unitMm * 10.0 : 1.0;
    // Found ahead of the main loop, because whether a colour change counts depends on a needle
    // position still to come.
    std::size_t lastNeedle = 0;
    bool anyNeedle = false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        if (isNeedle(records[i].kind)) {
            lastNeedle = i;
            anyNeedle = true;
        }
    }
    steps_.reserve(records.size());
    PlaybackPoint at;
    bool sewnSinceChange = false;
    // The default box already has its margin, so it is first shrunk to the start point; the 10
    // units are added once, after the loop.
    box_ = {0, 0, 0, 0};
    for (std::size_t i = 0; i < records.size(); ++i) {
        const StitchRecord& r = records[i];
        const PlaybackPoint next{toDstUnits(r.x, tenths), toDstUnits(r.y, tenths)};
        std::uint8_t control = kNeedleUp;
        switch (r.kind) {
        case StitchKind::Stitch:
            control = kSew;
            sewnSinceChange = true;
            break;
        case StitchKind::Sequin:
            sewnSinceChange = true;
            break;
        case StitchKind::SequinMode:
            control = kDstSequinSwitch;
            break;
        case StitchKind::Color:
            // Stitch, colour, colour, stitch makes 2 colours: the second change has nothing sewn
            // before it and stays a plain needle-up record, as does one ahead of the first needle
            // position.
            if (sewnSinceChange && anyNeedle && i < lastNeedle) {
                control = kDstColorChange;
                sewnSinceChange = false;
                ++colours_;
            }
            break;
        case StitchKind::End:
            control = kEnd;
            break;
        default:
            break;
        }
        // Moves are differences of rounded positions, so rounding errors do not add up. Positions
        // 1, 2, 3 at 0.5 become 1, 1, 2 and give the moves 1, 0, 1.
        steps_.push_back({{next.x - at.x, next.y - at.y}, control});
        at = next;
        include(at);
    }
    box_ = {box_.left - 10, box_.top - 10, box_.right + 10, box_.bottom + 10};
}

void PlaybackTrack::include(PlaybackPoint at)
{
    box_.left = std::min(box_.left, at.x);
    box_.top = std::min(box_.top, at.y);
    box_.right = std::max(box_.right, at.x);
    box_.bottom = std::max(box_.bottom, at.y);
}

PlaybackPoint PlaybackTrack::move(std::size_t i) const
{
    if (!steps_.empty()) {
        return steps_[i].move;
    }
    const std::uint8_t* r = records_.data() + i * kDstRecordSize;
    const DstStep step = decodeDstStep(r[0], r[1], r[2]);
    return {step.dx, -step.dy};
}

Status PlaybackTrack::read(const std::string& path, PlaybackTrack& out)
{
    // Cleared first, so that an early return leaves an empty track.
    out = PlaybackTrack();
    FileBytes bytes;
    if (Status status = FileBytes::open(path, bytes, kMaxFileSize); !status) {
        return status;
    }
    const std::string fileName = std::filesystem::path(path).filename().native();
    const StitchFormat* format
        = detectFormat(fileName, bytes.bytes().first(std::min(bytes.size(), kFormatHeadSize)));
    // DST records are played as their control bytes say, every byte value as the model reads
    // it; the pattern of a DST file would keep only what each record does.
    if (format != nullptr && format->name == "dst") {
        out = PlaybackTrack(bytes.bytes());
        return Status::ok();
    }
    StitchPattern pattern;
    if (Status status = readPattern(bytes.bytes(), fileName, pattern); !status) {
        return status;
    }
    out = PlaybackTrack(pattern);
    return Status::ok();
}

} // namespace hoop
