#include "print/DesignInfoText.h"

#include <cfenv>
#include <cmath>

namespace hoop {

namespace {

// A number as a person writes it: no trailing zeros, no exponent for sizes of a design.
QString plainNumber(double value)
{
    return QString::number(value, 'g', 15);
}

double inches(double millimetres)
{
    const int saved = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double thousandths = std::nearbyint(millimetres / 25.4 * 1000);
    std::fesetround(saved);
    return thousandths / 1000;
}

} // namespace

QString millimetreSizeText(double widthMm, double heightMm)
{
    return plainNumber(widthMm) + QStringLiteral(" * ") + plainNumber(heightMm);
}

QString inchSizeText(double widthMm, double heightMm)
{
    return plainNumber(inches(widthMm)) + QStringLiteral(" * ") + plainNumber(inches(heightMm));
}

QString scaleText(double scale)
{
    return QString::number(scale, 'f', 2);
}

} // namespace hoop
