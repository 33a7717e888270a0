// Decoding of Tajima DST stitch records: the 512-byte header, then 3-byte records whose bits
// give a balanced-ternary step of at most 121 units (0.1 mm) on each axis, y pointing up.
// walkDstRecords is the one walk over them: the design model's reader (DstReader.cpp), the
// finder's summary and its preview each keep their own rules on top of the records it yields.
#pragma once

#include "model/Status.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace hoop {

inline constexpr std::size_t kDstHeaderSize = 512;
inline constexpr std::size_t kDstRecordSize = 3;

// Files shorter than this hold no record the readers decode.
inline constexpr std::size_t kDstMinimumSize = 523;
// Files larger than this are refused before they are read (about 22 million records).
inline constexpr std::uint64_t kMaxDstFileSize = 64ull * 1024 * 1024;

// Control-byte classes (the whole third byte compared as a number, never as single bits).
inline constexpr std::uint8_t kDstLastBlockStarter = 39; // <= 39: a stitch that may start a block
inline constexpr std::uint8_t kDstSequinSwitch = 67; // 0x43: sequin mode on/off
inline constexpr std::uint8_t kDstBlockEnd = 131; // >= 0x83: jump, colour change, end
inline constexpr std::uint8_t kDstColorChange = 195; // 0xC3

struct DstStep
{
    int dx = 0;
    int dy = 0; // up, as in the file
};

namespace detail {

struct StepTables
{
    std::array<std::int8_t, 256> dx[3]{};
    std::array<std::int8_t, 256> dy[3]{};
};

constexpr StepTables makeStepTables()
{
    // Bit 0 .. bit 7 of each byte: the step a set bit adds and its axis (0 = x, 1 = y).
    struct Bit
    {
        int value;
        int axis;
    };
    constexpr Bit b0[8] = {{+1, 0}, {-1, 0}, {+9, 0}, {-9, 0}, {-9, 1}, {+9, 1}, {-1, 1}, {+1, 1}};
    constexpr Bit b1[8]
        = {{+3, 0}, {-3, 0}, {+27, 0}, {-27, 0}, {-27, 1}, {+27, 1}, {-3, 1}, {+3, 1}};
    constexpr Bit b2[8] = {{0, 0}, {0, 0}, {+81, 0}, {-81, 0}, {-81, 1}, {+81, 1}, {0, 0}, {0, 0}};
    StepTables t{};
    const Bit* bytes[3] = {b0, b1, b2};
    for (int byte = 0; byte < 3; ++byte) {
        for (int v = 0; v < 256; ++v) {
            int dx = 0;
            int dy = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if ((v >> bit) & 1) {
                    const Bit& b = bytes[byte][bit];
                    (b.axis == 0 ? dx : dy) += b.value;
                }
            }
            t.dx[byte][static_cast<std::size_t>(v)] = static_cast<std::int8_t>(dx);
            t.dy[byte][static_cast<std::size_t>(v)] = static_cast<std::int8_t>(dy);
        }
    }
    return t;
}

inline constexpr StepTables kStepTables = makeStepTables();

} // namespace detail

// The step of one record. Bits 0-1 and 6-7 of the control byte carry no movement.
inline DstStep decodeDstStep(std::uint8_t b0, std::uint8_t b1, std::uint8_t b2)
{
    const auto& t = detail::kStepTables;
    return {t.dx[0][b0] + t.dx[1][b1] + t.dx[2][b2], t.dy[0][b0] + t.dy[1][b1] + t.dy[2][b2]};
}

// Records the readers decode from a file of `size` bytes: (size - 519) div 3, so the last three
// whole records (normally the end record and two before it) are left out; none below 523 bytes.
inline std::size_t dstRecordCount(std::size_t size)
{
    return size < kDstMinimumSize ? 0 : (size - 519) / kDstRecordSize;
}

// Whether a file of `size` bytes is one the readers decode: TooShort below 523 bytes, TooLarge
// above kMaxDstFileSize, each with the text a window shows.
Status checkDstSize(std::size_t size);

// One decoded record: the needle position after it, in DST units (0.1 mm) from the start point
// (0, 0), x to the right and y downwards (the file's y turned over), and its control byte (the
// third byte, unchanged). Positions are 64-bit: 22 million records of 121 units overflow 32.
struct DstRecord
{
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::uint8_t control = 0;
};

// Calls visit(const DstRecord&) for each of the dstRecordCount(bytes.size()) records from byte
// 512 on, in file order. Every byte decodes to some movement; nothing is checked here.
template <typename Visit> void walkDstRecords(std::span<const std::uint8_t> bytes, Visit&& visit)
{
    const std::size_t n = dstRecordCount(bytes.size());
    const std::uint8_t* r = bytes.data() + kDstHeaderSize;
    DstRecord record;
    for (std::size_t i = 0; i < n; ++i, r += kDstRecordSize) {
        const DstStep step = decodeDstStep(r[0], r[1], r[2]);
        record.x += step.dx;
        record.y -= step.dy;
        record.control = r[2];
        visit(static_cast<const DstRecord&>(record));
    }
}

// The area decoded positions cover, in DST units, x to the right and y downwards. It starts as
// the start point (0, 0), so it always includes it.
struct DstExtent
{
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;

    void include(const DstRecord& r)
    {
        left = std::min(left, r.x);
        right = std::max(right, r.x);
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.y);
    }
    std::int64_t width() const { return right - left; }
    std::int64_t height() const { return bottom - top; }
};

// What every reading counts the same way: the sequin mode (a record of exactly 0x43 switches it
// on or off), the sequins dropped in it (records of 0x83 or more while it is on) and the colour
// changes (records of exactly 0xC3).
struct DstTally
{
    bool sequinMode = false;
    std::int32_t sequins = 0;
    std::int32_t colorChanges = 0;

    // Counts one record; returns whether it switched the sequin mode on.
    bool count(std::uint8_t control)
    {
        bool switchedOn = false;
        if (control == kDstSequinSwitch) {
            sequinMode = !sequinMode;
            switchedOn = sequinMode;
        }
        if (sequinMode && control >= kDstBlockEnd) {
            ++sequins;
        }
        if (control == kDstColorChange) {
            ++colorChanges;
        }
        return switchedOn;
    }
};

// A length in DST units in millimetres: whole tenths, so already rounded to one decimal.
inline double dstMillimetres(std::int64_t units)
{
    return static_cast<double>(units) / 10.0;
}

} // namespace hoop
