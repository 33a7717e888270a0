// Writing a picture file (PNG, BMP, ...) encoded by Qt's image writers through SaveFile, so a
// full disk or a lost share never leaves an empty or partial picture in place of a good one.
#pragma once

#include "model/Status.h"

#include <string>

class QImage;

namespace hoop {

// Encodes `image` in `format` ("PNG", "BMP") and replaces the file at `path` with it. On any
// failure the Status says why and the file at `path` is as it was.
Status writeImageFile(const QImage& image, const std::string& path, const char* format);

} // namespace hoop
