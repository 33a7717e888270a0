// The design the main window shows, named as every window names it: the folder (dstpath,
// ending with '/'), the file name without its extension (dstname: the colour file and the
// summary go by it) and the file name itself (dstfile, extension included: the file read, and
// what previous/next steps from, as a folder may hold rose.dst beside rose.pes). All are bytes,
// as the file system names them (see model/PathText.h); they become text only to be shown.
#pragma once

#include "app/listing/DesignFolder.h"

#include <filesystem>
#include <string>

namespace hoop {

struct CurrentDesign
{
    std::string dstpath;
    std::string dstname;
    std::string dstfile;

    bool open() const { return !dstname.empty(); }

    // The design file when it exists (its extension in any case, as the file system now
    // spells it), "" otherwise.
    std::string file() const
    {
        if (!open()) {
            return {};
        }
        const std::string extension = std::filesystem::path(dstfile).extension().native();
        return findDesignSibling(dstpath, dstname, extension);
    }

    // The folder and names of a design file's path.
    static CurrentDesign of(const std::filesystem::path& path)
    {
        std::error_code ec;
        const std::filesystem::path absolute
            = std::filesystem::absolute(path, ec).lexically_normal();
        return {withTrailingSlash(absolute.parent_path().native()), absolute.stem().native(),
            absolute.filename().native()};
    }
};

} // namespace hoop
