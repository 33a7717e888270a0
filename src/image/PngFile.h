// Writing an RgbImage as a PNG file without Qt, through libpng: 8-bit RGB, no alpha (every
// picture drawn here is opaque).
#pragma once

#include "image/RgbImage.h"
#include "model/SaveFile.h"
#include "model/Status.h"

#include <string>

namespace hoop {

// The PNG encoding of `image` in `png`; false (with `png` empty) for a null picture or when
// libpng fails.
bool encodePng(const RgbImage& image, std::string& png);

// Encodes `image` and replaces the file at `path` with it through SaveFile: on any failure the
// Status says why and the file at `path` is as it was.
Status writePngFile(const RgbImage& image, const std::string& path,
    SaveDurability durability = SaveDurability::Durable);

} // namespace hoop
