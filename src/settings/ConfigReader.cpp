/*
 * Loads an ini file once in the constructor and answers later reads from that copy in memory, so a
 * change on disk needs a new reader. The typed reads share one path: readAs fetches the text,
 * treats an empty one as no value, and hands the rest to the parser for that form. A text the
 * parser refuses comes back as a translated error and leaves the other keys readable.
 */
#include "settings/ConfigReader.h"

#include "settings/ConfigNumber.h"
#include "settings/core/IniValues.h"

#include <QCoreApplication>

#include <filesystem>

namespace hoop {

ConfigReader::ConfigReader(const std::string& path, const QLocale& locale)
    : path_(path)
    , locale_(locale)
{
    std::error_code ec;
    exists_ = std::filesystem::exists(path, ec);
    if (!exists_) {
        return;
    }
    if (const Status s = IniFile::load(path, ini_); !s) {
        // A file that fails to load reads as absent; a non-empty loadError_ is what tells the two
        // apart.
        exists_ = false;
        loadError_ = QString::fromStdString(s.message);
    }
}

QString ConfigReader::text(const config::Key& key) const
{
    return QString::fromStdString(ini_.read(key.section, key.name));
}

QString ConfigReader::textOr(const config::Key& key) const
{
    const QString value = text(key);
    return value.isEmpty() ? QString::fromUtf8(key.fallback) : value;
}

QString ConfigReader::conversionError(
    const config::Key& key, const QString& text, const QString& what) const
{
    // The five texts go in with a single arg call, so a "%2" inside the user's value is not taken
    // for a place marker.
    return QCoreApplication::translate(
        "hoop::ConfigReader", "%1 is not a valid %2 (key %3 in section [%4] of %5)")
        .arg(QString::fromStdString(quoteIniValue(text.toStdString())), what,
            QString::fromUtf8(key.name), QString::fromUtf8(key.section),
            QString::fromStdString(path_));
}

template <class T, class Parse>
ConfigValue<T> ConfigReader::readAs(const config::Key& key, Parse parse, const char* what) const
{
    const QString t = text(key);
    if (t.isEmpty()) {
        return {};
    }
    if (const std::optional<T> v = parse(t)) {
        return {v, {}};
    }
    return {std::nullopt,
        conversionError(key, t, QCoreApplication::translate("hoop::ConfigReader", what))};
}

ConfigValue<std::uint32_t> ConfigReader::colour(const config::Key& key) const
{
    return readAs<std::uint32_t>(
        key, [](const QString& t) { return parseIniColor(t.toStdString()); }, QT_TR_NOOP("colour"));
}

ConfigValue<bool> ConfigReader::flag(const config::Key& key) const
{
    return readAs<bool>(
        key, [](const QString& t) { return parseIniFlag(t.toStdString()); }, QT_TR_NOOP("flag"));
}

ConfigValue<double> ConfigReader::number(const config::Key& key) const
{
    return readAs<double>(
        key, [this](const QString& t) { return parseConfigNumber(t, locale_); },
        QT_TR_NOOP("number"));
}

} // namespace hoop
