// The size texts of the summary and the design list: "85.3 * 120.05" in millimetres and
// "3.358 * 4.726" in inches, numbers in the user's locale without group separators.
#pragma once

#include <QLocale>
#include <QString>

namespace hoop {

// Width and height in the general form with up to 15 significant digits, joined by " * ".
QString millimetreSizeText(double width, double height, const QLocale& locale = QLocale());

// Width and height divided by 25.4 and rounded to 3 decimals (ties to even), joined by " * ".
QString inchSizeText(double width, double height, const QLocale& locale = QLocale());

} // namespace hoop
