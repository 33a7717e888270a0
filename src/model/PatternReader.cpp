// The design model read from the records of any stitch format (Tembs::loadfrompattern and
// loadfromreader). Two walks over the records, as the DST reader makes two over its file: the
// first finds the extent of the needle positions and where the blocks start and end, the
// second writes every block's points into one allocation that the blocks' point lists share.
// Each walk takes the records as a sink (StitchPattern.h), so a reader run twice feeds them
// without the records ever being held.
#include "model/LoadedDesign.h"
#include "model/StitchPattern.h"
#include "model/Tembs.h"
#include "model/ThreadPalette.h"
#include "text/Messages.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace hoop {

namespace {

// Control bytes the points of a pattern carry, in the DST classes the drawing knows: a needle
// position, a sequin dropped (0x83 in a sequin block), and the records that close a block.
constexpr std::uint8_t kNeedleByte = 0x03;
constexpr std::uint8_t kSequinByte = 0x83;
constexpr std::uint8_t kJumpByte = 0x83;
constexpr std::uint8_t kColorByte = 0xC3;
constexpr std::uint8_t kEndByte = 0xF3;

bool isNeedle(StitchKind kind)
{
    return kind == StitchKind::Stitch || kind == StitchKind::Sequin;
}

bool closesBlock(StitchKind kind)
{
    return kind == StitchKind::Jump || kind == StitchKind::Trim || kind == StitchKind::Color
        || kind == StitchKind::Stop || kind == StitchKind::End;
}

std::uint8_t controlByte(StitchKind kind)
{
    switch (kind) {
    case StitchKind::Stitch:
        return kNeedleByte;
    case StitchKind::Sequin:
        return kSequinByte;
    case StitchKind::Color:
        return kColorByte;
    case StitchKind::End:
        return kEndByte;
    default:
        return kJumpByte;
    }
}

// The open end of a block that no record has closed (yet).
constexpr std::size_t kOpenBlock = std::numeric_limits<std::size_t>::max();

struct PatternBlock
{
    std::size_t first; // index of the block's first record
    std::size_t last; // index of the record that closed it; kOpenBlock when none did
    std::uint32_t points;
    int section; // colour section in the file (colour changes before it)
    bool sequin;
};

// Pass 1: the blocks, the needle positions' extent and the counts.
class BlockFinder final : public RecordSink
{
public:
    void take(std::span<const StitchRecord> records) override
    {
        if (records.empty()) {
            return;
        }
        if (count == 0) {
            first = records.front();
        }
        last = records.back();
        for (const StitchRecord& r : records) {
            const std::size_t i = count++;
            if (isNeedle(r.kind)) {
                ++needles;
                left = std::min<std::int64_t>(left, r.x);
                right = std::max<std::int64_t>(right, r.x);
                top = std::min<std::int64_t>(top, r.y);
                bottom = std::max<std::int64_t>(bottom, r.y);
                if (!open) {
                    blocks.push_back({i, kOpenBlock, 0, section, false});
                    open = true;
                }
                PatternBlock& block = blocks.back();
                ++block.points;
                if (r.kind == StitchKind::Sequin) {
                    ++sequins;
                    block.sequin = true;
                }
            } else if (closesBlock(r.kind) && open) {
                blocks.back().last = i;
                open = false;
            }
            if (r.kind == StitchKind::Color) {
                ++section;
            }
        }
    }

    std::vector<PatternBlock> blocks;
    std::int64_t left = std::numeric_limits<std::int64_t>::max();
    std::int64_t top = left;
    std::int64_t right = std::numeric_limits<std::int64_t>::min();
    std::int64_t bottom = right;
    int section = 0;
    int needles = 0;
    int sequins = 0;
    bool open = false;
    std::size_t count = 0; // records taken
    StitchRecord first;
    StitchRecord last;
};

// File units to model units, from the centre of the extent.
struct ModelUnits
{
    double perUnit;
    double cx; // the centre, in model units
    double cy;

    TPointF operator()(const StitchRecord& r) const
    {
        return TPointF{static_cast<float>(static_cast<double>(r.x) * perUnit - cx),
            static_cast<float>(static_cast<double>(r.y) * perUnit - cy)};
    }
};

// Pass 2: the points, each block's needle positions and then its closing record.
class PointWriter final : public RecordSink
{
public:
    PointWriter(const std::vector<PatternBlock>& blocks, TPoint3F* points, ModelUnits toModel)
        : block_(blocks.cbegin())
        , end_(blocks.cend())
        , point_(points)
        , toModel_(toModel)
    { }

    void take(std::span<const StitchRecord> records) override
    {
        for (const StitchRecord& r : records) {
            const std::size_t i = index_++;
            if (block_ == end_) {
                continue;
            }
            if (i < block_->first) {
                continue;
            }
            if (i == block_->last) {
                const TPointF p = toModel_(r);
                *point_++ = {p.X, p.Y, controlByte(r.kind)};
                ++block_;
            } else if (isNeedle(r.kind)) {
                const TPointF p = toModel_(r);
                *point_++ = {p.X, p.Y, controlByte(r.kind)};
            }
        }
    }

    // After the last record.
    void finish()
    {
        if (block_ != end_) {
            // The last block was never closed: its closing point repeats its last needle
            // position.
            const TPoint3F last = point_[-1];
            *point_++ = {last.X, last.Y, kEndByte};
        }
    }

private:
    std::vector<PatternBlock>::const_iterator block_;
    std::vector<PatternBlock>::const_iterator end_;
    TPoint3F* point_;
    ModelUnits toModel_;
    std::size_t index_ = 0;
};

} // namespace

