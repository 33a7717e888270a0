/*
 * Formats the sheet's size and scale values, passing "." as the decimal separator for sizes.
 */
#include "print/DesignInfoText.h"

#include "model/SizeText.h"

namespace hoop {

QString millimetreSizeText(double widthMm, double heightMm)
{
    return QString::fromStdString(sizeText(widthMm, heightMm, "."));
}

QString inchSizeText(double widthMm, double heightMm)
{
    // The third argument selects the other overload, so this does not call itself.
    return QString::fromStdString(hoop::inchSizeText(widthMm, heightMm, "."));
}

QString scaleText(double scale)
{
    return QString::number(scale, 'f', 2);
}

} // namespace hoop
