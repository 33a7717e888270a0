/*
 * Computes image sides, scale and sequin radii for a saved picture. saveSizeFor() enlarges the
 * design's rectangle by kSaveZoom, shrinks it when a side exceeds the cap, and reads its results
 * off the resulting ScaledRect.
 */
#include "render/SaveSize.h"

#include <algorithm>
#include <cmath>

namespace hoop {

int renderImageSide(int n)
{
    // Without this, -5 would give a side of 0, since its remainder is -1.
    n = std::max(n, 0);
    return n - n % 4 + 4;
}

namespace {

struct ScaledRect
{
    TRectF rect;
    float scale = 1;

    // As Tembs::Setscale for the factors used here (8 and fitting factors below 1).
    void multiply(float x)
    {
        scale *= x;
        rect.Left *= x;
        rect.Top *= x;
        rect.Right *= x;
        rect.Bottom *= x;
    }

    // As Tembs::chuangkou.
    void fit(float wid, float hei)
    {
        const float w = rect.width();
        const float h = rect.height();
        // The negated test also turns away NaN sides.
        if (!(w > 0 && h > 0)) {
            return;
        }
        // Takes the smaller factor: 4000 x 2000 into 3000 x 3000 gives 0.75, so 3000 x 1500 and a
        // scale of 6 instead of 8.
        multiply(h / hei > w / wid ? hei / h : wid / w);
    }

    int pixelWidth() const
    {
        // Each edge is truncated on its own: 0.6 to 10.4 counts as 10 pixels.
        return static_cast<int>(std::trunc(rect.Right) - std::trunc(rect.Left));
    }
    int pixelHeight() const
    {
        return static_cast<int>(std::trunc(rect.Bottom) - std::trunc(rect.Top));
    }
};

} // namespace

SaveSize saveSizeFor(const TRectF& rect, int cap)
{
    cap = std::max(cap, 1);
    const float side = static_cast<float>(cap);
    ScaledRect r{rect, 1};
    r.multiply(kSaveZoom);
    if (r.pixelWidth() >= r.pixelHeight() && r.pixelWidth() > cap) {
        r.fit(side, side);
    }
    if (r.pixelHeight() > r.pixelWidth() && r.pixelHeight() > cap) {
        r.fit(side, side);
    }
    SaveSize size;
    size.width = std::max(r.pixelWidth(), 0);
    size.height = std::max(r.pixelHeight(), 0);
    size.scale = r.scale;
    size.sequinOuter = r.scale * 8.7f;
    size.sequinHole = r.scale * 2.61f;
    return size;
}

} // namespace hoop
