// The finder's summary and line preview of a design in any stitch format other than DST and
// EMB (which have readers of their own here): the file read into the design model
// (formats/DesignLoad.h), so the counts follow the model's one rule for every format (needle
// positions, colour sections sewn, size from the needle positions' extent; docs/FORMATS.md).
// The preview is drawn as the DST preview is (DstPreviewWalk.h): the design's extent scaled
// into the picture, each colour block a line through its needle positions.
#pragma once

#include "finder/readers/DstPreviewImage.h"
#include "finder/readers/DstPreviewWalk.h"
#include "model/Status.h"

#include <cstdint>
#include <span>
#include <string>

namespace hoop {

class Tembs;

// The summary of the design file at `filename`: the model's stitchs(), colorcount(), size and
// sequins. A file that cannot be read gives an all-zero summary and the Status says why.
Status readDesignSummary(const std::string& filename, TDstSummary& out);

// Walks the blocks of a loaded design (at scale 1) into `sink`, scaled into width x height;
// colour index k takes savedColors[k] while k is below their count, else the colour the file
// gave it.
void walkDesignPreview(const Tembs& design, int width, int height,
    std::span<const std::uint32_t> savedColors, DstPenSink& sink);

// Reads the design at `filename`, draws it over `canvas` and fills `summary`, as
// drawDstPreview does for DST files (with `savedColors` the colours of the .hsq file beside
// it are used as far as they go).
DstPreviewOutcome drawDesignPreview(
    const std::string& filename, RgbImage& canvas, bool savedColors, TDstSummary& summary);

} // namespace hoop