std::uint64_t Tembs::patternMemoryBound(std::uint64_t records)
{
    constexpr std::uint64_t kFixed = 64 * 1024;
    const std::uint64_t blocks = records / 2 + 1;
    const std::uint64_t points = (records + blocks) * sizeof(TPoint3F) + 2 * 1024 * 1024;
    const std::uint64_t spans = 2 * blocks * sizeof(PatternBlock);
    constexpr std::uint64_t kThreadName = 96;
    const std::uint64_t blockObjects
        = blocks * (sizeof(TGraphObject) + 2 * sizeof(void*) + kThreadName);
    return kFixed + points + spans + blockObjects;
}

Status Tembs::loadfrompattern(const StitchPattern& pattern, const std::string& name)
{
    return loadfromreader(
        [&pattern](StitchPattern& out) {
            out.sink->take(pattern.records);
            out.threads = pattern.threads;
            out.unitMm = pattern.unitMm;
            return Status::ok();
        },
        name);
}

Status Tembs::loadfromreader(
    const std::function<Status(StitchPattern&)>& read, const std::string& name)
{
    Loaded loaded;
    if (Status s = readpattern(read, loaded); !s) {
        return s;
    }
    commit(std::move(loaded), name);
    return Status::ok();
}

Status Tembs::readpattern(const std::function<Status(StitchPattern&)>& read, Loaded& out)
{
    // Pass 1: the blocks, the needle positions' extent and the counts; the threads and unit.
    BlockFinder found;
    StitchPattern pattern;
    pattern.sink = &found;
    if (Status s = read(pattern); !s) {
        return s;
    }
    if (!std::isfinite(pattern.unitMm) || pattern.unitMm <= 0) {
        return Status::error(
            Status::Code::BadData, msg("the design's unit of length is not valid"));
    }
    std::vector<PatternBlock>& blocks = found.blocks;
    std::int64_t left = found.left;
    std::int64_t top = found.top;
    std::int64_t right = found.right;
    std::int64_t bottom = found.bottom;
    if (found.needles == 0) {
        left = top = right = bottom = 0;
    }

    // Colour indices: the sections that sew, numbered in order.
    std::vector<int> sectionOfIndex;
    for (PatternBlock& block : blocks) {
        if (sectionOfIndex.empty() || sectionOfIndex.back() != block.section) {
            sectionOfIndex.push_back(block.section);
        }
        block.section = static_cast<int>(sectionOfIndex.size()) - 1; // now the colour index
    }

    // Model units from the centre of the extent: file units -> 0.1 mm -> model units.
    const double tenths = pattern.unitMm * 10.0;
    const double cx = (static_cast<double>(left) + static_cast<double>(right)) / 2.0 * tenths;
    const double cy = (static_cast<double>(top) + static_cast<double>(bottom)) / 2.0 * tenths;
    const ModelUnits toModel{
        tenths / kDstUnitsPerModelUnit, cx / kDstUnitsPerModelUnit, cy / kDstUnitsPerModelUnit};

    // The blocks' point lists: consecutive slices of one allocation.
    std::size_t totalPoints = 0;
    for (const PatternBlock& block : blocks) {
        totalPoints += block.points + 1;
    }
    std::shared_ptr<TPoint3F[]> storage;
    if (totalPoints > 0) {
        storage = allocatePoints(totalPoints);
    }
    out.blocks.reserve(blocks.size());
    std::size_t used = 0;
    for (const PatternBlock& block : blocks) {
        const int colorindex = block.section;
        const std::size_t fileSection
            = static_cast<std::size_t>(sectionOfIndex[static_cast<std::size_t>(colorindex)]);
        const bool named = fileSection < pattern.threads.size();
        const std::uint32_t color
            = named ? pattern.threads[fileSection].color : defaultThreadColor(colorindex);
        out.blocks.emplace_back(
            TPointList::slice(storage, used, block.points + 1), color, colorindex, block.sequin);
        if (named) {
            const PatternThread& thread = pattern.threads[fileSection];
            out.blocks.back().setcolorname(thread.name.empty() ? thread.code : thread.name);
        }
        used += block.points + 1;
    }

    // Pass 2: the records again, their points written.
    if (!blocks.empty()) {
        PointWriter points(blocks, storage.get(), toModel);
        StitchPattern again;
        again.sink = &points;
        if (Status s = read(again); !s) {
            return s;
        }
        points.finish();
    }

    const auto firstRecord = found.count == 0 ? TPointF{} : toModel(found.first);
    const auto lastRecord = found.count == 0 ? TPointF{} : toModel(found.last);
    out.firstpoint = firstRecord;
    out.lastpoint = lastRecord;
    const double k = kDstUnitsPerModelUnit;
    out.rect = {static_cast<float>((static_cast<double>(left) * tenths - cx) / k) - kRectMargin,
        static_cast<float>((static_cast<double>(top) * tenths - cy) / k) - kRectMargin,
        static_cast<float>((static_cast<double>(right) * tenths - cx) / k) + kRectMargin,
        static_cast<float>((static_cast<double>(bottom) * tenths - cy) / k) + kRectMargin};
    out.width = std::round(static_cast<double>(right - left) * tenths) / 10.0;
    out.height = std::round(static_cast<double>(bottom - top) * tenths) / 10.0;
    out.colorcount = std::max<int>(1, static_cast<int>(sectionOfIndex.size()));
    out.sequins = found.sequins;
    out.stitchs = found.needles;
    return Status::ok();
}

} // namespace hoop
