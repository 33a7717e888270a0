#include "app/listing/DesignFolder.h"

#include "formats/StitchFormat.h"
#include "model/AsciiCase.h"
#include "model/ColorFilePath.h"

#include <filesystem>

namespace hoop {

namespace fs = std::filesystem;

namespace {

bool hasSuffixNoCase(const std::string& name, std::string_view suffix)
{
    return name.size() > suffix.size()
        && ascii::equalsNoCase(std::string_view(name).substr(name.size() - suffix.size()), suffix);
}

std::string lowerAscii(std::string text)
{
    for (char& c : text) {
        c = ascii::lower(c);
    }
    return text;
}

// The names of the folder's entries that are not folders (links followed; broken links left
// out), in the directory's own order.
std::vector<std::string> entryNames(const std::string& folder)
{
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code statusError;
        const fs::file_status status = it->status(statusError);
        if (!statusError && fs::exists(status) && !fs::is_directory(status)) {
            names.push_back(it->path().filename().native());
        }
    }
    return names;
}

} // namespace

std::string withTrailingSlash(std::string folder)
{
    if (folder.empty()) {
        return folder;
    }
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    if (folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

DesignFolder DesignFolder::list(const std::string& folder)
{
    DesignFolder out;
    out.path_ = withTrailingSlash(folder);
    if (out.path_.empty()) {
        return out;
    }
    constexpr std::string_view hsq = ".hsq";
    for (std::string& name : entryNames(out.path_)) {
        const std::size_t dot = name.find_last_of('.');
        if (dot != std::string::npos && dot > 0 && isDesignFileName(name)) {
            out.suffixes_.push_back(name.substr(dot));
            name.resize(dot);
            out.names_.push_back(std::move(name));
        } else if (hasSuffixNoCase(name, hsq)) {
            out.colour_[lowerAscii(name.substr(0, name.size() - hsq.size()))].push_back(name);
        }
    }
    return out;
}

std::string DesignFolder::fileName(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    return names_.at(k) + suffixes_.at(k);
}

std::vector<std::string> DesignFolder::fileNames() const
{
    std::vector<std::string> out;
    out.reserve(names_.size());
    for (int i = 0; i < count(); ++i) {
        out.push_back(fileName(i));
    }
    return out;
}

std::string DesignFolder::filePath(int i) const
{
    return path_ + fileName(i);
}

std::string DesignFolder::colourFilePath(int i) const
{
    const auto k = static_cast<std::size_t>(i);
    const auto it = colour_.find(lowerAscii(names_.at(k)));
    if (it == colour_.end()) {
        return {};
    }
    const std::string chosen = pickColorFile(it->second, names_.at(k) + suffixes_.at(k));
    return chosen.empty() ? std::string() : path_ + chosen;
}

std::string findDesignSibling(
    const std::string& folder, const std::string& name, const std::string& extension)
{
    const std::string dir = withTrailingSlash(folder);
    std::string upper = extension;
    for (char& c : upper) {
        c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    std::error_code ec;
    for (const std::string& ext : {extension, upper}) {
        if (fs::is_regular_file(dir + name + ext, ec)) {
            return dir + name + ext;
        }
    }
    const std::string wanted = name + extension;
    for (const std::string& entry : entryNames(dir)) {
        if (ascii::equalsNoCase(entry, wanted) && fs::is_regular_file(dir + entry, ec)) {
            return dir + entry;
        }
    }
    return {};
}

} // namespace hoop
