// How sizes and other decimal numbers are written wherever a user reads them (the view's
// information text, the saved picture's information block, the summary and the design list):
// "85.3 * 120.05" in millimetres, "3.358 * 4.726" in inches. Standard library only; the caller
// brings the decimal separator of the user's locale.
#pragma once

#include <string>
#include <string_view>

namespace hoop {

// Millimetres per inch.
inline constexpr double kMillimetresPerInch = 25.4;

// `value` rounded to `decimals` decimals (0 .. 15), a value exactly half-way going to the even
// last digit (0.0625 -> 0.062). The rounding happens on value x 10^decimals as a double.
double roundHalfEven(double value, int decimals);

// `value` in its shortest decimal form that reads back as the same double, never with an
// exponent ("85.3", "1", "271000000", "0.0001"), with `decimalPoint` in place of '.'. A
// whole number shows no decimals; -0 shows as "0"; infinities and NaN as "inf", "-inf",
// "nan".
std::string decimalText(double value, std::string_view decimalPoint = ".");

// Width and height joined by " * ", each as decimalText writes it.
std::string sizeText(double width, double height, std::string_view decimalPoint = ".");

// Width and height in millimetres written in inches: each divided by 25.4 and rounded to 3
// decimals (halves to even), joined by " * ".
std::string inchSizeText(double widthMm, double heightMm, std::string_view decimalPoint = ".");

} // namespace hoop
