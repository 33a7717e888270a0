#include "render/InfoBlock.h"

#include "model/Tembs.h"
#include "qt/StoredColor.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

#include <cfenv>
#include <cmath>

namespace hoop {

namespace {

constexpr int kLeft = 10;
constexpr int kTop = 10;
constexpr int kLineStep = 30;
constexpr int kFontPixels = 16; // 12 points on a 96 dots-per-inch canvas

QString sizePair(double width, double height, const QLocale& locale)
{
    return shortestDecimal(width, locale) + QStringLiteral(" * ") + shortestDecimal(height, locale);
}

// The words before each fact; the facts themselves are data.
QString label(const char* text)
{
    return QCoreApplication::translate("hoop::InfoBlock", text);
}

} // namespace

QString shortestDecimal(double value, const QLocale& locale)
{
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'f', QLocale::FloatingPointShortest);
}

double roundHalfEven(double value, int decimals)
{
    const double factor = std::pow(10.0, decimals);
    const int previous = std::fegetround();
    std::fesetround(FE_TONEAREST);
    const double rounded = std::nearbyint(value * factor) / factor;
    std::fesetround(previous);
    return rounded;
}

QStringList infoBlockLines(const Tembs& design, const CreditLines& credits, const QLocale& locale)
{
    QStringList lines;
    lines << label(QT_TRANSLATE_NOOP("hoop::InfoBlock", "Design Name: "))
            + QString::fromStdString(design.dstfilename())
          << label(QT_TRANSLATE_NOOP("hoop::InfoBlock", "Stitchs: "))
            + QString::number(design.stitchs())
          << label(QT_TRANSLATE_NOOP("hoop::InfoBlock", "Colors: "))
            + QString::number(design.colorcount())
          << label(QT_TRANSLATE_NOOP("hoop::InfoBlock", "Size(inch): "))
            + sizePair(roundHalfEven(design.width() / 25.4, 3),
                roundHalfEven(design.height() / 25.4, 3), locale)
          << label(QT_TRANSLATE_NOOP("hoop::InfoBlock", "Size(mm): "))
            + sizePair(design.width(), design.height(), locale)
          << label(QT_TRANSLATE_NOOP("hoop::InfoBlock", "Sequins: "))
            + QString::number(design.sequins());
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
        if (lines[i].isEmpty()) {
            continue;
        }
        const QRect box(
            kLeft, kTop + i * kLineStep, std::max(image.width() - kLeft, 1), lineHeight);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, lines[i]);
    }
}

} // namespace hoop
