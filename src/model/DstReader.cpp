// The DST reader of the design model. Two passes over the records read and no intermediate
// table: the first pass finds the bounds and where the colour blocks start and end; the
// second decodes again and writes the points of every block, one after another, into a single
// allocation that the blocks' point lists share. Memory touched is the file plus the points.
#include "model/DstRecord.h"
#include "model/Tembs.h"
#include "model/ThreadPalette.h"
#include "text/Messages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sys/mman.h>

namespace hoop {

namespace {

struct BlockSpan {
    std::uint32_t first; // index of the block's first record
    std::uint32_t count;
    int colorindex;
    bool sequin;
};

// Storage for `count` points, left for the caller to write. Large designs get memory that
// the kernel may back with huge pages: writing millions of points then costs a few page faults
// instead of thousands.
std::shared_ptr<TPoint3F[]> allocatePoints(std::size_t count)
{
    constexpr std::size_t kHugePage = 2 * 1024 * 1024;
    const std::size_t bytes = count * sizeof(TPoint3F);
    if (bytes < 2 * kHugePage) {
        return std::make_shared_for_overwrite<TPoint3F[]>(count);
    }
    const std::size_t rounded = (bytes + kHugePage - 1) / kHugePage * kHugePage;
    void* p = std::aligned_alloc(kHugePage, rounded);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    ::madvise(p, rounded, MADV_HUGEPAGE);
    return std::shared_ptr<TPoint3F[]>(static_cast<TPoint3F*>(p), [](TPoint3F* q) { std::free(q); });
}

// Rounds to one decimal, halves away from zero.
double roundToTenth(double v)
{
    return std::round(v * 10.0) / 10.0;
}

} // namespace

struct Tembs::Loaded {
    std::vector<TGraphObject> blocks;
    TRectF rect;
    double width = 0;
    double height = 0;
    int colorcount = 0;
    int sequins = 0;
    int stitchs = 0;
    TPointF firstpoint;
    TPointF lastpoint;
};

std::uint64_t Tembs::loadMemoryBound(std::uint64_t fileSize)
{
    constexpr std::uint64_t kFixed = 64 * 1024; // the model itself, messages, small vectors
    if (fileSize > kMaxDstFileSize) {
        return kFixed;
    }
    const std::uint64_t records = dstModelRecordCount(static_cast<std::size_t>(fileSize));
    // A block starts with one record and ends with another.
    const std::uint64_t blocks = records / 2 + 1;
    // Points: one allocation, rounded up to whole huge pages when large.
    const std::uint64_t points = records * sizeof(TPoint3F) + 2 * 1024 * 1024;
    // Pass 1's spans (a growing vector: up to twice what it holds), then the blocks and the
    // two lists of pointers to them.
    const std::uint64_t spans = 2 * blocks * sizeof(BlockSpan);
    // A thread name of up to 30 code-page bytes is at most 90 bytes of UTF-8 on the heap.
    constexpr std::uint64_t kThreadName = 96;
    const std::uint64_t blockObjects
        = blocks * (sizeof(TGraphObject) + 2 * sizeof(void*) + kThreadName);
    return kFixed + fileSize + points + spans + blockObjects;
}

Status Tembs::loadfromdata(std::span<const std::uint8_t> bytes, const std::string& name)
{
    Loaded loaded;
    if (Status s = readdst(bytes, loaded); !s) {
        return s;
    }
    commit(std::move(loaded), name);
    return Status::ok();
}

void Tembs::commit(Loaded&& loaded, const std::string& name)
{
    Fblocks = std::move(loaded.blocks);
    FObjectlist.items_.clear();
    FObjectlist.items_.reserve(Fblocks.size());
    for (TGraphObject& block : Fblocks) {
        FObjectlist.items_.push_back(&block);
    }
    FObjectlistex.items_ = FObjectlist.items_;
    Fdstrect = loaded.rect;
    Fwidth = loaded.width;
    Fheight = loaded.height;
    Fscale = 1;
    Fcolorcount = loaded.colorcount;
    Fsequins = loaded.sequins;
    Fstitchs = loaded.stitchs;
    FColorindex = Fcolorcount;
    Ffirstpoint = Ffirstpoint1 = loaded.firstpoint;
    Flastpoint = Flastpoint1 = loaded.lastpoint;
    Fcolorcard = "default";
    ffilename = name;
}

Status Tembs::readdst(std::span<const std::uint8_t> bytes, Loaded& out) const
{
    if (bytes.size() < kDstMinimumSize) {
        return Status::error(Status::Code::TooShort,
            msg("file is too short to hold a design (%1 bytes; at least 523 are needed)",
                {std::to_string(bytes.size())}));
    }
    if (bytes.size() > kMaxDstFileSize) {
        return Status::error(Status::Code::TooLarge, msg("file is too large for a design"));
    }
    const std::size_t n = dstModelRecordCount(bytes.size());
    const std::uint8_t* records = bytes.data() + kDstHeaderSize;

    // Pass 1: bounds (all starting at 0, so the start point lies inside them) and blocks.
    // Positions are 64-bit: 22 million records of 121 units would overflow 32 bits.
    std::vector<BlockSpan> spans;
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t minX = 0, maxX = 0, minNegY = 0, maxNegY = 0;
    std::int64_t firstX = 0, firstY = 0;
    int colorindex = 0;
    bool sequinMode = false;
    bool sequinFlag = false;
    bool started = false;
    std::uint32_t count = 0;
    int sequins = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* r = records + 3 * i;
        const std::uint8_t b2 = r[2];
        const DstStep step = decodeDstStep(r[0], r[1], b2);
        x += step.dx;
        y += step.dy;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minNegY = std::min(minNegY, -y);
        maxNegY = std::max(maxNegY, -y);
        if (i == 0) {
            firstX = x;
            firstY = y;
        }

        if (b2 == kDstSequinSwitch) {
            if (sequinMode) {
                sequinMode = false;
            } else {
                sequinMode = true;
                sequinFlag = true;
            }
        }
        if (sequinMode && b2 >= kDstBlockEnd) {
            ++sequins;
        }
        if (b2 <= kDstLastBlockStarter) {
            started = true;
        }
        if (started) {
            ++count;
        }
        if (b2 >= kDstBlockEnd && !sequinMode) {
            if (started) {
                spans.push_back({static_cast<std::uint32_t>(i + 1 - count), count, colorindex,
                                 sequinFlag});
                sequinFlag = false;
                count = 0;
            }
            started = false;
        }
        if (b2 == kDstColorChange) {
            ++colorindex;
        }
    }
    if (started && count > 1) {
        spans.push_back({static_cast<std::uint32_t>(n - count), count, colorindex, sequinFlag});
    }
    const std::int64_t lastX = x;
    const std::int64_t lastY = y;

