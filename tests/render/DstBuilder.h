// Builds DST files in memory for tests and benchmarks: stitches, jumps, colour changes and
// sequin switches at positions in DST units (0.1 mm), y pointing up as in the file.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hoop::testing {

class DstBuilder
{
public:
    static constexpr std::uint8_t kStitch = 0x03;
    static constexpr std::uint8_t kJump = 0x83;
    static constexpr std::uint8_t kColorChange = 0xC3;
    static constexpr std::uint8_t kSequinSwitch = 0x43;
    static constexpr std::uint8_t kEnd = 0xF3;

    DstBuilder()
        : bytes_(512, ' ')
    { }

    // One record moving to (x, y); the step must stay within 121 units on each axis.
    DstBuilder& to(int x, int y, std::uint8_t control)
    {
        record(x - x_, y - y_, control);
        x_ = x;
        y_ = y;
        return *this;
    }
    DstBuilder& stitch(int x, int y) { return to(x, y, kStitch); }
    DstBuilder& jump(int x, int y) { return to(x, y, kJump); }
    // Jumps to (x, y) in as many records as it takes.
    DstBuilder& jumpTo(int x, int y)
    {
        while (x != x_ || y != y_) {
            jump(x_ + std::clamp(x - x_, -121, 121), y_ + std::clamp(y - y_, -121, 121));
        }
        return *this;
    }
    DstBuilder& colorChange() { return to(x_, y_, kColorChange); }
    DstBuilder& sequinSwitch() { return to(x_, y_, kSequinSwitch); }

    // The file: the records, then the two padding records and the end record that the
    // design model leaves out.
    std::string bytes() const
    {
        DstBuilder copy = *this;
        copy.record(0, 0, kJump).record(0, 0, kJump).record(0, 0, kEnd);
        return std::string(copy.bytes_.begin(), copy.bytes_.end());
    }

    void write(const std::string& path) const { std::ofstream(path, std::ios::binary) << bytes(); }

private:
    DstBuilder& record(int dx, int dy, std::uint8_t control)
    {
        if (std::abs(dx) > 121 || std::abs(dy) > 121) {
            throw std::invalid_argument("DST step beyond 121 units");
        }
        std::uint8_t b[3] = {0, 0, control};
        // Balanced-ternary digits: 1, 3, 9, 27, 81 -> (byte, bit for +, bit for -).
        static constexpr int kX[5][3] = {{0, 0, 1}, {1, 0, 1}, {0, 2, 3}, {1, 2, 3}, {2, 2, 3}};
        static constexpr int kY[5][3] = {{0, 7, 6}, {1, 7, 6}, {0, 5, 4}, {1, 5, 4}, {2, 5, 4}};
        encode(dx, kX, b);
        encode(dy, kY, b);
        bytes_.push_back(static_cast<char>(b[0]));
        bytes_.push_back(static_cast<char>(b[1]));
        bytes_.push_back(static_cast<char>(b[2]));
        return *this;
    }

    static void encode(int v, const int (&map)[5][3], std::uint8_t (&b)[3])
    {
        for (int digit = 0; digit < 5; ++digit) {
            int r = ((v % 3) + 3) % 3; // 0, 1, 2
            if (r == 2) {
                r = -1;
            }
            v = (v - r) / 3;
            if (r != 0) {
                b[map[digit][0]] |= static_cast<std::uint8_t>(1u << map[digit][r > 0 ? 1 : 2]);
            }
        }
    }

    std::vector<char> bytes_;
    int x_ = 0;
    int y_ = 0;
};

} // namespace hoop::testing
