// Decoding a Windows bitmap file (BMP) held in memory into an RgbImage, without Qt: the
// picture an EMB design carries is such a file. Reads what Windows' own loader reads: the
// OS/2 core header and the info headers of 40 to 124 bytes; 1, 4 and 8 bits per pixel with a
// palette (uncompressed, RLE8, RLE4), 16 and 32 bits with or without bit-field masks, 24 bits;
// bottom-up and top-down rows. Alpha is not read: every pixel is opaque.
#pragma once

#include "image/RgbImage.h"
#include "model/Status.h"

#include <cstdint>
#include <span>

namespace hoop {

struct BmpLimits
{
    int maxSide = 8192; // pictures wider or higher than this are refused
    std::int64_t maxPixels = 4096ll * 4096; // and so are pictures with more pixels
};

// Decodes `bytes` into `image`. Every size, offset and count is checked against the bytes
// before it is used, and the picture's size against `limits` before any pixel memory is
// allocated. Fails with BadData ("not a BMP file", "no valid size", "its pixel data ends
// early", an unsupported kind) or TooLarge, leaving `image` as it was. Run-length data that
// ends before its end mark leaves the pixels it did not reach in palette colour 0.
Status decodeBmp(
    std::span<const std::uint8_t> bytes, RgbImage& image, const BmpLimits& limits = {});

} // namespace hoop
