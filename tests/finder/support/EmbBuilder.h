// Builds EMB-like compound files for tests and benchmarks: the three streams the finder reads,
// with chosen values, written through libgsf's compound-file writer.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hoop::test {

using Bytes = std::vector<std::uint8_t>;
using NamedStream = std::pair<std::string, Bytes>;

// A compound file holding `streams` at its root, in memory.
Bytes makeCompoundFile(const std::vector<NamedStream>& streams);

// A design information stream: byte 52 selects the base (30: 0, anything else: 16); sizes in
// tenths of a millimetre are stored as the doubles the format holds (18 per tenth).
Bytes makeDesignInfoStream(
    int colors, int stitches, int widthTenths, int heightTenths, std::uint8_t byte52 = 32);

// A summary stream whose ANSI texts (type 30, length with the zero byte, text, padding to a
// word) follow one another from offset 192, each preceded by one filler word.
Bytes makeSummaryStream(const std::vector<std::string>& texts);

// A preview stream: the declared size, then the zlib stream of `bitmap`.
Bytes makeIconStream(const Bytes& bitmap, std::uint32_t declaredSize);
Bytes makeIconStream(const Bytes& bitmap);

// A bottom-up 24-bit BMP file of w x h pixels of one colour.
Bytes makeBmp(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b);

// A whole EMB file with all three streams.
Bytes makeEmbFile(int colors, int stitches, int widthTenths, int heightTenths,
    const std::vector<std::string>& texts, const Bytes& bitmap);

bool writeFile(const std::string& path, const Bytes& bytes);

} // namespace hoop::test
