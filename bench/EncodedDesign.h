// One generated design written in every stitch format the tests' builders can write, for the
// benchmark of the readers: the same needle path in each, encoded as each format encodes it.
// The design is shaped like a large real one: runs of short stitches wandering within
// 600 x 400 mm, a trim and a two-record jump every 300 records, a colour change every 10,000.
// Moves are in 0.1 mm with y pointing up, as the machines see them; each format gets the
// records it has (DST has no trim, VP3 no jump: its jumps are stitches there). Header-only.
#pragma once

#include "formats/CommercialBuilders.h"
#include "formats/HomeFiles.h"
#include "formats/VikingPfaffFiles.h"
#include "model/StitchPattern.h"
#include "support/DstBuilder.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace hoop::bench {

using test::Bytes;

struct Move
{
    enum Kind : std::uint8_t { Stitch, Jump, Trim, Color, End };
    Kind kind;
    int dx; // -121 .. 121 (100 in generated designs); never 0 in a jump
    int dy;
};

// `records` moves, the last one the end.
inline std::vector<Move> generateDesign(int records, unsigned seed = 42)
{
    std::mt19937 rng(seed);
    std::uniform_int_distribution<int> step(-40, 40);
    std::uniform_int_distribution<int> far(20, 100);
    std::vector<Move> moves;
    moves.reserve(static_cast<std::size_t>(records));
    int x = 0;
    int y = 0;
    // A step that keeps the needle within +-limit.
    auto bounded
        = [](int at, int d, int limit) { return at + d > limit || at + d < -limit ? -d : d; };
    for (int i = 0; i < records - 1; ++i) {
        if (i % 10000 == 9999) {
            moves.push_back({Move::Color, 0, 0});
        } else if (i % 300 == 297) {
            moves.push_back({Move::Trim, 0, 0});
        } else if (i % 300 == 298 || i % 300 == 299) {
            const int dx = bounded(x, far(rng), 3000);
            const int dy = bounded(y, far(rng), 2000);
            x += dx;
            y += dy;
            moves.push_back({Move::Jump, dx, dy});
        } else {
            const int dx = bounded(x, step(rng), 3000);
            const int dy = bounded(y, step(rng), 2000);
            x += dx;
            y += dy;
            moves.push_back({Move::Stitch, dx, dy});
        }
    }
    moves.push_back({Move::End, 0, 0});
    return moves;
}

// The moves of a design read from a file (absolute positions, y down): trims, colour changes
// and the end as they are, a jump before any of them that moves, every other record a stitch.
inline std::vector<Move> movesOf(const StitchPattern& pattern)
{
    std::vector<Move> moves;
    std::int32_t x = 0;
    std::int32_t y = 0;
    for (const StitchRecord& r : pattern.records) {
        const int dx = r.x - x;
        const int dy = y - r.y;
        x = r.x;
        y = r.y;
        const bool moving = r.kind != StitchKind::Stitch && r.kind != StitchKind::Sequin;
        if (moving && (dx != 0 || dy != 0)) {
            moves.push_back({Move::Jump, dx, dy});
        }
        switch (r.kind) {
        case StitchKind::Jump:
            break;
        case StitchKind::Trim:
            moves.push_back({Move::Trim, 0, 0});
            break;
        case StitchKind::Color:
            moves.push_back({Move::Color, 0, 0});
            break;
        case StitchKind::End:
            moves.push_back({Move::End, 0, 0});
            break;
        default:
            moves.push_back({Move::Stitch, dx, dy});
            break;
        }
    }
    return moves;
}

inline int colorChanges(const std::vector<Move>& moves)
{
    int n = 0;
    for (const Move& m : moves) {
        n += m.kind == Move::Color ? 1 : 0;
    }
    return n;
}

inline void append(Bytes& out, std::initializer_list<int> values)
{
    for (const int v : values) {
        out.push_back(static_cast<std::uint8_t>(v));
    }
}

inline test::DstBuilder dstRecords(const std::vector<Move>& moves)
{
    test::DstBuilder d;
    for (const Move& m : moves) {
        switch (m.kind) {
        case Move::Stitch:
            d.stitch(m.dx, m.dy);
            break;
        case Move::Jump:
            d.jump(m.dx, m.dy);
            break;
        case Move::Trim:
            break; // DST trims by jumping: the jumps follow
        case Move::Color:
            d.colorChange();
            break;
        case Move::End:
            d.end();
            break;
        }
    }
    return d;
}

inline Bytes dstFile(const std::vector<Move>& moves)
{
    return dstRecords(moves).tail().bytes();
}

