#include "print/PageLayout.h"

#include "model/Tembs.h"

#include <algorithm>

namespace hoop {

PageSizing initialSizing(const Tembs& design)
{
    const TRectF& r = design.dstrect();
    return r.width() > page::kFitWidth || r.height() > page::kFitHeight ? PageSizing::FitPaper
                                                                        : PageSizing::RealSize;
}

void applySizing(Tembs& design, PageSizing sizing, const PageRect& region)
{
    switch (sizing) {
    case PageSizing::RealSize:
        design.yibiyi();
        return;
    case PageSizing::FitPaper: {
        const TRectF& r = design.dstrect();
        if (r.width() > page::kFitWidth || r.height() > page::kFitHeight) {
            design.chuangkou(page::kFitWidth, page::kFitHeight);
        }
        return;
    }
    case PageSizing::Region:
        design.chuangkou(static_cast<float>(region.width()), static_cast<float>(region.height()));
        return;
    }
}

QPoint designOrigin(PageSizing sizing, const PageRect& region, double f)
{
    if (sizing == PageSizing::Region) {
        const int cx = region.left + region.width() / 2;
        const int cy = region.top + region.height() / 2;
        return {devicePos(cx, f), devicePos(cy, f)};
    }
    const PageRect& a = page::kDesignArea;
    const int left = devicePos(a.left, f);
    const int top = devicePos(a.top, f);
    return {left + (devicePos(a.right, f) - left) / 2, top + (devicePos(a.bottom, f) - top) / 2};
}

PageRect swatchRect(int k)
{
    const int row = k / page::kSwatchesPerRow;
    const int column = k % page::kSwatchesPerRow;
    const int gap = 6 * (column / 5);
    const int x = 54 + 14 * column + gap;
    const int y = 730 + 20 * row;
    return {x, y, x + 11, y + 11};
}

std::optional<PageRect> regionFromDrag(QPoint from, QPoint to)
{
    const PageRect r{std::min(from.x(), to.x()), std::min(from.y(), to.y()),
        std::max(from.x(), to.x()), std::max(from.y(), to.y())};
    if (r.width() <= 0 || r.height() <= 0) {
        return std::nullopt;
    }
    return r;
}

double printerFactor(QSizeF paintSize)
{
    return std::min(paintSize.width() / page::kWidth, paintSize.height() / page::kHeight);
}

} // namespace hoop
