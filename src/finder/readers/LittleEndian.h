// Little-endian values picked from a byte buffer at a fixed offset. A value that does not lie
// wholly inside the buffer reads as zero, so a short stream gives zero fields, never a read
// past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

namespace hoop {

// The unsigned value of `width` bytes (1 to 8) at `offset`; 0 when they are not all there.
inline std::uint64_t readLittleEndian(
    std::span<const std::uint8_t> bytes, std::size_t offset, std::size_t width)
{
    if (offset > bytes.size() || bytes.size() - offset < width) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = width; i-- > 0;) {
        value = value << 8 | bytes[offset + i];
    }
    return value;
}

inline std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint16_t>(readLittleEndian(bytes, offset, 2));
}

inline std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::uint32_t>(readLittleEndian(bytes, offset, 4));
}

inline std::int32_t readI32(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    return static_cast<std::int32_t>(readU32(bytes, offset));
}

// An IEEE 754 double; 0.0 when the eight bytes are not all there.
inline double readF64(std::span<const std::uint8_t> bytes, std::size_t offset)
{
    const std::uint64_t raw = readLittleEndian(bytes, offset, 8);
    double value = 0;
    std::memcpy(&value, &raw, sizeof value);
    return value;
}

} // namespace hoop
