#include "settings/ConfigWriter.h"

#include "settings/core/IniValues.h"

namespace hoop {

ConfigWriter::ConfigWriter(std::string path)
    : path_(std::move(path))
{
    loaded_ = IniFile::load(path_, ini_);
}

void ConfigWriter::setText(const config::Key& key, const QString& value)
{
    // A value is one line: a line break would start a new key or section.
    QString line = value;
    line.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    ini_.set(key.section, key.name, line.toStdString());
}

void ConfigWriter::setColour(const config::Key& key, std::uint32_t colour)
{
    ini_.set(key.section, key.name, formatIniColor(colour));
}

void ConfigWriter::setFlag(const config::Key& key, bool flag)
{
    ini_.set(key.section, key.name, formatIniFlag(flag));
}

Status ConfigWriter::save() const
{
    if (!loaded_) {
        return loaded_;
    }
    return ini_.save(path_);
}

} // namespace hoop
