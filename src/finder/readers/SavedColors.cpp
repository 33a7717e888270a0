/*
 * Gets the saved thread colours for a DST file. ReadSavedColors finds and opens the colour file
 * beside it, and readSavedColors checks the bytes and copies the colours out. Both clear the list
 * first, so an early return does not leave colours of an earlier file.
 */
#include "finder/readers/SavedColors.h"

#include "model/ColorFilePath.h"
#include "model/FileBytes.h"
#include "model/HsqFile.h"
#include "text/Messages.h"

#include <filesystem>

namespace hoop {

Status readSavedColors(std::span<const std::uint8_t> bytes, std::vector<std::uint32_t>& colors)
{
    colors.clear();
    const HsqFile hsq(bytes);
    if (!hsq.valid()) {
        return Status::error(Status::Code::Ignored, msg("not a colour-sequence file"));
    }
    const int count = hsq.count();
    // Checked before the first colour is added, so a truncated file yields no colours rather than
    // some of them: 10 declared with 7 held is refused.
    if (count > hsq.available()) {
        return Status::error(Status::Code::Truncated,
            msg("the colour-sequence file declares %1 colours but holds only %2",
                {std::to_string(count), std::to_string(hsq.available())}));
    }
    colors.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        colors.push_back(hsq.color(i));
    }
    return Status::ok();
}

Status ReadSavedColors(const std::string& dstPath, std::vector<std::uint32_t>& colors)
{
    colors.clear();
    const std::filesystem::path path = findColorFile(dstPath);
    if (path.empty()) {
        return Status::error(Status::Code::Ignored, msg("no colour-sequence file"));
    }
    FileBytes file;
    if (Status s = FileBytes::open(path.string(), file, HsqFile::kMaxFileSize); !s) {
        return s;
    }
    // The span points into `file`, which lives until the colours have been copied.
    return readSavedColors(file.bytes(), colors);
}

} // namespace hoop
