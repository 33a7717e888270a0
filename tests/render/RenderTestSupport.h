// Helpers shared by the renderer's tests: designs written to a temporary folder, pictures
// read back, the JFIF header's stored density.
#pragma once

#include "DstBuilder.h" // tests/support

#include <QColor>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

namespace hoop::test {

class TempFolder
{
public:
    std::string path(const std::string& name) const
    {
        return dir_.filePath(QString::fromStdString(name)).toStdString();
    }
    std::string write(const std::string& name, const DstBuilder& dst) const
    {
        const std::string p = path(name);
        dst.save(p);
        return p;
    }
    // Names of the entries in the folder.
    QStringList entries() const
    {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir dir_;
};

inline std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Units and both densities of the JFIF header, or nothing when the file does not start with one.
struct JfifDensity
{
    int units = 0;
    int x = 0;
    int y = 0;
};

inline std::optional<JfifDensity> readJfifDensity(const std::string& path)
{
    const std::string b = readBytes(path);
    if (b.size() < 18 || static_cast<unsigned char>(b[0]) != 0xFF
        || static_cast<unsigned char>(b[1]) != 0xD8 || static_cast<unsigned char>(b[3]) != 0xE0
        || b.compare(6, 5, std::string("JFIF\0", 5)) != 0) {
        return std::nullopt;
    }
    auto u16 = [&](std::size_t i) {
        return static_cast<unsigned char>(b[i]) * 256 + static_cast<unsigned char>(b[i + 1]);
    };
    return JfifDensity{static_cast<unsigned char>(b[13]), u16(14), u16(16)};
}

// The darkest and the brightest grey (channel mean) in a rectangle of an image.
inline std::pair<int, int> greyRange(const QImage& image, const QRect& area)
{
    int darkest = 255;
    int brightest = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            const int grey = (c.red() + c.green() + c.blue()) / 3;
            darkest = std::min(darkest, grey);
            brightest = std::max(brightest, grey);
        }
    }
    return {darkest, brightest};
}

} // namespace hoop::test
