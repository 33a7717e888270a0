// The finder's line preview of a DST file drawn on a QPainter, as the details panel shows it.
// The drawing itself is finder/readers/DstPreviewImage (plain data, shared with `hoop summary
// --preview`); this puts it on the canvas.
#pragma once

#include "finder/readers/DstPreviewImage.h"

#include <string>

class QPainter;

namespace hoop {

// Draws the DST file at `filename` scaled into (0, 0)-(width, height) of `canvas` with one-pixel
// lines, and fills `summary` (all zero when the file cannot be read). With `savedColors` the
// colours of the .hsq file beside it are used as far as they go.
DstPreviewOutcome DrawDstPreview(const std::string& filename, QPainter& canvas, int width,
    int height, bool savedColors, TDstSummary& summary);

} // namespace hoop
