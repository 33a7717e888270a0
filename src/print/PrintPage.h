// Drawing the design sheet onto any QPainter: the preview image, a printer, a PDF file. One
// function serves all of them, so the sheet on paper is the one the preview shows.
#pragma once

#include "print/PageContent.h"

class QPainter;
class QImage;

namespace hoop {

class Tembs;

// The canvas the page goes to: device pixels per page unit, and the font size in points of
// the canvas (the preview draws smaller text than paper).
struct PageDevice
{
    double f = 1;
    int fontSize = page::kPreviewFontSize;

    static PageDevice preview() { return {1.0, page::kPreviewFontSize}; }
    static PageDevice paper(double f) { return {f, page::kPaperFontSize}; }
};

// Draws the sheet, in this order: white over the painter's whole device, the company header,
// the design information, the rule, the text description, the colour swatches, the design's
// stitches (as lines, or as shaded thread) and the begin and end marks. The design is scaled
// for content.options.sizing first, so its scale afterwards is the one the sheet prints.
// Pure white thread is drawn as EEEEEE so it shows on the paper.
void drawPage(QPainter& painter, Tembs& design, const PageContent& content, PageDevice device);

// The preview page: 595 x 840 pixels at 96 dpi, drawn with PageDevice::preview().
QImage drawPreviewPage(Tembs& design, const PageContent& content);

} // namespace hoop
