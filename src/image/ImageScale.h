// Scaling an RgbImage to fit a box, without Qt: each new pixel is the average of the source
// pixels it covers (area averaging), so thin stitch lines in an EMB preview stay visible.
#pragma once

#include "image/RgbImage.h"

namespace hoop {

// `image` shrunk so that neither side exceeds `maxSide`, keeping its proportions (each side at
// least one pixel). A picture that already fits, or a `maxSide` below 1, is returned as it is.
RgbImage shrinkToFit(const RgbImage& image, int maxSide);

// `image` scaled so that its longer side is `side`, keeping its proportions: shrunk as
// shrinkToFit does, or enlarged with each new pixel blended from the four source pixels
// around it (bilinear). A null image, or a `side` below 1, is returned as it is.
RgbImage scaleToFit(const RgbImage& image, int side);

} // namespace hoop
