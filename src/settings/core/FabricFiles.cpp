/*
 * Gathers the bitmaps in the Fabrics folder of each data folder into one list and looks names up
 * in it. While listing, a name counts as taken by the same exact lookup that callers use, so the
 * folder given first wins. A folder that cannot be opened ends its own loop at once, and the next
 * one is tried.
 */
#include "settings/core/FabricFiles.h"

#include "settings/core/AsciiText.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace hoop {

namespace {

constexpr std::string_view kExtension = ".bmp";

bool isSafeName(std::string_view name)
{
    return !name.empty() && name != "." && name != ".."
        && name.find_first_of("/\\") == std::string_view::npos;
}

// The fabric name of a file name ("linen" for "linen.BMP"), or "" when it is not a bitmap.
std::string_view fabricName(std::string_view fileName)
{
    // A file called just ".bmp" would leave an empty name, hence <= and not <.
    if (fileName.size() <= kExtension.size()
        || !ascii::equalsNoCase(fileName.substr(fileName.size() - kExtension.size()), kExtension)) {
        return {};
    }
    return fileName.substr(0, fileName.size() - kExtension.size());
}

} // namespace

FabricListing listFabricFiles(const std::vector<std::string>& dataDirs)
{
    FabricListing out;
    for (const std::string& dir : dataDirs) {
        std::error_code ec;
        fs::directory_iterator it(fs::path(dir) / "Fabrics", ec);
        for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
            const std::string fileName = it->path().filename().string();
            const std::string_view name = fabricName(fileName);
            // With its own error code, a failed check of one file skips that file and does not end
            // the folder's loop.
            std::error_code fileEc;
            if (!isSafeName(name) || !it->is_regular_file(fileEc)
                || isListedFabric(name, out.files)) {
                continue;
            }
            // Tested after the filters: exactly 512 usable fabrics leave truncated false, and a
            // 513th sets it.
            if (out.files.size() == kMaxFabrics) {
                out.truncated = true;
                return out;
            }
            out.files.push_back({std::string(name), it->path().string()});
        }
    }
    return out;
}

const FabricFile* findFabric(std::string_view name, const std::vector<FabricFile>& files)
{
    for (const FabricFile& f : files) {
        if (f.name == name) {
            return &f;
        }
    }
    return nullptr;
}

bool isListedFabric(std::string_view name, const std::vector<FabricFile>& files)
{
    return findFabric(name, files) != nullptr;
}

} // namespace hoop
