// The design-information block written into the top-left corner of a saved simulation
// picture: name, counts, size in inches and millimetres, sequins and three credit lines.
#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string>

class QImage;

namespace hoop {

class Tembs;

// The three credit lines under the design facts; empty lines are allowed (and the default).
using CreditLines = std::array<std::string, 3>;

// The block's lines, top to bottom: "Design Name: ...", "Stitchs: ...", "Colors: ...",
// "Size(inch): W * H" (millimetres / 25.4, rounded to 3 decimals, halves to even),
// "Size(mm): W * H", "Sequins: ...", then the three credits. Sizes are written as
// model/SizeText.h writes them, with `locale`'s decimal separator; counts as plain integers.
QStringList infoBlockLines(const Tembs& design, const CreditLines& credits, const QLocale& locale);

// Writes `lines` onto `image` at x = 10, the top of line i at y = 10 + 30 i, with no box
// behind them, in `color` (red in the low byte), font "Tahoma" 12 pt (16 pixels) or the
// closest installed face.
void drawInfoBlock(QImage& image, const QStringList& lines, std::uint32_t color);

} // namespace hoop
