// Settings of the viewer that no dialog edits: the single-instance identity, the finder's
// launch token, the home page and the code page of legacy texts. Each has a fixed default
// that an absent or empty key gives.
#pragma once

#include <QString>

#include <string>

namespace hoop {

struct ProgramSettings
{
    QString instanceGuid;
    QString launchToken;
    QString homePage;
    std::string codePage;
    // The code page of the statistics report; "" for the locale's (reportCodePageOf).
    std::string reportCodePage;

    // A name for files and sockets made from instanceGuid: only letters, digits and '-' are
    // kept, so the setting can never point a path elsewhere ("hoopscope-A7D3E5F1-...").
    QString instanceName() const;
};

ProgramSettings readProgramSettings(const std::string& configPath);

} // namespace hoop
