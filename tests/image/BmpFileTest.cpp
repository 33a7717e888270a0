// BMP decoding: every layout the EMB previews may come in, decoded to the same small picture,
// and damaged or hostile files refused before any pixel memory is taken.
#include "image/BmpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hoop {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF,
                        K = 0xFF000000;

void put(Bytes& b, std::size_t at, std::uint32_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}

struct Layout
{
    std::uint32_t headerSize = 40;
    std::int32_t width = 3;
    std::int32_t height = 2;
    int bpp = 8;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette = {}; // 0xRRGGBB
    std::vector<std::uint32_t> masks = {}; // written after a 40-byte header
};

// A whole BMP file: file header, info header, masks, palette, then `pixels`.
Bytes bmp(const Layout& l, const Bytes& pixels)
{
    const std::size_t entry = l.headerSize == 12 ? 3 : 4;
    const std::size_t offset = 14 + l.headerSize + 4 * l.masks.size() + entry * l.palette.size();
    Bytes b(offset, 0);
    b[0] = 'B';
    b[1] = 'M';
    put(b, 2, static_cast<std::uint32_t>(offset + pixels.size()), 4);
    put(b, 10, static_cast<std::uint32_t>(offset), 4);
    put(b, 14, l.headerSize, 4);
    if (l.headerSize == 12) {
        put(b, 18, static_cast<std::uint32_t>(l.width), 2);
        put(b, 20, static_cast<std::uint32_t>(l.height), 2);
        put(b, 22, 1, 2);
        put(b, 24, static_cast<std::uint32_t>(l.bpp), 2);
    } else {
        put(b, 18, static_cast<std::uint32_t>(l.width), 4);
        put(b, 22, static_cast<std::uint32_t>(l.height), 4);
        put(b, 26, 1, 2);
        put(b, 28, static_cast<std::uint32_t>(l.bpp), 2);
        put(b, 30, l.compression, 4);
        put(b, 46, static_cast<std::uint32_t>(l.palette.size()), 4);
    }
    std::size_t at = 14 + l.headerSize;
    for (std::uint32_t m : l.masks) {
        put(b, at, m, 4);
        at += 4;
    }
    for (std::uint32_t c : l.palette) {
        put(b, at, c, 3); // B, G, R as little-endian bytes of 0xRRGGBB
        at += entry;
    }
    b.insert(b.end(), pixels.begin(), pixels.end());
    return b;
}

const std::vector<std::uint32_t> kPalette = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
// The picture most cases hold: R G B on top, W R G below.
const std::vector<std::uint32_t> kPicture = {R, G, B, W, R, G};

struct DecodeCase
{
    const char* name;
    Bytes file;
    std::vector<std::uint32_t> expected; // 3 x 2, top row first
};

std::vector<DecodeCase> decodeCases()
{
    Layout p8;
    p8.palette = kPalette;
    Layout p4 = p8;
    p4.bpp = 4;
    Layout p1;
    p1.bpp = 1;
    p1.palette = {0x000000, 0xFFFFFF};
    Layout rle8 = p8;
    rle8.compression = 1;
    Layout rle4 = p4;
    rle4.compression = 2;
    Layout rgb16;
    rgb16.bpp = 16;
    Layout bf16 = rgb16;
    bf16.compression = 3;
    bf16.masks = {0xF800, 0x07E0, 0x001F};
    Layout rgb24;
    rgb24.bpp = 24;
    Layout topDown = rgb24;
    topDown.height = -2;
    Layout rgb32;
    rgb32.bpp = 32;
    Layout core24 = rgb24;
    core24.headerSize = 12;
    Layout core8 = p8;
    core8.headerSize = 12;
    Layout v5 = rgb32; // a 124-byte header with its masks inside
    v5.headerSize = 124;
    v5.compression = 3;

    const Bytes bgr24 = {0xFF, 0xFF, 0xFF, 0, 0, 0xFF, 0, 0xFF, 0, 0, 0, 0, 0, 0, 0xFF, 0, 0xFF, 0,
        0xFF, 0, 0, 0, 0, 0};
    Bytes bgr24TopDown(bgr24.begin() + 12, bgr24.end());
    bgr24TopDown.insert(bgr24TopDown.end(), bgr24.begin(), bgr24.begin() + 12);
    Bytes v5File = bmp(v5,
        {0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0,
            0, 0});
    put(v5File, 54, 0xFF0000, 4);
    put(v5File, 58, 0x00FF00, 4);
    put(v5File, 62, 0x0000FF, 4);
    return {
        {"8 bits, palette", bmp(p8, {3, 0, 1, 0, 0, 1, 2, 0}), kPicture},
        {"4 bits, palette", bmp(p4, {0x30, 0x10, 0, 0, 0x01, 0x20, 0, 0}), kPicture},
        {"1 bit", bmp(p1, {0x60, 0, 0, 0, 0xA0, 0, 0, 0}), {W, K, W, K, W, W}},
        {"RLE8, runs and an absolute run",
            bmp(rle8, {1, 3, 1, 0, 1, 1, 0, 0, 0, 3, 0, 1, 2, 0, 0, 1}), kPicture},
        {"RLE4", bmp(rle4, {1, 0x30, 2, 0x01, 0, 0, 0, 3, 0x01, 0x20, 0, 1}), kPicture},
        {"RLE8 ending early leaves colour 0", bmp(rle8, {1, 3, 0, 0, 2, 1}), {G, G, R, W, R, R}},
        {"16 bits, 5-5-5",
            bmp(rgb16,
                {0xFF, 0x7F, 0x00, 0x7C, 0xE0, 0x03, 0, 0, 0x00, 0x7C, 0xE0, 0x03, 0x1F, 0x00, 0,
                    0}),
            kPicture},
        {"16 bits, 5-6-5 masks",
            bmp(bf16,
                {0xFF, 0xFF, 0x00, 0xF8, 0xE0, 0x07, 0, 0, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00, 0,
                    0}),
            kPicture},
        {"24 bits", bmp(rgb24, bgr24), kPicture},
        {"24 bits, top-down", bmp(topDown, bgr24TopDown), kPicture},
        {"32 bits",
            bmp(rgb32,
                {0xFF, 0xFF, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0xFF, 0, 0,
                    0xFF, 0, 0, 0}),
            kPicture},
        {"OS/2 core header, 24 bits", bmp(core24, bgr24), kPicture},
        {"OS/2 core header, palette", bmp(core8, {3, 0, 1, 0, 0, 1, 2, 0}), kPicture},
        {"124-byte header with masks", v5File, kPicture},
    };
}

