#include "view/ViewDrawing.h"

#include "draw/gl/GlFrame.h"
#include "draw/thread/FabricTexels.h"

#include <QPainter>
#include <QPixmap>

namespace hoop {

Status drawViewScene(StitchDrawer& drawer, FabricTexture& fabric, const ViewScene& scene)
{
    if (scene.design == nullptr) {
        return Status::ok();
    }
    setSmoothing(scene.antialiasing);
    static const std::vector<std::uint32_t> kNoColors;
    drawer.setColors(scene.colors != nullptr ? *scene.colors : kNoColors, scene.shown);
    drawer.setStyle(scene.style);
    Status drawn;
    if (scene.simulation) {
        if (scene.fabric) {
            fabric.draw(scene.width, scene.height);
        }
        drawn = drawer.drawSimulation(scene.origin);
    } else {
        drawer.drawLines(scene.origin, scene.lines);
    }
    if (scene.beginEnd) {
        const TPointF first = scene.design->firstpoint();
        const TPointF last = scene.design->lastpoint();
        drawBeginEndLines({scene.origin.x + first.X, scene.origin.y + first.Y},
            {scene.origin.x + last.X, scene.origin.y + last.Y}, scene.width, scene.height);
    }
    return drawn;
}

QImage viewFabricTile(const QImage& image)
{
    QImage tile(kFabricTileSize, kFabricTileSize, QImage::Format_RGB888);
    if (image.isNull()) {
        tile.fill(QColor(128, 128, 128));
        return tile;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    if (rgb.width() >= kFabricTileSize && rgb.height() >= kFabricTileSize) {
        return rgb.copy(0, 0, kFabricTileSize, kFabricTileSize);
    }
    QPainter painter(&tile);
    painter.drawTiledPixmap(tile.rect(), QPixmap::fromImage(rgb));
    return tile;
}

} // namespace hoop
