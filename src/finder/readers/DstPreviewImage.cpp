/*
 * Opens a DST file and walks its records into a sink that draws straight on the caller's canvas,
 * in the saved colours when asked for.
 */
#include "finder/readers/DstPreviewImage.h"

#include "finder/readers/DstPreviewWalk.h"
#include "finder/readers/SavedColors.h"
#include "model/FileBytes.h"

#include <vector>

namespace hoop {

namespace {

class CanvasSink : public DstPenSink
{
public:
    explicit CanvasSink(RgbImage& canvas)
        : canvas_(canvas)
    { }

    void line(int x0, int y0, int x1, int y1, std::uint32_t color) override
    {
        canvas_.drawLine(x0, y0, x1, y1, argbFromColorref(color));
    }

private:
    RgbImage& canvas_;
};

} // namespace

DstPreviewOutcome drawDstPreview(
    const std::string& filename, RgbImage& canvas, bool savedColors, TDstSummary& summary)
{
    DstPreviewOutcome outcome;
    // Cleared here because a failed open returns before the walk could do it.
    summary = {};
    FileBytes file;
    outcome.file = FileBytes::open(filename, file, kMaxDstFileSize);
    if (!outcome.file) {
        return outcome;
    }
    std::vector<std::uint32_t> colors;
    if (savedColors) {
        outcome.colors = ReadSavedColors(filename, colors);
    }
    CanvasSink sink(canvas);
    // Replaces the Status of the open: a file that opened can still be refused by the walk, for
    // being too short, say.
    outcome.file = walkDstPreview(file.bytes(), canvas.width, canvas.height, colors, sink, summary);
    return outcome;
}

} // namespace hoop
