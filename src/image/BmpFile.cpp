#include "image/BmpFile.h"

#include "text/Messages.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <string>
#include <vector>

namespace hoop {

namespace {

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kAlphaBitFields = 6,
};

std::uint32_t u16(std::span<const std::uint8_t> b, std::size_t at)
{
    return std::uint32_t{b[at]} | std::uint32_t{b[at + 1]} << 8;
}

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at)
{
    return u16(b, at) | u16(b, at + 2) << 16;
}

Status bad(const std::string& why)
{
    return Status::error(Status::Code::BadData, why);
}

// One colour channel of a 16- or 32-bit pixel, scaled to 0 .. 255.
struct Channel
{
    std::uint32_t mask = 0;
    int shift = 0;
    int bits = 0;

    explicit Channel(std::uint32_t m = 0)
        : mask(m)
    {
        if (m != 0) {
            shift = std::countr_zero(m);
            bits = 32 - std::countl_zero(m >> shift);
        }
    }

    std::uint32_t of(std::uint32_t pixel) const
    {
        if (bits == 0) {
            return 0;
        }
        const std::uint64_t v = (pixel & mask) >> shift;
        if (bits >= 8) {
            return static_cast<std::uint32_t>(v >> (bits - 8));
        }
        return static_cast<std::uint32_t>(v * 255 / ((std::uint64_t{1} << bits) - 1));
    }
};

std::uint32_t opaque(std::uint32_t r, std::uint32_t g, std::uint32_t b)
{
    return 0xFF000000u | r << 16 | g << 8 | b;
}

struct Layout
{
    std::int64_t width = 0;
    std::int64_t height = 0;
    bool topDown = false;
    std::uint32_t bpp = 0;
    std::uint32_t compression = kRgb;
    std::uint32_t colorsUsed = 0;
    std::size_t headerEnd = 0; // file header + info header
    std::size_t paletteEntry = 4;
};

Status readLayout(std::span<const std::uint8_t> bytes, Layout& l)
{
    if (bytes.size() < 18 || bytes[0] != 'B' || bytes[1] != 'M') {
        return bad(msg("not a BMP file"));
    }
    const std::uint32_t headerSize = u32(bytes, 14);
    if (headerSize != 12 && (headerSize < 40 || headerSize > 124)) {
        return bad(msg("unsupported header of %1 bytes", {std::to_string(headerSize)}));
    }
    if (bytes.size() < 14 + std::size_t{headerSize}) {
        return bad(msg("its header ends early"));
    }
    l.headerEnd = 14 + std::size_t{headerSize};
    if (headerSize == 12) {
        l.width = u16(bytes, 18);
        l.height = u16(bytes, 20);
        l.bpp = u16(bytes, 24);
        l.paletteEntry = 3;
        return Status::ok();
    }
    l.width = static_cast<std::int32_t>(u32(bytes, 18));
    const std::int64_t height = static_cast<std::int32_t>(u32(bytes, 22));
    l.topDown = height < 0;
    l.height = std::llabs(height);
    l.bpp = u16(bytes, 28);
    l.compression = u32(bytes, 30);
    l.colorsUsed = u32(bytes, 46);
    return Status::ok();
}

bool supported(const Layout& l)
{
    switch (l.compression) {
    case kRgb:
        return l.bpp == 1 || l.bpp == 4 || l.bpp == 8 || l.bpp == 16 || l.bpp == 24 || l.bpp == 32;
    case kRle8:
        return l.bpp == 8 && !l.topDown;
    case kRle4:
        return l.bpp == 4 && !l.topDown;
    case kBitFields:
    case kAlphaBitFields:
        return l.bpp == 16 || l.bpp == 32;
    default:
        return false;
    }
}

