#include "view/MeasureFigure.h"

#include <QFontMetricsF>
#include <QPainterPath>

namespace hoop {

MeasureFigure measureFigure(const MeasureTool& tool, float width, float height, const QFont& font)
{
    MeasureFigure figure;
    if (!tool.drawing()) {
        return figure;
    }
    const MeasureTool::Point a = tool.start();
    const MeasureTool::Point b = tool.end();
    const float bx = static_cast<float>(b.x) + 0.5f; // pixel centres
    const float by = static_cast<float>(b.y) + 0.5f;
    figure.lines = {
        {{0, by}, {width, by}},
        {{bx, 0}, {bx, height}},
    };
    if (a.x != b.x || a.y != b.y) {
        figure.lines.push_back(
            {{static_cast<float>(a.x) + 0.5f, static_cast<float>(a.y) + 0.5f}, {bx, by}});
    }
    if (!tool.text().empty()) {
        QPainterPath path;
        path.addText(QPointF(b.x + 5, b.y - 25 + QFontMetricsF(font).ascent()), font,
            QString::fromStdString(tool.text()));
        for (const QPolygonF& polygon : path.toSubpathPolygons()) {
            std::vector<Vec2>& loop = figure.outline.emplace_back();
            for (const QPointF& p : polygon) {
                loop.push_back({static_cast<float>(p.x()), static_cast<float>(p.y())});
            }
        }
    }
    return figure;
}

} // namespace hoop
