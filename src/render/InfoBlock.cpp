/*
 * Makes the text lines that describe a design and paints them on a picture. The two steps are
 * separate: infoBlockLines() reads the design, while drawInfoBlock() takes any list of lines and
 * gives each a fixed row.
 */
#include "render/InfoBlock.h"

#include "model/SizeText.h"
#include "model/Tembs.h"
#include "qt/StoredColor.h"

#include <QFont>
#include <QImage>
#include <QPainter>

namespace hoop {

namespace {

constexpr int kLeft = 10;
constexpr int kTop = 10;
constexpr int kLineStep = 30;
constexpr int kFontPixels = 16; // 12 points on a 96 dots-per-inch canvas

} // namespace

QStringList infoBlockLines(const Tembs& design, const CreditLines& credits, const QLocale& locale)
{
    // Only the sizes use the locale's separator; QString::number writes the counts without
    // grouping.
    const std::string point = locale.decimalPoint().toStdString();
    QStringList lines;
    lines << QStringLiteral("Design Name: ") + QString::fromStdString(design.dstfilename())
          << QStringLiteral("Stitchs: ") + QString::number(design.stitchs())
          << QStringLiteral("Colors: ") + QString::number(design.colorcount())
          << QStringLiteral("Size(inch): ")
            + QString::fromStdString(inchSizeText(design.width(), design.height(), point))
          << QStringLiteral("Size(mm): ")
            + QString::fromStdString(sizeText(design.width(), design.height(), point))
          << QStringLiteral("Sequins: ") + QString::number(design.sequins());
    // Empty credits are added too, so the credits always take entries 6 to 8.
    for (const std::string& credit : credits) {
        lines << QString::fromStdString(credit);
    }
    return lines;
}

void drawInfoBlock(QImage& image, const QStringList& lines, std::uint32_t color)
{
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(kFontPixels);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(toQColor(color));
    const int lineHeight = painter.fontMetrics().height();
    for (int i = 0; i < lines.size(); ++i) {
        // A skipped line still uses up its row: with entry 6 empty, entry 7 stays at y = 10 + 7 *
        // 30 = 220.
        if (lines[i].isEmpty()) {
            continue;
        }
        // The width is kept at 1 or more, even for an image no wider than the left margin.
        const QRect box(
            kLeft, kTop + i * kLineStep, std::max(image.width() - kLeft, 1), lineHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines[i]);
    }
}

} // namespace hoop
