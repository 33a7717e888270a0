// The few numbers that sum up a design wherever it is listed or shown: stitch count, colour
// count, size and sequins. One vocabulary for every reading; what each reading counts is its
// own for DST (the viewer's model counts the records it decodes, the finder one more); every
// other format has one rule everywhere, the model's (Tembs::loadfrompattern: needle
// positions, colour sections sewn, the needle positions' extent; docs/FORMATS.md).
#pragma once

#include <cstdint>

namespace hoop {

struct DesignSummary
{
    std::int32_t stitches = 0; // the reading's stitch count
    std::int32_t colors = 0; // colour sections: colour changes + 1
    double width = 0; // millimetres, one decimal
    double height = 0;
    std::int32_t sequins = 0; // sequins dropped

    bool operator==(const DesignSummary&) const = default;
};

// The view control's copy of its model's summary, taken at each load (its fields also go by
// Fstitchcount, Fcolorcount, Fwidth, Fheight and lpcount).
using Tdesignsummary = DesignSummary;

// The finder's summary of a DST file, read without a design model (finder/readers/DstSummary.h).
using TDstSummary = DesignSummary;

} // namespace hoop
