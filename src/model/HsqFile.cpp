#include "model/HsqFile.h"

#include <algorithm>

namespace hoop {

namespace {

std::uint32_t readU32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
        | static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::string shortString(const std::uint8_t* field, std::size_t capacity)
{
    const std::size_t length = std::min<std::size_t>(field[0], capacity);
    return std::string(reinterpret_cast<const char*>(field + 1), length);
}

} // namespace

bool HsqFile::valid() const
{
    return bytes_.size() > 11 && bytes_[0] == 'H' && bytes_[1] == 'S' && bytes_[2] == 'Q';
}

int HsqFile::count() const
{
    return valid() ? bytes_[5] | bytes_[6] << 8 : 0;
}

int HsqFile::available() const
{
    if (!valid()) {
        return 0;
    }
    return static_cast<int>((bytes_.size() - kHeaderSize) / kRecordSize);
}

std::uint32_t HsqFile::color(int i) const
{
    return readU32(bytes_.data() + kHeaderSize + kRecordSize * static_cast<std::size_t>(i) + 44);
}

HsqRecord HsqFile::record(int i) const
{
    const std::uint8_t* r = bytes_.data() + kHeaderSize + kRecordSize * static_cast<std::size_t>(i);
    HsqRecord out;
    out.chartname = shortString(r, kChartNameField);
    out.color = readU32(r + 44);
    out.threadname = shortString(r + 48, kThreadNameField);
    return out;
}

} // namespace hoop
