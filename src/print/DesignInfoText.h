// The values of the design-information block of the sheet, as text: the sizes as
// model/SizeText.h writes them, always with a decimal point.
#pragma once

#include <QString>

namespace hoop {

// "12.3 * 45" : width and height in millimetres as the model holds them (one decimal).
QString millimetreSizeText(double widthMm, double heightMm);

// The same in inches, each rounded to three decimals (halves to even): "0.484 * 1.772".
QString inchSizeText(double widthMm, double heightMm);

// The model's scale with two decimals: "0.58".
QString scaleText(double scale);

} // namespace hoop
