/*
 * Builds the bytes of small EMB-like files in memory, so that tests can choose the values or
 * damage one on purpose. Separate functions make the design information, summary and preview
 * streams, patching little-endian values into zero-filled buffers; makeEmbFile joins them through
 * makeCompoundFile, and writeFile puts the result on disk. A test that needs an altered or absent
 * stream calls makeCompoundFile directly.
 */
#include "EmbBuilder.h"

#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <zlib.h>

#include <cstring>
#include <fstream>

namespace hoop::test {

namespace {

// Writes v low byte first and grows the buffer with zeros when it ends too early, so passing
// b.size() as the position appends.
void put32(Bytes& b, std::size_t at, std::uint32_t v)
{
    if (b.size() < at + 4) {
        b.resize(at + 4);
    }
    for (int i = 0; i < 4; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

void putDouble(Bytes& b, std::size_t at, double v)
{
    std::uint64_t raw = 0;
    std::memcpy(&raw, &v, sizeof raw);
    put32(b, at, static_cast<std::uint32_t>(raw));
    put32(b, at + 4, static_cast<std::uint32_t>(raw >> 32));
}

} // namespace

// The order of calls matters: a child is closed before the next one starts, and closing the root
// completes the compound file in the sink. The bytes belong to the sink, so they are copied before
// it is released.
Bytes makeCompoundFile(const std::vector<NamedStream>& streams)
{
    gsf_init();
    GsfOutput* sink = gsf_output_memory_new();
    GsfOutfile* root = gsf_outfile_msole_new(sink);
    for (const auto& [name, data] : streams) {
        GsfOutput* child = gsf_outfile_new_child(root, name.c_str(), FALSE);
        gsf_output_write(child, data.size(), data.data());
        gsf_output_close(child);
        g_object_unref(child);
    }
    gsf_output_close(GSF_OUTPUT(root));
    g_object_unref(root);
    const guint8* bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(sink));
    Bytes out(bytes, bytes + gsf_output_size(sink));
    g_object_unref(sink);
    return out;
}

Bytes makeDesignInfoStream(
    int colors, int stitches, int widthTenths, int heightTenths, std::uint8_t byte52)
{
    // The base shifts the fields but not byte 52 itself. With the default 32 it is 16, so the
    // colours land at 324, the stitches at 348, the height at 444 and the width at 456.
    const std::size_t base = byte52 == 30 ? 0 : 16;
    Bytes b(base + 448 + 64, 0);
    b[52] = byte52;
    b[base + 308] = static_cast<std::uint8_t>(colors);
    b[base + 309] = static_cast<std::uint8_t>(colors >> 8);
    put32(b, base + 332, static_cast<std::uint32_t>(stitches));
    putDouble(b, base + 428, heightTenths * 18.0);
    putDouble(b, base + 440, widthTenths * 18.0);
    return b;
}

Bytes makeSummaryStream(const std::vector<std::string>& texts)
{
    Bytes b(192, 0);
    for (const std::string& text : texts) {
        put32(b, b.size(), 0x1F); // a property id that is not a type code
        put32(b, b.size(), 30);
        // The length counts the zero byte but not the padding: "Star" is stored with length 5 and
        // takes 8 bytes.
        put32(b, b.size(), static_cast<std::uint32_t>(text.size() + 1));
        b.insert(b.end(), text.begin(), text.end());
        b.push_back(0);
        while (b.size() % 4 != 0) {
            b.push_back(0);
        }
    }
    b.resize(b.size() + 16, 0);
    return b;
}

Bytes makeIconStream(const Bytes& bitmap, std::uint32_t declaredSize)
{
    // compressBound gives the worst case; compress then sets packedSize to the real length, and
    // the second resize trims the rest.
    uLongf packedSize = compressBound(static_cast<uLong>(bitmap.size()));
    Bytes b(4 + packedSize);
    compress(b.data() + 4, &packedSize, bitmap.data(), static_cast<uLong>(bitmap.size()));
    b.resize(4 + packedSize);
    put32(b, 0, declaredSize);
    return b;
}

Bytes makeIconStream(const Bytes& bitmap)
{
    return makeIconStream(bitmap, static_cast<std::uint32_t>(bitmap.size()));
}

Bytes makeBmp(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b)
{
    // Rows are padded to a multiple of 4 bytes: a width of 10 takes 30 bytes of pixels and 2 of
    // padding.
    const std::size_t row = (static_cast<std::size_t>(w) * 3 + 3) / 4 * 4;
    const std::size_t pixels = row * static_cast<std::size_t>(h);
    Bytes bmp(54 + pixels, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(bmp, 2, static_cast<std::uint32_t>(bmp.size()));
    put32(bmp, 10, 54);
    put32(bmp, 14, 40);
    put32(bmp, 18, static_cast<std::uint32_t>(w));
    put32(bmp, 22, static_cast<std::uint32_t>(h));
    bmp[26] = 1;
    bmp[28] = 24;
    put32(bmp, 34, static_cast<std::uint32_t>(pixels));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::size_t at
                = 54 + row * static_cast<std::size_t>(y) + 3 * static_cast<std::size_t>(x);
            bmp[at] = b;
            bmp[at + 1] = g;
            bmp[at + 2] = r;
        }
    }
    return bmp;
}

Bytes makeEmbFile(int colors, int stitches, int widthTenths, int heightTenths,
    const std::vector<std::string>& texts, const Bytes& bitmap)
{
    std::vector<NamedStream> streams = {
        {"\x05WilcomDesignInformationDDD",
            makeDesignInfoStream(colors, stitches, widthTenths, heightTenths)},
        {"\x05SummaryInformation", makeSummaryStream(texts)},
    };
    // An empty bitmap leaves the stream out altogether, which is how a design without a picture is
    // made.
    if (!bitmap.empty()) {
        streams.push_back({"DESIGN_ICON", makeIconStream(bitmap)});
    }
    return makeCompoundFile(streams);
}

bool writeFile(const std::string& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(
        reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

} // namespace hoop::test
