#include "settings/core/ProgramLanguage.h"

#include "settings/core/ConfigKeys.h"
#include "settings/core/IniFile.h"

namespace hoop {

Language programLanguage(const std::string& configPath)
{
    IniFile config;
    IniFile::load(configPath, config);
    return languageForSetting(
        config.read(config::kLanguage.section, config::kLanguage.name), localeLanguage());
}

} // namespace hoop
