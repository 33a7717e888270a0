// Builds DST files for tests: a 512-byte header, then records made from moves in DST units
// and control bytes. Header-only so any test folder can use it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace hoop::test {

class DstBuilder {
public:
    DstBuilder() : bytes_(512, ' ') {}

    // One record moving (dx, dy) (each -121 .. 121, y up) with control byte b2; b2's movement
    // bits are added from dx/dy, so pass the class bits only (0x03, 0x83, 0xC3, 0xF3, 0x43 ...).
    DstBuilder& record(int dx, int dy, std::uint8_t b2)
    {
        std::uint8_t b[3] = {0, 0, b2};
        encode(dx, b, true);
        encode(dy, b, false);
        bytes_.insert(bytes_.end(), b, b + 3);
        return *this;
    }
    DstBuilder& stitch(int dx, int dy) { return record(dx, dy, 0x03); }
    DstBuilder& jump(int dx, int dy) { return record(dx, dy, 0x83); }
    DstBuilder& colorChange() { return record(0, 0, 0xC3); }
    DstBuilder& sequinSwitch() { return record(0, 0, 0x43); }
    DstBuilder& end() { return record(0, 0, 0xF3); }

    // The three records the model's reader leaves out (it decodes (size - 519) div 3 records).
    DstBuilder& tail() { return end().end().end(); }

    DstBuilder& raw(std::vector<std::uint8_t> extra)
    {
        bytes_.insert(bytes_.end(), extra.begin(), extra.end());
        return *this;
    }

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

    void write(const std::string& path) const
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes_.data()), static_cast<std::streamsize>(bytes_.size()));
    }

private:
    // Balanced ternary over the weights 81, 27, 9, 3, 1 spread over the three bytes.
    static void encode(int v, std::uint8_t* b, bool x)
    {
        struct Weight {
            int value;
            int byte;
            int plusBit;
            int minusBit;
        };
        const Weight xw[] = {{81, 2, 2, 3}, {27, 1, 2, 3}, {9, 0, 2, 3}, {3, 1, 0, 1}, {1, 0, 0, 1}};
        const Weight yw[] = {{81, 2, 5, 4}, {27, 1, 5, 4}, {9, 0, 5, 4}, {3, 1, 7, 6}, {1, 0, 7, 6}};
        const Weight* w = x ? xw : yw;
        for (int i = 0; i < 5; ++i) {
            int digit = 0;
            if (v > w[i].value / 2) {
                digit = 1;
            } else if (v < -(w[i].value / 2)) {
                digit = -1;
            }
            if (digit != 0) {
                b[w[i].byte] |= static_cast<std::uint8_t>(1 << (digit > 0 ? w[i].plusBit : w[i].minusBit));
                v -= digit * w[i].value;
            }
        }
    }

    std::vector<std::uint8_t> bytes_;
};

} // namespace hoop::test
