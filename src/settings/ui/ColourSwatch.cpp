/*
 * Keeps one colour and draws it as the button's icon; pick() goes through setColour() and then
 * emits the signal, while a direct setColour() call stays silent.
 */
#include "settings/ui/ColourSwatch.h"

#include "qt/StoredColor.h"

#include <QColorDialog>
#include <QPainter>
#include <QPixmap>

namespace hoop {

ColourSwatch::ColourSwatch(std::uint32_t colour, QWidget* parent)
    : QToolButton(parent)
    , colour_(colour)
{
    // Comes before setColour(), which makes its pixmap in this size.
    setIconSize(QSize(48, 16));
    setColour(colour);
    connect(this, &QToolButton::clicked, this, &ColourSwatch::pick);
}

void ColourSwatch::setColour(std::uint32_t colour)
{
    colour_ = colour & 0xFFFFFF;
    QPixmap swatch(iconSize());
    swatch.fill(toQColor(colour_));
    QPainter frame(&swatch);
    frame.setPen(palette().color(QPalette::Mid));
    // drawRect() with a thin pen reaches one pixel past the width and height, hence 47 by 15 for a
    // 48 by 16 icon.
    frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    frame.end();
    setIcon(QIcon(swatch));
    const QColor c = toQColor(colour_);
    setToolTip(tr("Red %1, green %2, blue %3").arg(c.red()).arg(c.green()).arg(c.blue()));
}

void ColourSwatch::pick()
{
    const QColor chosen = QColorDialog::getColor(toQColor(colour_), this);
    if (chosen.isValid() && fromQColor(chosen) != colour_) {
        setColour(fromQColor(chosen));
        emit colourChanged(colour_);
    }
}

} // namespace hoop
