// The text of every file the desktop integration writes: the shared-mime-info package, the
// viewer's desktop entry, the thumbnailer entries, the file managers' "Design properties"
// entries and the icons, each with its place under a data folder ($XDG_DATA_HOME for one user,
// <prefix>/share when installed). Pure functions of the folder holding the programs, so the
// user's registration and `cmake --install` write the same bytes.
#pragma once

#include "settings/desktop/DesktopIntegration.h"

#include <string>
#include <string_view>
#include <vector>

namespace hoop::desktop {

inline constexpr std::string_view kDstMimeType = "application/x-tajima-dst";
inline constexpr std::string_view kEmbMimeType = "application/x-wilcom-emb";
inline constexpr std::string_view kViewerEntryId = "hoopscope.desktop";

// Program file names in the program folder.
inline constexpr std::string_view kViewerProgram = "hoopscope";
inline constexpr std::string_view kToolProgram = "hoop";
inline constexpr std::string_view kPropertiesProgram = "hoopscope-properties";

// One file to put in place: where under the data folder, its bytes, and whether it must be
// executable (KDE runs only service menus marked so).
struct DesktopFile
{
    std::string relativePath;
    std::string contents;
    bool executable = false;
};

// The MIME type of every stitch format the viewer reads (formats/StitchFormat.h), DST first:
// what the desktop entry, the stitch thumbnailer and the properties entries list.
std::vector<std::string> stitchMimeTypes();

// The files of "关联dst格式": MIME package (a type for every format read, and EMB), desktop
// entry (listing them all), application and DST icons.
std::vector<DesktopFile> associationFiles(const std::string& programDir);
// The MIME package alone (the thumbnailers need the types to exist).
DesktopFile mimePackageFile();
// DesignKind::Dst is the thumbnailer of every stitch format (hoopscope-dst.thumbnailer, its
// name kept from when it drew DST files alone); Emb that of EMB files.
DesktopFile thumbnailerFile(const std::string& programDir, DesignKind kind);
// The Dolphin service menu and the Nemo action.
std::vector<DesktopFile> propertiesFiles(const std::string& programDir);

// One argument of an Exec line, as the Desktop Entry specification wants it: in double quotes
// with '"', '`', '$' and '\' escaped by a backslash, '%' doubled when `percentFieldCodes`
// (desktop and thumbnailer entries expand field codes; Nemo actions do not know "%%"), then
// escaped as a string value of the key file ('\' doubled, line breaks and tabs as \n, \r, \t).
std::string quoteExecArgument(std::string_view argument, bool percentFieldCodes = true);

// A value of type string of a key file: '\' doubled, line breaks and tabs escaped.
std::string escapeStringValue(std::string_view text);

} // namespace hoop::desktop
