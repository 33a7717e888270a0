// The fabric bitmaps the fabric chooser and the settings dialog offer: the "*.bmp" files of
// each data folder's "Fabrics" folder (AppPaths::dataDirs: the user's own fabrics first, then
// the ones shipped), named by their file name without ".bmp".
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace hoop {

struct FabricFile
{
    std::string name; // file name without ".bmp", as the file system holds it (bytes)
    std::string path;
};

struct FabricListing
{
    std::vector<FabricFile> files;
    // Some fabrics were left out because there were more than kMaxFabrics.
    bool truncated = false;
};

// More fabrics than anyone keeps; each listed fabric costs a decoded tile in the chooser.
inline constexpr std::size_t kMaxFabrics = 512;

// The fabrics of the "Fabrics" folder in each of `dataDirs`, in that order, each folder's
// files in the order the file system returns them. The extension may be in any letter case;
// only regular files (or links to them) count; a name that an earlier folder already gave is
// left out, and so are names that could point elsewhere as a path ("", ".", "..", anything
// with a '/' or '\\'). Missing or unreadable folders give nothing.
FabricListing listFabricFiles(const std::vector<std::string>& dataDirs);

// Whether `name` may be stored as the chosen fabric: exactly one of the listed names.
bool isListedFabric(std::string_view name, const std::vector<FabricFile>& files);

// The listed fabric called `name`, or nullptr.
const FabricFile* findFabric(std::string_view name, const std::vector<FabricFile>& files);

} // namespace hoop