TEST(DecodeBmp, EveryLayoutGivesThePicture)
{
    for (const DecodeCase& c : decodeCases()) {
        RgbImage image;
        const Status s = decodeBmp(c.file, image);
        ASSERT_TRUE(s) << c.name << ": " << s.message;
        EXPECT_EQ(image.width, 3) << c.name;
        EXPECT_EQ(image.height, 2) << c.name;
        EXPECT_EQ(image.pixels, c.expected) << c.name;
    }
}

TEST(DecodeBmp, DamagedAndHostileFilesLeaveThePictureAlone)
{
    Layout rgb24;
    rgb24.bpp = 24;
    const Bytes good = bmp(rgb24, Bytes(24, 0x80));
    Bytes shortPixels = good;
    shortPixels.pop_back();
    Bytes shortHeader = good;
    shortHeader.resize(30);
    Layout p8;
    p8.palette = kPalette;
    Bytes shortPalette = bmp(p8, {});
    shortPalette.resize(14 + 40 + 6);
    Layout wide = rgb24;
    wide.width = 8193;
    Layout many = rgb24;
    many.width = 4097;
    many.height = 4097;
    Layout zeroWidth = rgb24;
    zeroWidth.width = 0;
    Layout negativeWidth = rgb24;
    negativeWidth.width = -3;
    Layout huffman = rgb24;
    huffman.compression = 4;
    Layout rleTopDown = p8;
    rleTopDown.compression = 1;
    rleTopDown.height = -2;
    Bytes oddHeader = good;
    put(oddHeader, 14, 20, 4); // neither a core nor an info header
    Bytes offsetPastEnd = good;
    put(offsetPastEnd, 10, 1u << 30, 4);

    const struct
    {
        const char* name;
        Bytes file;
        Status::Code code;
    } cases[] = {
        {"not a bitmap", Bytes{'h', 'e', 'l', 'l', 'o'}, Status::Code::BadData},
        {"header cut", shortHeader, Status::Code::BadData},
        {"unknown header size", oddHeader, Status::Code::BadData},
        {"pixels cut", shortPixels, Status::Code::BadData},
        {"palette cut", shortPalette, Status::Code::BadData},
        {"pixel offset past the end", offsetPastEnd, Status::Code::BadData},
        {"too wide", bmp(wide, {}), Status::Code::TooLarge},
        {"too many pixels", bmp(many, {}), Status::Code::TooLarge},
        {"zero width", bmp(zeroWidth, {}), Status::Code::BadData},
        {"negative width", bmp(negativeWidth, {}), Status::Code::BadData},
        {"unsupported compression", bmp(huffman, Bytes(24, 0)), Status::Code::BadData},
        {"run-length data top-down", bmp(rleTopDown, {0, 1}), Status::Code::BadData},
    };
    for (const auto& c : cases) {
        RgbImage image(2, 2, W);
        const Status s = decodeBmp(c.file, image);
        EXPECT_EQ(s.code, c.code) << c.name << ": " << s.message;
        EXPECT_FALSE(s.message.empty()) << c.name;
        EXPECT_EQ(image.pixels, std::vector<std::uint32_t>(4, W)) << c.name;
    }
}

} // namespace
} // namespace hoop
