// What the main window applies from config.ini each time it is shown: loadconfig reads the
// keys in their fixed order and returns the values; the window only applies them.
#pragma once

#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace hoop {

struct StartupConfig
{
    // False when there is no config.ini: then nothing at all is applied.
    bool present = false;
    // The external editor's path; applied whenever the file exists, also when empty.
    QString editor;
    // View settings; each is set only when its key is present, not empty and parses.
    std::optional<std::uint32_t> backcolor;
    std::optional<std::uint32_t> sequincolor;
    std::optional<float> sequinsizeD; // outer diameter, mm (key size1)
    std::optional<float> sequinsizeX; // hole diameter, mm (key size2)
    // The conversion error of the first value that did not parse; the keys after it in the
    // reading order are not applied. Empty when everything read.
    QString error;
};

// Reads editor, backcolor, sequincolor, size1 and size2, in this order, from the file at
// configPath. Numbers are read in `locale`.
StartupConfig loadconfig(const std::string& configPath, const QLocale& locale = QLocale());

} // namespace hoop
