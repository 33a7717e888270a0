/*
 * Summarises and draws designs that load into the Tembs model. drawDesignPreview() loads the file,
 * takes its summary and any saved colours, then walks the blocks into a sink that draws on the
 * canvas. The walk makes two passes, one for the extent that fixes scale and offset and one for
 * the lines; both must skip the same points, or lines could fall outside the picture.
 */
#include "finder/readers/DesignPreview.h"

#include "finder/readers/SavedColors.h"
#include "formats/DesignLoad.h"
#include "model/Tembs.h"
#include "model/ThreadPalette.h"

#include <cmath>
#include <limits>
#include <vector>

namespace hoop {

namespace {

// A model coordinate (scale 1) in DST units, the preview geometry's unit.
std::int64_t dstUnits(float v)
{
    // Rounds to the nearest whole unit, halves away from zero: 2.5 gives 3 and -2.5 gives -3.
    return std::llround(static_cast<double>(v) * Tembs::kDstUnitsPerModelUnit);
}

class CanvasSink : public DstPenSink
{
public:
    explicit CanvasSink(RgbImage& canvas)
        : canvas_(canvas)
    { }

    void line(int x0, int y0, int x1, int y1, std::uint32_t color) override
    {
        // The sink's colours have red in the low byte, while the canvas takes ARGB.
        canvas_.drawLine(x0, y0, x1, y1, argbFromColorref(color));
    }

private:
    RgbImage& canvas_;
};

} // namespace

Status readDesignSummary(const std::string& filename, TDstSummary& out)
{
    out = {};
    Tembs design;
    if (Status s = loadDesignFile(filename, design); !s) {
        return s;
    }
    out = designSummary(design);
    return Status::ok();
}

void walkDesignPreview(const Tembs& design, int width, int height,
    std::span<const std::uint32_t> savedColors, DstPenSink& sink)
{
    // A block's points are its needle positions and, last, the record that closed it (not
    // sewn to): the extent and the lines leave that one out.
    DstExtent extent{std::numeric_limits<std::int64_t>::max(),
        std::numeric_limits<std::int64_t>::max(), std::numeric_limits<std::int64_t>::min(),
        std::numeric_limits<std::int64_t>::min()};
    // Stays false when no block has at least two points; the extent then still holds its starting
    // limits and must not be used.
    bool any = false;
    for (const TGraphObject* block : design.Graphlist()) {
        const TPointList& points = block->PointList();
        // Five points give steps 0 to 3. Written as i + 1 because size() - 1 would wrap round for
        // an empty list.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const std::int64_t x = dstUnits(points[i].X);
            const std::int64_t y = dstUnits(points[i].Y);
            extent.left = std::min(extent.left, x);
            extent.right = std::max(extent.right, x);
            extent.top = std::min(extent.top, y);
            extent.bottom = std::max(extent.bottom, y);
            any = true;
        }
    }
    if (!any) {
        return;
    }
    const DstPreviewGeometry g = dstPreviewGeometry(extent, width, height);
    if (!g.drawable) {
        return;
    }
    for (const TGraphObject* block : design.Graphlist()) {
        const TPointList& points = block->PointList();
        const int k = block->Colorindex();
        // With three saved colours, indexes 0 to 2 use them; a negative index or one from 3 up
        // takes the block's own colour.
        const std::uint32_t color = k >= 0 && k < static_cast<int>(savedColors.size())
            ? savedColors[static_cast<std::size_t>(k)]
            : block->Color();
        // The pen starts afresh in each block, so no line joins one block to the next.
        int penX = 0;
        int penY = 0;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) {
            const int px = g.pixelX(dstUnits(points[i].X));
            const int py = g.pixelY(dstUnits(points[i].Y));
            // Neighbouring needle positions can land on the same pixel once scaled, and the sink
            // must not get lines of zero length.
            if (i > 0 && (px != penX || py != penY)) {
                sink.line(penX, penY, px, py, color);
            }
            penX = px;
            penY = py;
        }
    }
}

DstPreviewOutcome drawDesignPreview(
    const std::string& filename, RgbImage& canvas, bool savedColors, TDstSummary& summary)
{
    DstPreviewOutcome outcome;
    summary = {};
    Tembs design;
    outcome.file = loadDesignFile(filename, design);
    if (!outcome.file) {
        return outcome;
    }
    summary = designSummary(design);
    std::vector<std::uint32_t> colors;
    if (savedColors) {
        // A failure here is reported but does not stop the drawing.
        outcome.colors = ReadSavedColors(filename, colors);
    }
    CanvasSink sink(canvas);
    walkDesignPreview(design, canvas.width, canvas.height, colors, sink);
    return outcome;
}

} // namespace hoop
