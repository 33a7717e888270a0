// The finder's settings, read once at start from config.ini (keys and defaults in
// settings/core/ConfigKeys.h): the launch token the viewer must pass, the code page of EMB
// summary texts, the home page of the credit link, and the folder and window geometry
// remembered from the last session. Empty or absent keys give the defaults.
#pragma once

#include "model/Status.h"
#include "settings/core/ConfigKeys.h"

#include <string>

namespace hoop {

class IniFile;

struct FinderSettings
{
    std::string launchToken = config::kLaunchToken.fallback;
    std::string codepage = config::kCodePage.fallback;
    std::string homepage = config::kHomePage.fallback;
    std::string folder; // last folder searched
    std::string geometry; // base64 of the window geometry
};

FinderSettings readFinderSettings(const IniFile& ini);

// Stores the remembered folder and geometry in config.ini at `configPath`, leaving every other
// line of the file as it was. A file that cannot be read is left alone; either failure is said
// in the Status.
Status saveFinderState(
    const std::string& configPath, const std::string& folder, const std::string& geometry);

} // namespace hoop
