// Typed writing of config.ini: collects values in their forms and writes them in one go,
// changing only their own lines (comments, unknown sections and other keys stay). The file is
// replaced through a temporary file, so a failed save leaves the old one whole.
#pragma once

#include "model/Status.h"
#include "settings/core/ConfigKeys.h"
#include "settings/core/IniFile.h"

#include <QString>

#include <cstdint>
#include <string>

namespace hoop {

class ConfigWriter
{
public:
    // Starts from the file's current text; a missing file starts empty. When the file exists
    // but cannot be read, save() refuses rather than replace it with only the new keys.
    explicit ConfigWriter(std::string path);

    void setText(const config::Key& key, const QString& value);
    void setColour(const config::Key& key, std::uint32_t colour);
    void setFlag(const config::Key& key, bool flag);
    // Numbers are stored as the text the user typed (see ConfigNumber.h).
    void setNumberText(const config::Key& key, const QString& typed) { setText(key, typed); }

    // Whether the file holds the key (with any value, also an empty one).
    bool has(const config::Key& key) const { return ini_.value(key.section, key.name).has_value(); }

    // Writes the file; the Status names the file when it fails.
    Status save() const;

private:
    std::string path_;
    IniFile ini_;
    Status loaded_;
};

} // namespace hoop
