// The finder's line preview of a DST file drawn into an RgbImage, in the thread colours the
// viewer saved beside the file: the drawing both the finder's window and `hoop summary
// --preview` show. Plain data, no Qt. The geometry and pen rules live in DstPreviewWalk.h.
#pragma once

#include "finder/readers/DstSummary.h"
#include "image/RgbImage.h"
#include "model/Status.h"

#include <string>

namespace hoop {

struct DstPreviewOutcome
{
    Status file; // reading the DST file; nothing is drawn when it failed
    // Reading the colour-sequence file: Ok when its colours were used, Ignored when there is
    // none (or saved colours are off), an error when it is damaged (the default palette is
    // used then).
    Status colors = Status::error(Status::Code::Ignored, "saved colours not used");
};

// Draws the DST file at `filename` scaled into the whole of `canvas` with one-pixel lines that
// leave out their last pixel, over what the canvas holds, and fills `summary` (all zero when
// the file cannot be read). With `savedColors` the colours of the .hsq file beside it are used
// as far as they go.
DstPreviewOutcome drawDstPreview(
    const std::string& filename, RgbImage& canvas, bool savedColors, TDstSummary& summary);

} // namespace hoop
