/*
 * Reduces locale names and setting values to their lower-case language part and compares it with
 * "zh" or "en".
 */
#include "text/Language.h"

#include <cstdlib>

namespace hoop {

namespace {

// The language part of a locale or setting name: "zh" of "zh_CN.UTF-8@x", lower case.
std::string languagePart(std::string_view name)
{
    // "zh_CN.UTF-8" is cut at 2; without a separator the whole name is taken.
    const std::size_t end = name.find_first_of("_-.@");
    std::string part(name.substr(0, end));
    for (char& c : part) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return part;
}

} // namespace

Language languageOfLocaleName(std::string_view locale)
{
    return languagePart(locale) == "zh" ? Language::Chinese : Language::English;
}

Language localeLanguage()
{
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // An empty variable counts as unset. The first set one decides alone: LC_ALL=C gives
        // English even with LANG=zh_CN.
        if (value != nullptr && value[0] != '\0') {
            return languageOfLocaleName(value);
        }
    }
    return Language::English;
}

Language languageForSetting(std::string_view setting, Language fallback)
{
    const std::string part = languagePart(setting);
    if (part == "zh") {
        return Language::Chinese;
    }
    if (part == "en") {
        return Language::English;
    }
    // "auto" and the empty setting end here, as does any other language.
    return fallback;
}

std::string_view languageCode(Language language)
{
    return language == Language::Chinese ? kLanguageChinese : kLanguageEnglish;
}

} // namespace hoop
