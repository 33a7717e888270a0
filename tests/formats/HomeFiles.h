// Builds small files of the home machines' formats (PEC, PES, JEF, SEW, JPX, XXX) and their
// stitch encodings after their documented layouts, for tests and benchmarks: each builder takes
// the stitch bytes and what a test varies, and fills the rest as real writers do. Header-only.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace hoop::test {

using Bytes = std::vector<std::uint8_t>;

namespace home {

inline void put16(Bytes& b, std::uint32_t v)
{
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(Bytes& b, std::uint32_t v)
{
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}
inline void set32(Bytes& b, std::size_t at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}
inline void putString(Bytes& b, const std::string& s)
{
    b.insert(b.end(), s.begin(), s.end());
}

} // namespace home

inline Bytes operator+(Bytes a, const Bytes& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// PEC stitch list coordinates: 7 bits, or 12 bits with the trim (0x20) or jump (0x10) flag.
inline Bytes shortStep(int v)
{
    return {static_cast<std::uint8_t>(v & 0x7F)};
}
inline Bytes longStep(int v, std::uint8_t flags = 0)
{
    const auto raw = static_cast<std::uint32_t>(v) & 0xFFF;
    return {static_cast<std::uint8_t>(0x80 | flags | (raw >> 8)), static_cast<std::uint8_t>(raw)};
}
inline const Bytes kPecColorChange = {0xFE, 0xB0, 0x02};
inline const Bytes kPecEnd = {0xFF, 0x00};

// A PEC section: the 512-byte header with `colors` (palette indices), the 16-byte stitch block
// header whose thumbnail offset is `blockLength` (the true one when negative), the stitches.
inline Bytes pecSection(const Bytes& colors, const Bytes& stitches, std::int64_t blockLength = -1)
{
    Bytes b(512, 0x20);
    const std::string label = "LA:test            \r";
    std::copy(label.begin(), label.end(), b.begin());
    b[48] = colors.empty() ? 0xFF : static_cast<std::uint8_t>(colors.size() - 1);
    std::copy(colors.begin(), colors.end(), b.begin() + 49);
    const auto length = static_cast<std::uint32_t>(
        blockLength < 0 ? static_cast<std::int64_t>(16 + stitches.size()) : blockLength);
    b.insert(b.end(),
        {0x00, 0x00, static_cast<std::uint8_t>(length), static_cast<std::uint8_t>(length >> 8),
            static_cast<std::uint8_t>(length >> 16), 0x31, 0xFF, 0xF0});
    b.insert(b.end(), {0, 0, 0, 0, 0xE0, 0x01, 0xB0, 0x01});
    return b + stitches;
}

inline Bytes pecFile(const Bytes& colors, const Bytes& stitches, std::int64_t blockLength = -1)
{
    Bytes b;
    home::putString(b, "#PEC0001");
    return b + pecSection(colors, stitches, blockLength);
}

struct PesThread
{
    std::string code;
    std::uint32_t rgb;
    std::string name;
    std::string brand;
};

inline void putPesString(Bytes& b, const std::string& s)
{
    b.push_back(static_cast<std::uint8_t>(s.size()));
    home::putString(b, s);
}

// A PES file of `version` ("0001", "0050", "0060", "0090"): its header (with a thread table from
// version 5 on), a few bytes standing for the design objects, then the PEC section.
inline Bytes pesFile(const std::string& version, const std::vector<PesThread>& threads,
    const Bytes& pec, std::uint16_t fills = 0)
{
    Bytes b;
    home::putString(b, "#PES" + version);
    home::put32(b, 0); // PEC offset, set below
    if (version == "0001") {
        home::put16(b, 1);
        home::put16(b, 0);
        home::put16(b, 1);
    } else {
        home::put16(b, 1);
        home::putString(b, "01");
        for (const char* s : {"Name", "", "", "", ""}) {
            putPesString(b, s);
        }
        if (version == "0090") {
            b.resize(b.size() + 14);
            putPesString(b, "Hoop 9");
            b.resize(b.size() + 30);
            putPesString(b, "image.bmp");
            b.resize(b.size() + 34);
        } else {
            b.resize(b.size() + (version == "0060" ? 36 : 24));
            putPesString(b, "image.bmp");
            b.resize(b.size() + 24);
        }
        home::put16(b, fills);
        home::put16(b, 0);
        home::put16(b, 0);
        home::put16(b, static_cast<std::uint32_t>(threads.size()));
        for (const PesThread& t : threads) {
            putPesString(b, t.code);
            b.insert(b.end(),
                {static_cast<std::uint8_t>(t.rgb >> 16), static_cast<std::uint8_t>(t.rgb >> 8),
                    static_cast<std::uint8_t>(t.rgb), 0, 0x0A, 0, 0, 0});
            putPesString(b, t.name);
            putPesString(b, t.brand);
            putPesString(b, "");
        }
    }
    home::put32(b, 0); // the design objects' place
    home::set32(b, 8, static_cast<std::uint32_t>(b.size()));
    return b + pec;
}

// A JEF file: 116-byte header, colour and thread type lists, `steps`.
inline Bytes jefFile(const std::vector<std::uint32_t>& colors, const Bytes& steps)
{
    Bytes b(116, 0);
    home::set32(b, 0, static_cast<std::uint32_t>(116 + 8 * colors.size()));
    home::set32(b, 24, static_cast<std::uint32_t>(colors.size()));
    for (const std::uint32_t c : colors) {
        home::put32(b, c);
    }
    for (std::size_t i = 0; i < colors.size(); ++i) {
        home::put32(b, 0x0D);
    }
    return b + steps;
}

inline Bytes sewFile(const std::vector<std::uint16_t>& colors, const Bytes& steps)
{
    Bytes b;
    home::put16(b, static_cast<std::uint32_t>(colors.size()));
    for (const std::uint16_t c : colors) {
        home::put16(b, c);
    }
    b.resize(0x1D78, 0);
    return b + steps;
}

// A JPX file: its header, a picture's place, then `steps`.
inline Bytes jpxFile(const Bytes& steps)
{
    Bytes b(0x40 + 64, 0);
    home::set32(b, 0, static_cast<std::uint32_t>(b.size()));
    home::set32(b, 0x20, 1);
    home::set32(b, 0x3C, 5);
    return b + steps;
}

inline Bytes xxxFile(const Bytes& records, const std::vector<std::uint32_t>& colors)
{
    Bytes b(0x100, 0);
    b[0x27] = static_cast<std::uint8_t>(colors.size());
    b = b + records;
    b.insert(b.end(), {0, 0});
    for (const std::uint32_t c : colors) {
        b.insert(b.end(),
            {0, static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                static_cast<std::uint8_t>(c)});
    }
    return b;
}

// Escaped two-byte steps (EXP, JEF, SEW): y given pointing down, written pointing up.
inline Bytes step(int dx, int dy)
{
    return {static_cast<std::uint8_t>(dx), static_cast<std::uint8_t>(-dy)};
}
inline Bytes command(std::uint8_t code, int dx = 0, int dy = 0)
{
    return Bytes{0x80, code} + step(dx, dy);
}

} // namespace hoop::test
