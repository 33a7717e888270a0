#include "view/InfoOverlay.h"

#include "view/OverlayFonts.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace hoop {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(hoop::InfoOverlay)
};

} // namespace

double roundTo3(double value)
{
    return std::nearbyint(value * 1000) / 1000; // the default rounding mode: halves to even
}

QString overlayNumber(double value, const QLocale& locale)
{
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15) {
        return QString::number(static_cast<qint64>(value));
    }
    QLocale plain = locale;
    plain.setNumberOptions(QLocale::OmitGroupSeparator);
    return plain.toString(value, 'g', QLocale::FloatingPointShortest);
}

QVector<OverlayText> infoOverlayTexts(
    const Tembs& model, const Tdesignsummary& summary, const QLocale& locale)
{
    const auto number = [&locale](double v) { return overlayNumber(v, locale); };
    const QString times = QStringLiteral(" * ");
    QVector<OverlayText> texts = {
        {{10, 20}, Text::tr("Name:")},
        {{10, 40}, Text::tr("Stitches:")},
        {{10, 60}, Text::tr("Colors:")},
        {{10, 80}, Text::tr("Sequins:")},
        {{10, 100}, Text::tr("Size(mm):")},
        {{10, 120}, Text::tr("Size(inch):")},
        {{10, 140}, Text::tr("scale:")},
        {{80, 40}, QString::number(model.stitchs())},
        {{80, 60}, QString::number(model.colorcount())},
        {{80, 80}, QString::number(model.sequins())},
        {{80, 100}, number(summary.Fwidth) + times + number(summary.Fheight)},
        {{80, 120},
            number(roundTo3(summary.Fwidth / 25.4)) + times
                + number(roundTo3(summary.Fheight / 25.4))},
        {{80, 140}, number(roundTo3(model.scale()))},
    };
    texts.push_back({{80, 20}, QString::fromStdString(model.dstfilename()), true});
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
