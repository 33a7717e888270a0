// The measuring tool's figure as the view shows it: full-width and full-height lines through
// the end point, the line from the start, and the distance as outlined text beside the end
// point. Plain lines, drawn by the view in inverted colours (GlFrame.h drawInvertedLines).
#pragma once

#include "draw/thread/StitchGeometry.h"
#include "view/MeasureTool.h"

#include <QFont>

#include <vector>

namespace hoop {

struct MeasureFigure
{
    std::vector<std::vector<Vec2>> lines; // open polylines
    std::vector<std::vector<Vec2>> outline; // closed loops: the glyph outlines of the text
};

// The figure of `tool`'s measurement in a view of width x height pixels, the text set in
// `font` with its top left corner at (end.x + 5, end.y - 25). Lines run through pixel
// centres. Empty while no measurement is drawn.
MeasureFigure measureFigure(const MeasureTool& tool, float width, float height, const QFont& font);

} // namespace hoop
