// Which language the programs speak: Chinese or English, from the "language" setting of
// config.ini when it names one (settings/core/ProgramLanguage.h), else from the locale
// (LC_ALL, LC_MESSAGES, LANG, the first that is set: "zh_*" is Chinese, anything else
// English). Standard library only, so the viewer, the finder and `hoop` choose alike.
#pragma once

#include <string>
#include <string_view>

namespace hoop {

enum class Language { Chinese, English };

// The setting's values: "" (or "auto") follows the locale, "zh_CN" is Chinese, "en" English.
// Any other value follows the locale too.
inline constexpr std::string_view kLanguageFollowLocale = "";
inline constexpr std::string_view kLanguageChinese = "zh_CN";
inline constexpr std::string_view kLanguageEnglish = "en";

// The language a locale name ("zh_CN.UTF-8", "en_GB", "C") stands for.
Language languageOfLocaleName(std::string_view locale);

// The language of this process's locale environment (LC_ALL, LC_MESSAGES, LANG).
Language localeLanguage();

// The language a setting value asks for, with `fallback` (the locale's) for "" and values
// that name no language of ours. Case and a territory or encoding suffix are ignored.
Language languageForSetting(std::string_view setting, Language fallback);

// "zh_CN" or "en": the suffix of the translation files.
std::string_view languageCode(Language language);

} // namespace hoop
