/*
 * Turns setting texts into finite doubles and back, trying the given locale first and the C locale
 * second: in a German locale "1,5" succeeds at the first try and "1.5" at the second.
 */
#include "settings/ConfigNumber.h"

#include <cmath>

namespace hoop {

namespace {

std::optional<double> parseIn(const QString& text, QLocale locale)
{
    // The locale came by value, so the option stays out of the caller's copy.
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<double> parseConfigNumber(const QString& text, const QLocale& locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        return std::nullopt;
    }
    if (auto value = parseIn(trimmed, locale)) {
        return value;
    }
    return parseIn(trimmed, QLocale::c());
}

QString formatConfigNumber(double value, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

} // namespace hoop
