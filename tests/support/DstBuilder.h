// Builds Tajima DST files for tests and benchmarks: a 512-byte header, then one 3-byte record
// per call, moves in file units (0.1 mm, y pointing up as in the file). Header-only.
//
// bytes() and write() give the records exactly as recorded; file() and save() add the three
// end records that the design model's reader leaves undecoded, so every recorded record counts.
#pragma once

#include <cstdint>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace hoop::test {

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

    // One record moving (dx, dy), each -121 .. 121, with control byte b2; the movement bits for
    // dx and dy are added to b2, so pass the class bits only (0x03, 0x83, 0xC3, 0xF3, 0x43 ...).
    DstBuilder& record(int dx, int dy, std::uint8_t b2)
    {
        if (dx < -121 || dx > 121 || dy < -121 || dy > 121) {
            throw std::out_of_range("a DST record moves at most 121 units per axis");
        }
        std::uint8_t b[3] = {0, 0, b2};
        encode(dx, b, true);
        encode(dy, b, false);
        // One byte at a time: GCC 12 at -O3 takes a range insert at the end of the fresh
        // 512-byte header for a write past it (a false -Warray-bounds).
        for (const std::uint8_t byte : b) {
            bytes_.push_back(byte);
        }
        return *this;
    }
    DstBuilder& stitch(int dx, int dy) { return record(dx, dy, kStitch); }
    DstBuilder& jump(int dx, int dy) { return record(dx, dy, kJump); }
    DstBuilder& colorChange() { return record(0, 0, kColorChange); }
    DstBuilder& sequinSwitch() { return record(0, 0, kSequinSwitch); }
    DstBuilder& end() { return record(0, 0, kEnd); }

    // The three records the model's reader leaves out (it decodes (size - 519) div 3 records).
    DstBuilder& tail() { return end().end().end(); }

    DstBuilder& raw(const std::vector<std::uint8_t>& extra)
    {
        bytes_.insert(bytes_.end(), extra.begin(), extra.end());
        return *this;
    }

    // The records as recorded.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    // The records followed by three end records.
    std::vector<std::uint8_t> file() const
    {
        std::vector<std::uint8_t> out = bytes_;
        for (int i = 0; i < 3; ++i) {
            out.insert(out.end(), {0, 0, kEnd});
        }
        return out;
    }

    void write(const std::string& path) const { writeBytes(path, bytes_); }
    void save(const std::string& path) const { writeBytes(path, file()); }

private:
    static void writeBytes(const std::string& path, const std::vector<std::uint8_t>& data)
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(
            reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + path);
        }
    }

    // Balanced ternary over the weights 81, 27, 9, 3, 1 spread over the three bytes.
    static void encode(int v, std::uint8_t* b, bool x)
    {
        struct Weight
        {
            int value;
            int byte;
            int plusBit;
            int minusBit;
        };
        static constexpr Weight xw[]
            = {{81, 2, 2, 3}, {27, 1, 2, 3}, {9, 0, 2, 3}, {3, 1, 0, 1}, {1, 0, 0, 1}};
        static constexpr Weight yw[]
            = {{81, 2, 5, 4}, {27, 1, 5, 4}, {9, 0, 5, 4}, {3, 1, 7, 6}, {1, 0, 7, 6}};
        const Weight* w = x ? xw : yw;
        for (int i = 0; i < 5; ++i) {
            int digit = 0;
            if (v > w[i].value / 2) {
                digit = 1;
            } else if (v < -(w[i].value / 2)) {
                digit = -1;
            }
            if (digit != 0) {
                b[w[i].byte]
                    |= static_cast<std::uint8_t>(1 << (digit > 0 ? w[i].plusBit : w[i].minusBit));
                v -= digit * w[i].value;
            }
        }
    }

    std::vector<std::uint8_t> bytes_;
};

} // namespace hoop::test
