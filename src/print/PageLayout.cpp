/*
 * Works out scale and position of things on the design sheet. A paper's paint size gives a page
 * unit in millimetres, actualSizeFactor turns that into page units per model unit, and the sizing
 * functions use this factor to compare or fit the design. designOrigin then places it in device
 * positions, while swatchRect and regionFromDrag stay in page units.
 */
#include "print/PageLayout.h"

#include "model/Tembs.h"

#include <algorithm>

namespace hoop {

namespace {

// Millimetres per model unit at scale 1 (a DST unit is 0.1 mm).
constexpr double kModelUnitMm = Tembs::kDstUnitsPerModelUnit / 10;

bool largerThanFit(const Tembs& design, double k)
{
    const TRectF& r = design.dstrect();
    return r.width() * k > page::kFitWidth || r.height() * k > page::kFitHeight;
}

// Fits the design into w x h page units.
void fitInto(Tembs& design, double w, double h, double k)
{
    // Dividing by k turns page units into model units.
    design.chuangkou(static_cast<float>(w / k), static_cast<float>(h / k));
}

} // namespace

double pageUnitMm(QSizeF paintMm)
{
    // The smaller ratio keeps the whole grid on the paper: for 210 x 297 mm the width decides, 210
    // / 595 = 0.3529 against 297 / 840 = 0.3536.
    return std::min(paintMm.width() / page::kWidth, paintMm.height() / page::kHeight);
}

double actualSizeFactor(double unitMm)
{
    // A unit of zero or less falls back to A4 instead of dividing by it.
    return unitMm > 0 ? kModelUnitMm / unitMm : kModelUnitMm / page::kA4UnitMm;
}

PageSizing initialSizing(const Tembs& design, double unitMm)
{
    // The rectangle at the load scale: the one real size prints.
    return largerThanFit(design, actualSizeFactor(unitMm) / design.scale()) ? PageSizing::FitPaper
                                                                            : PageSizing::RealSize;
}

void applySizing(Tembs& design, PageSizing sizing, const PageRect& region, double unitMm)
{
    const double k = actualSizeFactor(unitMm);
    switch (sizing) {
    case PageSizing::RealSize:
        design.yibiyi();
        return;
    case PageSizing::FitPaper:
        if (largerThanFit(design, k)) {
            fitInto(design, page::kFitWidth, page::kFitHeight, k);
        }
        return;
    case PageSizing::Region:
        fitInto(design, region.width(), region.height(), k);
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
    // The edges are truncated to device positions before halving; at f = 1 the centre is (20 + 555
    // / 2, 80 + 640 / 2) = (297, 400).
    const int left = devicePos(a.left, f);
    const int top = devicePos(a.top, f);
    return {left + (devicePos(a.right, f) - left) / 2, top + (devicePos(a.bottom, f) - top) / 2};
}

PageRect swatchRect(int k)
{
    const int row = k / page::kSwatchesPerRow;
    const int column = k % page::kSwatchesPerRow;
    // Swatch 42 is row 1, column 7: one full group of five lies before it, so gap = 6, x = 54 + 98
    // + 6 = 158 and y = 750.
    const int gap = 6 * (column / 5);
    const int x = 54 + 14 * column + gap;
    const int y = 730 + 20 * row;
    return {x, y, x + 11, y + 11};
}

std::optional<PageRect> regionFromDrag(QPoint from, QPoint to)
{
    // Sorting the corners makes the drag direction irrelevant: (100, 50) to (40, 90) gives left
    // 40, top 50, right 100, bottom 90. A plain click has no width and yields nullopt.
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
