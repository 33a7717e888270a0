/*
 * Builds the overlay as a list of positioned texts and, as a separate step, paints such a list.
 * The view's list is the design information plus, on request, the digits of the first and last
 * point, which are moved from design to view coordinates first.
 */
#include "view/InfoOverlay.h"

#include "model/SizeText.h"
#include "view/OverlayFonts.h"

#include <QCoreApplication>
#include <QPainter>

namespace hoop {

namespace {

// These are free functions without a class's own tr(), so the translation context is named here;
// it must match the context in the translation files.
QString tr(const char* text)
{
    return QCoreApplication::translate("hoop::InfoOverlay", text);
}

} // namespace

QVector<OverlayText> infoOverlayTexts(
    const Tembs& model, const Tdesignsummary& summary, const QLocale& locale)
{
    // The size and scale texts take the separator as a std::string, so it is converted once for
    // all three.
    const std::string point = locale.decimalPoint().toStdString();
    const auto text = [](const std::string& s) { return QString::fromStdString(s); };
    QVector<OverlayText> texts = {
        {{10, 20}, tr("Name:")},
        {{10, 40}, tr("Stitches:")},
        {{10, 60}, tr("Colors:")},
        {{10, 80}, tr("Sequins:")},
        {{10, 100}, tr("Size(mm):")},
        {{10, 120}, tr("Size(inch):")},
        {{10, 140}, tr("scale:")},
        {{80, 40}, QString::number(model.stitchs())},
        {{80, 60}, QString::number(model.colorcount())},
        {{80, 80}, QString::number(model.sequins())},
        {{80, 100}, text(sizeText(summary.width, summary.height, point))},
        {{80, 120}, text(inchSizeText(summary.width, summary.height, point))},
        {{80, 140}, text(decimalText(roundHalfEven(model.scale(), 3), point))},
    };
    // Only this entry sets isName, which makes paintInfoOverlay() switch to the name's font.
    texts.push_back({{80, 20}, QString::fromStdString(model.dstfilename()), true});
    return texts;
}

QVector<OverlayText> viewOverlayTexts(const Tembs& model, const Tdesignsummary& summary,
    const QLocale& locale, QPointF origin, bool beginEnd, QSizeF size)
{
    QVector<OverlayText> texts = infoOverlayTexts(model, summary, locale);
    if (beginEnd) {
        const TPointF first = model.firstpoint();
        const TPointF last = model.lastpoint();
        // With the origin at (100, 50) and a first point of (20, 30), the mark is at (120, 80), so
        // "1" is written at (125, 12) and (5, 70).
        texts += beginEndTexts(origin + QPointF(first.X, first.Y), origin + QPointF(last.X, last.Y),
            size.width(), size.height());
    }
    return texts;
}

QVector<OverlayText> beginEndTexts(QPointF first, QPointF last, qreal width, qreal height)
{
    const QString one = QStringLiteral("1");
    const QString two = QStringLiteral("2");
    return {
        {{first.x() + 5, 12}, one},
        {{5, first.y() - 10}, one},
        {{last.x() + 5, height - 8}, two},
        {{width - 10, last.y() - 10}, two},
    };
}

// The painter keeps the pen and the last font set here; a caller that needs its own must save and
// restore them.
void paintInfoOverlay(QPainter& painter, const QVector<OverlayText>& texts, const QColor& color)
{
    const QFont plain = overlayFont();
    const QFont name = nameFont();
    painter.setPen(color);
    for (const OverlayText& t : texts) {
        painter.setFont(t.isName ? name : plain);
        painter.drawText(t.baseline, t.text);
    }
}

} // namespace hoop
