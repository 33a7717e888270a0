// The preview picture an EMB file carries in its "DESIGN_ICON" stream: a 32-bit little-endian
// size N, then a zlib stream that inflates to exactly N bytes of a Windows bitmap file. This
// part gives the bitmap file's bytes and the picture they hold, as plain data (no Qt).
#pragma once

#include "image/RgbImage.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace hoop {

inline constexpr const char* kEmbIconStream = "DESIGN_ICON";

// Declared preview sizes above this are refused before anything is inflated.
inline constexpr std::uint32_t kMaxEmbIconSize = 32u * 1024 * 1024;

// Pictures wider or higher than this, or with more pixels than kMaxEmbIconPixels, are refused
// from their header before any pixel memory is allocated.
inline constexpr int kMaxEmbIconSide = 8192;
inline constexpr std::int64_t kMaxEmbIconPixels = 4096ll * 4096;

// Inflates a preview stream held in memory into `bitmap`. The declared size must be 1 ..
// kMaxEmbIconSize and the zlib stream must end (checksum included) after exactly that many
// bytes; anything else fails and leaves `bitmap` empty. Bytes after the end of the zlib
// stream are ignored.
Status inflateEmbIcon(std::span<const std::uint8_t> stream, std::vector<std::uint8_t>& bitmap);

// Reads and inflates the preview of the EMB file at `filename`.
Status ReadEmbIconData(const std::string& filename, std::vector<std::uint8_t>& bitmap);

// Decodes the bitmap file of a preview (image/BmpFile.h) within the limits above. On any
// failure `picture` keeps what it held and the Status says why ("preview picture: ...").
Status decodeEmbIconBitmap(std::span<const std::uint8_t> bmp, RgbImage& picture);

// Replaces `picture` by the preview of the EMB file at `filename`, which takes the picture's
// own size. A file without a readable preview leaves `picture` as it was.
Status ReadEmbIconPicture(const std::string& filename, RgbImage& picture);

} // namespace hoop