// Tajima TAP and Barudan EXY: DST records, without a header or behind 256 bytes.
inline Bytes tapFile(const std::vector<Move>& moves)
{
    return test::FileBuilder().dst(dstRecords(moves)).data();
}
inline Bytes exyFile(const std::vector<Move>& moves)
{
    return test::FileBuilder().padTo(0x100, 0).dst(dstRecords(moves)).data();
}

// Escaped two-byte steps: Melco's codes (EXP) or Janome's (JEF, SEW).
inline Bytes escapedSteps(const std::vector<Move>& moves, bool janome)
{
    Bytes b;
    b.reserve(moves.size() * 2 + moves.size() / 50);
    for (const Move& m : moves) {
        switch (m.kind) {
        case Move::Stitch:
            append(b, {m.dx, m.dy});
            break;
        case Move::Jump:
            append(b, {0x80, 0x02, m.dx, m.dy});
            break;
        case Move::Trim:
            append(b, {0x80, janome ? 0x02 : 0x80, 0, 0});
            break;
        case Move::Color:
            append(b, {0x80, 0x01, 0, 0});
            break;
        case Move::End:
            if (janome) {
                append(b, {0x80, 0x10});
            }
            break;
        }
    }
    return b;
}

inline Bytes expFile(const std::vector<Move>& moves)
{
    return escapedSteps(moves, false);
}

// Janome palette indices 1 .. 78, one a colour section.
template <typename T> std::vector<T> janomeColors(const std::vector<Move>& moves)
{
    std::vector<T> colors;
    for (int k = 0; k <= colorChanges(moves); ++k) {
        colors.push_back(static_cast<T>(1 + k % 78));
    }
    return colors;
}

inline Bytes jefFile(const std::vector<Move>& moves)
{
    return test::jefFile(janomeColors<std::uint32_t>(moves), escapedSteps(moves, true));
}
inline Bytes sewFile(const std::vector<Move>& moves)
{
    return test::sewFile(janomeColors<std::uint16_t>(moves), escapedSteps(moves, true));
}

// The PEC stitch list (y pointing down): 7-bit steps, 12-bit jumps, a trim as a 12-bit step of
// nothing with the trim flag.
inline Bytes pecStitches(const std::vector<Move>& moves)
{
    auto putLong = [](Bytes& b, int v, std::uint8_t flags) {
        const auto raw = static_cast<std::uint32_t>(v) & 0xFFF;
        append(b, {static_cast<int>(0x80 | flags | (raw >> 8)), static_cast<int>(raw & 0xFF)});
    };
    Bytes b;
    b.reserve(moves.size() * 2 + moves.size() / 50);
    for (const Move& m : moves) {
        switch (m.kind) {
        case Move::Stitch:
            if (m.dx < -64 || m.dx > 63 || m.dy < -63 || m.dy > 64) {
                putLong(b, m.dx, 0);
                putLong(b, -m.dy, 0);
            } else {
                append(b, {m.dx & 0x7F, -m.dy & 0x7F});
            }
            break;
        case Move::Jump:
            putLong(b, m.dx, 0x10);
            putLong(b, -m.dy, 0x10);
            break;
        case Move::Trim:
            putLong(b, 0, 0x20);
            putLong(b, 0, 0x20);
            break;
        case Move::Color:
            b.insert(b.end(), test::kPecColorChange.begin(), test::kPecColorChange.end());
            break;
        case Move::End:
            b.insert(b.end(), test::kPecEnd.begin(), test::kPecEnd.end());
            break;
        }
    }
    return b;
}

inline Bytes pecColors(const std::vector<Move>& moves)
{
    Bytes colors;
    for (int k = 0; k <= colorChanges(moves); ++k) {
        colors.push_back(static_cast<std::uint8_t>(1 + k % 64));
    }
    return colors;
}

inline Bytes pecFile(const std::vector<Move>& moves)
{
    return test::pecFile(pecColors(moves), pecStitches(moves));
}

// PES version 6 with a thread table of one thread a colour section.
inline Bytes pesFile(const std::vector<Move>& moves)
{
    std::vector<test::PesThread> threads;
    for (int k = 0; k <= colorChanges(moves); ++k) {
        threads.push_back({std::to_string(1000 + k), 0x102030u * static_cast<std::uint32_t>(k % 7),
            "Thread " + std::to_string(k), "Madeira Rayon"});
    }
    return test::pesFile("0060", threads, test::pecSection(pecColors(moves), pecStitches(moves)));
}

