// The sizes of a saved simulation picture: the image size rule of the renderer and how the
// view's save command sizes its picture from the design. Pure arithmetic, no drawing.
#pragma once

#include "model/TPoint3F.h"

namespace hoop {

// The largest side of a saved picture unless the caller asks for another.
inline constexpr int kSaveSizeCap = 3000;
// The save draws the design at eight times its actual size before fitting it under the cap.
inline constexpr float kSaveZoom = 8.0f;

// The renderer's image side for a requested side n: the next multiple of 4 strictly above n
// (3000 -> 3004, 3001 -> 3004, 1 -> 4), so 24-bit rows are whole multiples of 4 bytes.
// Sides below 0 are taken as 0.
int renderImageSide(int n);

struct SaveSize
{
    int width = 0; // requested image width in pixels (before renderImageSide)
    int height = 0; // requested image height
    float scale = 1; // the design's scale in the picture: 8, or less once fitted
    float sequinOuter = 0; // sequin radius in pixels: scale x 8.7
    float sequinHole = 0; // sequin hole radius in pixels: scale x 2.61
};

// Sizes the picture of a design whose bounding rectangle (margins included) at scale 1 is
// `rect`: the design at 8 times, its rectangle truncated to whole pixels; when the wider side
// exceeds `cap` the design is fitted into cap x cap first (width checked before height). The
// float arithmetic is that of Tembs::Setscale and Tembs::chuangkou, so the result equals what
// a model scaled the same way holds. A cap below 1 is taken as 1.
SaveSize saveSizeFor(const TRectF& rect, int cap = kSaveSizeCap);

} // namespace hoop
