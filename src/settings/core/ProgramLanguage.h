// The language the programs speak: config.ini's choice, else the locale's (text/Language.h).
#pragma once

#include "text/Language.h"

#include <string>

namespace hoop {

// The language given the config.ini at configPath ([general] language); an unreadable file
// counts as no setting.
Language programLanguage(const std::string& configPath);

} // namespace hoop
