// Where things are on the design sheet. The page is laid out in page units on a portrait grid
// of 595 x 840 (origin top left, y downwards); a canvas with device factor f shows page
// position p at device position trunc(p x f): the preview image uses f = 1, a printer or PDF
// the factor of its paint rectangle (printerFactor). The grid is stretched over the paper, so
// a page unit is a length of its own on each paper (pageUnitMm); the design is drawn at
// actualSizeFactor page units per model unit, so scale 1 is its true size on any paper.
#pragma once

#include <QPoint>
#include <QSizeF>

#include <optional>

namespace hoop {

class Tembs;

// A rectangle by its edges, right and bottom outside it (as the page's figures give them).
struct PageRect
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const PageRect&) const = default;
};

namespace page {
inline constexpr int kWidth = 595;
inline constexpr int kHeight = 840;
// The design area, with the rule along its top edge.
inline constexpr PageRect kDesignArea{20, 80, 575, 720};
// A design larger than this (its bounding rectangle, margins included) is shrunk to fit the
// paper; a smaller one keeps its scale.
inline constexpr int kFitWidth = 555;
inline constexpr int kFitHeight = 640;
// Where the text description starts each time the print window is shown.
inline constexpr QPoint kTextStart{30, 90};
inline constexpr int kTextLineSpacing = 15;
// Font sizes in points of the target canvas, for the preview and for paper; the text
// description is one point larger.
inline constexpr int kPreviewFontSize = 7;
inline constexpr int kPaperFontSize = 10;
// Swatches: 35 to a row in groups of five, rows 20 units apart.
inline constexpr int kSwatchesPerRow = 35;
// Millimetres per page unit on portrait A4 without margins, the paper the preview shows.
inline constexpr double kA4UnitMm = 210.0 / kWidth;
} // namespace page

// How the design is sized on the page.
enum class PageSizing {
    RealSize, // "实际尺寸": scale 1 (yibiyi), centred in the design area
    FitPaper, // "适合纸张": shrunk into 555 x 640 when larger, centred in the design area
    Region, // "指定区域": fitted into a rectangle the user drew on the preview
};

// Millimetres of paper per page unit when the page fills a paint rectangle of `paintMm`.
double pageUnitMm(QSizeF paintMm);

// Page units per model unit at scale 1 on paper whose page unit is `unitMm` millimetres: the
// factor that draws a design at scale 1 at its true size.
double actualSizeFactor(double unitMm);

// The sizing a design starts with: fit to paper when its bounding rectangle at the load scale,
// at true size on paper of page unit `unitMm`, is wider than 555 or taller than 640 page
// units; real size otherwise.
PageSizing initialSizing(const Tembs& design, double unitMm = page::kA4UnitMm);

// Scales the design for `sizing` (`region` is used in Region mode) on paper of page unit
// `unitMm`, so that its scale afterwards is the printed size over the true size. Real size
// goes back to scale 1; fit to paper shrinks only a design larger than 555 x 640 page units at
// its current scale, so a small design keeps the scale it had; Region fits it into the region.
void applySizing(
    Tembs& design, PageSizing sizing, const PageRect& region, double unitMm = page::kA4UnitMm);

// The device position of the design's origin (its centre): the centre of the design area, or
// of the region in Region mode.
QPoint designOrigin(PageSizing sizing, const PageRect& region, double f);

// The device position of page position p.
inline int devicePos(double p, double f)
{
    return static_cast<int>(p * f);
}

// Swatch k (from 0): 11 units square, 14 apart, 6 more after every fifth, 35 to a row, rows
// 20 units apart starting at y = 730.
PageRect swatchRect(int k);

// The region a drag on the preview from `from` to `to` chose, in either direction; none when
// it has no width or no height (the region is then kept as it was).
std::optional<PageRect> regionFromDrag(QPoint from, QPoint to);

// Device pixels per page unit on a paint rectangle of `paintSize` device pixels.
double printerFactor(QSizeF paintSize);

} // namespace hoop
