#include "model/ColorFilePath.h"

#include "model/AsciiCase.h"

#include <system_error>
#include <vector>

namespace hoop {

namespace {

constexpr std::string_view kExtension = ".hsq";

// The DST file's name without its last extension: the colour file's name before ".hsq".
std::string_view baseName(std::string_view dstFileName)
{
    const std::size_t dot = dstFileName.rfind('.');
    return dot == std::string_view::npos || dot == 0 ? dstFileName : dstFileName.substr(0, dot);
}

std::string exactName(std::string_view dstFileName)
{
    return std::string(baseName(dstFileName)) + std::string(kExtension);
}

bool isRegularFile(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

} // namespace

bool isColorFileName(std::string_view fileName, std::string_view dstFileName)
{
    const std::string_view base = baseName(dstFileName);
    return fileName.size() == base.size() + kExtension.size()
        && ascii::equalsNoCase(fileName.substr(0, base.size()), base)
        && ascii::equalsNoCase(fileName.substr(base.size()), kExtension);
}

std::string pickColorFile(std::span<const std::string> fileNames, std::string_view dstFileName)
{
    const std::string exact = exactName(dstFileName);
    const std::string* best = nullptr;
    for (const std::string& name : fileNames) {
        if (name == exact) {
            return name;
        }
        if (isColorFileName(name, dstFileName) && (best == nullptr || name < *best)) {
            best = &name;
        }
    }
    return best != nullptr ? *best : std::string();
}

std::filesystem::path findColorFile(const std::filesystem::path& dstPath)
{
    const std::string dstFileName = dstPath.filename().string();
    const std::filesystem::path folder
        = dstPath.has_parent_path() ? dstPath.parent_path() : std::filesystem::path(".");
    // The exact spelling costs one look-up; only without it is the folder read.
    if (const std::filesystem::path exact = folder / exactName(dstFileName); isRegularFile(exact)) {
        return exact;
    }
    std::error_code ec;
    std::vector<std::string> candidates;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string name = it->path().filename().string();
        if (isColorFileName(name, dstFileName) && isRegularFile(it->path())) {
            candidates.push_back(std::move(name));
        }
    }
    const std::string chosen = pickColorFile(candidates, dstFileName);
    return chosen.empty() ? std::filesystem::path() : folder / chosen;
}

} // namespace hoop
