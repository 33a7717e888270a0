// Numbers in config.ini are kept as the user typed them, in the user's locale ("1,5" in a
// German locale). These turn such a text into a number and back.
#pragma once

#include <QLocale>
#include <QString>

#include <optional>

namespace hoop {

// The text as a finite number in `locale` (group separators are refused, so "1.5" never reads
// as 15). A text in the C locale ("1.5") is accepted as well, so a file carried between
// machines still reads. nullopt for anything else, "nan" and "inf" included.
std::optional<double> parseConfigNumber(const QString& text, const QLocale& locale);

// The shortest text that reads back as `value` in `locale`.
QString formatConfigNumber(double value, const QLocale& locale);

} // namespace hoop
