// Where the colour-sequence (.hsq) file of a DST design is: in the same folder, named after the
// DST file without its extension, with the extension ".hsq" (rose.big.dst -> rose.big.hsq).
// The one rule every reader uses (view, thumbnails, renderer, finder, hoop): names are matched
// without regard to ASCII case, as on the systems the files come from; when several spellings
// are there, the exact one ("<name>.hsq") wins, then the first in byte order. Names are bytes.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace hoop {

// Whether `fileName` (no folder) names the colour file of the DST file named `dstFileName`.
bool isColorFileName(std::string_view fileName, std::string_view dstFileName);

// The colour file of `dstFileName` among the names of one folder; "" when none matches.
std::string pickColorFile(std::span<const std::string> fileNames, std::string_view dstFileName);

// The colour file beside the DST file at `dstPath` on disk (a regular file, or a link to one);
// an empty path when there is none or the folder cannot be read.
std::filesystem::path findColorFile(const std::filesystem::path& dstPath);

} // namespace hoop
