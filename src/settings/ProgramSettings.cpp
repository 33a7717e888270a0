/*
 * Fills each setting from its key or that key's fallback, then derives the instance name on demand
 * from whatever GUID was read.
 */
#include "settings/ProgramSettings.h"

#include "settings/ConfigReader.h"

namespace hoop {

QString ProgramSettings::instanceName() const
{
    QString id;
    for (const QChar c : instanceGuid) {
        // Plain ASCII ranges: QChar's own letter test would let accented letters through.
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            || (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('-')) {
            id += c;
        }
    }
    if (id.isEmpty()) {
        // Reached when no character survived, as with "{}"; 36 is the length of a GUID without
        // braces.
        id = QString::fromUtf8(config::kInstanceGuid.fallback).mid(1, 36);
    }
    return QStringLiteral("hoopscope-") + id.left(64);
}

ProgramSettings readProgramSettings(const std::string& configPath)
{
    const ConfigReader reader(configPath);
    ProgramSettings s;
    s.instanceGuid = reader.textOr(config::kInstanceGuid);
    s.launchToken = reader.textOr(config::kLaunchToken);
    s.homePage = reader.textOr(config::kHomePage);
    s.codePage = reader.textOr(config::kCodePage).toStdString();
    s.reportCodePage = reader.textOr(config::kReportCodePage).toStdString();
    return s;
}

} // namespace hoop
