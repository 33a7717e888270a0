// The records of one design file as the playback sews them out: each record's step and a DST
// control byte, in file order, with the number of colours and the box the needle moves in.
// Read one with PlaybackTrack::read (the whole file taken into memory once, so a file changed
// on disk later changes nothing), from a DST file's bytes already in memory, or from the
// records of any other format (StitchPattern), which are given the DST control bytes of what
// they do.
#pragma once

#include "model/Status.h"
#include "model/StitchPattern.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

// A needle position in DST units (0.1 mm) from the design's start, y growing downwards (the
// file's y turned over). 64 bits: the running sums of a 64 MiB file overflow 32.
struct PlaybackPoint
{
    std::int64_t x = 0;
    std::int64_t y = 0;

    bool operator==(const PlaybackPoint&) const = default;
};

// The box around every needle position and the start (0, 0), 10 units wider on every side,
// DST units, y downwards.
struct PlaybackBox
{
    std::int64_t left = -10;
    std::int64_t top = -10;
    std::int64_t right = 10;
    std::int64_t bottom = 10;
};

class PlaybackTrack
{
public:
    // Files larger than the design model takes are refused before anything is read.
    static constexpr std::uint64_t kMaxFileSize = 64ull * 1024 * 1024;

    // An empty track: nothing to play.
    PlaybackTrack() = default;

    // The records of a whole DST file's bytes: (size - 519) div 3 records from byte 512, as
    // the design model decodes them; none from a file too short to hold one.
    explicit PlaybackTrack(std::span<const std::uint8_t> file);

    // The records of any stitch format, positions turned into DST units (0.1 mm, rounded).
    // Needle positions sew (control 0x03), sequins drop (0x83, in sequin mode), jumps, trims
    // and stops move with the needle up (0x83), the end is 0xF3; a colour change is 0xC3 only
    // where the design model starts a new colour index (a section after one that sewed, with a
    // needle position still to come), so the colours match the view's colour list.
    explicit PlaybackTrack(const StitchPattern& pattern);

    // Reads the design file at path, of any format read (formats/StitchFormat.h): DST through
    // its records, any other through its pattern. On failure `out` becomes an empty track and
    // the Status says why (missing, unreadable, too large, shrunk while read, damaged).
    static Status read(const std::string& path, PlaybackTrack& out);

    std::size_t size() const { return steps_.empty() ? records_.size() / 3 : steps_.size(); }
    // Every step reads the record after the current one: fewer than two is nothing to play.
    bool playable() const { return size() >= 2; }
    // 1 + the number of colour-change records.
    std::size_t colours() const { return colours_; }
    const PlaybackBox& box() const { return box_; }
    // Whether a record switches sequin mode: rings may be drawn around needle positions.
    bool hasSequins() const { return sequins_; }

    // Record i (i < size()): its control byte, and its move (y downwards). Positions are
    // the running sums of the moves from (0, 0); the records are kept as the file's 3 bytes
    // each, so a track costs no more memory than its file.
    std::uint8_t control(std::size_t i) const
    {
        return steps_.empty() ? records_[i * 3 + 2] : steps_[i].control;
    }
    PlaybackPoint move(std::size_t i) const;

private:
    // A record of a format other than DST.
    struct Step
    {
        PlaybackPoint move;
        std::uint8_t control = 0;
    };

    std::vector<std::uint8_t> records_; // DST: the file's 3 bytes a record
    std::vector<Step> steps_; // other formats
    void include(PlaybackPoint at);
    std::size_t colours_ = 1;
    bool sequins_ = false;
    PlaybackBox box_;
};

} // namespace hoop
