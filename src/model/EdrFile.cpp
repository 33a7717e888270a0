#include "model/EdrFile.h"

#include "model/FileBytes.h"
#include "text/Messages.h"

#include <algorithm>

namespace hoop {

int edrColorsToRead(int colorcount)
{
    return colorcount >= 340 ? 255 : std::max(colorcount, 0);
}

Status readEdrColors(
    std::span<const std::uint8_t> bytes, int count, std::vector<std::uint32_t>& out)
{
    out.clear();
    if (count <= 0) {
        return Status::ok();
    }
    const std::size_t n = static_cast<std::size_t>(count);
    const std::size_t needed = 4 * n - 1;
    if (bytes.size() < needed) {
        return Status::error(Status::Code::TooShort,
            msg("the Embird colour file holds %1 colours; the design has %2",
                {std::to_string((bytes.size() + 1) / 4), std::to_string(count)}));
    }
    out.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const std::uint8_t* p = bytes.data() + 4 * i;
        out[i] = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8
            | static_cast<std::uint32_t>(p[2]) << 16;
    }
    return Status::ok();
}

Status loadEdrFile(const std::string& path, int count, std::vector<std::uint32_t>& out)
{
    out.clear();
    FileBytes file;
    if (Status s = FileBytes::open(path, file, kMaxEdrFileSize); !s) {
        return s;
    }
    return readEdrColors(file.bytes(), count, out);
}

} // namespace hoop
