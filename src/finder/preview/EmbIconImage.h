// The preview picture of an EMB file as a QImage: the bitmap file inflated from the file's
// "DESIGN_ICON" stream (finder/readers/EmbIcon.h), loaded with QImageReader within a size limit.
#pragma once

#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

class QImage;

namespace hoop {

// Pictures wider or higher than this, or with more pixels than kMaxEmbIconPixels, are refused
// from their header before any pixel memory is allocated.
inline constexpr int kMaxEmbIconSide = 8192;
inline constexpr std::int64_t kMaxEmbIconPixels = 4096ll * 4096;

// Loads a Windows bitmap file held in memory. On any failure `image` keeps what it held.
Status loadBmpImage(std::span<const std::uint8_t> bytes, QImage& image);

// Replaces `bitmap` by the preview picture of the EMB file at `filename`, which takes the
// picture's own size and format. A file without a readable preview leaves `bitmap` as it was.
Status ReadEmbIcon(const std::string& filename, QImage& bitmap);

} // namespace hoop
