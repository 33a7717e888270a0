// The finder's line preview of a DST file drawn with QPainter, in the thread colours the viewer
// saved beside the file. The geometry and pen rules live in finder/readers/DstPreviewWalk.h.
#pragma once

#include "finder/readers/DstSummary.h"
#include "model/Status.h"

#include <string>

class QPainter;

namespace hoop {

struct DstPreviewOutcome
{
    Status file; // reading the DST file; nothing is drawn when it failed
    // Reading the colour-sequence file: Ok when its colours were used, Ignored when there is
    // none (or saved colours are off), an error when it is damaged (the default palette is
    // used then).
    Status colors = Status::error(Status::Code::Ignored, "saved colours not used");
};

// Draws the DST file at `filename` scaled into (0, 0)-(width, height) of `canvas` with one-pixel
// lines, and fills `summary` (all zero when the file cannot be read). With `savedColors` the
// colours of the .hsq file beside it are used as far as they go.
DstPreviewOutcome DrawDstPreview(const std::string& filename, QPainter& canvas, int width,
    int height, bool savedColors, TDstSummary& summary);

} // namespace hoop
