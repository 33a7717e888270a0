// Typed reading of config.ini: opens the file once and reads keys in the forms ConfigKeys.h
// gives them. A key that is absent or empty reads as "no value"; a value that does not parse
// in its form gives an error text naming the key and the file, for the window to show.
#pragma once

#include "settings/core/ConfigKeys.h"
#include "settings/core/IniFile.h"

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace hoop {

// One value read in its form: `value` is empty when the key is absent or empty, or when the
// text did not parse, and then `error` says why.
template <class T> struct ConfigValue
{
    std::optional<T> value;
    QString error;

    bool failed() const { return !error.isEmpty(); }
};

class ConfigReader
{
public:
    // Reads the file at path. A missing file reads as empty and exists() is false; a file that
    // cannot be read does the same and loadError() says why.
    explicit ConfigReader(const std::string& path, const QLocale& locale = QLocale());

    bool exists() const { return exists_; }
    const QString& loadError() const { return loadError_; }
    const std::string& path() const { return path_; }

    // The text of the key, empty when absent.
    QString text(const config::Key& key) const;
    // The text, or the key's fallback when absent or empty.
    QString textOr(const config::Key& key) const;

    ConfigValue<std::uint32_t> colour(const config::Key& key) const;
    ConfigValue<bool> flag(const config::Key& key) const;
    ConfigValue<double> number(const config::Key& key) const;

private:
    template <class T, class Parse>
    ConfigValue<T> readAs(const config::Key& key, Parse parse, const char* what) const;
    QString conversionError(const config::Key& key, const QString& text, const QString& what) const;

    std::string path_;
    QLocale locale_;
    IniFile ini_;
    bool exists_ = false;
    QString loadError_;
};

} // namespace hoop
