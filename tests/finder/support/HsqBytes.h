// Colour-sequence (.hsq) files for tests: a header declaring `count` records, then one 80-byte
// record per colour given (the colour at offset 44 of its record).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hoop::test {

inline std::vector<std::uint8_t> hsqBytes(
    int count, const std::vector<std::uint32_t>& colors, const std::string& magic = "HSQ")
{
    std::vector<std::uint8_t> b(magic.begin(), magic.end());
    b.resize(7, 0);
    b[5] = static_cast<std::uint8_t>(count);
    b[6] = static_cast<std::uint8_t>(count >> 8);
    for (std::uint32_t c : colors) {
        std::vector<std::uint8_t> record(80, 0);
        record[0] = 7;
        const std::string chart = "Default";
        std::copy(chart.begin(), chart.end(), record.begin() + 1);
        for (int i = 0; i < 4; ++i) {
            record[44 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(c >> (8 * i));
        }
        b.insert(b.end(), record.begin(), record.end());
    }
    return b;
}

} // namespace hoop::test
