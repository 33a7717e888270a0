// Drawing the design sheet onto any QPainter: the preview image, a printer, a PDF file. One
// function serves all of them, so the sheet on paper is the one the preview shows.
#pragma once

#include "print/PageContent.h"

#include <QSizeF>

class QPainter;
class QImage;

namespace hoop {

class Tembs;

// The canvas the page goes to: device pixels per page unit, the font size in points of the
// canvas (the preview draws smaller text than paper) and the millimetres of paper a page unit
// stands for (the preview shows the page of A4).
struct PageDevice
{
    double f = 1;
    int fontSize = page::kPreviewFontSize;
    double unitMm = page::kA4UnitMm;

    static PageDevice preview(double unitMm = page::kA4UnitMm)
    {
        return {1.0, page::kPreviewFontSize, unitMm};
    }
    // Paper whose paint rectangle is `paintPixels` device pixels at `dpi` dots per inch.
    static PageDevice paper(QSizeF paintPixels, double dpi);
};

// Draws the sheet, in this order: white over the painter's whole device, the company header,
// the design information, the rule, the text description, the colour swatches, the design's
// stitches (as lines, or as shaded thread) and the begin and end marks. The design is scaled
// for content.options.sizing first, so its scale afterwards is the one the sheet prints (scale
// 1 is the design's true size on the paper).
// Pure white thread is drawn as EEEEEE so it shows on the paper.
void drawPage(QPainter& painter, Tembs& design, const PageContent& content, PageDevice device);

// The preview page: 595 x 840 pixels at 96 dpi, drawn with PageDevice::preview(unitMm).
QImage drawPreviewPage(Tembs& design, const PageContent& content, double unitMm = page::kA4UnitMm);

} // namespace hoop
