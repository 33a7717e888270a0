/*
 * Carries the sheet's settings between the config file and the structs that drawing uses. One
 * table pairs each [printer] key with a PageOptions member, and both the reader and the writer
 * walk it, so a new entry is loaded and saved alike. The company details are only read here, and
 * logo trouble travels inside the returned struct, so the texts arrive either way.
 */
#include "print/PageSettings.h"

#include "print/CompanyLogo.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "text/Messages.h"

#include <utility>

namespace hoop {

namespace {

using FlagField = bool PageOptions::*;

// The [printer] keys in table order with the option each holds.
const std::pair<config::Key, FlagField> kFlags[] = {
    {config::kPrintCompanyInfo, &PageOptions::companyInfo},
    {config::kPrintDesignInfo, &PageOptions::designInfo},
    {config::kPrintColor, &PageOptions::colours},
    {config::kPrintBorder, &PageOptions::border},
    {config::kPrintTrueType, &PageOptions::shading},
    {config::kPrintBeginEnd, &PageOptions::beginEnd},
    {config::kPrintPoints, &PageOptions::points},
    {config::kPrintFunction, &PageOptions::machineCodes},
};

} // namespace

QString readPageOptions(const ConfigReader& config, PageOptions& options)
{
    for (const auto& [key, field] : kFlags) {
        const ConfigValue<bool> value = config.flag(key);
        // Fields before the bad key are already overwritten: if the third key fails, the first two
        // options come from the file and the rest from the caller.
        if (value.failed()) {
            return value.error;
        }
        if (value.value) {
            options.*field = *value.value;
        }
    }
    return {};
}

void writePageOptions(ConfigWriter& config, const PageOptions& options)
{
    for (const auto& [key, field] : kFlags) {
        config.setFlag(key, options.*field);
    }
}

CompanyInfo readCompanyInfo(const ConfigReader& config, const std::string& logoPath)
{
    CompanyInfo info;
    info.name = config.text(config::kCompanyName);
    info.website = config.text(config::kCompanyWebsite);
    info.email = config.text(config::kCompanyEmail);
    info.tel = config.text(config::kCompanyTel);
    // An empty path and a file that is not found both mean no logo, without a message; other
    // failures fill logoProblem while info.logo stays null.
    if (!logoPath.empty()) {
        QImage logo;
        if (Status s = readPicture(logoPath, logo); s) {
            info.logo = std::move(logo);
        } else if (s.code != Status::Code::NotFound) {
            // readPicture names the file when the picture is at fault, not when the file is.
            const std::string why = s.message.find(logoPath) == std::string::npos
                ? logoPath + ": " + s.message
                : s.message;
            info.logoProblem = QString::fromStdString(
                msg("the company logo is left out of the sheet: %1", {why}));
        }
    }
    return info;
}

} // namespace hoop
