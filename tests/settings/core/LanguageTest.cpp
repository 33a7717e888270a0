/*
 * Checks how the program chooses between Chinese and English: from a locale name, from a setting
 * with a given fallback, from the environment, and from config.ini ahead of the environment. Two
 * tests run tables of cases; the last one writes real files in a temporary folder and changes them
 * between calls. Environment variables are shared by the whole process, so the tests that read
 * them set all three locale variables through a scope guard, which puts the old values back.
 */
#include "settings/core/ProgramLanguage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include <unistd.h>

namespace hoop {
namespace {

// Sets (or with nullopt unsets) an environment variable for one test, restoring it after.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, std::optional<std::string> value)
        : name_(name)
    {
        // The old value is copied before set() runs, because the pointer getenv returns may not
        // survive a change to the environment. A variable that was not set leaves old_ empty, so
        // the destructor unsets it again.
        if (const char* old = std::getenv(name)) {
            old_ = old;
        }
        set(value);
    }
    ~ScopedEnv() { set(old_); }
    // A copy would restore the variable a second time, at the end of its own life.
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    void set(const std::optional<std::string>& value)
    {
        // An empty string is a value here: the variable then exists with no text, which is not the
        // same as nullopt. The row with two empty variables in the POSIX test needs this
        // difference.
        if (value) {
            setenv(name_, value->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Only the pointer is kept, so the name must outlive the guard; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LanguageTest, LocaleNamesAndSettings)
{
    struct Case
    {
        const char* name;
        Language asLocale;
        Language asSetting; // with English as the locale's language
    };
    // Case does not matter ("ZH"), and both "_" and "-" may follow the language, but "zhx" is not
    // Chinese although it begins with "zh".
    const Case cases[] = {
        {"zh_CN.UTF-8", Language::Chinese, Language::Chinese},
        {"zh_TW", Language::Chinese, Language::Chinese},
        {"ZH", Language::Chinese, Language::Chinese},
        {"zh-Hans", Language::Chinese, Language::Chinese},
        {"en_GB.UTF-8", Language::English, Language::English},
        {"de_DE.UTF-8", Language::English, Language::English},
        {"C", Language::English, Language::English},
        {"", Language::English, Language::English},
        {"zhx", Language::English, Language::English},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(languageOfLocaleName(c.name), c.asLocale) << c.name;
        EXPECT_EQ(languageForSetting(c.name, Language::English), c.asSetting) << c.name;
    }
    // A setting that names no language of ours follows the locale.
    EXPECT_EQ(languageForSetting("", Language::Chinese), Language::Chinese);
    EXPECT_EQ(languageForSetting("auto", Language::Chinese), Language::Chinese);
    EXPECT_EQ(languageForSetting("de", Language::Chinese), Language::Chinese);
    // "en" names a language, so it wins over the Chinese fallback.
    EXPECT_EQ(languageForSetting("en", Language::Chinese), Language::English);
}

TEST(LanguageTest, LocaleVariablesInPosixOrder)
{
    struct Case
    {
        std::optional<std::string> all, messages, lang;
        Language expected;
    };
    // Each row varies which variable decides: LC_ALL, then LC_MESSAGES, then LANG. "C" in the last
    // row is a value, so the Chinese LANG behind it is not reached.
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, Language::English},
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", Language::Chinese},
        {std::nullopt, "en_US.UTF-8", "zh_CN.UTF-8", Language::English},
        {"zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", Language::Chinese},
        {"", "", "zh_CN", Language::Chinese}, // empty counts as unset
        {"C", std::nullopt, "zh_CN", Language::English},
    };
    for (const Case& c : cases) {
        ScopedEnv all("LC_ALL", c.all);
        ScopedEnv messages("LC_MESSAGES", c.messages);
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(localeLanguage(), c.expected)
            << c.all.value_or("-") << " " << c.messages.value_or("-") << " "
            << c.lang.value_or("-");
    }
}

TEST(LanguageTest, ConfigSettingOverridesTheLocale)
{
    // Both would outrank LANG if the machine running the test had them set.
    ScopedEnv all("LC_ALL", std::nullopt);
    ScopedEnv messages("LC_MESSAGES", std::nullopt);
    ScopedEnv lang("LANG", "zh_CN.UTF-8");
    // The process id keeps test runs at the same time out of each other's folder.
    const std::filesystem::path dir
        = std::filesystem::temp_directory_path() / ("hoop-language-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::string config = (dir / "config.ini").string();

    EXPECT_EQ(programLanguage(config), Language::Chinese); // no file: the locale
    // The stream is a temporary that closes at the end of the statement, so the bytes are in the
    // file before it is read.
    std::ofstream(config) << "[General]\nLanguage=en\n";
    EXPECT_EQ(programLanguage(config), Language::English);
    // Opening the file again empties it, so "en" is gone; a key with no value leaves the choice to
    // the locale.
    std::ofstream(config) << "[general]\nlanguage=\n";
    EXPECT_EQ(programLanguage(config), Language::Chinese);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace hoop
