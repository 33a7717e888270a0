// A view of a colour-sequence (.hsq) file held in memory: the thread colours a user gave the
// colour indices of a DST design. Layout (little-endian): "HSQ", 2 unused bytes, a 16-bit
// record count, then one 80-byte record per colour index:
//   0  chart name   (length byte + up to 20 bytes)     44 colour (32-bit, red in the low byte)
//   21 colour number (length byte + up to 20 bytes)    48 thread name (length byte + up to 30)
// Texts are in the writer's ANSI code page. The view never reads past the bytes it was given.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace hoop {

struct HsqRecord
{
    std::string chartname; // raw bytes in the file's code page
    std::uint32_t color = 0;
    std::string threadname; // raw bytes in the file's code page
};

class HsqFile
{
public:
    static constexpr std::size_t kHeaderSize = 7;
    static constexpr std::size_t kRecordSize = 80;
    static constexpr std::size_t kChartNameField = 20;
    static constexpr std::size_t kNumberField = 20;
    static constexpr std::size_t kThreadNameField = 30;
    // Files are read whole up to this size and refused above it: 65,535 records take 5.2 MB.
    static constexpr std::uint64_t kMaxFileSize = 8ull * 1024 * 1024;

    explicit HsqFile(std::span<const std::uint8_t> bytes)
        : bytes_(bytes)
    { }

    // Longer than 11 bytes and starting with the letters "HSQ" (upper case).
    bool valid() const;

    // The record count the header declares (0 when not valid()).
    int count() const;

    // Whole records actually present after the header.
    int available() const;

    // Record i; requires 0 <= i < available(). A length byte larger than its field is
    // clamped to the field, so a text never runs into the next field.
    HsqRecord record(int i) const;

    // The colour of record i; requires 0 <= i < available().
    std::uint32_t color(int i) const;

private:
    std::span<const std::uint8_t> bytes_;
};

} // namespace hoop
