// Decoding of Tajima DST stitch records: the 512-byte header, then 3-byte records whose bits
// give a balanced-ternary step of at most 121 units (0.1 mm) on each axis, y pointing up.
// Shared by the design model's reader and the finder's summary reader.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace hoop {

inline constexpr std::size_t kDstHeaderSize = 512;
inline constexpr std::size_t kDstRecordSize = 3;

// Files of this size or less hold no record the readers decode.
inline constexpr std::size_t kDstMinimumSize = 523;

// Control-byte classes (the whole third byte compared as a number, never as single bits).
inline constexpr std::uint8_t kDstLastBlockStarter = 39; // <= 39: a stitch that may start a block
inline constexpr std::uint8_t kDstSequinSwitch = 67; // 0x43: sequin mode on/off
inline constexpr std::uint8_t kDstBlockEnd = 131; // >= 0x83: jump, colour change, end
inline constexpr std::uint8_t kDstColorChange = 195; // 0xC3

struct DstStep {
    int dx = 0;
    int dy = 0; // up, as in the file
};

namespace detail {

struct StepTables {
    std::array<std::int8_t, 256> dx[3] {};
    std::array<std::int8_t, 256> dy[3] {};
};

constexpr StepTables makeStepTables()
{
    // Bit 0 .. bit 7 of each byte: the step a set bit adds and its axis (0 = x, 1 = y).
    struct Bit {
        int value;
        int axis;
    };
    constexpr Bit b0[8] = {{+1, 0}, {-1, 0}, {+9, 0}, {-9, 0}, {-9, 1}, {+9, 1}, {-1, 1}, {+1, 1}};
    constexpr Bit b1[8] = {
        {+3, 0}, {-3, 0}, {+27, 0}, {-27, 0}, {-27, 1}, {+27, 1}, {-3, 1}, {+3, 1}};
    constexpr Bit b2[8] = {{0, 0}, {0, 0}, {+81, 0}, {-81, 0}, {-81, 1}, {+81, 1}, {0, 0}, {0, 0}};
    StepTables t {};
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

// Records the design model decodes from a file of `size` bytes: (size - 519) div 3, so the
// last three whole records (normally the end record and two before it) are left out.
inline std::size_t dstModelRecordCount(std::size_t size)
{
    return size < kDstMinimumSize ? 0 : (size - 519) / kDstRecordSize;
}

} // namespace hoop
