// The sheet's settings in config.ini: the check boxes of the print window (section [printer])
// and the shop's details (section [companyinfo] and the logo file in the user folder).
#pragma once

#include "print/PageContent.h"

#include <QString>

#include <string>

namespace hoop {

class ConfigReader;
class ConfigWriter;

// Reads the [printer] flags into `options`, in table order. A key that is absent or empty
// leaves its option as it was; a value that is no flag stops the reading there (the options
// after it keep their values) and the text says why; "" when all was well.
QString readPageOptions(const ConfigReader& config, PageOptions& options);

// Sets the eight [printer] flags of `options`, in table order (the caller saves).
void writePageOptions(ConfigWriter& config, const PageOptions& options);

// The four [companyinfo] texts (empty when absent) and the logo at `logoPath` (null when
// there is none or it cannot be decoded, `logoProblem` then saying why; see CompanyLogo.h).
CompanyInfo readCompanyInfo(const ConfigReader& config, const std::string& logoPath);

} // namespace hoop
