/*
 * Paints the tile it was last given across the widget, or white when there is none to show.
 */
#include "settings/ui/FabricPreview.h"

#include <QPainter>
#include <QPixmap>

namespace hoop {

FabricPreview::FabricPreview(QWidget* parent)
    : QWidget(parent)
{
    setMinimumSize(160, 160);
    // Qt then skips erasing the background, so both branches of paintEvent must fill the whole
    // rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void FabricPreview::setFabric(bool shown, const QImage& tile)
{
    shown_ = shown;
    tile_ = tile.isNull() ? QPixmap() : QPixmap::fromImage(tile);
    update();
}

void FabricPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (shown_ && !tile_.isNull()) {
        painter.drawTiledPixmap(rect(), tile_);
    } else {
        painter.fillRect(rect(), Qt::white);
    }
}

} // namespace hoop