// Writes run-length pixels into `out`; data that ends before its end mark stops the decoding.
void decodeRle(std::span<const std::uint8_t> data, const Layout& l,
    const std::vector<std::uint32_t>& palette, RgbImage& out)
{
    const bool four = l.compression == kRle4;
    auto colour = [&](std::uint32_t index) {
        return index < palette.size() ? palette[index] : opaque(0, 0, 0);
    };
    std::int64_t x = 0;
    std::int64_t row = 0; // from the bottom
    auto put = [&](std::uint32_t index) {
        if (x < l.width && row < l.height) {
            out.setPixel(static_cast<int>(x), static_cast<int>(l.height - 1 - row), colour(index));
        }
        ++x;
    };
    std::size_t at = 0;
    while (at + 2 <= data.size() && row < l.height) {
        const std::uint32_t count = data[at];
        const std::uint32_t value = data[at + 1];
        at += 2;
        if (count > 0) {
            for (std::uint32_t i = 0; i < count; ++i) {
                put(four ? (i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
            }
        } else if (value == 0) {
            x = 0;
            ++row;
        } else if (value == 1) {
            return;
        } else if (value == 2) {
            if (at + 2 > data.size()) {
                return;
            }
            x += data[at];
            row += data[at + 1];
            at += 2;
        } else {
            const std::size_t bytes = four ? (value + 1) / 2 : value;
            if (at + bytes > data.size()) {
                return;
            }
            for (std::uint32_t i = 0; i < value; ++i) {
                const std::uint8_t b = data[at + (four ? i / 2 : i)];
                put(four ? (i % 2 == 0 ? b >> 4 : b & 0x0F) : b);
            }
            at += bytes + (bytes % 2); // absolute runs are padded to 16 bits
        }
    }
}

} // namespace

Status decodeBmp(std::span<const std::uint8_t> bytes, RgbImage& image, const BmpLimits& limits)
{
    Layout l;
    if (Status s = readLayout(bytes, l); !s) {
        return s;
    }
    if (l.width <= 0 || l.height <= 0) {
        return bad(msg("no valid size"));
    }
    if (l.width > limits.maxSide || l.height > limits.maxSide
        || l.width * l.height > limits.maxPixels) {
        return Status::error(Status::Code::TooLarge,
            msg("too large (%1 x %2 pixels)", {std::to_string(l.width), std::to_string(l.height)}));
    }
    if (!supported(l)) {
        return bad(msg("unsupported kind (%1 bits per pixel, compression %2)",
            {std::to_string(l.bpp), std::to_string(l.compression)}));
    }

    // Bit-field masks follow a 40-byte header, or are part of a longer one.
    Channel red(l.bpp == 16 ? 0x7C00 : 0xFF0000);
    Channel green(l.bpp == 16 ? 0x03E0 : 0x00FF00);
    Channel blue(l.bpp == 16 ? 0x001F : 0x0000FF);
    std::size_t tableStart = l.headerEnd;
    if (l.compression == kBitFields || l.compression == kAlphaBitFields) {
        std::size_t at = 14 + 40;
        if (l.headerEnd == 14 + 40) {
            tableStart += l.compression == kAlphaBitFields ? 16 : 12;
        } else if (l.headerEnd < 14 + 52) {
            return bad(msg("its colour masks are missing"));
        }
        if (bytes.size() < at + 12) {
            return bad(msg("its colour masks end early"));
        }
        red = Channel(u32(bytes, at));
        green = Channel(u32(bytes, at + 4));
        blue = Channel(u32(bytes, at + 8));
    }

    const std::size_t dataOffset = u32(bytes, 10);
    std::vector<std::uint32_t> palette;
    if (l.bpp <= 8) {
        const std::uint32_t full = 1u << l.bpp;
        std::uint32_t count = l.colorsUsed == 0 || l.colorsUsed > full ? full : l.colorsUsed;
        if (l.colorsUsed == 0 && dataOffset > tableStart) {
            // Without a count, the palette is what lies before the pixels (core headers).
            count = static_cast<std::uint32_t>(
                std::min<std::size_t>(count, (dataOffset - tableStart) / l.paletteEntry));
        }
        if (bytes.size() < tableStart + std::size_t{count} * l.paletteEntry) {
            return bad(msg("its palette ends early"));
        }
        palette.reserve(count);
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = tableStart + std::size_t{i} * l.paletteEntry;
            palette.push_back(opaque(bytes[at + 2], bytes[at + 1], bytes[at]));
        }
        tableStart += std::size_t{count} * l.paletteEntry;
    }

    std::size_t dataStart = dataOffset;
    if (dataStart == 0) {
        dataStart = tableStart; // some writers leave the offset out
    }
    if (dataStart > bytes.size()) {
        return bad(msg("its pixel data ends early"));
    }
    const std::span<const std::uint8_t> data = bytes.subspan(dataStart);
    const int w = static_cast<int>(l.width);
    const int h = static_cast<int>(l.height);

    if (l.compression == kRle8 || l.compression == kRle4) {
        RgbImage out(w, h, palette.empty() ? opaque(0, 0, 0) : palette[0]);
        decodeRle(data, l, palette, out);
        image = std::move(out);
        return Status::ok();
    }

    const std::size_t stride = (static_cast<std::size_t>(l.width) * l.bpp + 31) / 32 * 4;
    if (data.size() / stride < static_cast<std::size_t>(h)) {
        return bad(msg("its pixel data ends early"));
    }
    RgbImage out(w, h, opaque(0, 0, 0));
    auto indexed = [&](std::uint32_t index) {
        return index < palette.size() ? palette[index] : opaque(0, 0, 0);
    };
    for (int r = 0; r < h; ++r) {
        const std::uint8_t* p = data.data() + static_cast<std::size_t>(r) * stride;
        const int y = l.topDown ? r : h - 1 - r;
        std::uint32_t* line = out.pixels.data() + static_cast<std::size_t>(y) * out.width;
        for (int x = 0; x < w; ++x) {
            switch (l.bpp) {
            case 1:
                line[x] = indexed((p[x >> 3] >> (7 - (x & 7))) & 1);
                break;
            case 4:
                line[x] = indexed((x & 1) != 0 ? p[x >> 1] & 0x0F : p[x >> 1] >> 4);
                break;
            case 8:
                line[x] = indexed(p[x]);
                break;
            case 16: {
                const std::uint32_t v = std::uint32_t{p[2 * x]} | std::uint32_t{p[2 * x + 1]} << 8;
                line[x] = opaque(red.of(v), green.of(v), blue.of(v));
                break;
            }
            case 24:
                line[x] = opaque(p[3 * x + 2], p[3 * x + 1], p[3 * x]);
                break;
            default: {
                const std::uint32_t v = std::uint32_t{p[4 * x]} | std::uint32_t{p[4 * x + 1]} << 8
                    | std::uint32_t{p[4 * x + 2]} << 16 | std::uint32_t{p[4 * x + 3]} << 24;
                line[x] = opaque(red.of(v), green.of(v), blue.of(v));
                break;
            }
            }
        }
    }
    image = std::move(out);
    return Status::ok();
}

} // namespace hoop
