#include "finder/preview/DrawDstPreview.h"

#include "finder/readers/DstPreviewWalk.h"
#include "finder/readers/SavedColors.h"
#include "model/FileBytes.h"
#include "qt/StoredColor.h"

#include <QPainter>
#include <QPen>

namespace hoop {

namespace {

// One-pixel lines that leave out their last pixel, as a pen moving from point to point does.
class PainterSink : public DstPenSink
{
public:
    explicit PainterSink(QPainter& painter)
        : painter_(painter)
    { }

    void line(int x0, int y0, int x1, int y1, std::uint32_t color) override
    {
        if (!hasPen_ || color != color_) {
            QPen pen(toQColor(color), 1);
            pen.setCapStyle(Qt::FlatCap);
            painter_.setPen(pen);
            color_ = color;
            hasPen_ = true;
        }
        painter_.drawLine(x0, y0, x1, y1);
    }

private:
    QPainter& painter_;
    std::uint32_t color_ = 0;
    bool hasPen_ = false;
};

} // namespace

DstPreviewOutcome DrawDstPreview(const std::string& filename, QPainter& canvas, int width,
    int height, bool savedColors, TDstSummary& summary)
{
    DstPreviewOutcome outcome;
    summary = {};
    FileBytes file;
    outcome.file = FileBytes::open(filename, file, kMaxDstSummaryFileSize);
    if (!outcome.file) {
        return outcome;
    }
    std::vector<std::uint32_t> colors;
    if (savedColors) {
        outcome.colors = ReadSavedColors(filename, colors);
    }
    canvas.save();
    canvas.setRenderHint(QPainter::Antialiasing, false);
    PainterSink sink(canvas);
    outcome.file = walkDstPreview(file.bytes(), width, height, colors, sink, summary);
    canvas.restore();
    return outcome;
}

} // namespace hoop
