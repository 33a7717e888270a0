// The information overlay of the view: labels and values of the design (name, counts, size,
// scale) at fixed places in the top-left corner, and the digits of the first/last point marks.
// infoOverlayTexts() says what goes where; paintInfoOverlay() draws it with a QPainter.
#pragma once

#include "model/DesignSummary.h"
#include "model/Tembs.h"

#include <QColor>
#include <QLocale>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QPainter;

namespace hoop {

struct OverlayText
{
    QPointF baseline; // left end of the text's baseline, client pixels
    QString text;
    bool isName = false; // drawn in the name's face (any script)
};

// Labels at x = 10 ("Name:" at y = 20, then every 20 pixels: "Stitches:", "Colors:",
// "Sequins:", "Size(mm):", "Size(inch):", "scale:"), values at x = 80: the design name, the
// model's stitch, colour and sequin counts, the summary's size in millimetres and inches
// (rounded to 3 decimals, halves to even) and the model's scale (likewise). Numbers that are
// not whole are written as model/SizeText.h writes them, with `locale`'s decimal separator.
QVector<OverlayText> infoOverlayTexts(
    const Tembs& model, const Tdesignsummary& summary, const QLocale& locale);

// What the view writes over a design drawn with its point (0, 0) at `origin` in a view of
// `size`: infoOverlayTexts, and with `beginEnd` the digits of the first and last point marks.
QVector<OverlayText> viewOverlayTexts(const Tembs& model, const Tdesignsummary& summary,
    const QLocale& locale, QPointF origin, bool beginEnd, QSizeF size);

// The digits of the first and last point marks: "1" at (first.x + 5, 12) and
// (5, first.y - 10), "2" at (last.x + 5, height - 8) and (width - 10, last.y - 10).
QVector<OverlayText> beginEndTexts(QPointF first, QPointF last, qreal width, qreal height);

// Draws the texts in `color`, the name in nameFont(), the others in overlayFont().
void paintInfoOverlay(QPainter& painter, const QVector<OverlayText>& texts, const QColor& color);

} // namespace hoop
