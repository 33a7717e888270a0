// The finder's pictures as QImages for its window: the preview an EMB file carries (decoded by
// finder/readers/EmbIcon without Qt) and any RgbImage drawn without Qt.
#pragma once

#include "finder/readers/EmbIcon.h"
#include "image/RgbImage.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

class QImage;

namespace hoop {

// A copy of `image` as a QImage (ARGB32); a null QImage for a null picture.
QImage toQImage(const RgbImage& image);

// Loads a Windows bitmap file held in memory. On any failure `image` keeps what it held.
Status loadBmpImage(std::span<const std::uint8_t> bytes, QImage& image);

// Replaces `bitmap` by the preview picture of the EMB file at `filename`, which takes the
// picture's own size. A file without a readable preview leaves `bitmap` as it was.
Status ReadEmbIcon(const std::string& filename, QImage& bitmap);

} // namespace hoop
