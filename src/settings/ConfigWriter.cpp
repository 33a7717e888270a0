/*
 * Loads the file into memory, changes keys there, and touches the disk again in save(), so several
 * set calls end in one write.
 */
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
    // IniFile keeps a value on one line (oneLineIniValue).
    ini_.set(key.section, key.name, value.toStdString());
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
    // The load result is kept from the constructor, so a failed load surfaces here, after the set
    // calls have already run.
    if (!loaded_) {
        return loaded_;
    }
    return ini_.save(path_);
}

} // namespace hoop
