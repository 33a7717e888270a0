#include "settings/ConfigNumber.h"
#include "settings/ConfigReader.h"
#include "settings/ConfigWriter.h"
#include "settings/ProgramSettings.h"
#include "settings/StartupConfig.h"
#include "settings/core/IniValues.h"

#include "ConfigFile.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <string>

using namespace hoop;
using hooptest::ConfigFile;

TEST(Config, ColourAndFlagRoundTrip)
{
    ConfigFile file;
    ConfigWriter w(file.path);
    w.setColour(config::kBackColor, 0x0000FF); // pure red: red is the low byte
    w.setColour(config::kFabricColor, 0x00FFFFFF);
    w.setFlag(config::kIsFabric, true);
    w.setFlag(config::kPrintBorder, false);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(file.read(),
        "[general]\nbackcolor=0000FF\nfabriccolor=FFFFFF\nisfabric=-1\n"
        "[printer]\nborder=0\n");

    const ConfigReader r(file.path);
    EXPECT_EQ(r.colour(config::kBackColor).value, 0x0000FFu);
    EXPECT_EQ(r.colour(config::kFabricColor).value, 0xFFFFFFu);
    EXPECT_EQ(r.flag(config::kIsFabric).value, true);
    EXPECT_EQ(r.flag(config::kPrintBorder).value, false);
    EXPECT_FALSE(r.flag(config::kPrintColor).value.has_value()); // absent: the window's default
}

TEST(Config, FlagAndColourTextsThatReadAndThatDoNot)
{
    struct Case
    {
        const char* text;
        std::optional<bool> flag;
        std::optional<std::uint32_t> colour;
    };
    const Case cases[] = {
        {"-1", true, std::nullopt},
        {"0", false, 0u},
        {"TRUE", true, std::nullopt},
        {"false", false, std::nullopt},
        {"7", true, 7u},
        {"eeeeee", std::nullopt, 0xEEEEEEu},
        {"yes", std::nullopt, std::nullopt},
        {"12345678", true, 0x12345678u},
        {"123456789", true, std::nullopt},
        {"$FF", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        ConfigFile file;
        file.write(QByteArray("[general]\nisfabric=") + c.text + "\nbackcolor=" + c.text + "\n");
        const ConfigReader r(file.path);
        const auto flag = r.flag(config::kIsFabric);
        const auto colour = r.colour(config::kBackColor);
        EXPECT_EQ(flag.value, c.flag) << c.text;
        EXPECT_EQ(flag.failed(), !c.flag.has_value()) << c.text;
        EXPECT_EQ(colour.value, c.colour) << c.text;
        if (colour.failed()) {
            EXPECT_TRUE(colour.error.contains(QString::fromUtf8(c.text))) << c.text;
            EXPECT_TRUE(colour.error.contains(QStringLiteral("backcolor"))) << c.text;
        }
    }
}

TEST(Config, LoadconfigReadsInOrderAndStopsAtTheFirstBadValue)
{
    struct Case
    {
        const char* name;
        const char* text;
        bool backcolor, sequincolor, size1, size2;
        const char* errorNames; // text the error must contain, "" for none
    };
    const Case cases[] = {
        {"all values",
            "[General]\nEditor=/opt/"
            "ed\nBACKCOLOR=0000ff\n[SEQUIN]\nSize1=4\nsize2=2\nsequincolor=00FF00\n",
            true, true, true, true, ""},
        {"abc in size1 stops there",
            "[general]\neditor=/opt/"
            "ed\nbackcolor=0000FF\n[sequin]\nsequincolor=00FF00\nsize1=abc\nsize2=2\n",
            true, true, false, false, "abc"},
        {"bad colour stops the sizes",
            "[general]\neditor=/opt/ed\nbackcolor=red\n[sequin]\nsize1=4\n", false, false, false,
            false, "red"},
        {"empty values are skipped",
            "[general]\neditor=/opt/ed\nbackcolor=\n[sequin]\nsize1=\nsize2=2\n", false, false,
            false, true, ""},
    };
    for (const Case& c : cases) {
        ConfigFile file;
        file.write(c.text);
        const StartupConfig s = loadconfig(file.path, QLocale::c());
        EXPECT_TRUE(s.present) << c.name;
        EXPECT_EQ(s.editor, QStringLiteral("/opt/ed")) << c.name;
        EXPECT_EQ(s.backcolor.has_value(), c.backcolor) << c.name;
        EXPECT_EQ(s.sequincolor.has_value(), c.sequincolor) << c.name;
        EXPECT_EQ(s.sequinsizeD.has_value(), c.size1) << c.name;
        EXPECT_EQ(s.sequinsizeX.has_value(), c.size2) << c.name;
        EXPECT_EQ(s.error.isEmpty(), *c.errorNames == '\0') << c.name;
        EXPECT_TRUE(s.error.contains(QString::fromUtf8(c.errorNames)))
            << c.name << s.error.toStdString();
    }
    ConfigFile file;
    file.write("[general]\nbackcolor=0000ff\n[sequin]\nsize1=4\nsize2=2\n");
    const StartupConfig s = loadconfig(file.path, QLocale::c());
    EXPECT_EQ(s.backcolor, 0xFFu);
    EXPECT_EQ(s.sequinsizeD, 4.0f);
    EXPECT_EQ(s.sequinsizeX, 2.0f);
}

TEST(Config, NoFileAppliesNothing)
{
    ConfigFile file;
    const StartupConfig s = loadconfig(file.path);
    EXPECT_FALSE(s.present);
    EXPECT_TRUE(s.error.isEmpty());
    EXPECT_FALSE(s.backcolor || s.sequincolor || s.sequinsizeD || s.sequinsizeX);
}

TEST(Config, NumbersInTheUserLocale)
{
    const QLocale german(QLocale::German, QLocale::Germany);
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("1,5"), german), 1.5);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("1.5"), german), 1.5); // typed elsewhere, not 15
    EXPECT_EQ(parseConfigNumber(QStringLiteral(" 5 "), english), 5.0);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("1,5"), english), std::nullopt);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("1,000"), english), std::nullopt);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("abc"), english), std::nullopt);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("inf"), english), std::nullopt);
    EXPECT_EQ(parseConfigNumber(QStringLiteral("nan"), english), std::nullopt);
    EXPECT_EQ(parseConfigNumber(formatConfigNumber(0.1, german), german), 0.1);
    EXPECT_EQ(formatConfigNumber(1.5, german), QStringLiteral("1,5"));
}

