#include "app/SizeText.h"

#include <cmath>

namespace hoop {

namespace {

QString general(double value, QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// Rounds to 3 decimals; a value exactly half-way goes to the even last digit.
double roundToThousandths(double value)
{
    const double scaled = value * 1000.0;
    const double lower = std::floor(scaled);
    const double diff = scaled - lower;
    double rounded = lower;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(lower, 2.0) != 0.0)) {
        rounded = lower + 1.0;
    }
    return rounded / 1000.0;
}

QString joined(double w, double h, const QLocale& locale)
{
    return general(w, locale) + QStringLiteral(" * ") + general(h, locale);
}

} // namespace

QString millimetreSizeText(double width, double height, const QLocale& locale)
{
    return joined(width, height, locale);
}

QString inchSizeText(double width, double height, const QLocale& locale)
{
    return joined(roundToThousandths(width / 25.4), roundToThousandths(height / 25.4), locale);
}

} // namespace hoop
