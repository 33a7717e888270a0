// Which thread charts the colour panel offers: the *.tch files (extension in any case) of a
// list of folders, named by the file name without its extension. Folders come in order of
// precedence (the user's own first): a chart whose name was found in an earlier folder hides
// charts of the same name in later ones. Within a folder charts are sorted by name.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace hoop {

struct ChartFile
{
    std::string name; // the file name without ".tch" (bytes as on disk)
    std::filesystem::path path;
};

// Folders that do not exist or cannot be read are passed over.
std::vector<ChartFile> listThreadCharts(std::span<const std::filesystem::path> folders);

} // namespace hoop
