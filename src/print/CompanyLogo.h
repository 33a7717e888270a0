// The shop's logo on the sheet: any picture the user chooses becomes a 50 x 50, 24-bit Windows
// bitmap "companylogo.bmp" in the user folder (AppPaths::userFile), squeezed to the square.
#pragma once

#include "model/Status.h"

#include <QImage>

#include <cstdint>
#include <string>

namespace hoop {

inline constexpr int kLogoSide = 50;
inline constexpr char kLogoFileName[] = "companylogo.bmp";

// Pictures larger than these are refused before their pixels are decoded.
inline constexpr std::uint64_t kMaxPictureFileSize = 64ull * 1024 * 1024;
inline constexpr qint64 kMaxPicturePixels = 64ll * 1024 * 1024;

// Decodes the picture at `path` (any format Qt reads: BMP, JPEG, PNG, ...) into `out`. The
// file is read whole without blocking (a FIFO is refused) and the picture's size is checked
// before its pixels are allocated. On failure `out` is unchanged and the Status says why:
// NotFound, Unreadable, TooLarge or BadData ("not a picture ...").
Status readPicture(const std::string& path, QImage& out);

// The logo made from a picture: the whole picture stretched to 50 x 50 (aspect ratio not
// kept) over white, without alpha.
QImage makeLogo(const QImage& picture);

// Writes makeLogo(picture) as a 24-bit BMP at `path`; a failure leaves the old logo whole.
Status saveLogo(const QImage& picture, const std::string& path);

} // namespace hoop
