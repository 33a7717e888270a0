/*
 * Draws the lines on a transparent picture of its own and lays that over the canvas, so what was
 * painted there stays visible between them.
 */
#include "finder/preview/DrawDstPreview.h"

#include "finder/preview/EmbIconImage.h"

#include <QPainter>

namespace hoop {

DstPreviewOutcome DrawDstPreview(const std::string& filename, QPainter& canvas, int width,
    int height, bool savedColors, TDstSummary& summary)
{
    RgbImage lines(width, height, 0); // transparent: only the lines cover the canvas
    const DstPreviewOutcome outcome = drawDstPreview(filename, lines, savedColors, summary);
    if (outcome.file && !lines.isNull()) {
        canvas.drawImage(0, 0, toQImage(lines));
    }
    return outcome;
}

} // namespace hoop
