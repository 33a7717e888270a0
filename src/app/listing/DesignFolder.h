// The designs of one folder, every readable format in one list (formats/StitchFormat.h decides
// by the extension, in any case: Star.DST, rose.big.dst, tulip.Pes), in the order the directory
// returns them (not sorted). Each entry is known by its name without the extension (what the
// colour file and the report go by) and by its file name (what the browser shows and
// previous/next steps by, since rose.dst and rose.pes may sit side by side). Names keep their
// own case and their own bytes (a name in GBK stays GBK; see model/PathText.h).
// Get one with DesignFolder::list.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace hoop {

class DesignFolder
{
public:
    DesignFolder() = default;

    // Lists `folder`. A folder that cannot be read lists nothing. Folders whose names end in
    // a design's extension (".dst") are not designs and are left out.
    static DesignFolder list(const std::string& folder);

    // The folder, ending with '/'.
    const std::string& path() const { return path_; }
    // dstnamelist: the names without extension, in directory order.
    const std::vector<std::string>& names() const { return names_; }
    int count() const { return static_cast<int>(names_.size()); }

    // The file name of entry i, extension in its own case ("rose.big.Pes").
    std::string fileName(int i) const;
    // The file names of every entry, in list order.
    std::vector<std::string> fileNames() const;
    // The design file of entry i: path() + fileName(i).
    std::string filePath(int i) const;
    // The colour-sequence file beside entry i by the rule of model/ColorFilePath.h, or "" when
    // none.
    std::string colourFilePath(int i) const;

private:
    std::string path_;
    std::vector<std::string> names_;
    std::vector<std::string> suffixes_; // ".dst", ".DST", ".pes", ...
    // Names of the folder's ".hsq" files (any case), by their name before ".hsq" with ASCII
    // letters in lower case.
    std::unordered_map<std::string, std::vector<std::string>> colour_;
};

// `folder` with exactly one '/' at its end ("" stays "").
std::string withTrailingSlash(std::string folder);

// The file named `name` + `extension` in `folder` when it exists, trying the extension as
// given, in upper case, then any case (ASCII letters); "" when there is none.
std::string findDesignSibling(
    const std::string& folder, const std::string& name, const std::string& extension);

} // namespace hoop