TEST(Config, WriteKeepsCommentsAndUnknownSections)
{
    ConfigFile file;
    file.write("; written by hand\n[Custom]\nmine=1\n\n[GENERAL]\nBackColor=EEEEEE\n");
    ConfigWriter w(file.path);
    w.setColour(config::kBackColor, 0x0000FF);
    w.setText(config::kEditor, QStringLiteral("/usr/bin/editor\nx=1"));
    ASSERT_TRUE(w.save());
    EXPECT_EQ(file.read(),
        "; written by hand\n[Custom]\nmine=1\n\n[GENERAL]\nbackcolor=0000FF\n"
        "editor=/usr/bin/editor x=1\n");
    EXPECT_EQ(ConfigReader(file.path).colour(config::kBackColor).value, 0x0000FFu);
}

TEST(Config, EveryFallbackReadsInItsOwnForm)
{
    for (const config::Key& key : config::kAllKeys) {
        const std::string fallback = key.fallback;
        switch (key.form) {
        case config::Form::Colour:
            EXPECT_TRUE(parseIniColor(fallback)) << key.name;
            break;
        case config::Form::Flag:
            EXPECT_TRUE(parseIniFlag(fallback)) << key.name;
            break;
        case config::Form::Number:
            EXPECT_TRUE(parseConfigNumber(QString::fromStdString(fallback), QLocale::c()))
                << key.name;
            break;
        case config::Form::Text:
            break;
        }
    }
}

TEST(Config, ProgramSettingsDefaultsAndASafeInstanceName)
{
    ConfigFile file;
    const ProgramSettings d = readProgramSettings(file.path);
    EXPECT_EQ(d.launchToken, QStringLiteral("{3F2B8C1D-7A4E-4B6F-9C2D-5E8A1B3C7D90}"));
    EXPECT_EQ(d.homePage, QStringLiteral("https://hoopscope.org/"));
    EXPECT_EQ(d.codePage, "GBK");
    EXPECT_EQ(d.instanceName(), QStringLiteral("hoopscope-A7D3E5F1-2C4B-4D6E-8F0A-1B3C5D7E9F21"));

    file.write("[general]\ninstanceguid=../../tmp/x\n[HOOPFIND]\nLaunchToken=abc\n");
    const ProgramSettings s = readProgramSettings(file.path);
    EXPECT_EQ(s.instanceName(), QStringLiteral("hoopscope-tmpx"));
    EXPECT_EQ(s.launchToken, QStringLiteral("abc"));
}
