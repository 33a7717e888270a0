// The finder's settings, read once at start from config.ini: the launch token the viewer must
// pass (section "hoopfind", key "launchtoken"), the code page of EMB summary texts (section
// "general", key "codepage"), the home page of the credit link, and the folder and window
// geometry remembered from the last session. Empty or absent keys give the defaults.
#pragma once

#include "model/Status.h"

#include <string>

namespace hoop {

class IniFile;

inline constexpr const char* kDefaultLaunchToken = "{3F2B8C1D-7A4E-4B6F-9C2D-5E8A1B3C7D90}";
inline constexpr const char* kDefaultHomePage = "https://hoopscope.org/";

struct FinderSettings
{
    std::string launchToken = kDefaultLaunchToken;
    std::string codepage = "GBK";
    std::string homepage = kDefaultHomePage;
    std::string folder; // last folder searched
    std::string geometry; // base64 of the window geometry
};

FinderSettings readFinderSettings(const IniFile& config);

// Stores the remembered folder and geometry in config.ini at `configPath`, leaving every other
// line of the file as it was. A file that cannot be read is left alone; either failure is said
// in the Status.
Status saveFinderState(
    const std::string& configPath, const std::string& folder, const std::string& geometry);

} // namespace hoop
