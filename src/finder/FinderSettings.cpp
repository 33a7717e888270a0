/*
 * Reads the finder's settings from a loaded config.ini and writes back the two that the window
 * remembers.
 */
#include "finder/FinderSettings.h"

#include "settings/core/IniFile.h"

namespace hoop {

FinderSettings readFinderSettings(const IniFile& ini)
{
    FinderSettings s;
    s.launchToken = ini.readOr(config::kLaunchToken);
    s.codepage = ini.readOr(config::kCodePage);
    s.homepage = ini.readOr(config::kHomePage);
    // Read without a fallback, so the window has to cope with empty values.
    s.folder = ini.read(config::kFinderFolder);
    s.geometry = ini.read(config::kFinderGeometry);
    return s;
}

Status saveFinderState(
    const std::string& configPath, const std::string& folder, const std::string& geometry)
{
    // Loaded afresh, so changes made to the file since the start are kept.
    IniFile config;
    if (Status s = IniFile::load(configPath, config); !s) {
        return s; // an unreadable file is left alone rather than replaced
    }
    config.set(config::kFinderFolder, folder);
    config.set(config::kFinderGeometry, geometry);
    return config.save(configPath);
}

} // namespace hoop
