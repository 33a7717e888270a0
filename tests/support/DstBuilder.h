// Writes small Tajima DST files in memory for tests and benchmarks: a 512-byte header, then
// one 3-byte record per call, in file units (0.1 mm, y pointing up as in the file).
#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hoop::testing {

class DstBuilder
{
public:
    static constexpr std::uint8_t kStitch = 0x03;
    static constexpr std::uint8_t kSequinSwitch = 0x43;
    static constexpr std::uint8_t kJump = 0x83;
    static constexpr std::uint8_t kColorChange = 0xC3;
    static constexpr std::uint8_t kEnd = 0xF3;

    DstBuilder()
        : bytes_(512, ' ')
    { }

    // One record moving by (dx, dy), each in -121 .. 121, with control byte `control`
    // (its movement bits 2-5 are filled in from dy and dx).
    DstBuilder& record(int dx, int dy, std::uint8_t control)
    {
        if (dx < -121 || dx > 121 || dy < -121 || dy > 121) {
            throw std::out_of_range("a DST record moves at most 121 units per axis");
        }
        std::uint8_t b[3] = {0, 0, static_cast<std::uint8_t>(control & 0xC3)};
        // Balanced ternary digits 1, 3, 9, 27, 81 of each axis and the bits that carry them.
        struct Digit
        {
            int byte;
            int plusX, minusX, plusY, minusY;
        };
        const Digit digits[5]
            = {{0, 0, 1, 7, 6}, {1, 0, 1, 7, 6}, {0, 2, 3, 5, 4}, {1, 2, 3, 5, 4}, {2, 2, 3, 5, 4}};
        int x = dx;
        int y = dy;
        for (const Digit& d : digits) {
            const int rx = ((x % 3) + 3) % 3;
            const int ry = ((y % 3) + 3) % 3;
            if (rx == 1) {
                b[d.byte] |= static_cast<std::uint8_t>(1 << d.plusX);
                x -= 1;
            } else if (rx == 2) {
                b[d.byte] |= static_cast<std::uint8_t>(1 << d.minusX);
                x += 1;
            }
            if (ry == 1) {
                b[d.byte] |= static_cast<std::uint8_t>(1 << d.plusY);
                y -= 1;
            } else if (ry == 2) {
                b[d.byte] |= static_cast<std::uint8_t>(1 << d.minusY);
                y += 1;
            }
            x /= 3;
            y /= 3;
        }
        bytes_.insert(bytes_.end(), b, b + 3);
        return *this;
    }

    DstBuilder& stitch(int dx, int dy) { return record(dx, dy, kStitch); }
    DstBuilder& jump(int dx, int dy) { return record(dx, dy, kJump); }
    DstBuilder& colorChange() { return record(0, 0, kColorChange); }
    DstBuilder& sequinSwitch() { return record(0, 0, kSequinSwitch); }

    // The file's bytes with three end records added: the reader leaves the last three
    // records of a file undecoded.
    std::vector<std::uint8_t> bytes() const
    {
        std::vector<std::uint8_t> out = bytes_;
        for (int i = 0; i < 3; ++i) {
            out.insert(out.end(), {0, 0, kEnd});
        }
        return out;
    }

    void save(const std::string& path) const
    {
        const std::vector<std::uint8_t> out = bytes();
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(
            reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
        if (!file) {
            throw std::runtime_error("cannot write " + path);
        }
    }

private:
    std::vector<std::uint8_t> bytes_;
};

} // namespace hoop::testing
