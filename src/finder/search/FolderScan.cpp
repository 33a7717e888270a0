#include "finder/search/FolderScan.h"

#include "formats/StitchFormat.h"
#include "text/Messages.h"
#include "text/SystemError.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <set>
#include <sys/stat.h>
#include <utility>

namespace hoop {

namespace {

struct Entry
{
    std::string name;
    bool directory = false;
};

struct Folder
{
    std::string path; // ends in '/'
    std::vector<Entry> entries;
    std::size_t next = 0;
};

using FolderId = std::pair<dev_t, ino_t>;

// The entries of a folder in directory order, without "." and "..", sub-folders marked.
// Entries whose type the directory does not give (links, some file systems) are looked up;
// ones that cannot be (broken links) and special files are left out. False when the folder
// cannot be read.
bool readFolder(const std::string& path, std::vector<Entry>& entries)
{
    DIR* dir = ::opendir(path.c_str());
    if (dir == nullptr) {
        return false;
    }
    while (const dirent* d = ::readdir(dir)) {
        const std::string_view name = d->d_name;
        if (name == "." || name == "..") {
            continue;
        }
        Entry e{std::string(name), false};
        unsigned char type = d->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat st = {};
            if (::stat((path + e.name).c_str(), &st) != 0) {
                continue;
            }
            type = S_ISDIR(st.st_mode) ? DT_DIR : S_ISREG(st.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type != DT_DIR && type != DT_REG) {
            continue;
        }
        e.directory = type == DT_DIR;
        entries.push_back(std::move(e));
    }
    ::closedir(dir);
    return true;
}

bool folderId(const std::string& path, FolderId& id)
{
    struct stat st = {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        return false;
    }
    id = {st.st_dev, st.st_ino};
    return true;
}

bool passesDates(const std::string& path, const FinderCriteria& c)
{
    if (!c.created.on && !c.modified.on) {
        return true;
    }
    FileDates dates;
    if (!readFileDates(path, dates)) {
        return false;
    }
    return (!c.created.on || c.created.contains(dates.created))
        && (!c.modified.on || c.modified.contains(dates.modified));
}

} // namespace

std::string upperExtension(std::string_view name)
{
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string()
                                         : upperAscii(std::string(name.substr(dot)));
}

bool isCandidateName(std::string_view name, const FinderCriteria& criteria)
{
    const std::string ext = upperExtension(name);
    bool wanted = false;
    if (ext == ".EMB") {
        wanted = criteria.emb;
    } else if (ext == ".DST") {
        wanted = criteria.dst;
    } else if (criteria.others && criteria.otherFormats.empty()) {
        wanted = isDesignFileName(name);
    } else if (criteria.others) {
        for (const std::string& formatName : criteria.otherFormats) {
            const StitchFormat* format = formatByName(formatName);
            if (format != nullptr && format->hasExtension(name)) {
                wanted = true;
                break;
            }
        }
    }
    if (!wanted) {
        return false;
    }
    if (criteria.filename.on) {
        const std::string stem(name.substr(0, name.size() - ext.size()));
        return containsKey(stem, criteria.filename.text);
    }
    return true;
}

std::string normalizeFolder(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') {
        folder.push_back('/');
    }
    return folder;
}

std::string trimTypedFolder(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

bool folderExists(const std::string& folder)
{
    const std::string path = normalizeFolder(folder);
    struct stat st = {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> scanFolder(const std::string& folderText, const FinderCriteria& criteria,
    const std::atomic<bool>* stop, const ProblemHook& problem)
{
    std::vector<std::string> found;
    if (!folderExists(folderText)) {
        return found;
    }
    std::set<FolderId> seen;
    std::vector<Folder> stack; // the folders from the top down to the one being read
    auto enter = [&](std::string path) {
        FolderId id;
        if (!folderId(path, id) || !seen.insert(id).second) {
            return;
        }
        Folder f;
        f.path = std::move(path);
        if (readFolder(f.path, f.entries)) {
            stack.push_back(std::move(f));
        } else if (problem) {
            problem(f.path, msg("cannot read the folder: %1", {systemErrorText(errno)}));
        }
    };
    enter(normalizeFolder(folderText));
    while (!stack.empty()) {
        if (stop != nullptr && stop->load(std::memory_order_relaxed)) {
            break;
        }
        Folder& top = stack.back();
        if (top.next == top.entries.size()) {
            stack.pop_back();
            continue;
        }
        const Entry& e = top.entries[top.next++];
        std::string path = top.path + e.name;
        if (e.directory) {
            path.push_back('/');
            enter(std::move(path)); // may grow the stack: `top` is not used after this
        } else if (isCandidateName(e.name, criteria) && passesDates(path, criteria)) {
            found.push_back(std::move(path));
        }
    }
    return found;
}

} // namespace hoop
