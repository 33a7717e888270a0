// Writing a picture as a JPEG file through libjpeg-turbo, with its resolution stored in the
// JFIF header.
#pragma once

#include "model/Status.h"

#include <QImage>

#include <string>

namespace hoop {

// Encodes `image` (any format; converted to 24-bit RGB) at `quality` (1..100) with
// `dotsPerInch` stored for both directions (clamped to the header's 1..65535) and writes it
// through SaveFile. On any failure (a full disk included) the Status says why and neither a
// new file nor a changed one is left behind.
Status writeJpegFile(const QImage& image, const std::string& path, int quality, int dotsPerInch);

// The same encoding into memory; empty with `error` set on failure.
std::string encodeJpeg(const QImage& image, int quality, int dotsPerInch, Status& error);

} // namespace hoop
