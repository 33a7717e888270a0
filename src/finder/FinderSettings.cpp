#include "finder/FinderSettings.h"

#include "settings/core/IniFile.h"

namespace hoop {

namespace {

std::string valueOr(
    const IniFile& config, const char* section, const char* key, std::string fallback)
{
    std::string v = config.read(section, key);
    return v.empty() ? fallback : v;
}

} // namespace

FinderSettings readFinderSettings(const IniFile& config)
{
    FinderSettings s;
    s.launchToken = valueOr(config, "hoopfind", "launchtoken", kDefaultLaunchToken);
    s.codepage = valueOr(config, "general", "codepage", "GBK");
    s.homepage = valueOr(config, "general", "homepage", kDefaultHomePage);
    s.folder = config.read("hoopfind", "folder");
    s.geometry = config.read("hoopfind", "geometry");
    return s;
}

Status saveFinderState(
    const std::string& configPath, const std::string& folder, const std::string& geometry)
{
    IniFile config;
    if (Status s = IniFile::load(configPath, config); !s) {
        return s; // an unreadable file is left alone rather than replaced
    }
    config.set("hoopfind", "folder", folder);
    config.set("hoopfind", "geometry", geometry);
    return config.save(configPath);
}

} // namespace hoop
