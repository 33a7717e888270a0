// The finder's folder scan: every EMB, DST and other design file of a folder tree that meets the
// candidate rules (file type, name key, creation and modification dates), in depth-first order with
// each folder's entries in the order the file system returns them. Opens no file.
#pragma once

#include "finder/search/FinderCriteria.h"

#include <atomic>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace hoop {

// Told of a file or folder that could not be read, with why.
using ProblemHook = std::function<void(const std::string& path, const std::string& message)>;

// The extension of a file name in upper case, from its last dot (".DST"), or "" without one.
std::string upperExtension(std::string_view name);

// Whether a file name passes the type and name-key rules: its extension, without regard to
// case, is ".emb" with `emb` on, ".dst" with `dst` on, or that of another stitch format with
// `others` on (and, when `otherFormats` names some, of one of those); and, when the name key is on,
// its name without extension contains the key (an empty key matches nothing).
bool isCandidateName(std::string_view name, const FinderCriteria& criteria);

// The folder as the scan uses it: as given, ending in '/' ("" stays "": no folder).
std::string normalizeFolder(std::string folder);

// A folder typed into the finder's window: the spaces around it dropped (blanks typed or pasted
// by mistake). The command line takes its folder as given: a name may begin or end with one.
std::string trimTypedFolder(const std::string& text);

// Whether `folder` (after normalizeFolder) is an existing directory.
bool folderExists(const std::string& folder);

// Scans `folder` and its sub-folders. Each candidate is the folder path followed by the file
// name. Only regular files (or links to them) are candidates. Folders that cannot be read are
// skipped (and passed to `problem` when set); a folder reached again (a symbolic link loop, or two
// links to one folder) is scanned once. File times are read only when a date range is on. When
// `stop` becomes true the scan ends early with what it found so far. A missing folder gives an
// empty list.
std::vector<std::string> scanFolder(const std::string& folder, const FinderCriteria& criteria,
    const std::atomic<bool>* stop = nullptr, const ProblemHook& problem = {});

} // namespace hoop
