// Stand-in until the desktop integration is written: every button says it is not available.
#include "settings/desktop/DesktopIntegration.h"

#include "settings/core/FolderTrust.h"

#include <cstdlib>

namespace hoop::desktop {

namespace {

std::string xdgDir(const char* variable, const char* fallbackUnderHome)
{
    const char* value = std::getenv(variable);
    if (value != nullptr && value[0] == '/') {
        return value;
    }
    const std::string home = userHomeDir();
    return home.empty() ? std::string() : home + "/" + fallbackUnderHome;
}

DesktopResult unavailable()
{
    return {DesktopResult::Code::Unavailable, "Desktop integration is not available yet."};
}

} // namespace

DesktopPlaces placesFromEnvironment(const std::string& programDir)
{
    return {
        programDir, xdgDir("XDG_DATA_HOME", ".local/share"), xdgDir("XDG_CONFIG_HOME", ".config")};
}

DesktopResult associateDesignFiles(const DesktopPlaces&)
{
    return unavailable();
}

DesktopResult unassociateDesignFiles(const DesktopPlaces&)
{
    return unavailable();
}

DesktopResult registerThumbnailer(const DesktopPlaces&, DesignKind)
{
    return unavailable();
}

DesktopResult unregisterThumbnailer(const DesktopPlaces&, DesignKind)
{
    return unavailable();
}

DesktopResult registerPropertiesEntry(const DesktopPlaces&)
{
    return unavailable();
}

DesktopResult unregisterPropertiesEntry(const DesktopPlaces&)
{
    return unavailable();
}

} // namespace hoop::desktop