inline Bytes xxxFile(const std::vector<Move>& moves)
{
    Bytes b;
    b.reserve(moves.size() * 2 + moves.size() / 50);
    for (const Move& m : moves) {
        switch (m.kind) {
        case Move::Stitch:
            append(b, {m.dx, m.dy});
            break;
        case Move::Jump:
            append(b, {0x7F, 0x01, m.dx, m.dy});
            break;
        case Move::Trim:
            append(b, {0x7F, 0x03, 0, 0});
            break;
        case Move::Color:
            append(b, {0x7F, 0x08, 0, 0});
            break;
        case Move::End:
            append(b, {0x7F, 0x7F, 0x02, 0x14});
            break;
        }
    }
    std::vector<std::uint32_t> colors;
    for (int k = 0; k <= colorChanges(moves); ++k) {
        colors.push_back(0x10203u * static_cast<std::uint32_t>(k % 80));
    }
    return test::xxxFile(b, colors);
}

// VP3: a colour block a colour section, starting where the needle is (micrometres, y up);
// stitches are steps of 0.1 mm with y down, and jumps are stitches.
inline Bytes vp3File(const std::vector<Move>& moves)
{
    test::Vp3Design design{0, 0, {}};
    int x = 0;
    int y = 0;
    auto newBlock = [&](int k) {
        design.blocks.push_back({x * 100, y * 100, {0x102030u * static_cast<std::uint32_t>(k % 7)},
            std::to_string(1000 + k), "Thread " + std::to_string(k), "Robison-Anton", {}});
        design.blocks.back().stitches.reserve(2 * 10000 + 64);
    };
    newBlock(0);
    for (const Move& m : moves) {
        Bytes& s = design.blocks.back().stitches;
        switch (m.kind) {
        case Move::Stitch:
        case Move::Jump:
            append(s, {m.dx, -m.dy});
            x += m.dx;
            y += m.dy;
            break;
        case Move::Trim:
            append(s, {0x80, 0x03});
            break;
        case Move::Color:
            newBlock(static_cast<int>(design.blocks.size()));
            break;
        case Move::End:
            break;
        }
    }
    return test::Vp3Writer::file({design});
}

// HUS and VIP share their packed sections (one byte a record each: command, x, y).
struct HusSections
{
    std::size_t count = 0;
    Bytes sections[3];
};

inline HusSections husSections(const std::vector<Move>& moves)
{
    static constexpr std::uint8_t kCommand[] = {0x80, 0x81, 0x88, 0x84, 0x90};
    Bytes commands;
    Bytes xs;
    Bytes ys;
    for (const Move& m : moves) {
        commands.push_back(kCommand[m.kind]);
        xs.push_back(static_cast<std::uint8_t>(m.dx));
        ys.push_back(static_cast<std::uint8_t>(m.dy));
    }
    return {moves.size(),
        {test::HusEncoder::pack(commands), test::HusEncoder::pack(xs), test::HusEncoder::pack(ys)}};
}

inline Bytes husFile(const std::vector<Move>& moves, const HusSections& packed)
{
    Bytes colors;
    for (int k = 0; k <= colorChanges(moves); ++k) {
        colors.push_back(static_cast<std::uint8_t>(k % 29));
    }
    return test::husFileWithSections(packed.count, colors, packed.sections);
}

inline Bytes vipFile(const std::vector<Move>& moves, const HusSections& packed)
{
    Bytes colors;
    for (int k = 0; k <= colorChanges(moves); ++k) {
        append(colors, {k * 3, k * 5, k * 7, 0});
    }
    return test::husFileWithSections(packed.count, colors, packed.sections, true);
}

// SHV: each colour's length in 2-byte units; a jump is 80 01 and 16-bit steps (y down), then
// 80 02 back to stitches; 80 03 (the trim's place) does nothing.
inline Bytes shvFile(const std::vector<Move>& moves)
{
    Bytes b;
    std::vector<test::ShvColor> colors = {{0, 0}};
    for (const Move& m : moves) {
        std::uint32_t& units = colors.back().units;
        switch (m.kind) {
        case Move::Stitch:
            append(b, {m.dx, -m.dy});
            units += 1;
            break;
        case Move::Jump:
            test::putBe(b, 0x8001, 2);
            test::putBe(b, static_cast<std::uint16_t>(m.dx), 2);
            test::putBe(b, static_cast<std::uint16_t>(-m.dy), 2);
            test::putBe(b, 0x8002, 2);
            units += 4;
            break;
        case Move::Trim:
            append(b, {0x80, 0x03});
            units += 1;
            break;
        case Move::Color:
            colors.push_back({0, static_cast<std::uint8_t>(colors.size() % 13)});
            break;
        case Move::End:
            break;
        }
    }
    return test::shvFile(colors, b);
}

