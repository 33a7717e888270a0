// Thread colours as the files and the model store them (a 32-bit value with red in the low byte,
// then green, then blue) to and from Qt's colours. Every conversion between the two goes
// through here, so the byte order is written once.
#pragma once

#include <QColor>

#include <cstdint>

namespace hoop {

inline QRgb toQRgb(std::uint32_t stored)
{
    return qRgb(static_cast<int>(stored & 0xFF), static_cast<int>((stored >> 8) & 0xFF),
        static_cast<int>((stored >> 16) & 0xFF));
}

inline QColor toQColor(std::uint32_t stored)
{
    return QColor(toQRgb(stored));
}

// The stored form of a Qt colour (alpha dropped).
inline std::uint32_t fromQRgb(QRgb rgb)
{
    return static_cast<std::uint32_t>(qRed(rgb)) | static_cast<std::uint32_t>(qGreen(rgb)) << 8
        | static_cast<std::uint32_t>(qBlue(rgb)) << 16;
}

inline std::uint32_t fromQColor(const QColor& color)
{
    return fromQRgb(color.rgb());
}

} // namespace hoop
