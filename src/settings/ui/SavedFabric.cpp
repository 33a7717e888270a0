/*
 * Reads the saved fabric settings, looks the name up in the present listing and decodes that one
 * file. Every early return leaves `shown` false but keeps the colour and problems gathered so far.
 */
#include "settings/ui/SavedFabric.h"

#include "settings/ConfigReader.h"
#include "settings/ui/FabricImages.h"

#include <QFile>

namespace hoop {

SavedFabric readSavedFabric(const AppPaths& paths)
{
    SavedFabric out;
    const ConfigReader reader(paths.configFile());
    if (!reader.exists()) {
        return out;
    }
    const auto isfabric = reader.flag(config::kIsFabric);
    const auto colour = reader.colour(config::kFabricColor);
    for (const QString& error : {isfabric.error, colour.error}) {
        if (!error.isEmpty()) {
            out.problems << error;
        }
    }
    // Taken before the checks below, so the saved tint survives a hidden or absent fabric; a
    // missing value keeps the default.
    out.colour = colour.value.value_or(out.colour);
    const QString name = reader.text(config::kFabricName);
    if (!isfabric.value.value_or(false) || name.isEmpty()) {
        return out;
    }
    const FabricListing listing = listFabricFiles(paths.dataDirs());
    // The listing holds names as file-system bytes, so the name is encoded before the search.
    const FabricFile* file = findFabric(QFile::encodeName(name).toStdString(), listing.files);
    if (file == nullptr) {
        return out;
    }
    FabricLoad load = loadFabrics({*file});
    if (load.fabrics.empty()) {
        out.problems << load.problems;
        return out;
    }
    out.tile = load.fabrics.front().tile;
    out.name = name;
    out.shown = true;
    return out;
}

} // namespace hoop