// PCS: absolute positions in 1/6 mm (y up), 16 RGB colours, at most 65,535 stitches.
inline Bytes pcsFile(const std::vector<Move>& moves)
{
    std::vector<std::uint32_t> colors;
    for (std::uint32_t k = 0; k < 16; ++k) {
        colors.push_back(0x0F0D0Bu * k);
    }
    std::vector<test::PcRecord> records;
    records.reserve(moves.size());
    int x = 0;
    int y = 0;
    int section = 0;
    for (const Move& m : moves) {
        x += m.dx;
        y += m.dy;
        const int px = x * 6 / 10;
        const int py = y * 6 / 10;
        if (m.kind == Move::Stitch) {
            records.push_back({px, py, 0});
        } else if (m.kind == Move::Jump) {
            records.push_back({px, py, 4});
        } else if (m.kind == Move::Color) {
            ++section;
            records.push_back({0, 0, 1, static_cast<std::uint8_t>(section % 16)});
        }
    }
    return test::pcFile(3, colors, records);
}

// Barudan records (U01, DSB, Barudan DAT): needle 1 chosen first, each colour the next needle.
inline test::FileBuilder& barudanRecords(test::FileBuilder& b, const std::vector<Move>& moves)
{
    int needle = 0;
    b.barudan(9);
    for (const Move& m : moves) {
        switch (m.kind) {
        case Move::Stitch:
            b.barudan(0, m.dx, m.dy);
            break;
        case Move::Jump:
            b.barudan(1, m.dx, m.dy);
            break;
        case Move::Trim:
            b.barudan(6);
            break;
        case Move::Color:
            needle = (needle + 1) % 15;
            b.barudan(9 + needle);
            break;
        case Move::End:
            b.barudan(24);
            break;
        }
    }
    return b;
}

inline Bytes u01File(const std::vector<Move>& moves)
{
    test::FileBuilder b;
    b.fill(0x80, '0').padTo(0x100, 0);
    return barudanRecords(b, moves).data();
}
inline Bytes dsbFile(const std::vector<Move>& moves)
{
    test::FileBuilder b = test::dstHeader();
    return barudanRecords(b, moves).data();
}
inline Bytes barudanDatFile(const std::vector<Move>& moves)
{
    test::FileBuilder b;
    return barudanRecords(b, moves).data();
}

// ZSK records (DSZ, FXY): needles 3, 5, ... 25; 27 trims, 16 ends.
inline test::FileBuilder& zskRecords(test::FileBuilder& b, const std::vector<Move>& moves)
{
    int needle = 0;
    b.zsk(3);
    for (const Move& m : moves) {
        switch (m.kind) {
        case Move::Stitch:
            b.zsk(0, m.dx, m.dy);
            break;
        case Move::Jump:
            b.zsk(1, m.dx, m.dy);
            break;
        case Move::Trim:
            b.zsk(27);
            break;
        case Move::Color:
            needle = (needle + 1) % 12;
            b.zsk(3 + 2 * needle);
            break;
        case Move::End:
            b.zsk(16);
            break;
        }
    }
    return b;
}

inline Bytes dszFile(const std::vector<Move>& moves)
{
    test::FileBuilder b = test::dstHeader();
    return zskRecords(b, moves).data();
}
inline Bytes fxyFile(const std::vector<Move>& moves)
{
    test::FileBuilder b;
    b.padTo(0x100, 0);
    return zskRecords(b, moves).data();
}

inline Bytes toyota10oFile(const std::vector<Move>& moves)
{
    static constexpr int kCommand[] = {0x80, 0x90, 0x81, 0x85, 0x87};
    test::FileBuilder b;
    b.toyota10o(0x8A);
    for (const Move& m : moves) {
        b.toyota10o(kCommand[m.kind], m.dx, m.dy);
    }
    return b.data();
}

// Tajima TBF: a 0x600-byte header with one thread entry a colour section, then signed steps.
inline Bytes tbfFile(const std::vector<Move>& moves)
{
    static constexpr int kCommand[] = {0x80, 0x90, 0x86, 0x81, 0x8F};
    test::FileBuilder b;
    b.text("3.00").padTo(0x80, ' ').text("LA:bench            \r").padTo(0x20B, ' ').text("DA:");
    for (int k = 0; k <= std::min(colorChanges(moves), 190); ++k) {
        b.bytes({'E', k, 2 * k, 255 - k, ' '});
    }
    b.padTo(0x600, ' ');
    b.tbf(0x81);
    for (const Move& m : moves) {
        b.tbf(kCommand[m.kind], m.dx, m.dy);
    }
    return b.data();
}

} // namespace hoop::bench