    // Centre of the bounds, in 32-bit floats as the points are.
    const float left = static_cast<float>(minX);
    const float top = static_cast<float>(minNegY);
    const float right = static_cast<float>(maxX);
    const float bottom = static_cast<float>(maxNegY);
    const float cx = left + (right - left) / 2.0f;
    const float cy = top + (bottom - top) / 2.0f;
    const double k = kDstUnitsPerModelUnit;
    // Multiplying by the reciprocal in double differs from dividing by at most a double's last
    // bit, far below what the float result keeps.
    const double perUnit = 1.0 / k;
    auto toModelX = [&](std::int64_t px) {
        return static_cast<float>((static_cast<double>(px) - cx) * perUnit);
    };
    auto toModelY = [&](std::int64_t py) {
        return static_cast<float>((static_cast<double>(-py) - cy) * perUnit);
    };

    // Pass 2: decode again and write each block's points.
    std::size_t totalPoints = 0;
    for (const BlockSpan& span : spans) {
        totalPoints += span.count;
    }
    std::shared_ptr<TPoint3F[]> storage;
    if (totalPoints > 0) {
        storage = allocatePoints(totalPoints);
    }
    std::size_t used = 0;
    out.blocks.reserve(spans.size());
    x = 0;
    y = 0;
    std::size_t next = 0; // next record to decode
    for (const BlockSpan& span : spans) {
        for (; next < span.first; ++next) {
            const std::uint8_t* r = records + 3 * next;
            const DstStep step = decodeDstStep(r[0], r[1], r[2]);
            x += step.dx;
            y += step.dy;
        }
        TPointList points = TPointList::slice(storage, used, span.count);
        used += span.count;
        TPoint3F* p = points.data();
        for (std::uint32_t j = 0; j < span.count; ++j, ++next) {
            const std::uint8_t* r = records + 3 * next;
            const DstStep step = decodeDstStep(r[0], r[1], r[2]);
            x += step.dx;
            y += step.dy;
            p[j] = {toModelX(x), toModelY(y), r[2]};
        }
        out.blocks.emplace_back(std::move(points), defaultThreadColor(span.colorindex),
                                span.colorindex, span.sequin);
    }
    out.firstpoint = {toModelX(firstX), toModelY(firstY)};
    out.lastpoint = {toModelX(lastX), toModelY(lastY)};
    out.rect = {static_cast<float>((left - static_cast<double>(cx)) / k) - kRectMargin,
                static_cast<float>((top - static_cast<double>(cy)) / k) - kRectMargin,
                static_cast<float>((right - static_cast<double>(cx)) / k) + kRectMargin,
                static_cast<float>((bottom - static_cast<double>(cy)) / k) + kRectMargin};
    out.width = roundToTenth(static_cast<double>(maxX - minX) / 10.0);
    out.height = roundToTenth(static_cast<double>(maxNegY - minNegY) / 10.0);
    out.colorcount = colorindex + 1;
    out.sequins = sequins;
    out.stitchs = static_cast<int>(n);
    return Status::ok();
}

} // namespace hoop
