// A design as any stitch format encodes it: the records in file order with absolute positions,
// and the threads the file names. Every format's reader (src/formats) fills one; the design
// model loads from it (Tembs::loadfrompattern), so nothing above the readers knows a format.
#pragma once

#include "model/Status.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace hoop {

// What one record tells the machine to do.
enum class StitchKind : std::uint8_t {
    Stitch, // move and sew: a needle position
    Jump, // move without sewing
    Trim, // cut the thread where the needle is
    Color, // change to the next thread: a new colour section starts after it
    Stop, // stop the machine (appliqué, a manual thread change on a one-needle machine)
    Sequin, // drop a sequin here (a needle position too)
    SequinMode, // switch the sequin feeder on or off
    End, // end of the design
};

// The record's name as `hoop info --records` writes it ("stitch", "sequin_mode", ...).
std::string_view stitchKindName(StitchKind kind);

// One record: the needle position after it, in the file's own units (StitchPattern::unitMm)
// from the file's origin, x to the right and y downwards (as on screen), whatever the file's
// own orientation.
struct StitchRecord
{
    std::int32_t x = 0;
    std::int32_t y = 0;
    StitchKind kind = StitchKind::Stitch;

    bool operator==(const StitchRecord&) const = default;
};

// A thread the file names for a colour section. `color` has red in the low byte, then green,
// then blue, as everywhere in the model. Texts are UTF-8 (readers convert what the file holds).
struct PatternThread
{
    std::uint32_t color = 0;
    std::string name; // "Light Blue"
    std::string code; // the maker's number, "405"
    std::string brand; // "Madeira Rayon"; empty when the file does not say
};

// Takes a pattern's records a few at a time, as a reader writes them, where a pattern would
// keep them all: how the design model loads a file without holding its records
// (Tembs::loadfromreader).
class RecordSink
{
public:
    virtual void take(std::span<const StitchRecord> records) = 0;

protected:
    ~RecordSink() = default;
};

struct StitchPattern
{
    // Records in file order.
    std::vector<StitchRecord> records;
    // threads[k] is the thread of the colour section after k colour changes; a file that names
    // none leaves this empty (the default palette is used), one that names fewer than it has
    // sections leaves the rest to the palette.
    std::vector<PatternThread> threads;
    // Millimetres per file unit: 0.1 for most formats.
    double unitMm = 0.1;
    // When set, the records PatternWriter writes go to this sink and `records` stays empty.
    RecordSink* sink = nullptr;
};

// Reserves room for `count` records in `pattern` (at most kMaxPatternRecords; nothing when
// the records go to a sink). A large
// reservation is memory the kernel may back with huge pages, as the model's points are:
// writing millions of records then costs a few page faults instead of thousands.
void reserveRecords(StitchPattern& pattern, std::size_t count);

// The most records a pattern may hold, whatever the file says: about 16 million records (a
// large design has under a million). Readers refuse a file that would go beyond it.
inline constexpr std::size_t kMaxPatternRecords = std::size_t{1} << 24;

// Appends records to a pattern (or sends them to its sink), tracking the needle position.
// Positions are kept in 64 bits and checked: a file whose steps carry the needle outside the
// 32-bit range of the pattern, or that holds more than `maxRecords` records, marks the writer
// failed() and adds nothing more. Readers check failed() once at the end. Records bound for a
// sink are sent in chunks: by finish() at the latest, else when the writer goes.
class PatternWriter
{
public:
    explicit PatternWriter(StitchPattern& pattern, std::size_t maxRecords = kMaxPatternRecords)
        : pattern_(pattern)
        , sink_(pattern.sink)
        , maxRecords_(maxRecords)
        , count_(pattern.records.size())
    { }
    ~PatternWriter() { flush(); }
    PatternWriter(const PatternWriter&) = delete;
    PatternWriter& operator=(const PatternWriter&) = delete;

    // A record `dx`, `dy` away from the last position (file units, y downwards).
    void moveBy(std::int64_t dx, std::int64_t dy, StitchKind kind)
    {
        moveTo(x_ + dx, y_ + dy, kind);
    }
    // A record at an absolute position.
    void moveTo(std::int64_t x, std::int64_t y, StitchKind kind)
    {
        if (failed_) {
            return;
        }
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        if (x < lo || x > hi || y < lo || y > hi) {
            failed_ = true;
            return;
        }
        if (count_ >= maxRecords_) {
            failed_ = tooMany_ = true;
            return;
        }
        x_ = x;
        y_ = y;
        ++count_;
        colorChanges_ += kind == StitchKind::Color ? 1 : 0;
        const StitchRecord record{static_cast<std::int32_t>(x), static_cast<std::int32_t>(y), kind};
        if (sink_ == nullptr) {
            pattern_.records.push_back(record);
            return;
        }
        chunk_[held_++] = record;
        if (held_ == kChunk) {
            flush();
        }
    }
    // A record where the needle is (trim, colour change, stop, end).
    void add(StitchKind kind) { moveTo(x_, y_, kind); }

    std::int64_t x() const { return x_; }
    std::int64_t y() const { return y_; }
    // Records written, and colour change records among them.
    std::size_t count() const { return count_; }
    std::size_t colorChanges() const { return colorChanges_; }
    bool failed() const { return failed_; }
    // Ok, or why the writer failed: TooLarge for too many records, BadData for positions out
    // of range. Readers return it at the end.
    Status finish();

private:
    static constexpr std::size_t kChunk = 256;

    void flush()
    {
        if (held_ > 0) {
            sink_->take(std::span<const StitchRecord>(chunk_.data(), held_));
            held_ = 0;
        }
    }

    StitchPattern& pattern_;
    RecordSink* sink_;
    std::size_t maxRecords_;
    std::size_t count_;
    std::size_t colorChanges_ = 0;
    std::int64_t x_ = 0;
    std::int64_t y_ = 0;
    bool failed_ = false;
    bool tooMany_ = false;
    std::size_t held_ = 0;
    std::array<StitchRecord, kChunk> chunk_;
};

} // namespace hoop
